/*
 * Saves, loads and removes files in a scratch folder and checks both what the running program sees
 * and what ends up on disk. Saves may still be pending while a run lasts, so tests that read the
 * disk directly first call FlushFiles or end the run. Restart ends one run and begins another on
 * the same folder, which shows what outlives it.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/disk.h"
#include "engine/platform/settings.h"
#include "engine/platform/stored_ints.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataFiles : public testing::Test {
 protected:
  DataFiles() { Restart(); }

  // The old run must be over, with its files written, before the new one reads the folder.
  void Restart() {
    runtime.reset();
    runtime.emplace(RuntimeOptions{.dataFolder = folder.Path()});
  }

  // Members are destroyed from the last to the first, so the run ends while the folder, the error
  // list and the hook are still there.
  ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / "deep" / "file";
  std::vector<std::string> errors;
  LogHook hook{[this](LogLevel, std::string_view message) { errors.emplace_back(message); }};
  std::optional<Runtime> runtime;
};

TEST_F(DataFiles, ALoadAlwaysSeesTheLatestChangeAndTheEndOfTheRunWritesIt) {
  for (int i = 0; i < 300; ++i) {
    // Removing now and then makes sure that a load doesn't bring back an earlier save. The last
    // pass, 299, leaves 5 over when divided by 7 and so saves.
    if (i % 7 == 3) {
      RemoveFile(file);
      ASSERT_FALSE(FileExists(file) || LoadFile(file));
    } else {
      SaveFile(file, std::to_string(i));
      ASSERT_EQ(LoadFile(file), std::to_string(i));
    }
  }
  runtime.reset();
  EXPECT_EQ(ReadWholeFile(file), "299");
}

TEST_F(DataFiles, AFailureAtAnyStepKeepsTheOldFileAndIsReported) {
  std::vector<bool> outcomes;
  const auto save = [&](std::string bytes) {
    SaveFile(file, std::move(bytes), [&](bool saved) { outcomes.push_back(saved); });
    FlushFiles();
  };
  save("old");
  for (const SaveStep step : {SaveStep::Create, SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
    FailSavesAt(step);
    save("new and longer");
    EXPECT_EQ(LoadFile(file), "old");
    // One entry in the folder: a failed save leaves no partly written file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  }
  FailSavesAt(std::nullopt);
  save("new");
  EXPECT_EQ(ReadWholeFile(file), "new");
  EXPECT_THAT(outcomes, ElementsAre(true, false, false, false, false, true));
  // The folder's trouble is told once, and again when it comes back after a save that worked.
  EXPECT_EQ(errors.size(), 1u);
  FailSavesAt(SaveStep::Sync);
  save("newer");
  save("newest");
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(DataFiles, DamagedSettingsAreReportedWithoutTheirKeysAndIgnored) {
  // Cut off in the middle, a list instead of an object, and a value that is not a string. In the
  // last case the valid storeKey is dropped too, as the file is refused as a whole.
  for (const char* damaged : {R"({"storeKey": "secret)", R"(["secret"])", R"({"storeKey": "secret", "port": 1})"}) {
    ReplaceFile(folder.Path() / "settings.json", damaged);
    errors.clear();
    Restart();
    EXPECT_EQ(Setting("storeKey"), "");
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("settings.json"), Not(HasSubstr("secret")))));
  }
  ReplaceFile(folder.Path() / "settings.json", R"({"storeKey": "secret"})");
  Restart();
  EXPECT_EQ(Setting("storeKey"), "secret");
}

TEST_F(DataFiles, StoredIntegersOutliveTheRun) {
  StoreInt("zero", 0);
  Restart();
  // A stored 0 is not the same as a missing value, which gives the fallback of 5.
  EXPECT_EQ(StoredInt("zero", 5), 0);
  EXPECT_EQ(StoredInt("other", 5), 5);
}

}  // namespace
}  // namespace engine
