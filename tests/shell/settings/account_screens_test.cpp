// What the account screens show when they open, and what they do when the store does not answer as hoped.

#include "cloud/server/orvel_server_prefs.h"
#include "engine/content/addressing.h"
#include "engine/ui/text.h"
#include "framework/screens/base_screen.h"
#include "framework/screens/screen_controller.h"
#include "framework/screens/screen_signals.h"
#include "tests/support/fake_connection.h"
#include "tests/support/touch_test.h"

namespace Kivo::Common::Screens::SettingsMenu {
namespace {

using namespace OrvelCore::UI;
using OrvelCore::Utils::Signals;
namespace OrvelServerPrefs = OrvelCore::Server::OrvelServerPrefs;

// Opens and closes screens by signal over a menu scene. Both screen sets are registered in the
// constructor, before a test can ask for a screen.
class AccountScreens : public TouchTest {
 protected:
  AccountScreens() {
    Load("fixtures/screens/menu");
    engine::CreateObject("Internet").Add<FakeConnection>();
    engine::Instantiate(engine::LoadTemplate("common/cloud/store"));  // with no address, every flow fails at once
    for (const char* address : {"common/screens/set", "shell/parents/set"}) {
      const auto set = engine::RequireAsset<ScreenSet>(address);
      engine::Find<ScreenController>()->AddScreenSet(set);
      // Tests name a screen by its prefab, but the signal wants its ID. A name from neither set
      // makes Open throw out of at().
      for (const ScreenData& data : set->ScreenDatas()) _ids[data.ScreenPrefab()->Owner().Name()] = data.ID();
    }
  }

  void Open(const std::string& name) {
    Signals::Get<ScreensSignals::ShowScreenSignal>().Dispatch(_ids.at(name));
    // Gives the screen time to appear before a test reads or taps it.
    RunSeconds(0.6f);
  }
  void Close() {
    Signals::Get<ScreensSignals::HideActiveScreenSignal>().Dispatch();
    RunSeconds(0.6f);
  }
  static bool IsShown(std::string_view name) {
    // Compares only the beginning, so an instance with something after its prefab's name, such as
    // "(Clone)", counts too.
    return std::ranges::any_of(engine::FindAll<BaseScreen>(),
                               [&](const auto& screen) { return screen->Owner().Name().starts_with(name); });
  }
  static std::string TextOf(std::string_view path) { return engine::FindObject(path)->Get<engine::Text>()->Content(); }

  std::map<std::string, int> _ids;
};

TEST_F(AccountScreens, ALinkThatDidNotGoOutBringsTheConnectionAlertAndMayBeAskedAgain) {
  OrvelServerPrefs::SetUserEmail("a.long.address.of.a.parent@example.org");
  Open("ConfirmLinkSend");
  // The long address has to be shown cut short, ending in dots before any of its domain.
  EXPECT_THAT(TextOf("Words"), testing::AllOf(testing::HasSubstr(" a.long.address.of.a..."),
                                              testing::Not(testing::HasSubstr("example"))));
  TapOn("Send");
  RunSeconds(0.6f);
  // The failed flow must lead to the alert and not to the notice of a sent mail.
  EXPECT_TRUE(IsShown("ConnectionAlert"));
  EXPECT_FALSE(IsShown("MailSentNotify"));
  Close();
  RunSeconds(0.6f);  // past the guard against a second tap
  TapOn("Send");
  RunSeconds(0.6f);
  EXPECT_TRUE(IsShown("ConnectionAlert"));
}

TEST_F(AccountScreens, TheIdOfTheRestoreScreenIsFilledAfreshAtEveryShow) {
  OrvelServerPrefs::SetDeviceID("1111");
  Open("RestorePassword");
  EXPECT_EQ(TextOf("UserId"), "ID: 1111");
  Close();
  // Changed while the screen is closed: a text filled only when the screen was first made would
  // still read 1111 below.
  OrvelServerPrefs::SetDeviceID("2222");
  Open("RestorePassword");
  EXPECT_EQ(TextOf("UserId"), "ID: 2222");
}

}  // namespace
}  // namespace Kivo::Common::Screens::SettingsMenu
