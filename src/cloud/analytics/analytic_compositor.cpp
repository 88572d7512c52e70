#include "cloud/analytics/analytic_compositor.h"

namespace OrvelCore::Analytics {

void AnalyticCompositor::OnAwakened() {
  _prefsAnalytics.emplace();
  _analyticComponents = Owner().GetAll<IAnalyticComponent>();
  _analyticSenders = Owner().GetAll<ISender>();
  std::erase(_analyticSenders, engine::Ref<ISender>(this));
  for (const auto& component : _analyticComponents) component->InitComponent(*this);
}

void AnalyticCompositor::SendEvent(std::string_view eventName, const Parameters& eventProperties) {
  for (const auto& sender : _analyticSenders) sender->SendEvent(eventName, eventProperties);
}

void AnalyticCompositor::SetUserProperty(std::string_view key, const BinMsg::Value& property) {
  for (const auto& sender : _analyticSenders) sender->SetUserProperty(key, property);
}

void AnalyticCompositor::SetUserProperty(std::string_view key, const NamedValues& property) {
  for (const auto& sender : _analyticSenders) sender->SetUserProperty(key, property);
}

void AnalyticCompositor::SetUserProperties(const NamedValues& properties) {
  for (const auto& sender : _analyticSenders) sender->SetUserProperties(properties);
}

ENGINE_COMPONENT(AnalyticCompositor);

}  // namespace OrvelCore::Analytics

// The first one makes the analytics object, which then lives through every scene.
class AnalyticsDontDestroyOnLoadContainer final : public engine::Component {
 public:
  static void Describe(engine::Type<AnalyticsDontDestroyOnLoadContainer>& type) {
    type.Field("_prefab", &AnalyticsDontDestroyOnLoadContainer::_prefab, engine::Required).StepOrder(-100);
  }

 private:
  void OnCreate() override {
    if (_instance) return engine::DestroyNow(Owner());
    _instance = this;
    engine::Instantiate(_prefab, {.parent = Owner()});
    Owner().KeepAcrossScenes();
  }

  static inline engine::Ref<AnalyticsDontDestroyOnLoadContainer> _instance;
  engine::Ref<engine::Object> _prefab;
};
ENGINE_COMPONENT(AnalyticsDontDestroyOnLoadContainer);
