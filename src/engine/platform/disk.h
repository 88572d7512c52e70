// Blocking file work, safe on any thread. Game code uses files.h, which does not make a frame wait.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/files.h"

namespace engine {

// A file open for writing, which only the user can read. After the first error every call does nothing.
class OutputFile final {
 public:
  enum class Mode { Replace, Append };

  // Makes the file's folders too.
  OutputFile(std::filesystem::path path, Mode mode);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes);
  // Returns once the bytes would survive a power cut.
  void Sync();
  void RenameTo(const std::filesystem::path& target);

  void Fail(std::error_code error);
  std::error_code Error() const { return _error; }

 private:
  std::filesystem::path _path;
  int _descriptor = -1;
  std::error_code _error;
};

// A new folder in the system's temporary folder, removed with all it holds when this goes.
class ScratchFolder final {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// A file of more than `mostBytes` is not read: it reads as empty, which its reader takes for damaged.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t mostBytes = std::numeric_limits<std::uintmax_t>::max());

// Whatever happens, the file holds either its old bytes or all of the new ones.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                            std::optional<SaveStep> failAt = std::nullopt);

}  // namespace engine
