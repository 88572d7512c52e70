#include "legacy/plist.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/legacy/bytes.h"

using namespace legacy;

namespace {

std::string Objects(const std::vector<std::uint8_t>& file) { return ToHex({file.begin() + 8, file.end() - 32}); }

// A file of the given objects, with a one-byte offset table and references.
std::vector<std::uint8_t> File(const std::vector<std::string>& objects, int root) {
  std::vector<std::uint8_t> file = Hex("62706c6973743030");
  std::vector<std::uint8_t> offsets;
  for (const std::string& object : objects) {
    offsets.push_back(static_cast<std::uint8_t>(file.size()));
    for (std::uint8_t byte : Hex(object)) file.push_back(byte);
  }
  const auto table = static_cast<std::uint8_t>(file.size());
  file.insert(file.end(), offsets.begin(), offsets.end());
  const std::vector<std::uint8_t> trailer = {0, 0, 0, 0, 0, 0, 1, 1,
                                             0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(objects.size()),
                                             0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(root),
                                             0, 0, 0, 0, 0, 0, 0, table};
  file.insert(file.end(), trailer.begin(), trailer.end());
  return file;
}

}  // namespace

TEST(Plist, WritesTheLayoutOfTheFormat) {
  const auto null = Plist::Encode(Value());
  EXPECT_EQ(null.size(), 42u);
  EXPECT_EQ(ToHex(null),
            "62706c697374303000"
            "08"
            "000000000000"
            "0101"
            "0000000000000001"
            "0000000000000000"
            "0000000000000009");
  const auto map = Plist::Encode(Map{{"a", 1}});
  EXPECT_EQ(map.size(), 50u);
  EXPECT_EQ(Objects(map),
            "5161"
            "1001"
            "d10001"
            "080a0c");
  EXPECT_EQ(ToHex({map.end() - 32, map.end()}),
            "000000000000"
            "0101"
            "0000000000000003"
            "0000000000000002"
            "000000000000000f");
  EXPECT_EQ(Plist::Decode(map), Value(Map{{"a", 1}}));
}

TEST(Plist, WritesEachKindAndReadsItBack) {
  const std::vector<std::pair<Value, std::string>> cases = {
      {300, "11012c"},
      {-1, "12ffffffff"},
      {70000, "1200011170"},
      {true, "09"},
      {0.1, "233fb999999999999a"},
      {"é", "6100e9"},
      {"abcdefghijklmno", "5f100f6162636465666768696a6b6c6d6e6f"},
      {Bytes{1, 2}, "420102"},
      {DateTime(std::chrono::milliseconds(Plist::kEpoch * 1000 + 1500)), "333ff0000000000000"},
  };
  for (const auto& [value, object] : cases) {
    const auto file = Plist::Encode(value);
    EXPECT_EQ(Objects(file), object + "08") << ToText(value);
    if (!value.Is<DateTime>()) EXPECT_EQ(Plist::Decode(file), value) << object;
  }
  EXPECT_EQ(Plist::Decode(Plist::Encode(1.5f)), Value(1.5));
  EXPECT_EQ(Plist::Decode(Plist::Encode(DateTime(std::chrono::seconds(Plist::kEpoch + 7)))),
            Value(DateTime(std::chrono::seconds(Plist::kEpoch + 7))));
  EXPECT_THROW(Plist::Encode(engine::Vec2(1, 2)), CodecError);
  EXPECT_THROW(Plist::Encode(Map{{1, 2}}), CodecError);
}

TEST(Plist, LeavesNullsOutAndWritesShortTextsOnce) {
  EXPECT_EQ(Objects(Plist::Encode(List{1, Value(), 2})),
            "1001"
            "1002"
            "a20001"
            "080a0c");
  EXPECT_EQ(Plist::Decode(Plist::Encode(Map{{"a", Value()}, {"b", 1}})), Value(Map{{"b", 1}}));

  const Value shared = Map{{"k", "k"}, {"l", List{"k", "k"}}};
  EXPECT_EQ(Objects(Plist::Encode(shared)),
            "516b"
            "516c"
            "a20000"
            "d200010002"
            "080a0c0f");
  const std::string long256(256, 'z');
  const auto file = Plist::Encode(List{long256, long256});
  EXPECT_GT(file.size(), 2 * 256u);
  EXPECT_EQ(Plist::Decode(file), Value(List{long256, long256}));
}

TEST(Plist, NavigatesByObjectNumberAndKey) {
  // 0: "n", 1: 2.7, 2: "i", 3: 5, 4: "d", 5: data 0102, 6: the dictionary, 7: an array of the real and the integer
  const auto file =
      File({"516e", "23400599999999999a", "5169", "1005", "5164", "420102", "d3000204 010305", "a20103"}, 6);
  const Plist plist(file);
  const auto dict = plist.GetDict(-1);
  ASSERT_TRUE(dict);
  EXPECT_EQ(plist.GetInt("n", *dict), 2);
  EXPECT_EQ(plist.GetNumber("i", *dict), 5.0);
  EXPECT_EQ(plist.GetData("d", *dict), Bytes({1, 2}));
  EXPECT_EQ(plist.GetString("d", *dict), std::nullopt);  // a data object is no text, and is not read as one
  EXPECT_EQ(plist.GetString("missing", *dict), std::nullopt);
  EXPECT_EQ(plist.GetDate("i", *dict), Plist::kZeroDate);
  EXPECT_FALSE(plist.GetBool("n", *dict));
  EXPECT_EQ(plist.GetArray(-1), std::nullopt);
  EXPECT_EQ(plist.GetArray(7), std::vector<int>({1, 3}));
  EXPECT_EQ(plist.GetArrayList(7), List({2.7, 5}));
  EXPECT_EQ(plist.GetHashtable(-1), Map({{"n", 2.7}, {"i", 5}, {"d", Bytes{1, 2}}}));
  EXPECT_EQ(plist.GetHashtable(7), std::nullopt);
}

TEST(Plist, FailsOnFilesThatPointOutsideOrHoldThemselves) {
  EXPECT_EQ(Plist::Decode(std::vector<std::uint8_t>(32, 0)), Value());
  EXPECT_THROW(Plist::Decode(File({"a10000"}, 0)), CodecError);          // an array that holds itself
  EXPECT_THROW(Plist::Decode(File({"a101", "a100"}, 0)), CodecError);    // two that hold each other
  EXPECT_THROW(Plist::Decode(File({"a109"}, 0)), CodecError);            // a reference past the table
  EXPECT_THROW(Plist::Decode(File({"d10000"}, 0)), CodecError);          // a dictionary keyed by itself
  EXPECT_THROW(Plist::Decode(File({"1005", "d10000"}, 1)), CodecError);  // a key that is no text
  EXPECT_THROW(Plist::Decode(File({"5f1fff"}, 0)), CodecError);          // a count in 2^15 bytes
  EXPECT_THROW(Plist::Decode(File({"5f13ffffffffffffffff"}, 0)), CodecError);
  EXPECT_THROW(Plist::Decode(File({"af12ffffffff"}, 0)), CodecError);  // more references than bytes
  EXPECT_THROW(Plist::Decode(File({"1005"}, 3)), CodecError);          // a top object past the table
  auto pastTheEnd = File({"1005"}, 0);
  pastTheEnd[pastTheEnd.size() - 1] = 0xF0;  // the offset table
  EXPECT_THROW(Plist::Decode(pastTheEnd), CodecError);

  // Arrays that each hold the next one twice: a few bytes that would unfold into 2^40 values.
  std::vector<std::string> objects;
  for (int i = 0; i < 40; ++i) objects.push_back(fmt::format("a2{:02x}{:02x}", i + 1, i + 1));
  objects.push_back("1001");
  EXPECT_THROW(Plist::Decode(File(objects, 0)), CodecError);
  // The same shape a few levels deep is fine.
  EXPECT_EQ(Plist::Decode(File({"a20101", "a20202", "1001"}, 0)), Value(List{List{1, 1}, List{1, 1}}));

  // A list that refers to one long text again and again: each byte of the file would become 200 of text.
  const auto repeated = [](std::uint32_t count) {
    std::vector<std::uint8_t> file = Hex("62706c6973743030 5f10c8");
    const auto append = [&](std::uint64_t number) {  // 4 bytes, big-endian
      for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(number >> shift));
    };
    file.insert(file.end(), 200, 'x');
    const auto list = file.size();
    file.push_back(0xaf), file.push_back(0x12), append(count);
    file.insert(file.end(), count, 0x00);
    const auto table = file.size();
    append(8), append(list);
    for (std::uint8_t byte : Hex("000000000000 04 01 00000000")) file.push_back(byte);
    append(2);                                 // objects
    file.insert(file.end(), 4, 0), append(1);  // the top one
    file.insert(file.end(), 4, 0), append(table);
    return file;
  };
  EXPECT_EQ(Plist::Decode(repeated(1000)), Value(List(1000, std::string(200, 'x'))));
  EXPECT_THROW(Plist::Decode(repeated(20000)), CodecError);
}
