/*
 * Checks the text tables, file lookup, bundle loading and small helpers of the kit. The tests
 * write files into the data folder and read them through the code under test, since lookup goes
 * there before the packaged content. Bundle loading is driven by calling Update by hand, and its
 * results are read after the event has fired. The last test needs no engine fixture.
 */
#include "legacy/kit/localization.h"

#include <filesystem>
#include <fstream>

#include "engine/core/service.h"
#include "engine/platform/files.h"
#include "legacy/kit/bundles.h"
#include "legacy/kit/files.h"
#include "legacy/kit/ioc.h"
#include "legacy/kit/utils.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using IO::FileEx;
using IO::PathEx;

// Binary mode keeps the carriage return and the byte order mark as given. The stream is a
// temporary, so the file is closed by the time this returns.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A null stream gives "none", which keeps a file that is not found apart from an empty one.
std::string ReadAll(std::unique_ptr<std::istream> stream) {
  return stream ? std::string(std::istreambuf_iterator<char>(*stream), {}) : "none";
}

class Kit : public EngineTest {};

TEST_F(Kit, ALocalisationTableTakesItsLanguagesColumn) {
  WriteText(engine::DataFolder() / "texts" / "menu.txt",
            "\xEF\xBB\xBFid\tEnglish\tDeutsch\n"
            "Hello\tHello\tHallo\n"
            "   # a remark\tx\ty\n"
            "\n"
            "two_lines\tone<br>two\teins<br>zwei\r\n"
            "short\tonly English\n"
            "no tab\n"
            "HELLO\tHi\tServus\n");
  Localization::Localization texts;
  texts.SetPath("texts/menu.txt");
  int changes = 0;
  texts.LanguageChanged().Add([&](Localization::Localization&) { ++changes; });
  // The header is matched without regard to case, but Language gives back the spelling that was
  // passed in.
  texts.SetLanguage("deutsch");
  EXPECT_EQ(texts.Language(), "deutsch");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(texts.Get("hello"), "Servus");  // the later line of the same id
  EXPECT_EQ(texts["Two_Lines"], "eins\nzwei");
  EXPECT_EQ(texts.Get("MyText"), "{MyText}");
  EXPECT_EQ(texts.Get(""), "");
  EXPECT_TRUE(texts.Contains("TWO_LINES"));
  // This row ends before the Deutsch column, so the id gets no entry rather than the English text.
  // With the two hello rows merged, that leaves two entries.
  EXPECT_FALSE(texts.Contains("short"));
  EXPECT_FALSE(texts.Contains("# a remark"));
  EXPECT_EQ(texts.Count(), 2u);

  texts.SetLanguage("DEUTSCH");
  EXPECT_EQ(changes, 1);
  // An unknown language empties the table but leaves Language as it was and raises no event.
  texts.SetLanguage("French");
  EXPECT_EQ(texts.Language(), "deutsch");
  EXPECT_EQ(texts.Count(), 0u);
  EXPECT_EQ(changes, 1);
}

TEST_F(Kit, FilesAreLookedForInTheDataFolderFirstAndNeverCopiedOntoThemselves) {
  const std::string packaged = ReadAll(FileEx::OpenRead("catalogue.json"));
  EXPECT_NE(packaged, "none");
  WriteText(engine::DataFolder() / "catalogue.json", "mine");
  EXPECT_EQ(ReadAll(FileEx::OpenRead("catalogue.json")), "mine");
  EXPECT_EQ(FileEx::OpenRead("nowhere/at/all.txt"), nullptr);

  const std::string source = (engine::DataFolder() / "catalogue.json").string();
  // Source and target are the same file here; opening the target for writing first would empty it
  // before it is read.
  EXPECT_FALSE(FileEx::Copy("catalogue.json", source));
  EXPECT_EQ(ReadAll(FileEx::OpenRead("catalogue.json")), "mine");
  const std::string copy = (engine::DataFolder() / "copy.txt").string();
  EXPECT_TRUE(FileEx::Copy("catalogue.json", copy));
  EXPECT_EQ(ReadAll(FileEx::OpenRead("copy.txt")), "mine");
  WriteText(engine::DataFolder() / "empty.txt", "");
  EXPECT_TRUE(FileEx::Copy("empty.txt", copy));
  EXPECT_EQ(ReadAll(FileEx::OpenRead("copy.txt")), "");
  EXPECT_FALSE(FileEx::Copy("missing.txt", copy));
  EXPECT_EQ(FileEx::OpenWrite((engine::DataFolder() / "no" / "such" / "folder.txt").string()), nullptr);
}

TEST_F(Kit, BundlesAreLoadedOneAtATimeInTheNextUpdate) {
  IO::AssetBundleManager bundles;
  int loaded = 0;
  const auto& store = engine::Service<engine::ContentStore>();
  const auto shipped = std::ranges::find_if(store.Packs(), [](const auto& pack) { return pack.second.shipped; });
  ASSERT_NE(shipped, store.Packs().end());
  const std::string path = (engine::ContentFolder() / shipped->second.file).string();

  // The handler runs inside Update, so the finished load must be cleared before the event, or this
  // Load would be refused.
  bundles.LoadedEvent().Add([&](IO::AssetBundleManager& manager) {
    if (++loaded == 1) EXPECT_TRUE(manager.Load(path));  // the next load, started as the last one is reported
  });
  EXPECT_EQ(bundles.Progress(), 1);
  // True means only that the load was accepted. A path that is not there still raises the event,
  // and shows as null from Get.
  EXPECT_TRUE(bundles.Load("nowhere/none.zip"));
  EXPECT_FALSE(bundles.Load("nowhere/other.zip"));
  EXPECT_TRUE(bundles.IsLoad());
  bundles.Update();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(bundles.Get("nowhere/none.zip"), nullptr);
  EXPECT_TRUE(bundles.IsLoad());
  bundles.Update();
  EXPECT_EQ(loaded, 2);
  EXPECT_FALSE(bundles.IsLoad());
  ASSERT_NE(bundles.Get(path), nullptr);
  EXPECT_FALSE(bundles.Load(path));
  EXPECT_TRUE(store.IsMounted(shipped->first));
  bundles.Upload(path);
  EXPECT_EQ(bundles.Get(path), nullptr);
  EXPECT_FALSE(store.IsMounted(shipped->first));
}

TEST(KitHelpers, PathsRegistryAndNumbers) {
  EXPECT_EQ(PathEx::Path2Fs(R"(a\b\c)"), "a/b/c");
  EXPECT_EQ(PathEx::Path2Bs("a/b"), R"(a\b)");
  EXPECT_EQ(PathEx::Combine("Prefabs/UI/", "Menu"), "Prefabs/UI/Menu");
  EXPECT_EQ(PathEx::Combine(R"(a\b)", "c"), "a/b/c");
  EXPECT_EQ(PathEx::Combine("a", "/root"), "/root");
  EXPECT_EQ(PathEx::Combine("a", "b", "c"), "a/b/c");

  struct Base {
    virtual ~Base() = default;
  };
  struct Derived : Base {};
  IoC registry;
  auto derived = std::make_shared<Derived>();
  EXPECT_TRUE(registry.Add(std::shared_ptr<Base>(derived)));
  // Entries are kept by the object's own type, not the pointer's: the first Add filed it under
  // Derived, so this one clashes and the later search for Base finds nothing.
  EXPECT_FALSE(registry.Add(derived));
  EXPECT_TRUE(registry.Add(derived, "second"));
  std::shared_ptr<Base> base;
  EXPECT_FALSE(registry.TryGet(base));
  std::shared_ptr<Derived> found;
  EXPECT_TRUE(registry.TryGet(found, "second"));
  EXPECT_EQ(found, derived);
  EXPECT_TRUE(registry.Remove(typeid(Derived), "second"));
  EXPECT_FALSE(registry.Remove(typeid(Derived), "second"));
  EXPECT_FALSE(registry.Add(std::shared_ptr<Derived>()));

  int value = -1;
  EXPECT_TRUE(Common::Utils::TryParseEnd("item12", value));
  EXPECT_EQ(value, 12);
  EXPECT_FALSE(Common::Utils::TryParseEnd("item", value));
  // A failed parse writes 0 over the earlier 12. The next number fails because it does not fit in
  // an int.
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(Common::Utils::TryParseEnd("x99999999999", value));

  struct Leaf : Derived {};
  Common::Utils::RegisterType<Derived, Base>();
  Common::Utils::RegisterType<Leaf, Derived>();
  std::vector<std::type_index> all, near;
  Common::Utils::FillDerivedTypeList(typeid(Base), all, 0, 5);
  // The last argument limits the depth: with 0 only the direct child Derived is listed, with 5
  // Leaf, one level further down, comes too.
  Common::Utils::FillDerivedTypeList(typeid(Base), near, 0, 0);
  EXPECT_EQ(all, std::vector<std::type_index>({typeid(Derived), typeid(Leaf)}));
  EXPECT_EQ(near, std::vector<std::type_index>({typeid(Derived)}));
}

}  // namespace
}  // namespace Engine
