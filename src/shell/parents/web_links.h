#pragma once

#include <string>

#include "engine/core/event.h"

namespace Kivo::Common::WebLinks {

// From the settings; empty by default.
std::string PrivacyUrl();
std::string TermsUrl();

// Checks the connection, then opens the link and calls `onOpened`. Offline, or with an empty link, calls `onOffline`.
void Open(std::string url, engine::Listener<> onOffline, engine::Listener<> onOpened = {});

}  // namespace Kivo::Common::WebLinks
