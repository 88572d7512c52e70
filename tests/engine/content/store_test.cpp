/*
 * Opens a small content folder whose catalogue or packs have been tampered with and checks what
 * the store refuses, and when. The fixture keeps the catalogue in memory, so a test edits it first
 * and then calls Open, which writes it out and loads it. A bad path inside a pack fails at the
 * read, while a bad pack name or file already fails at the opening.
 */
#include "engine/content/store.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/pack_downloads.h"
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

  // The first entry is the only good one, and the test of reads relies on it staying first. The
  // others try to climb out of the pack with parent folders, a rooted path, a leading dot and a
  // backslash.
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
  // Here the address itself is a path. It is not in the catalogue, so it fails although the file
  // exists beside the pack.
  EXPECT_THROW(ReadContent("../secret.txt", "text"), ContentError);
}

TEST_F(Escapes, APackNamedOutsideTheFolderIsBadContent) {
  for (const char* file : {"../base.zip", "/tmp/base.zip", ".hidden.zip", "sub\\base.zip", ""}) {
    catalogue["packs"]["base"]["file"] = file;
    EXPECT_THROW(Open(), ContentError) << file;
  }
  // The good file name goes back in, so that the next failure can only come from the pack's key.
  catalogue["packs"]["base"]["file"] = "base.zip";
  catalogue["packs"]["../cache"] = catalogue["packs"]["base"];
  EXPECT_THROW(Open(), ContentError);
}

TEST_F(Escapes, APackThatIsNotWholeStopsTheStartOrIsLeftOutWithItsIslands) {
  const std::string isle = test::Zip("isle.txt", "island");
  std::string damaged = isle;
  // Flips one bit, so the size still matches the catalogue and only the content is wrong.
  damaged[damaged.size() / 2] ^= 1;
  ReplaceFile(folder.Path() / "isle.zip", damaged);
  catalogue["packs"]["isle"] = {
      {"file", "isle.zip"}, {"size", isle.size()}, {"sha256", Sha256(isle)}, {"labels", {"Isle"}}};
  catalogue["entries"]["isle/text"] = {{"pack", "isle"}, {"path", "isle.txt"}, {"kind", "text"}};
  // Does not throw, although isle.zip is damaged: a pack with a label is left out and the rest
  // stays readable.
  Open();
  EXPECT_EQ(ReadContent("base/text", "text"), "inside");
  EXPECT_FALSE(IsOnDevice("Isle"));
  EXPECT_THROW(ReadContent("isle/text", "text"), ContentError);

  // The app cannot start without a pack that belongs to no island: cut off, damaged or missing, it names the file.
  const std::string base = *ReadWholeFile(folder.Path() / "base.zip");
  std::string flipped = base;
  flipped[flipped.size() / 2] ^= 1;
  // The first variant is ten bytes short, the second has the right size but one wrong bit.
  for (const std::string& broken : {base.substr(0, base.size() - 10), flipped}) {
    ReplaceFile(folder.Path() / "base.zip", broken);
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("base.zip")));
  }
  std::filesystem::remove(folder.Path() / "base.zip");
  EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("is missing")));
}

}  // namespace
}  // namespace engine
