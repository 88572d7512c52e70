#include "engine/content/store.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/reader.h"
#include "engine/core/service.h"
#include "engine/net/sha256.h"
#include "engine/platform/disk.h"
#include "engine/runtime.h"
#include "tests/support/pack_server.h"

namespace engine {
namespace {

// A content folder with one pack, and beside it a file that no address may reach.
class Escapes : public testing::Test {
 protected:
  Escapes() {
    const std::string zip = test::Zip("text.txt", "inside");
    ReplaceFile(folder.Path() / "base.zip", zip);
    ReplaceFile(folder.Path() / "secret.txt", "outside");
    catalogue["packs"]["base"] = {{"file", "base.zip"}, {"size", zip.size()}, {"sha256", Sha256(zip)}};
    for (const auto& [address, path] : kEntries) {
      catalogue["entries"][address] = {{"pack", "base"}, {"path", path}, {"kind", "text"}};
    }
  }

  void Open() {
    ReplaceFile(folder.Path() / "catalogue.json", catalogue.dump());
    Service<ContentStore>().Open(folder.Path());
  }

  static constexpr std::pair<const char*, const char*> kEntries[] = {
      {"base/text", "text.txt"}, {"up", "../secret.txt"},       {"deep", "../../../../etc/hostname"},
      {"rooted", "/secret.txt"}, {"dotted", "./../secret.txt"}, {"back", "..\\secret.txt"},
  };

  Runtime runtime{{}};
  ScratchFolder folder;
  nlohmann::json catalogue;
};

TEST_F(Escapes, AnEntryReadsOnlyFromItsPack) {
  Open();
  EXPECT_EQ(ReadContent("base/text", "text"), "inside");
  for (const auto& [address, path] : kEntries | std::views::drop(1)) {
    EXPECT_THROW(ReadContent(address, "text"), ContentError) << path;
  }
  EXPECT_THROW(ReadContent("../secret.txt", "text"), ContentError);
}

TEST_F(Escapes, APackNamedOutsideTheFolderIsBadContent) {
  for (const char* file : {"../base.zip", "/tmp/base.zip", ".hidden.zip", "sub\\base.zip", ""}) {
    catalogue["packs"]["base"]["file"] = file;
    EXPECT_THROW(Open(), ContentError) << file;
  }
  catalogue["packs"]["base"]["file"] = "base.zip";
  catalogue["packs"]["../cache"] = catalogue["packs"]["base"];
  EXPECT_THROW(Open(), ContentError);
}

}  // namespace
}  // namespace engine
