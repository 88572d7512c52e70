/*
 * Answers from a map filled from settings.json when Settings is constructed; an override changes
 * the map alone.
 */
#include "engine/platform/settings.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "engine/platform/json_file.h"

namespace engine {
namespace {

struct Settings {
  NamedValues<std::string> values = LoadNamedValues<std::string>(DataFolder() / "settings.json");
};

}  // namespace

std::string Setting(std::string_view name) {
  const auto& values = Service<Settings>().values;
  const auto found = values.find(name);
  // An unset name and one set to an empty text look the same to the caller.
  return found != values.end() ? found->second : "";
}

void OverrideSetting(std::string_view name, std::string value) {
  Service<Settings>().values[std::string(name)] = std::move(value);
}

}  // namespace engine
