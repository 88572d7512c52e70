#include <charconv>

#include "cloud/analytics/analytic_compositor.h"
#include "cloud/analytics/analytics_signals.h"
#include "engine/ui/controls/input_field.h"
#include "services/device/device_properties.h"

using namespace OrvelCore::Analytics;
using OrvelCore::Utils::Signals;

// The developers' panel, which sends any event by hand.
class TestSendEvent final : public engine::Component {
 public:
  static void Describe(engine::Type<TestSendEvent>& type) {
    type.Field("_inputField", &TestSendEvent::_inputField, engine::Required)
        .Action("SetEventName", &TestSendEvent::SetEventName)
        .Action("SetEventString", &TestSendEvent::SetEventString)
        .Action("SetEventInt", &TestSendEvent::SetEventInt)
        .Action("SetEventFloat", &TestSendEvent::SetEventFloat)
        .Action("ToggleTabixUse", &TestSendEvent::ToggleTabixUse)
        .Action("ToggleAmplitudeUse", &TestSendEvent::ToggleAmplitudeUse)
        .Action("SendEvent", &TestSendEvent::SendEvent)
        .Action("ExceptionDispatch", &TestSendEvent::ExceptionDispatch)
        .Action("SendAppInstall", &TestSendEvent::Raise<InvokeSendAppInstall>)
        .Action("SendCohort", &TestSendEvent::Raise<InvokeSendCohort>)
        .Action("SendStartVersion", &TestSendEvent::Raise<InvokeSendStartVersion>)
        .Action("SendStartSession", &TestSendEvent::Raise<InvokeSendStartSession>)
        .Action("SendCurrentVersion", &TestSendEvent::Raise<InvokeSendCurrentVersion>)
        .Action("SendInstalledApp", &TestSendEvent::Raise<InvokeSendInstalledAppEvent>)
        .Action("SendAppStatus", &TestSendEvent::SendAppStatus);
  }

 private:
  void OnCreate() override {
    _tabix = Receive<ITabix>();
    _amplitude = Receive<IAmplitude>();
    _inputField->SetText(OrvelCore::Utils::DeviceData::DeviceProperties::DeviceId());
  }

  template <class Number>
  static Number ParseOrZero(std::string_view text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
  }

  void SetEventName(std::string_view text) { _eventName = text; }
  void SetEventString(std::string_view text) { _eventString = text; }
  void SetEventInt(std::string_view text) { _eventInt = ParseOrZero<int>(text); }
  void SetEventFloat(std::string_view text) { _eventFloat = ParseOrZero<float>(text); }
  void ToggleTabixUse(bool use) { _sendToTabix = use; }
  void ToggleAmplitudeUse(bool use) { _sendToAmplitude = use; }

  void SendEvent() {
    if (_eventName.empty()) return;
    Parameters parameters;
    if (_eventInt != 0) parameters.push_back({"int", TabixColumns::param_int_0, _eventInt});
    if (!_eventString.empty()) parameters.push_back({"string", TabixColumns::param_str_0, _eventString});
    if (_eventFloat != 0) parameters.push_back({"float", TabixColumns::param_float_0, _eventFloat});
    if (_sendToTabix && _tabix) _tabix->SendEvent(_eventName, parameters);
    if (_sendToAmplitude && _amplitude) _amplitude->SendEvent(_eventName, parameters);
  }

  void ExceptionDispatch() { throw std::runtime_error("A test exception"); }
  void SendAppStatus() { Signals::Get<InvokeSendAppStatus>().Dispatch("false"); }
  template <class Signal>
  void Raise() {
    Signals::Get<Signal>().Dispatch();
  }

  engine::Ref<engine::InputField> _inputField;  // shows the device id
  bool _sendToTabix = true;
  bool _sendToAmplitude = true;
  std::string _eventName;
  int _eventInt = 0;
  std::string _eventString;
  float _eventFloat = 0;
  engine::Ref<ITabix> _tabix;
  engine::Ref<IAmplitude> _amplitude;
};
ENGINE_COMPONENT(TestSendEvent);
