/*
 * Checks the device services against a fake device whose answers the tests set and change as they
 * go. Each test gets its own fake from the fixture, asks a service, then alters a field, such as
 * the country, the platform or the failing flag, and asks again. That shows which answers are
 * remembered, which are read afresh, and what is returned when the system refuses.
 */
#include "engine/platform/app_info.h"
#include "engine/platform/disk.h"
#include "engine/platform/fake_device.h"
#include "engine/platform/settings.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "framework/prefs/prefs.h"
#include "services/device/country_name.h"
#include "services/device/device_properties.h"
#include "services/device/disk_utils.h"
#include "services/device/installed_app_checker.h"
#include "services/device/mail_configuration.h"
#include "tests/support/engine_test.h"

namespace OrvelCore::Utils {
namespace {

using namespace DeviceData;
using testing::ElementsAre;
using testing::HasSubstr;

class DeviceServices : public EngineTest {
 protected:
  // A reference to the installed device, so a field changed in the middle of a test counts from
  // the next query on.
  engine::FakeDevice& device = engine::InstallFakeDevice();
};

TEST_F(DeviceServices, TheIdIsMadeOnceAndSaved) {
  const std::string id = DeviceProperties::DeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(DeviceProperties::IDFA(), id);
  // Read back from the stored preferences, since an id kept only in memory would pass the checks
  // above.
  EXPECT_EQ(Prefs::Load("user-prefs").Get<std::string>("device-id"), id);
  EXPECT_NE(DeviceProperties::GetAndroidId(), id);
}

TEST_F(DeviceServices, TheCountryIsNamedOnAndroidAndAskedOnce) {
  EXPECT_EQ(DeviceProperties::DeviceCountry(), "United Kingdom");
  device.countryCode = "ZZ";
  // DeviceCountry keeps its first answer although the code has changed, while CountryName asks
  // again and has no name for "ZZ".
  EXPECT_EQ(DeviceProperties::DeviceCountry(), "United Kingdom");
  EXPECT_EQ(CountryName::GetCountry(), "");
  // Goes from name to code and back, with an accent and an apostrophe on the way.
  device.countryCode = CountryName::NameToCode("Côte d'Ivoire");
  EXPECT_EQ(CountryName::GetCountry(), "Côte d'Ivoire");
  device.facts.platform = engine::Platform::Ios;
  EXPECT_EQ(CountryName::GetCountry(), "");
}

TEST_F(DeviceServices, TheSupportMailIsEscapedAndNamesTheVersions) {
  engine::OverrideSetting("supportAddress", "help@example.org");
  // Chosen for its awkward characters: the ö becomes its two UTF-8 bytes, %C3%B6, the & becomes
  // %26 so that it cannot start a new mail field, and everything from " / " on is dropped.
  device.facts.operatingSystem = "Android ö&13 / API-33";
  EXPECT_EQ(
      engine::LoadAsset<Mail::MailConfiguration>("fixtures/services/mail")->GetMailRequest(),
      fmt::format(
          "mailto:help@example.org?subject=Kivo&body=App%3A%20Kivo%0AVersion%3A%20{}%20%28Android%20%C3%B6%2613%29%0A",
          engine::kAppVersion));
}

TEST_F(DeviceServices, QueriesFallBackWhenTheSystemFails) {
  using AppChecker::InstalledAppChecker::CheckInstallApp;
  // The empty entries are there on purpose: an empty app id counts as not installed even when the
  // list holds one, and an empty folder is left out.
  device.installedApps = {"org.example.app", ""};
  device.externalFolders = {"", "/card"};
  EXPECT_TRUE(CheckInstallApp("org.example.app"));
  EXPECT_FALSE(CheckInstallApp(""));
  EXPECT_THAT(DiskUtils2::GetFilesPaths(), ElementsAre("/card"));
  EXPECT_EQ(DiskUtils2::GetFreeDiskSpace(), device.space.freeBytes);

  device.failing = true;
  EXPECT_FALSE(CheckInstallApp("org.example.app"));
  EXPECT_EQ(DiskUtils2::GetFreeDiskSpace(), -1);
  EXPECT_EQ(DiskUtils2::GetTotalDiskSpace(), -1);
  EXPECT_THAT(DiskUtils2::GetFilesPaths(), ElementsAre(engine::DataFolder()));
  // The errors come in the order of the four calls above, so moving a call means moving its
  // matcher. That there are just four also shows the queries before the failure reported nothing.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused"), HasSubstr("available disk space"),
                                        HasSubstr("total disk space"), HasSubstr("external files paths")));
}

TEST_F(DeviceServices, CopyingOverwritesAndCanBeCancelled) {
  const auto from = engine::DataFolder() / "from", to = engine::DataFolder() / "to",
             none = engine::DataFolder() / "none";
  engine::ReplaceFile(from / "a", "123");
  engine::ReplaceFile(from / "deep/er/b", "45");
  engine::ReplaceFile(to / "a", "older and longer");
  DiskUtils2::CopyFilesRecursively(from, to, false);
  // Three bytes of "a" and two of "b". Had the older, longer text stayed in place, or its tail,
  // the sum would be greater.
  EXPECT_EQ(DiskUtils2::GetDirectorySize(to), 5);
  DiskUtils2::CopyFilesRecursively(from, none, true);
  // A cancelled copy still makes its target folder; is_empty would throw if the path did not
  // exist.
  EXPECT_TRUE(std::filesystem::is_empty(none));
}

TEST_F(DeviceServices, TheRateQuestionFollowsTheLanguage) {
  const auto text = Build(R"({"name": "Question", "components": [
    {"type": "RectTransform"}, {"type": "Text"}, {"type": "SwitchTextAppStore"}]})")
                        .Get<engine::Text>();
  EXPECT_EQ(text->Content(), "Would you like to rate Kivo on Google Play?");
  // The text object is the one built above, so the component has to follow a change of language
  // while it is alive.
  engine::SetLanguage("ko");
  EXPECT_THAT(text->Content(), HasSubstr("평가"));
}

}  // namespace
}  // namespace OrvelCore::Utils
