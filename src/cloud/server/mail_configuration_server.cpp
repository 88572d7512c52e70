// The "contact us" mail with the account's id in front, so that support can find the parent's records.

#include "cloud/server/orvel_server_prefs.h"
#include "engine/text/localization.h"
#include "services/device/mail_configuration.h"

namespace OrvelCore::Server::Mail {

class MailConfigurationServer final : public Utils::Mail::MailConfiguration {
 public:
  static void Describe(engine::Type<MailConfigurationServer>& type) {
    type.Base<Utils::Mail::MailConfiguration>().Field("_userId", &MailConfigurationServer::_userId, engine::Required);
  }

  std::string GetBody() const override {
    return fmt::format("{}: {}\n", engine::Translate(_userId), OrvelServerPrefs::GetUserId()) +
           MailConfiguration::GetBody();
  }

 private:
  std::string _userId;  // the term of the id's label
};
ENGINE_RESOURCE(MailConfigurationServer);

}  // namespace OrvelCore::Server::Mail
