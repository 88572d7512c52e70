/*
 * Runs the permissions resolver against a fake device that records requests, dialogs and visits to
 * the settings, and whose grants and refusals the tests set. The resolver is built from JSON and
 * works as frames run, until its event activates the Game object; one test calls it directly
 * instead.
 */
#include "engine/input/input_feed.h"
#include "engine/platform/fake_device.h"
#include "services/device/android_permissions_resolver.h"
#include "tests/support/engine_test.h"

namespace OrvelCore::Utils::AndroidPermissions {
namespace {

using testing::ElementsAre;

const std::string kCamera = "android.permission.CAMERA", kAudio = "android.permission.RECORD_AUDIO";

class Permissions : public EngineTest {
 protected:
  // Gives the object that the resolver activates once all is granted.
  engine::Ref<engine::Object> StartResolver() {
    return Build(R"({"name": "Resolver", "children": [{"name": "Game", "active": false}], "components": [{
      "type": "OrvelCore.Utils.AndroidPermissions.AndroidPermissionsResolver",
      "_grantedEvent": [{"target": "Game", "action": "SetActive", "argument": true}],
      "_permissionsConfig": {"_permissions": [
        {"PermissionType": "ACCESS_FINE_LOCATION"},
        {"PermissionType": "CAMERA", "IsCritical": true,
         "TextsForAsk": {"YesTextTerm": "permission_continue"}, "TextsForDenied": {"YesTextTerm": "permission_settings"}},
        {"PermissionType": "RECORD_AUDIO", "IsCritical": true}]}}]})")
        .FindChild("Game");
  }

  // Installed while the fixture is constructed, so the fake is in place before a test builds or
  // fetches the resolver.
  engine::FakeDevice& device = engine::InstallFakeDevice();
};

TEST_F(Permissions, CriticalOnesAreInsistedOnInTurnThroughBothKindsOfRefusal) {
  const auto game = StartResolver();
  RunSeconds(5);
  // The location permission comes first in the list but is not critical, so it is not requested.
  // Audio has to wait until the camera is settled.
  EXPECT_THAT(device.requestedPermissions, ElementsAre(kCamera));
  ASSERT_EQ(device.dialogs.size(), 1u);
  EXPECT_EQ(device.dialogs[0].texts.button, "Continue");

  // From here on the system refuses without asking. The press repeats the request, and its refusal
  // brings the second dialog, whose button leads to the settings.
  device.refusedForGood.insert(kCamera);
  device.dialogs[0].press();
  RunSeconds(5);
  ASSERT_EQ(device.dialogs.size(), 2u);
  EXPECT_EQ(device.dialogs[1].texts.button, "Open settings");
  device.dialogs[1].press();
  RunSeconds(1);
  EXPECT_EQ(device.settingsOpened, 1);

  engine::FeedFocus(false);
  device.grantedPermissions.insert(kCamera);
  // Coming back from the settings is what makes the resolver look again: the camera is now
  // granted, so audio is requested next.
  engine::FeedFocus(true);
  RunSeconds(0.5f);
  EXPECT_THAT(device.requestedPermissions, ElementsAre(kCamera, kCamera, kAudio));
  EXPECT_FALSE(game->IsActive());
  device.grantedPermissions.insert(kAudio);
  RunSeconds(2);
  EXPECT_TRUE(game->IsActive());
}

TEST_F(Permissions, WithAllGrantedTheEventIsRaisedInTheFirstFrame) {
  // Location stays ungranted, yet the event is raised, since a permission that is not critical
  // does not hold it back.
  device.grantedPermissions = {kCamera, kAudio};
  const auto game = StartResolver();
  RunFrames();
  EXPECT_TRUE(game->IsActive());
  EXPECT_TRUE(device.requestedPermissions.empty());
}

TEST_F(Permissions, AFailingSystemQueryCountsAsAPlainRefusal) {
  device.failing = true;
  // Would count as a refusal for good if the query worked. As it fails, the outcome is Cancel and
  // one error is logged.
  device.refusedForGood.insert("android.permission.WRITE_EXTERNAL_STORAGE");
  const auto resolver = AndroidPermissionsResolver::Instance();
  // Stays empty until the callback runs, so a request that is not answered fails the comparison
  // below.
  std::optional<StatusPermission> outcome;
  resolver->RequestPermission(resolver->GetPermission(AndroidPermission::WRITE_EXTERNAL_STORAGE),
                              [&](StatusPermission status) { outcome = status; });
  RunSeconds(2);
  EXPECT_THAT(device.requestedPermissions, ElementsAre("android.permission.WRITE_EXTERNAL_STORAGE"));
  EXPECT_EQ(outcome, StatusPermission::Cancel);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace OrvelCore::Utils::AndroidPermissions
