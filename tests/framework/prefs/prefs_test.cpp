/*
 * Covers the preference files from one loaded copy up to the app's start counter. Load hands out
 * independent copies, a save makes the values visible to later loads, and FlushFiles has to run
 * before a test looks at the file itself or expects a disk error. The later tests go through the
 * two UserPreferences classes, which share the stored table "user-prefs".
 */
#include "framework/prefs/prefs.h"

#include <fstream>

#include <sys/resource.h>

#include "engine/platform/app_info.h"
#include "engine/platform/files.h"
#include "framework/prefs/user_preferences.h"
#include "framework/startup/start_app.h"
#include "tests/support/engine_test.h"

namespace {

using Library = OrvelCore::Utils::UserPrefs::UserPreferences;
using Texts = std::vector<std::string>;
using PrefsTest = EngineTest;

TEST_F(PrefsTest, CopiesAreIndependentAndKindsExact) {
  Prefs::Data first = Prefs::Load("toys"), second = Prefs::Load("toys");
  // Saving an untouched copy stores nothing, so there is still no table to read afterwards.
  first.Save();
  EXPECT_FALSE(Prefs::Read("toys"));

  first.SetAndSave("count", std::int64_t{3});
  EXPECT_FALSE(second.HasKey("count"));
  EXPECT_EQ(Prefs::Load("toys").Get<std::int64_t>("count"), 3);
  // The stored value is an std::int64_t and the default makes this a request for an int. The kinds
  // differ, so the default comes back instead of a converted 3.
  EXPECT_EQ(Prefs::Load("toys").Get("count", -1), -1);
  engine::FlushFiles();
  EXPECT_TRUE(std::filesystem::exists(engine::DataFolder() / "prefs-toys.txt"));
}

TEST_F(PrefsTest, ADamagedFileStartsEmpty) {
  std::ofstream(Prefs::GetPath("toys")) << "not a table at all";
  EXPECT_TRUE(Prefs::Load("toys").GetData().empty());
}

TEST_F(PrefsTest, AFileFarLargerThanTheAppWritesIsDamagedAndTheNextSaveMendsIt) {
  Prefs::Load("toys").SetAndSave("count", std::int64_t{3});
  engine::FlushFiles();
  // A sparse tail of 300 MB: only a reader that reads it whole pays for it.
  std::filesystem::resize_file(Prefs::GetPath("toys"), std::uintmax_t{300} << 20);
  const auto peakKilobytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  // The peak never falls during a process, so the growth since this point is what counts. The
  // limit is 100 MB in kilobytes, well below the 300 MB that reading the whole file would take.
  const long before = peakKilobytes();
  Prefs::Data read = Prefs::Load("toys");
  EXPECT_TRUE(read.GetData().empty());
  EXPECT_LT(peakKilobytes() - before, 100 << 10);
  read.SetAndSave("count", std::int64_t{4});
  engine::FlushFiles();
  EXPECT_LT(std::filesystem::file_size(Prefs::GetPath("toys")), 1024);
  EXPECT_EQ(Prefs::Load("toys").Get<std::int64_t>("count"), 4);
}

TEST_F(PrefsTest, AFailedSaveKeepsTheOldFileAndIsTriedAgain) {
  using enum engine::SaveStep;
  for (const engine::SaveStep step : {Create, Write, Sync, Rename}) {
    Prefs::Data data = Prefs::Load("toys");
    data.SetAndSave("value", 1);
    // Puts a good file with the value 1 on disk first, so that the failing save below has
    // something to leave intact.
    engine::FlushFiles();

    engine::FailSavesAt(step);
    data.SetAndSave("value", 2);
    engine::FlushFiles();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Prefs::Load("toys").Get<int>("value"), 1);

    engine::FailSavesAt({});
    // Nothing was changed since the failed save, yet this must write: the data still counts as
    // unsaved, unlike the untouched copy in the first test.
    data.Save();
    engine::FlushFiles();
    EXPECT_EQ(Prefs::Load("toys").Get<int>("value"), 2);
  }
}

TEST_F(PrefsTest, TheGamesAndTheLibraryKeepEachOthersKeys) {
  Kivo::Common::UserPreferences::Instance()->SetTrackCounter(3);
  Library::SetSession(7);
  // The library has saved in between. If the games' side wrote back a table it had read earlier,
  // the session 7 would be lost here.
  Kivo::Common::UserPreferences::Instance()->SetEarnedStickersAmout(2);
  const Prefs::Data stored = Prefs::Load("user-prefs");
  EXPECT_EQ(
      std::tuple(stored.Get<int>("trackCounter"), stored.Get<int>("app-session"), stored.Get<int>("earnedStickers")),
      std::tuple(3, 7, 2));
}

TEST_F(PrefsTest, AStartIsCountedAndANewVersionAnnounced) {
  using namespace OrvelCore::Utils;
  const std::string version(engine::kAppVersion);
  struct Case {
    int session;
    Texts before, after;
    std::string signals;
  };
  std::string signals;
  Signals::Get<UserPrefs::AppLaunchSignal>().AddListener([&] { signals += "launch"; });
  Signals::Get<UserPrefs::AppUpdateSignal>().AddListener([&] { signals += " update"; });

  // An update is announced when the session is above 0 and the version is new to the list. Session
  // 0 with an empty list is a first start and stays quiet; session 5 with an empty list gets
  // "old_version" put in front and counts as an update.
  for (const Case& each :
       {Case{0, {}, {version}, "launch"}, Case{1, {version}, {version}, "launch"},
        Case{5, {"0.9"}, {"0.9", version}, "launch update"}, Case{5, {}, {"old_version", version}, "launch update"}}) {
    Library::SetSession(each.session);
    Library::SetAppAllVersions(each.before);
    Build(R"({"name": "Start", "components": [{"type": "OrvelCore.Utils.UserPrefs.StartApp"}]})");
    EXPECT_EQ(Library::Session(), each.session + 1);
    EXPECT_EQ(Library::AppAllVersions(), each.after);
    EXPECT_EQ(std::exchange(signals, ""), each.signals);
  }
}

}  // namespace
