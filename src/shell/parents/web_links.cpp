/*
 * Reads two link addresses from the settings, and hands a link to the device once a connection
 * check reports online.
 */
#include "shell/parents/web_links.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "framework/connection.h"

namespace Kivo::Common::WebLinks {

std::string PrivacyUrl() { return engine::Setting("privacyPolicyUrl"); }

std::string TermsUrl() { return engine::Setting("termsOfUseUrl"); }

void Open(std::string url, engine::Listener<> onOffline, engine::Listener<> onOpened) {
  if (url.empty()) return onOffline();
  // Copies of the link and both listeners keep the callback valid even if the answer comes after
  // Open has returned.
  OrvelCore::Utils::InternetConnection::Connection()->CheckConnection([=](bool online) {
    if (!online) return onOffline();
    engine::CurrentDevice().OpenUrl(url);
    onOpened();
  });
}

}  // namespace Kivo::Common::WebLinks
