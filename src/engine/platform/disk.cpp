/*
 * Writes files through POSIX descriptors, which can be synced, and reads them back whole.
 * ReplaceFile takes an OutputFile through its steps in a fixed order: the bytes go to a draft, are
 * synced, and only then take the target's name. OutputFile keeps its first error and skips the
 * steps after it, so the sequence needs a single check at its end.
 */
#include "engine/platform/disk.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Must come right after the failed call, before another one changes errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

OutputFile::OutputFile(fs::path path, Mode mode) : _path(std::move(path)) {
  // A bare file name has no parent, and create_directories would report an error for an empty
  // path.
  if (_path.has_parent_path()) fs::create_directories(_path.parent_path(), _error);
  if (_error) return;
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
  _descriptor = ::open(_path.c_str(), flags, S_IRUSR | S_IWUSR);
  if (_descriptor < 0) Fail(LastError());
}

OutputFile::~OutputFile() {
  if (_descriptor >= 0) ::close(_descriptor);
}

void OutputFile::Write(std::string_view bytes) {
  // The system may take fewer bytes than offered. If it takes 4 of 10, the next turn offers the
  // last 6; a call broken off by a signal is simply repeated.
  while (!_error && !bytes.empty()) {
    const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      Fail(LastError());
    }
  }
}

void OutputFile::Sync() {
  if (!_error && ::fsync(_descriptor) != 0) Fail(LastError());
}

// The folder is synced too: until its entry for the new name is on the disk, a power cut may bring back the old file.
void OutputFile::RenameTo(const fs::path& target) {
  if (!_error) fs::rename(_path, target, _error);
  if (_error) return;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0 || ::fsync(descriptor) != 0) Fail(LastError());
  if (descriptor >= 0) ::close(descriptor);
}

void OutputFile::Fail(std::error_code error) {
  if (!_error) _error = error;
}

ScratchFolder::ScratchFolder() {
  // mkdtemp writes the name it chose over the six X's, so it needs a string it can change.
  std::string name = (fs::temp_directory_path() / "kivo-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) throw std::system_error(LastError(), "Cannot make " + name);
  _path = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::uintmax_t mostBytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  if (size > mostBytes) {
    LogWarning("{} has {} bytes, far more than it may, and is taken as damaged", path.string(), size);
    return std::string();
  }
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken ends the read early and counts as unreadable.
  // An empty file reads as an empty string.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, std::optional<SaveStep> failAt) {
  // "game.json" is drafted as "game.json.saving" in the same folder, because a rename replaces a
  // file in one step only within a file system.
  const fs::path draft = fs::path(path) += ".saving";
  OutputFile file(draft, OutputFile::Mode::Replace);
  // Plants an error just before the given step, which turns that step and the later ones into
  // no-ops. With 10 bytes and a failure at Write, the draft holds 5 when it is given up.
  const auto reach = [&](SaveStep step) {
    if (failAt == step) file.Fail(std::make_error_code(std::errc::io_error));
  };
  reach(SaveStep::Create);
  // Failing between the halves leaves what a full disk does: a cut-off file.
  file.Write(bytes.substr(0, bytes.size() / 2));
  reach(SaveStep::Write);
  file.Write(bytes.substr(bytes.size() / 2));
  reach(SaveStep::Sync);
  file.Sync();
  reach(SaveStep::Rename);
  file.RenameTo(path);

  std::error_code ignored;
  // If only the folder's sync failed, the draft has already become the target: there is nothing to
  // remove, and the error comes with the new bytes in place.
  if (file.Error()) fs::remove(draft, ignored);
  return file.Error();
}

}  // namespace engine
