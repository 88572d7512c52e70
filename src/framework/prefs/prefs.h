#pragma once

#include <filesystem>
#include <optional>

#include "framework/prefs/value.h"

// Named tables of settings, each in a file of its own. An empty id names no file.
namespace Prefs {

using BinMsg::Table;
using BinMsg::Value;

// One loaded copy of a container. Saving writes this copy's whole table over the file.
class Data {
 public:
  explicit Data(std::string id, bool temporary = false);

  // The default unless the key holds exactly a T. For a text, T is std::string.
  template <class T>
  T Get(std::string_view key, T defaultValue = {}) const {
    return (*this)[key].Or(std::move(defaultValue));
  }
  const Value& operator[](std::string_view key) const;  // none when absent
  bool HasKey(std::string_view key) const { return data.Find(key) != nullptr; }
  const Table& GetData() const { return data; }

  void Set(std::string_view key, Value value);
  void DeleteKey(std::string_view key);
  void DeleteAll() { SetData({}); }
  void SetData(Table table);
  // For changing a large value in place. Marks the container dirty.
  Table& Edit();

  bool IsDirty() const { return *dirty; }
  // Writes only what has changed, unless forced. If the write fails the container becomes dirty again.
  void Save(bool force = false);
  void SetAndSave(std::string_view key, Value value);

 private:
  std::shared_ptr<bool> dirty = std::make_shared<bool>(false);  // shared with the write that is under way
  std::string id;
  bool temporary;
  Table data;
  std::size_t initialSize = 256;
};

// A new, independent copy every time.
inline Data Load(std::string id, bool temporary = false) { return Data(std::move(id), temporary); }
// The one copy of a container that everybody who asks shares for the run.
Data& Shared(std::string_view id);
// Saved when the app pauses or quits.
inline Data& Defaults() { return Shared("defaults"); }

std::filesystem::path GetPath(std::string_view id, bool temporary = false);
std::optional<std::string> Read(std::string_view id, bool temporary = false);
void Write(std::string_view id, std::string bytes, bool temporary = false);
void Remove(std::string_view id, bool temporary = false);

// A file that holds any one value, not necessarily a table. None when it is missing or damaged.
Value LoadValue(std::string_view id, bool temporary = false);
void Save(std::string_view id, const Value& o, bool temporary = false);

}  // namespace Prefs
