/*
 * Builds a mailto link from an address, a subject and a body. The term fields are translated on
 * every call, so the link follows the language of that moment. GetMailRequest goes through the
 * virtual GetBody, so a subclass can replace the body and keep the rest.
 */
#include "services/device/mail_configuration.h"

#include "engine/net/http_message.h"
#include "engine/platform/app_info.h"
#include "engine/platform/settings.h"
#include "engine/text/localization.h"
#include "framework/extensions.h"

namespace OrvelCore::Utils::Mail {

using engine::Translate;

void MailConfiguration::Describe(engine::Type<MailConfiguration>& type) {
  type.Field("_email", &MailConfiguration::_email)
      .Field("_nameApp", &MailConfiguration::_nameApp, engine::Required)
      .Field("_nameOfAppText", &MailConfiguration::_nameOfAppText, engine::Required)
      .Field("_versionAppText", &MailConfiguration::_versionAppText, engine::Required);
}

std::string MailConfiguration::GetMail() const { return _email.empty() ? engine::Setting("supportAddress") : _email; }

std::string MailConfiguration::GetMailRequest() const {
  // Subject and body are escaped after translation, since a raw ampersand or line break in them
  // would cut the link's query short. The address goes in as it is.
  return fmt::format("mailto:{}?subject={}&body={}", GetMail(), engine::EscapeUrlData(Translate(_nameApp)),
                     engine::EscapeUrlData(GetBody()));
}

std::string MailConfiguration::GetBody() const {
  // Gives two lines, such as "App: Paint" and "Version: 1.2 (system info)", each with its line
  // break.
  return fmt::format("{}: {}\n{}: {} ({})\n", Translate(_nameOfAppText), Translate(_nameApp),
                     Translate(_versionAppText), engine::kAppVersion, VersionOperationSystem());
}

std::string MailConfiguration::VersionOperationSystem() { return Misc::GetOperationSystemInfo(); }

ENGINE_RESOURCE(MailConfiguration);

}  // namespace OrvelCore::Utils::Mail
