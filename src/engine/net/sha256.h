#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// In lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);
// Empty when the file cannot be read.
std::string Sha256OfFile(const std::filesystem::path& path);

}  // namespace engine
