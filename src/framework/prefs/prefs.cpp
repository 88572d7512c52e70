/*
 * Keeps named tables in memory and writes them to files as BinMsg bytes. A Data reads its file
 * once, when constructed; changes go through Edit, which marks it dirty, and Save encodes the
 * whole table. Shared hands out one Data per id, while the free functions at the end go straight
 * to the file, so a Data already loaded does not see what they write.
 */
#include "framework/prefs/prefs.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "framework/prefs/bin_msg.h"

namespace Prefs {
namespace {

struct SharedContainers {
  std::map<std::string, Data, std::less<>> byId;
};

}  // namespace

Data::Data(std::string id, bool temporary) : id(std::move(id)), temporary(temporary) {
  // The parameter hides the member and has been moved from, hence this->id.
  const std::optional<std::string> bytes = Read(this->id, temporary);
  if (!bytes) return;
  initialSize = bytes->size();
  Value stored = BinMsg::Decode(*bytes);
  if (Table* table = stored.As<Table>()) {
    data = std::move(*table);
  } else {
    engine::LogWarning("The settings \"{}\" are damaged, and start empty.", this->id);
  }
}

const Value& Data::operator[](std::string_view key) const {
  static const Value none;
  const Value* value = data.Find(key);
  return value ? *value : none;
}

// The mark is set now, not when the table changes, so call this again for changes made after a
// Save.
Table& Data::Edit() {
  *dirty = true;
  return data;
}

void Data::Set(std::string_view key, Value value) { Edit().Set(key, std::move(value)); }

void Data::DeleteKey(std::string_view key) {
  // A key that is absent from a filled table still marks it dirty.
  if (!data.empty()) Edit().Erase(key);
}

void Data::SetData(Table table) {
  if (!data.empty() || !table.empty()) Edit() = std::move(table);
}

void Data::Save(bool force) {
  // The exchange comes first so that the mark is cleared even when the save is forced.
  if ((!std::exchange(*dirty, false) && !force) || id.empty()) return;
  // The callback owns a share of the flag, so it may run after this Data is gone. It only ever
  // adds the mark, which keeps an edit made during the write from being forgotten.
  engine::SaveFile(GetPath(id, temporary), BinMsg::Encode(data, initialSize + 32),
                   [dirty = dirty](bool saved) { *dirty = *dirty || !saved; });
}

void Data::SetAndSave(std::string_view key, Value value) {
  Set(key, std::move(value));
  Save();
}

Data& Shared(std::string_view id) {
  auto& byId = engine::Service<SharedContainers>().byId;
  const auto found = byId.find(id);
  // Map nodes do not move, so the returned reference stays valid when other containers are added.
  return (found != byId.end() ? found : byId.emplace(id, Data(std::string(id))).first)->second;
}

std::filesystem::path GetPath(std::string_view id, bool temporary) {
  return (temporary ? engine::CacheFolder() : engine::DataFolder()) / fmt::format("prefs-{}.txt", id);
}

// Far more than the app ever writes, queued analytics of a long time offline included: a larger file is damaged, and
// reading it whole would only cost memory.
constexpr std::uintmax_t kLargestPrefs = 32 << 20;  // bytes

std::optional<std::string> Read(std::string_view id, bool temporary) {
  return id.empty() ? std::nullopt : engine::LoadFile(GetPath(id, temporary), kLargestPrefs);
}

// No callback is passed, so the caller does not learn of a failed write.
void Write(std::string_view id, std::string bytes, bool temporary) {
  if (!id.empty()) engine::SaveFile(GetPath(id, temporary), std::move(bytes));
}

void Remove(std::string_view id, bool temporary) {
  if (!id.empty()) engine::RemoveFile(GetPath(id, temporary));
}

Value LoadValue(std::string_view id, bool temporary) { return BinMsg::Decode(Read(id, temporary).value_or("")); }

void Save(std::string_view id, const Value& o, bool temporary) { Write(id, BinMsg::Encode(o), temporary); }

}  // namespace Prefs
