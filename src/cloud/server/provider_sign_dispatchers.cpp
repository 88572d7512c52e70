// Buttons for signing in with another provider's account. They only raise their signals: the provider's own sign-in
// is not part of the app.

#include "engine/engine.h"
#include "framework/signals/signals.h"

namespace OrvelCore::Server {

namespace GoogleSignUp {
class GoogleSignInSignal final : public Utils::ASignal<> {};
class GoogleSignOutSignal final : public Utils::ASignal<> {};
class GoogleSignInSilentlySignal final : public Utils::ASignal<> {};
class GoogleGamesSignInSignal final : public Utils::ASignal<> {};
class GoogleDisconnectSignal final : public Utils::ASignal<> {};

class GoogleSignDispatcher final : public engine::Component {
 public:
  static void Describe(engine::Type<GoogleSignDispatcher>& type) {
    type.Action("SignIn", &GoogleSignDispatcher::SignIn)
        .Action("SignOut", &GoogleSignDispatcher::SignOut)
        .Action("SignInSilent", &GoogleSignDispatcher::SignInSilent)
        .Action("SignPlayGames", &GoogleSignDispatcher::SignPlayGames)
        .Action("Disconnect", &GoogleSignDispatcher::Disconnect);
  }
  void SignIn() { Utils::Signals::Get<GoogleSignInSignal>().Dispatch(); }
  void SignOut() { Utils::Signals::Get<GoogleSignOutSignal>().Dispatch(); }
  void SignInSilent() { Utils::Signals::Get<GoogleSignInSilentlySignal>().Dispatch(); }
  void SignPlayGames() { Utils::Signals::Get<GoogleGamesSignInSignal>().Dispatch(); }
  void Disconnect() { Utils::Signals::Get<GoogleDisconnectSignal>().Dispatch(); }
};
ENGINE_COMPONENT(GoogleSignDispatcher);
}  // namespace GoogleSignUp

namespace FacebookSignUp {
class FacebookSignSignal final : public Utils::ASignal<> {};
class FacebookSignOutSignal final : public Utils::ASignal<> {};

class FacebookSignDispatcher final : public engine::Component {
 public:
  static void Describe(engine::Type<FacebookSignDispatcher>& type) {
    type.Action("SignIn", &FacebookSignDispatcher::SignIn).Action("SignOut", &FacebookSignDispatcher::SignOut);
  }
  void SignIn() { Utils::Signals::Get<FacebookSignSignal>().Dispatch(); }
  void SignOut() { Utils::Signals::Get<FacebookSignOutSignal>().Dispatch(); }
};
ENGINE_COMPONENT(FacebookSignDispatcher);
}  // namespace FacebookSignUp

namespace AppleSignUp {
class AppleSingUpSignal final : public Utils::ASignal<> {};
class AppleUserIsSignedSignal final : public Utils::ASignal<bool> {};

class AppleSignDispatcher final : public engine::Component {
 public:
  static void Describe(engine::Type<AppleSignDispatcher>& type) {
    type.Action("SignInApple", &AppleSignDispatcher::SignInApple);
  }
  void SignInApple() { Utils::Signals::Get<AppleSingUpSignal>().Dispatch(); }
};
ENGINE_COMPONENT(AppleSignDispatcher);
}  // namespace AppleSignUp

}  // namespace OrvelCore::Server
