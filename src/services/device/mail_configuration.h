#pragma once

#include "engine/engine.h"

namespace OrvelCore::Utils::Mail {

// The "contact us" mail.
class MailConfiguration : public engine::Resource {
 public:
  static void Describe(engine::Type<MailConfiguration>& type);

  // The asset's own address, or else the setting "supportAddress".
  std::string GetMail() const;
  // The mailto: link, in the current language.
  std::string GetMailRequest() const;
  virtual std::string GetBody() const;
  static std::string VersionOperationSystem();

 private:
  std::string _email;
  // Terms.
  std::string _nameApp;
  std::string _nameOfAppText;
  std::string _versionAppText;
};

}  // namespace OrvelCore::Utils::Mail
