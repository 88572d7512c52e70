/*
 * Builds small packs in memory, writes a catalogue of them to a scratch folder and serves them
 * over loopback HTTP, with faults that a test can switch on. StartApp runs an engine on that
 * folder and sends its downloads here, while FullDisk makes writes fail. The switches are atomic
 * because the server's threads read them.
 */
#include "tests/support/pack_server.h"

#include <csignal>

#include <nlohmann/json.hpp>

#include "engine/content/pack_downloads.h"
#include "engine/net/sha256.h"

namespace test {
namespace {

constexpr std::size_t kBlockBytes = 10'000;

// Lowest byte first: 400,000 is 0x061A80, so four bytes give 80 1A 06 00.
std::string LittleEndian(std::size_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

}  // namespace

std::string Zip(const std::string& name, const std::string& bytes) {
  const auto zeros = [](std::size_t count) { return std::string(count, '\0'); };
  const std::string version = LittleEndian(20, 2), size = LittleEndian(bytes.size(), 4), one = LittleEndian(1, 2);
  // The fields that the local header and the index share, in the same order. The twelve zeros
  // cover flags, method (0 is stored), time, date and checksum.
  const std::string facts = version + zeros(12) + size + size + LittleEndian(name.size(), 2) + zeros(2);
  const std::string file = "PK\3\4" + facts + name + bytes;
  const std::string index = "PK\1\2" + version + facts + zeros(14) + name;
  return file + index + "PK\5\6" + zeros(4) + one + one + LittleEndian(index.size(), 4) + LittleEndian(file.size(), 4) +
         zeros(2);
}

PackServer::PackServer() {
  nlohmann::json catalogue;
  for (const std::string name : {"base", "city", "zoo"}) {
    const std::string& zip = _packs[name] = Zip(name + ".txt", std::string(kTextBytes, name[0]));
    catalogue["packs"][name] = {{"file", name + ".zip"},
                                {"size", zip.size()},
                                {"sha256", engine::Sha256(zip)},
                                {"labels", {name}},
                                {"shipped", name == "base"}};
    catalogue["entries"][name + "/text"] = {{"pack", name},
                                            {"path", name + ".txt"},
                                            {"kind", "text"},
                                            {"source", name},
                                            {"labels", nlohmann::json::array()}};
  }
  engine::ReplaceFile(_content.Path() / "catalogue.json", catalogue.dump());
  engine::ReplaceFile(_content.Path() / "base.zip", _packs["base"]);

  _server->Get(R"(/packs/(\w+)\.zip)", [this](const httplib::Request& request, httplib::Response& response) {
    ++requests;
    const std::string& zip = _packs.at(request.matches[1]);
    response.set_content_provider(
        zip.size(), "application/zip",
        [this, &zip](std::size_t offset, std::size_t, httplib::DataSink& sink) { return Send(zip, offset, sink); });
  });
  _server.Start();
}

// Called for block after block. Both limits are compared with where a block starts: with dropAt at
// 15,000, a download from 0 still gets 20,000 bytes. Dropping goes before holding.
bool PackServer::Send(const std::string& bytes, std::size_t offset, httplib::DataSink& sink) {
  if (offset >= dropAt) return false;
  if (offset >= holdAt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;  // is asked again
  }
  std::string block = bytes.substr(offset, kBlockBytes);
  // One byte changes and the length stays, so the catalogue's size still fits but its sha256 does
  // not.
  if (corrupts && offset == kBlockBytes) ++block[0];
  bytesSent += block.size();
  return sink.write(block.data(), block.size());
}

void PackServer::StartApp(std::optional<engine::Runtime>& runtime) const {
  runtime.reset();
  runtime.emplace(engine::RuntimeOptions{.contentFolder = _content.Path(), .dataFolder = _data.Path()});
  // Puts "/packs" in place of the first four characters. The lambda holds this object's address,
  // so the server has to outlive the run.
  engine::SetLocationRewrite(
      [this](const std::string& location) { return _server.Url("/packs" + location.substr(4)); });
}

std::vector<std::filesystem::path> PackServer::CachedFiles() const {
  std::vector<std::filesystem::path> files;
  // With no cache folder yet, the error code makes the loop run zero times instead of throwing.
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_data.Path() / "cache", missing)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

FullDisk::FullDisk(rlim_t bytes) {
  // Going over the limit would otherwise end the process by this signal; with it ignored, the
  // write just fails.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &_before);
  // Only the soft limit sinks, so the destructor may raise it again.
  const rlimit limit{bytes, _before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

}  // namespace test
