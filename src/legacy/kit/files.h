#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace Engine::IO {

// Paths with forward slashes, whichever way they were written.
struct PathEx {
  static std::string Path2Fs(std::string path);
  static std::string Path2Bs(std::string path);
  static std::string GetPath(std::string path) { return Path2Fs(std::move(path)); }
  // A separator goes between the parts unless the first ends with one; a rooted later part replaces what precedes.
  static std::string Combine(std::string_view a, std::string_view b);
  static std::string Combine2Fs(std::string_view a, std::string_view b) { return Combine(a, b); }
  static std::string Combine(std::string_view a, std::string_view b, std::string_view c);
};

// Files looked for in the app's storage places, in order.
struct FileEx {
  static constexpr std::size_t sCopyBufferSize = 524288;

  // The persistent data folder, then the packaged data folder, then a packaged text resource named by the path's
  // folder and file name without extension. None when all three are missing.
  static std::unique_ptr<std::istream> OpenRead(const std::string& path);
  // The path as it stands (with forward slashes), created or emptied. None on any error.
  static std::unique_ptr<std::ostream> OpenWrite(const std::string& path);
  // False when either end cannot be opened, or when both name the same file, which is then left as it is.
  static bool Copy(const std::string& source, const std::string& destination);

  // Where OpenRead finds a file on disk, or empty.
  static std::filesystem::path ResolveRead(const std::string& path);
};

}  // namespace Engine::IO
