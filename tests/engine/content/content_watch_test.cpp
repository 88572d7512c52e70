#include "engine/content/content_watch.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/store.h"
#include "engine/net/sha256.h"
#include "engine/platform/disk.h"
#include "engine/runtime.h"
#include "tests/support/pack_server.h"

namespace engine {
namespace {

// A content folder as the build bakes it, with one pack that holds one text.
class Bake {
 public:
  explicit Bake(const std::string& text) { Write(text); }

  void Write(const std::string& text, std::string_view catalogueAfter = "") {
    const std::string zip = test::Zip("text.txt", text);
    nlohmann::json catalogue;
    catalogue["packs"]["base"] = {{"file", "base.zip"}, {"size", zip.size()}, {"sha256", Sha256(zip)}};
    catalogue["entries"]["base/text"] = {{"pack", "base"}, {"path", "text.txt"}, {"kind", "text"}};
    ReplaceFile(folder.Path() / "base.zip", zip);
    ReplaceFile(folder.Path() / "catalogue.json", std::string(catalogue.dump()) + std::string(catalogueAfter));
    // Two bakes within one tick of the file system's clock must still look different.
    const auto file = folder.Path() / "catalogue.json";
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(++_bakes));
  }

  ScratchFolder folder;

 private:
  int _bakes = 0;
};

TEST(ContentWatchTest, ANewBakeIsTakenInAndADamagedOneLeavesTheOldContent) {
  Bake bake("first");
  Runtime runtime({.contentFolder = bake.folder.Path()});
  ContentWatch watch(bake.folder.Path());

  bake.Write("second");
  watch.Poll(0.1);
  EXPECT_EQ(ReadContent("base/text", "text"), "second");

  bake.Write("third");
  watch.Poll(0.2);  // looks only every half second
  EXPECT_EQ(ReadContent("base/text", "text"), "second");
  watch.Poll(0.7);
  EXPECT_EQ(ReadContent("base/text", "text"), "third");

  bake.Write("fourth", "} not json");
  watch.Poll(1.3);
  EXPECT_EQ(ReadContent("base/text", "text"), "third");
}

}  // namespace
}  // namespace engine
