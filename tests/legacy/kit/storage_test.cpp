/*
 * Writes data blocks as lines of tab-separated fields, reads them back, and checks the lists built
 * on top of them. A block writes its fields through a BlockWriter and takes them from a
 * BlockReader in the same order, since the text holds no field names. Lists write a count before
 * their items and set themselves as the parent of items that can have one; sorted lists also hand
 * out free ids.
 */
#include "legacy/kit/storage.h"

#include <sstream>

#include <gtest/gtest.h>

#include "legacy/kit/collections.h"

namespace Engine::Storage {
namespace {

using namespace std::chrono;

struct Sample final : DataBlock {
  std::string text = "a";
  int number = 5;
  float real = 1.5f;
  void WriteData(BlockWriter& writer) override { writer.Write(text), writer.Write(number), writer.Write(real); }
  // Reads must keep the order of WriteData, because fields are known only by position. The comma
  // operators fix that order.
  void ReadData(BlockReader& reader) override {
    text = reader.ReadString(), number = reader.ReadInt(), real = reader.ReadFloat();
  }
};

// An item that a list can own and a sorted list can find. Id and operator< go by the same field,
// which keeps order and lookup in agreement.
struct Person final : DataBlock, Common::Child, Common::IOwnerId<int> {
  int id = -1;
  std::string name;
  Person() = default;
  Person(int id, std::string name) : id(id), name(std::move(name)) {}
  int Id() const override { return id; }
  void SetId(int value) override { id = value; }
  bool operator<(const Person& other) const { return id < other.id; }
  void WriteData(BlockWriter& writer) override { writer.Write(id), writer.Write(name); }
  void ReadData(BlockReader& reader) override { id = reader.ReadInt(), name = reader.ReadString(); }
};

struct Named final : DataBlock, Common::IOwnerId<std::string> {
  std::string id;
  std::string Id() const override { return id; }
  void SetId(std::string value) override { id = std::move(value); }
  bool operator<(const Named& other) const { return id < other.id; }
};

struct People final : Collections::SortedList<int, Person> {
  using SortedList::SortedList;
  int GetUniqueItemId() override { return UniqueNumber(GetInvalidItemId()); }
  int GetInvalidItemId() override { return -1; }
};

struct Names final : Collections::SortedList<std::string, Named> {
  std::string GetUniqueItemId() override {
    return UniqueText([](std::int64_t n) { return fmt::format("item{}", n); }, GetInvalidItemId());
  }
  std::string GetInvalidItemId() override { return ""; }
};

enum class Weather { Sunny, Rainy };

}  // namespace

// A specialization cannot be declared in the unnamed namespace, so that is closed above and opened
// again below. It must come before the first use with Weather.
template <>
struct EnumNames<Weather> {
  static constexpr std::array<std::pair<std::string_view, Weather>, 2> kNames = {
      {{"Sunny", Weather::Sunny}, {"Rainy", Weather::Rainy}}};
};

namespace {

TEST(Storage, WritesFieldsOnALineAndReadsThemBackInOrder) {
  Sample sample;
  EXPECT_EQ(sample.GetData(), "a\t5\t1.5\n");

  // One line with an empty field and a carriage return, then one without a line end. A missing or
  // empty number reads as 0, and the 3 before the carriage return still reads as 3.
  std::istringstream line("x\t\t3\r\nnext");
  BlockReader reader(&line);
  ASSERT_TRUE(reader.ReadBlock());
  EXPECT_EQ(reader.ReadString(), "x");
  EXPECT_EQ(reader.ReadInt(), 0);  // the empty field
  EXPECT_EQ(reader.ReadInt(), 3);
  EXPECT_EQ(reader.ReadInt(), 0);
  EXPECT_TRUE(reader.Eob());
  ASSERT_TRUE(reader.ReadBlock());
  EXPECT_EQ(reader.ReadString(), "next");
  EXPECT_FALSE(reader.ReadBlock());

  // At the end of the stream the object keeps what it had.
  Sample kept;
  kept.number = 9;
  kept.SetData("");
  EXPECT_EQ(kept.number, 9);
}

TEST(Storage, ParsesEachKindOfField) {
  std::ostringstream out;
  BlockWriter writer(&out);
  const sys_time<minutes> afternoon = sys_days(2026y / 12 / 29) + 15h + 7min;
  writer.Write(afternoon);
  writer.WriteBitArray({true, false, true});
  writer.WriteArray(std::vector<int>{1, 2});
  writer.Write(Weather::Rainy);
  writer.Write(engine::Vec2(0.25f, -2));
  writer.Write(1e30);
  writer.WriteBlock();
  // Arrays fill one field, joined by commas, while a vector takes two fields; the reads below must
  // step through the same seven.
  EXPECT_EQ(out.str(), "2026.12.29_15:07\t1,0,1\t1,2\tRainy\t0.25\t-2\t1e+30\n");

  std::istringstream in(out.str() + " TRUE \t-12\t300\t1,x,3\t1,x,3\tsnowy\t2026.13.01_10:00\tfalse\n");
  BlockReader reader(&in);
  ASSERT_TRUE(reader.ReadBlock());
  EXPECT_EQ(reader.ReadDateTime(), afternoon);
  std::vector<bool> bits(3);
  EXPECT_TRUE(reader.TryReadBits(bits));
  EXPECT_EQ(bits, std::vector<bool>({true, false, true}));
  std::vector<int> growable = {7, 7, 7};
  EXPECT_TRUE(reader.TryRead(growable));
  EXPECT_EQ(growable, std::vector<int>({1, 2}));
  EXPECT_EQ(reader.ReadEnum<Weather>(), Weather::Rainy);
  EXPECT_EQ(reader.ReadVector2(), engine::Vec2(0.25f, -2));
  EXPECT_EQ(reader.ReadDouble(), 1e30);
  ASSERT_TRUE(reader.ReadBlock());
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_EQ(reader.ReadUInt(), 0u);  // a negative number is no unsigned one
  EXPECT_EQ(reader.ReadByte(), 0);   // nor is 300 a byte
  growable = {7};
  EXPECT_TRUE(reader.TryRead(growable));
  // The vector's old contents go and the unreadable x is left out, so 1,x,3 gives two elements.
  EXPECT_EQ(growable, std::vector<int>({1, 3}));
  std::array<int, 2> fixed = {8, 8};
  EXPECT_TRUE(reader.TryRead(std::span<int>(fixed)));
  // A span cannot change size: x leaves the 8 in its slot and the 3 has no slot to go to.
  EXPECT_EQ(fixed, (std::array<int, 2>{1, 8}));
  Weather weather = Weather::Rainy;
  EXPECT_TRUE(reader.TryReadEnum(weather));
  // An unknown name still returns true here and turns Rainy into Sunny, whereas ReadEnum throws,
  // as checked below.
  EXPECT_EQ(weather, Weather::Sunny);
  EXPECT_EQ(reader.ReadDateTime(), BlockReader::kMinDate);
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_THROW(([&] {
                 std::istringstream bad("Windy\n");
                 BlockReader enumReader(&bad);
                 enumReader.ReadBlock();
                 enumReader.ReadEnum<Weather>();
               }()),
               std::invalid_argument);
  EXPECT_FALSE(BlockWriter(nullptr).WriteBlock());
}

TEST(Storage, ListsWriteTheirItemsOnTheirOwnLineOrOneLineEach) {
  for (const auto& [flat, text] :
       std::vector<std::pair<bool, std::string>>{{true, "2\t7\tAnn\t9\tBob\n"}, {false, "2\n7\tAnn\n9\tBob\n"}}) {
    Collections::List<Person> list(flat);
    list.Add(std::make_shared<Person>(7, "Ann"));
    list.Add(std::make_shared<Person>(9, "Bob"));
    EXPECT_EQ(list.GetData(), text);
    Collections::List<Person> read(flat);
    read.SetData(text);
    ASSERT_EQ(read.Count(), 2u);
    EXPECT_EQ(read[1]->name, "Bob");
    EXPECT_EQ(read[1]->Parent(), &read);
    EXPECT_EQ(read[2], nullptr);
  }
  // Lines written one way and read the other.
  Collections::List<Person> nested(false);
  // A nested list takes only the count 2 from the first line and skips the rest, then reads one
  // item per line: Cid and Dee, not Ann and Bob.
  std::istringstream flatLines("2\t7\tAnn\t9\tBob\n8\tCid\n5\tDee\n");
  nested.Load(flatLines);
  EXPECT_EQ(nested.Count(), 2u);
  EXPECT_EQ(nested[0]->name, "Cid");
  Collections::List<Person> flat(true);
  // A flat list looks for its items on the line of the count. The fields run out at once, so both
  // items are made with empty values and Ann's line gives nothing.
  std::istringstream nestedLines("2\n7\tAnn\n");
  flat.Load(nestedLines);
  EXPECT_EQ(flat.Count(), 2u);
  EXPECT_EQ(flat[0]->name, "");
}

TEST(Storage, AListKeepsItsOwnItemsOnly) {
  Collections::List<Person> mine, theirs;
  auto ann = std::make_shared<Person>(1, "Ann");
  EXPECT_TRUE(theirs.Add(ann));
  // An item has one parent at a time, so it must leave its list before another takes it.
  EXPECT_FALSE(mine.Add(ann));
  EXPECT_FALSE(mine.Remove(ann));
  EXPECT_TRUE(theirs.Remove(ann));
  EXPECT_EQ(ann->Parent(), nullptr);
  EXPECT_TRUE(mine.Add(ann));
  ann->SetParent(&theirs);
  mine.RemoveAt(0);  // logs "List item have incorrect parent!" and keeps it
  EXPECT_EQ(mine.Count(), 1u);
}

TEST(Storage, SortedListsHandOutFreeIds) {
  People people;
  for (int id : {0, 1, 5}) people.Add(std::make_shared<Person>(id, "p"));
  // One past the highest id, not the gap at 2. Adding a second item with id 1 therefore changes
  // that item's id to 6 instead of failing.
  EXPECT_EQ(people.GetUniqueItemId(), 6);
  auto taken = std::make_shared<Person>(1, "again");
  EXPECT_TRUE(people.Add(taken));
  EXPECT_EQ(taken->id, 6);
  EXPECT_EQ(people.Get(5)->name, "p");
  EXPECT_EQ(people.Get(4), nullptr);
  EXPECT_LT(people.FindId(4), 0);
  EXPECT_TRUE(people.RemoveId(5));
  EXPECT_FALSE(people.ContainsId(5));

  Names names;
  auto third = std::make_shared<Named>();
  third->id = "item3";
  names.Add(third);
  EXPECT_EQ(names.GetUniqueItemId(), "item4");
}

TEST(Storage, AnAuthoredListIsReadOnlyAndOwnsItsItems) {
  ScriptableObjects::Collections::SortedList<int, Person> authored;
  authored._items = {std::make_shared<Person>(2, "Ann"), std::make_shared<Person>(4, "Bob")};
  // The items were put in directly, without Add, so this call is what gives them their parent.
  authored.OnAfterLoad();
  EXPECT_EQ(authored[0]->Parent(), &authored);
  EXPECT_EQ(authored.Get(4)->name, "Bob");
  EXPECT_FALSE(authored.ContainsId(3));
  EXPECT_TRUE(authored.IsReadOnly());
  EXPECT_THROW(authored.Add(std::make_shared<Person>()), std::logic_error);
  EXPECT_THROW(authored.RemoveAt(0), std::logic_error);
  EXPECT_EQ(authored[5], nullptr);
}

TEST(Storage, AnArrayEnumeratorStopsAtItsEndPosition) {
  const std::vector<std::string> letters = {"a", "b", "c", "d"};
  // The end position is not included: from 1 to 3 visits indexes 1 and 2, which are b and c. After
  // Reset, MoveNext is needed before Current.
  Engine::Collections::ArrayEnumerator<std::string> each(&letters, 1, 3);
  std::string seen;
  while (each.MoveNext()) seen += each.Current();
  EXPECT_EQ(seen, "bc");
  each.Reset();
  EXPECT_TRUE(each.MoveNext());
  EXPECT_EQ(each.Current(), "b");
  each.Dispose();
  EXPECT_FALSE(each.MoveNext());
}

}  // namespace
}  // namespace Engine::Storage
