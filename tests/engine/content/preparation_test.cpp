/*
 * Follows documents that are parsed ahead of their use, from PrepareDocument until they are taken,
 * outdated or let go. PreparedState tells the stage: no value when nothing is prepared, false
 * while parsing runs, true once the result waits. Each test starts on a freshly baked folder and
 * moves time on by running frames itself.
 */
#include "engine/content/preparation.h"

#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/service.h"
#include "engine/net/sha256.h"
#include "engine/platform/disk.h"
#include "engine/runtime.h"
#include "tests/support/pack_server.h"

namespace engine {
namespace {

// A content folder with a pack for each template.
class Bake {
 public:
  explicit Bake(const std::map<std::string, std::string>& templates) { Write(templates); }

  // Builds the catalogue anew each time, so a template that is not passed again drops out of it.
  // Size and checksum come from the same bytes that are written, which keeps catalogue and pack in
  // agreement.
  void Write(const std::map<std::string, std::string>& templates) {
    nlohmann::json catalogue;
    for (const auto& [name, text] : templates) {
      const std::string zip = test::Zip("t.json", text);
      catalogue["packs"][name] = {{"file", name + ".zip"}, {"size", zip.size()}, {"sha256", Sha256(zip)}};
      catalogue["entries"]["t/" + name] = {{"pack", name}, {"path", "t.json"}, {"kind", "template"}};
      ReplaceFile(folder.Path() / (name + ".zip"), zip);
    }
    ReplaceFile(folder.Path() / "catalogue.json", catalogue.dump());
  }

  ScratchFolder folder;
};

class PreparationTest : public testing::Test {
 protected:
  // Runs no frame while it waits, so a test can look at the state between the end of parsing and
  // the next frame. It also returns at once when nothing is prepared, since an empty state does
  // not equal false.
  static void WaitUntilParsed(std::string_view address) {
    while (detail::PreparedState(address) == false) std::this_thread::yield();
  }
  static std::string Parse(std::string_view address) {
    return ParseDocument(Service<ContentStore>().Require(address, "template")).ToJson();
  }

  // Comes before the runtime, which needs the finished folder when it is constructed.
  Bake bake{{{"a", R"({"friend": "@t/b:Probe", "sprite": "t/c#dot"})"}, {"b", "[1]"}}};
  Runtime runtime{{.contentFolder = bake.folder.Path()}};
};

TEST_F(PreparationTest, WhatADocumentPointsIntoIsPreparedByTheNextFrameOrAsItIsTaken) {
  PrepareDocument("t/a");
  WaitUntilParsed("t/a");
  EXPECT_EQ(detail::PreparedState("t/b"), std::nullopt);
  runtime.RunFrame();
  EXPECT_NE(detail::PreparedState("t/b"), std::nullopt);
  EXPECT_EQ(detail::PreparedState("t/c"), std::nullopt);  // no sheet
  // Taking a document uses up its prepared result, so the state is empty right after.
  EXPECT_EQ(Parse("t/b"), "[1]");
  EXPECT_EQ(detail::PreparedState("t/b"), std::nullopt);

  EXPECT_EQ(Parse("t/a"), R"({"friend":"@t/b:Probe","sprite":"t/c#dot"})");
  EXPECT_NE(detail::PreparedState("t/b"), std::nullopt);  // asked for again, as it was taken
}

TEST_F(PreparationTest, WhatWasParsedFromAnOlderBakeIsReadAgain) {
  PrepareDocument("t/b");
  WaitUntilParsed("t/b");
  bake.Write({{"b", "[2]"}});
  Service<ContentStore>().Refresh(bake.folder.Path());
  EXPECT_EQ(Parse("t/b"), "[2]");
}

TEST_F(PreparationTest, WhatNoBuildTakesIsLetGo) {
  PrepareDocument("t/b");
  WaitUntilParsed("t/b");
  // The result outlasts exactly kPreparedFrames frames, and the next one drops it.
  for (int frame = 0; frame < kPreparedFrames; ++frame) runtime.RunFrame();
  EXPECT_EQ(detail::PreparedState("t/b"), true);
  runtime.RunFrame();
  EXPECT_EQ(detail::PreparedState("t/b"), std::nullopt);
}

}  // namespace
}  // namespace engine
