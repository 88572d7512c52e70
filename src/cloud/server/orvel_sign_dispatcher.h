#pragma once

#include "engine/engine.h"
#include "engine/ui/controls/input_field.h"

namespace OrvelCore::Server {

// Turns what the account screens take in into account signals.
class OrvelSignDispatcher final : public engine::Component {
 public:
  static void Describe(engine::Type<OrvelSignDispatcher>& type);

  void Login();
  void Login(std::string email, std::string password);
  void SignUp();
  void SignUp(std::string email, std::string password);
  void Logout();
  void Forget();  // the e-mail field's text
  void UpdatePassword();
  void UpdateEmail();
  void UpdateEmail(std::string email, engine::Listener<bool> onComplete);

 private:
  std::string Email() const { return _email ? _email->Content() : ""; }
  std::string Password() const { return _password ? _password->Content() : ""; }

  engine::Ref<engine::InputField> _email;
  engine::Ref<engine::InputField> _password;
};

}  // namespace OrvelCore::Server
