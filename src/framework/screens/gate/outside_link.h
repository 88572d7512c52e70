#pragma once

#include <string>

#include "engine/engine.h"

namespace OrvelCore::UI {

// Leads a parent out of the app to `url`, but only past the parental gate (the screen `gateScreenId`) and then only
// online. With no address set, or offline once the gate is passed, `showText` shows the app's own text in its place;
// with no address that is at once, since nothing then leaves the app. A gate that is closed or failed forgets the link,
// and a later link of the same owner takes the place of one still waiting.
void OpenBehindGate(engine::Component& owner, std::string url, int gateScreenId, engine::Listener<> showText);

}  // namespace OrvelCore::UI
