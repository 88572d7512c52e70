#pragma once

#include "cloud/analytics/sender.h"
#include "cloud/analytics/user_preferences_analytics.h"
#include "engine/core/names.h"
#include "framework/singleton.h"

namespace OrvelCore::Analytics {

// The hub of the analytics object: it starts the components beside it, hands them out, and sends to every sender.
class AnalyticCompositor final : public Utils::MonoBehaviourSingleton<AnalyticCompositor>, public ISender {
 public:
  static void Describe(engine::Type<AnalyticCompositor>& type) { type.StepOrder(-100); }

  // Empty, with a warning, when the object has none.
  template <class T>
  engine::Ref<T> ReceiveComponent() const {
    for (const engine::Ref<IAnalyticComponent>& component : _analyticComponents) {
      if (const engine::Ref<T> match = component.As<T>()) return match;
    }
    engine::LogWarning("Component {} not exist", engine::DottedName(typeid(T)));
    return {};
  }

  UserPreferencesAnalytics& PrefsAnalytics() { return _prefsAnalytics.value(); }

  void SendEvent(std::string_view eventName, const Parameters& eventProperties = {}) override;
  void SetUserProperty(std::string_view key, const BinMsg::Value& property) override;
  void SetUserProperty(std::string_view key, const NamedValues& property) override;
  void SetUserProperties(const NamedValues& properties) override;

 private:
  void OnAwakened() override;

  std::optional<UserPreferencesAnalytics> _prefsAnalytics;
  std::vector<engine::Ref<IAnalyticComponent>> _analyticComponents;
  std::vector<engine::Ref<ISender>> _analyticSenders;
};

// How game code reaches analytics. Empty when there is no analytics object, as in most tests.
//
//   if (const auto track = Receive<AppTrack>()) track->SendFinishTrack();
template <class T>
engine::Ref<T> Receive() {
  const engine::Ref<AnalyticCompositor> compositor = AnalyticCompositor::Instance();
  return compositor ? compositor->ReceiveComponent<T>() : nullptr;
}

}  // namespace OrvelCore::Analytics
