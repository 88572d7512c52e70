#include "cloud/ab_tests/ab_tests_recipient.h"
#include "cloud/analytics/analytic_compositor.h"
#include "cloud/analytics/event_params.h"
#include "cloud/analytics/event_queue.h"
#include "cloud/analytics/request_data.h"
#include "cloud/json.h"
#include "engine/platform/app_info.h"
#include "engine/platform/device.h"
#include "framework/connection.h"
#include "framework/prefs/user_preferences.h"
#include "services/device/device_properties.h"

namespace OrvelCore::Analytics {
namespace {

using BinMsg::Table;
using Utils::OrvelServer::RequestData;
using Utils::UserPrefs::UserPreferences;
namespace DeviceProperties = Utils::DeviceData::DeviceProperties;

constexpr std::size_t MaxSyncEvents = 100;  // a batch takes one more than this
constexpr std::string_view Destination = "events";
constexpr float kCycleSeconds = 10;

// The record with its "params" moved to the top level. None for an entry that is not an event.
std::optional<Table> ToWireRecord(const BinMsg::Value& queued) {
  const Table* record = queued.As<Table>();
  const BinMsg::Value* event = record ? record->Find("event") : nullptr;
  if (!event) return std::nullopt;

  Table wire = *record;
  wire.Erase("params");
  const BinMsg::Value* params = record->Find("params");
  if (!params || !params->As<Table>()) return wire;
  for (const auto& [name, value] : *params->As<Table>()) {
    if (wire.Find(name)) {
      engine::LogWarning("***** Event {} contains duplicate key: {}", event->Or(std::string()), name.Or(std::string()));
    } else {
      wire.Append(name, value);
    }
  }
  return wire;
}

}  // namespace

// The event sender: it stores each event at once, and posts the oldest in a batch every cycle while online.
class Tabix final : public engine::Component, public ITabix, public IAnalyticComponent {
 public:
  static void Describe(engine::Type<Tabix>& type) {
    type.Field("_requestData", &Tabix::_requestData, engine::Required).Property("QueuedEvents", [](const Tabix& self) {
      return self._queue ? int(self._queue->Size()) : 0;
    });
  }

  void InitComponent(AnalyticCompositor& compositor) override {
    _analyticCompositor = compositor;
    _abTestsRecipient = Get<AbTest::AbTestsRecipient>();
    if (RequestData::UrlServer().empty()) return;
    _queue.emplace();
    Start(SendLoop());
  }

  void SendEvent(std::string_view eventName, const Parameters& eventProperties) override {
    if (!_queue) return;
    Table params;
    for (const Parameter& each : eventProperties) params.Set(engine::EnumName(each.column), each.value);
    SetEvent(eventName, std::move(params));
  }

  void SetUserProperty(std::string_view key, const BinMsg::Value& property) override {
    PreferencesAnalytics().UpdateUserPropertyObject(key, property);
  }
  void SetUserProperty(std::string_view, const NamedValues& property) override { SetUserProperties(property); }
  void SetUserProperties(const NamedValues& properties) override {
    PreferencesAnalytics().UpdateUserPropertyHash(properties);
  }

 private:
  UserPreferencesAnalytics& PreferencesAnalytics() const { return _analyticCompositor->PrefsAnalytics(); }

  // As things are at the run's first event.
  const Table& UserMainProperty() {
    Table& user = _userMainProperty;
    if (!user.empty()) return user;
    const engine::SystemFacts facts = engine::CurrentDevice().Facts();
    const bool handheld = facts.apiLevel > 0 || facts.platform == engine::Platform::Ios;
    user.Set("app_language", UserPreferences::Language());
    user.Set("country", DeviceProperties::DeviceCountry());
    user.Set("device_model", facts.model);
    user.Set("device_type", handheld ? "Handheld" : "Desktop");
    user.Set("os_version", facts.operatingSystem);
    user.Set("first_launch_date", PreferencesAnalytics().LaunchFirstTime());
    user.Set("min_app_version", UserPreferences::MinAppVersion());
    user.Set("current_app_version", UserPreferences::LastAppVersion());
    user.Set("all_app_versions", UserPreferences::AppAllVersionsString());
    return user;
  }

  void SetEvent(std::string_view eventName, Table params) {
    params.Set("index", ++_id);
    params.Set(engine::EnumName(TabixColumns::param_time_4), engine::UnixSeconds());

    Table record = UserMainProperty();
    record.Set("event", eventName);
    record.Set("session", UserPreferences::Session());
    record.Set("timestamp", engine::UnixSeconds());
    record.Set("params", std::move(params));
    for (const auto& [name, value] : PreferencesAnalytics().UserOptionalProperties()) {
      if (!record.Find(name)) record.Append(name, value);
    }
    _queue->Add(std::move(record));
  }

  engine::Routine SendLoop() {
    while (true) {
      Utils::InternetConnection::Connection()->CheckConnection({this, &Tabix::SendData});
      co_await engine::Seconds(kCycleSeconds);
    }
  }

  // One batch at a time: its records stay at the front of the queue until it is answered, and would go out twice.
  void SendData(bool isConnect) {
    if (!isConnect || _inFlight > 0 || _queue->Size() == 0) return;
    _inFlight = _queue->Oldest(MaxSyncEvents + 1).size();

    BinMsg::List events;
    for (const EventQueue::Entry& entry : _queue->Oldest(_inFlight)) {
      if (std::optional<Table> wire = ToWireRecord(entry->value)) {
        _batch.Append(entry->key, *wire);
        events.elements.emplace_back(*std::move(wire));
      }
    }

    Table params;
    params.Set("timestamp", engine::UnixSeconds());
    params.Set("platform", PlatformName());
    params.Set("deviceid", DeviceProperties::DeviceId());
    params.Set("session", UserPreferences::Session());
    params.Set("application", engine::kAppIdentifier);
    params.Set("version", UserPreferences::LastAppVersion());
    params.Set("events", std::move(events));
    params.Set("groups",
               _abTestsRecipient ? _abTestsRecipient->PrefsAbTest().UsingAbTests() : std::vector<std::string>());
    _requestData->Request(Destination, params, {this, &Tabix::RemoveSyncedEvents});
  }

  // A failed batch is dropped too: one that the service cannot take must not block all that follow.
  void RemoveSyncedEvents(const std::string& /*response*/, bool withError) {
    const Table batch = std::exchange(_batch, {});
    if (withError) engine::LogError("Problem event data:\n{}", Utils::JsonText(Utils::ToJson(batch)));
    _queue->RemoveOldest(std::exchange(_inFlight, 0));
  }

  engine::Ref<RequestData> _requestData;
  engine::Ref<AbTest::AbTestsRecipient> _abTestsRecipient;
  engine::Ref<AnalyticCompositor> _analyticCompositor;
  std::optional<EventQueue> _queue;  // none without an address, when it could only grow
  std::size_t _inFlight = 0;         // how many of its oldest entries the batch took
  Table _batch;                      // their wire records, by key
  Table _userMainProperty;
  int _id = 0;  // numbers the events of this run
};
ENGINE_COMPONENT(Tabix);

}  // namespace OrvelCore::Analytics
