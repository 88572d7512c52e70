#include "cloud/server/orvel_sign_dispatcher.h"

#include "cloud/server/account_signals.h"

namespace OrvelCore::Server {

using Utils::Signals;

void OrvelSignDispatcher::Describe(engine::Type<OrvelSignDispatcher>& type) {
  type.Field("_email", &OrvelSignDispatcher::_email)
      .Field("_password", &OrvelSignDispatcher::_password)
      .Action("Login", static_cast<void (OrvelSignDispatcher::*)()>(&OrvelSignDispatcher::Login))
      .Action("SignUp", static_cast<void (OrvelSignDispatcher::*)()>(&OrvelSignDispatcher::SignUp))
      .Action("Logout", &OrvelSignDispatcher::Logout)
      .Action("Forget", &OrvelSignDispatcher::Forget)
      .Action("UpdatePassword", &OrvelSignDispatcher::UpdatePassword)
      .Action("UpdateEmail", static_cast<void (OrvelSignDispatcher::*)()>(&OrvelSignDispatcher::UpdateEmail));
}

void OrvelSignDispatcher::Login() { Login(Email(), Password()); }
void OrvelSignDispatcher::Login(std::string email, std::string password) {
  Signals::Get<OrvelLoginSignal>().Dispatch(std::move(email), std::move(password));
}
void OrvelSignDispatcher::SignUp() { SignUp(Email(), Password()); }
void OrvelSignDispatcher::SignUp(std::string email, std::string password) {
  Signals::Get<OrvelSignUpSignal>().Dispatch(std::move(email), std::move(password));
}
void OrvelSignDispatcher::Logout() { Signals::Get<OrvelLogoutSignal>().Dispatch(); }
void OrvelSignDispatcher::Forget() { Signals::Get<OrvelForgetSignal>().Dispatch(Email()); }
void OrvelSignDispatcher::UpdatePassword() { Signals::Get<OrvelUpdatePasswordSignal>().Dispatch(Password(), {}); }
void OrvelSignDispatcher::UpdateEmail() { UpdateEmail(Email(), {}); }
void OrvelSignDispatcher::UpdateEmail(std::string email, engine::Listener<bool> onComplete) {
  Signals::Get<OrvelUpdateEmailSignal>().Dispatch(std::move(email), std::move(onComplete));
}

ENGINE_COMPONENT(OrvelSignDispatcher);

}  // namespace OrvelCore::Server
