#include "cloud/analytics/event_queue.h"

#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "framework/prefs/bin_msg.h"
#include "framework/prefs/prefs.h"
#include "services/device/device_properties.h"

namespace OrvelCore::Analytics {
namespace {

constexpr char kContainer[] = "user-prefs-sync";

}  // namespace

EventQueue::EventQueue() : _keys(engine::WallTime().time_since_epoch().count()) {
  const Prefs::Data stored = Prefs::Load(kContainer);
  for (const auto& entry : stored.GetData()) _entries.push_back(std::make_shared<BinMsg::Table::Entry>(entry));
  // A device whose clock starts from the same time at every boot must not repeat the keys it has stored.
  if (!_entries.empty())
    _keys = engine::Random(_keys.Next() ^ std::hash<std::string>()(_entries.back()->key.Or(std::string())));
}

std::span<const EventQueue::Entry> EventQueue::Oldest(std::size_t atMost) const {
  return std::span(_entries).first(std::min(atMost, _entries.size()));
}

void EventQueue::Add(BinMsg::Table record) {
  BinMsg::Table::Entry entry{Utils::DeviceData::DeviceProperties::NewGuid(_keys), std::move(record)};
  _entries.push_back(std::make_shared<BinMsg::Table::Entry>(std::move(entry)));
  Save();
}

void EventQueue::RemoveOldest(std::size_t count) {
  _entries.erase(_entries.begin(), _entries.begin() + std::ssize(Oldest(count)));
  Save();
}

void EventQueue::Save() const {
  engine::SaveLargeFile(Prefs::GetPath(kContainer), [entries = _entries] {
    BinMsg::Table table;
    for (const Entry& entry : entries) table.Append(entry->key, entry->value);
    return BinMsg::Encode(table);
  });
}

}  // namespace OrvelCore::Analytics
