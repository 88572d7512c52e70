#include "cloud/analytics/hooks/gate_hooks.h"

#include "cloud/analytics/analytic_compositor.h"
#include "cloud/analytics/analytics_signals.h"
#include "cloud/analytics/constants_analytics.h"
#include "framework/screens/gate/parent_gate_screen.h"
#include "framework/screens/screen_signals.h"

namespace Common::Analytics {

using namespace OrvelCore::Analytics;
using namespace OrvelCore::UI::ScreensSignals;
using enum TabixColumns;
using OrvelCore::Utils::Signals;

void ParentGateAnalytics::OnCreate() { _tabix = Receive<ITabix>(); }

void ParentGateAnalytics::OnEnable() {
  Signals::Get<ParentalGatePassedSignal>().AddListener(this, &ParentGateAnalytics::OnAnswer);
  Signals::Get<ParentGateCloseSignal>().AddListener(this, &ParentGateAnalytics::OnClose);
}

void ParentGateAnalytics::OnDisable() {
  Signals::Get<ParentalGatePassedSignal>().RemoveListenersOf(this);
  Signals::Get<ParentGateCloseSignal>().RemoveListenersOf(this);
}

void ParentGateAnalytics::Send(std::string_view answer) {
  if (!_tabix) return;
  _tabix->SendEvent(ConstantsAnalytics::parent_gate_popup,
                    {{"answer", param_str_0, answer}, {ConstantsAnalytics::scene, param_str_1, TypeShow}});
}

ENGINE_COMPONENT(ParentGateAnalytics);

void RatePopupAnalytics::OnCreate() { _tabix = Receive<ITabix>(); }

void RatePopupAnalytics::OnEnable() {
  Signals::Get<ParentalGatePassedSignal>().AddListener(this, &RatePopupAnalytics::OnAnswer);
  Signals::Get<ParentGateCloseSignal>().AddListener(this, &RatePopupAnalytics::OnClose);
  Signals::Get<ShowNativeRateSignal>().AddListener(this, &RatePopupAnalytics::OnNativeRate);
}

void RatePopupAnalytics::OnDisable() {
  Signals::Get<ParentalGatePassedSignal>().RemoveListenersOf(this);
  Signals::Get<ParentGateCloseSignal>().RemoveListenersOf(this);
  Signals::Get<ShowNativeRateSignal>().RemoveListenersOf(this);
}

void RatePopupAnalytics::OnAnswer(bool passed) {
  if (passed) Send("true");
}

void RatePopupAnalytics::OnClose() {
  Send("close");
  Signals::Get<HideActiveScreenSignal>().Dispatch();
}

void RatePopupAnalytics::OnNativeRate() {
  if (_tabix) _tabix->SendEvent(ConstantsAnalytics::native_rate_show, {{"type_rate", param_str_0, TypeShow}});
}

void RatePopupAnalytics::Send(std::string_view variant) {
  if (!_tabix) return;
  _tabix->SendEvent(ConstantsAnalytics::rate_popup_with_gate,
                    {{ConstantsAnalytics::variant, param_str_0, variant},
                     {"type_rate", param_str_1, TypeShow},
                     {"try", param_int_0, Get<OrvelCore::UI::ParentGateScreen>()->FailTriesCount()}});
}

ENGINE_COMPONENT(RatePopupAnalytics);

}  // namespace Common::Analytics
