#pragma once

#include <span>

#include "engine/core/random.h"
#include "framework/prefs/value.h"

namespace OrvelCore::Analytics {

// The records that wait to be sent, oldest first, kept in the container "user-prefs-sync" under a GUID each.
// Every change rewrites the file. Entries never change, so the file worker shares them and does the encoding.
class EventQueue final {
 public:
  using Entry = std::shared_ptr<const BinMsg::Table::Entry>;

  EventQueue();

  std::size_t Size() const { return _entries.size(); }
  std::span<const Entry> Oldest(std::size_t atMost) const;

  void Add(BinMsg::Table record);
  void RemoveOldest(std::size_t count);

 private:
  void Save() const;

  std::vector<Entry> _entries;
  engine::Random _keys;  // its own, so that reporting never changes how a game plays
};

}  // namespace OrvelCore::Analytics
