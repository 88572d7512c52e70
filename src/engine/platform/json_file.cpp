/*
 * Turns a map of named values into JSON text and back, and leaves the disk to LoadFile and
 * SaveFile, so a load also sees a save that is still queued.
 */
#include "engine/platform/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {

template <typename Value>
NamedValues<Value> LoadNamedValues(const std::filesystem::path& path) {
  const auto text = LoadFile(path);
  if (!text) return {};
  try {
    return nlohmann::json::parse(*text).get<NamedValues<Value>>();
  } catch (const nlohmann::json::parse_error& error) {
    LogError("{} is damaged near byte {}, and is ignored", path.string(), error.byte);
  } catch (const nlohmann::json::exception&) {
    // Well-formed JSON of the wrong shape ends here, such as {"a": "x"} read as integers.
    LogError("{} is not an object of {}, and is ignored", path.string(),
             std::is_integral_v<Value> ? "integers" : "texts");
  }
  return {};
}

template <typename Value>
void SaveNamedValues(const std::filesystem::path& path, const NamedValues<Value>& values) {
  SaveFile(path, nlohmann::json(values).dump(2));
}

// The templates' bodies are in this source file, so another value type needs its own pair of lines
// here to link.
template NamedValues<int> LoadNamedValues(const std::filesystem::path&);
template NamedValues<std::string> LoadNamedValues(const std::filesystem::path&);
template void SaveNamedValues(const std::filesystem::path&, const NamedValues<int>&);
template void SaveNamedValues(const std::filesystem::path&, const NamedValues<std::string>&);

}  // namespace engine
