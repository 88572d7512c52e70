/*
 * Holds a link back until the parental gate has been answered. The gate and this code know each
 * other only through signals: two listeners are added under the owner, the gate is shown, and
 * whichever signal comes first removes both.
 */
#include "framework/screens/gate/outside_link.h"

#include "engine/platform/device.h"
#include "framework/connection.h"
#include "framework/screens/screen_signals.h"

namespace OrvelCore::UI {
namespace {

using namespace ScreensSignals;

// Takes away whatever listeners the owner has on these two signals. One left behind would answer
// to a later gate that was opened for something else.
void Forget(engine::Component& owner) {
  Utils::Signals::Get<ParentalGatePassedSignal>().RemoveListenersOf(&owner);
  Utils::Signals::Get<ParentGateCloseSignal>().RemoveListenersOf(&owner);
}

}  // namespace

void OpenBehindGate(engine::Component& owner, std::string url, int gateScreenId, engine::Listener<> showText) {
  Forget(owner);
  if (url.empty()) return showText();

  Utils::Signals::Get<ParentalGatePassedSignal>().AddListener(
      &owner, [&owner, url = std::move(url), showText](bool passed) {
        Forget(owner);
        if (!passed) return;
        // Asked only now, after the gate, so the answer reflects the connection at the moment the
        // link is to open.
        Utils::InternetConnection::Connection()->CheckConnection([url, showText](bool online) {
          if (!online) return showText();
          engine::CurrentDevice().OpenUrl(url);
        });
      });
  Utils::Signals::Get<ParentGateCloseSignal>().AddListener(&owner, [&owner] { Forget(owner); });
  // Dispatched last, when both listeners are in place to hear the gate's answer.
  Utils::Signals::Get<ShowScreenSignal>().Dispatch(gateScreenId);
}

}  // namespace OrvelCore::UI
