/*
 * Keeps the integers in a map loaded from integers.json, answers reads from it, and saves the
 * whole map when a value changes.
 */
#include "engine/platform/stored_ints.h"

#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "engine/platform/json_file.h"

namespace engine {
namespace {

struct StoredInts {
  std::filesystem::path file = DataFolder() / "integers.json";
  // Reads `file`, so it must stay declared after it.
  NamedValues<int> values = LoadNamedValues<int>(file);
};

}  // namespace

int StoredInt(std::string_view key, int fallback) {
  const auto& values = Service<StoredInts>().values;
  const auto found = values.find(key);
  return found != values.end() ? found->second : fallback;
}

void StoreInt(std::string_view key, int value) {
  auto& store = Service<StoredInts>();
  const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
  // Storing an equal value costs no save, but a new key is saved even at 0.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  SaveNamedValues(store.file, store.values);
}

}  // namespace engine
