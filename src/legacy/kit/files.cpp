/*
 * Joins and normalises paths, and opens files that may lie in one of two folders or in the content
 * store. Reads go through ResolveRead first and fall back to the store, while writes take the path
 * as given. Copy ties both together and works from the streams alone, so a packaged resource can
 * be copied out like a file.
 */
#include "legacy/kit/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/content/store.h"
#include "engine/core/service.h"
#include "engine/platform/files.h"

namespace Engine::IO {

namespace {

bool Rooted(std::string_view part) { return !part.empty() && (part.front() == '/' || part.front() == '\\'); }

std::string Join(std::string a, std::string_view b) {
  // Combine("a", "b") gives "a/b", and Combine("a", "/b") gives "/b".
  if (Rooted(b) || a.empty()) return std::string(b);
  if (b.empty()) return a;
  if (a.back() != '/' && a.back() != '\\') a += '/';
  return a + std::string(b);
}

}  // namespace

std::string PathEx::Path2Fs(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

std::string PathEx::Path2Bs(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return path;
}

std::string PathEx::Combine(std::string_view a, std::string_view b) { return Path2Fs(Join(std::string(a), b)); }

std::string PathEx::Combine(std::string_view a, std::string_view b, std::string_view c) {
  // Slashes are converted last, since Join accepts either kind and the parts may mix them.
  return Path2Fs(Join(Join(std::string(a), b), c));
}

std::filesystem::path FileEx::ResolveRead(const std::string& path) {
  const std::string relative = PathEx::Path2Fs(path);
  for (const std::filesystem::path& folder : {engine::DataFolder(), engine::ContentFolder()}) {
    std::error_code error;
    // relative_path drops a leading root, which would otherwise replace the folder: "/cfg/a.txt"
    // is looked for as "cfg/a.txt" under each.
    const std::filesystem::path candidate = folder / std::filesystem::path(relative).relative_path();
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return {};
}

std::unique_ptr<std::istream> FileEx::OpenRead(const std::string& path) {
  if (const std::filesystem::path file = ResolveRead(path); !file.empty()) {
    auto stream = std::make_unique<std::ifstream>(file, std::ios::binary);
    if (*stream) return stream;
  }
  const std::filesystem::path relative(PathEx::Path2Fs(path));
  // Only the last extension goes: "cfg/levels.json" becomes "cfg/levels".
  const std::string address = (relative.parent_path() / relative.stem()).generic_string();
  const auto& store = engine::Service<engine::ContentStore>();
  if (const engine::ContentEntry* entry = store.Find(address)) {
    try {
      return std::make_unique<std::istringstream>(store.Read(*entry));
    } catch (const std::exception&) {
    }
  }
  return nullptr;
}

std::unique_ptr<std::ostream> FileEx::OpenWrite(const std::string& path) {
  auto stream = std::make_unique<std::ofstream>(PathEx::Path2Fs(path), std::ios::binary | std::ios::trunc);
  return *stream ? std::move(stream) : nullptr;
}

bool FileEx::Copy(const std::string& source, const std::string& destination) {
  // Opening the destination for writing would empty the very file that is to be read.
  const std::filesystem::path from = ResolveRead(source);
  std::error_code error;
  // A destination that does not exist yet sets error and yields false, so the copy goes on.
  if (!from.empty() && std::filesystem::equivalent(from, PathEx::Path2Fs(destination), error)) return false;

  // The source is opened first, so a missing one leaves the destination untouched.
  std::unique_ptr<std::istream> in = OpenRead(source);
  if (!in) return false;
  std::unique_ptr<std::ostream> out = OpenWrite(destination);
  if (!out) return false;
  in->seekg(0, std::ios::end);
  // tellg gives -1 on failure, which becomes length 0.
  const auto length = static_cast<std::size_t>(std::max<std::streamoff>(in->tellg(), 0));
  in->seekg(0);
  std::vector<char> buffer(std::min(length, sCopyBufferSize));
  // A length of 1200000 is moved as 524288, 524288 and 151424 bytes; length 0 skips the loop and
  // leaves an empty file.
  for (std::size_t left = length; left > 0;) {
    const std::size_t chunk = std::min(left, buffer.size());
    in->read(buffer.data(), static_cast<std::streamsize>(chunk));
    out->write(buffer.data(), in->gcount());
    // Without this, a source that ends early would never bring left to zero.
    if (in->gcount() == 0) break;
    left -= static_cast<std::size_t>(in->gcount());
  }
  return static_cast<bool>(*out);
}

}  // namespace Engine::IO
