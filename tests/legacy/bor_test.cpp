#include "legacy/bor.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "tests/legacy/bytes.h"

using namespace legacy;

namespace {

struct Written {
  Value value;
  std::string hex;
};

}  // namespace

TEST(Bor, WritesTheSmallestHeadAndReadsItBack) {
  const std::vector<Written> cases = {
      {Value(), "00f8"},
      {true, "00fa"},
      {false, "00f9"},
      {0, "0000"},
      {-1, "0020"},
      {27, "001b"},
      {28, "001c1c"},
      {300, "001d2c01"},
      {-300, "003d2b01"},
      {70000, "001e70110100"},
      {std::numeric_limits<std::int32_t>::min(), "003effffff7f"},
      {"abc", "0043616263"},
      {List{"abc", "abc"}, "00a2436162638 1"},
      {1.5f, "00fe0000c03f"},
      {0.5, "00ff000000000000e03f"},
      {engine::Vec2(1, 2), "00e40000803f00000040"},
      {engine::Color32{1, 2, 3, 4}, "00e701020304"},
      {DateTime(std::chrono::seconds(BOR::kEpoch + 256)), "00e300010000"},
      {Bytes{7, 8}, "00e9020708"},
      {IntArray{1, -1, 300}, "00ea03 01 20 1d2c01"},
      {FloatArray{1}, "00eb010000803f"},
      {Color32Array{{9, 8, 7, 6}}, "00ef0109080706"},
      {Map{{"a", 1}}, "00c1 4161 01"},
  };
  for (const auto& [value, hex] : cases) {
    EXPECT_EQ(ToHex(BOR::Encode(value)), ToHex(Hex(hex))) << ToText(value);
    EXPECT_EQ(BOR::Decode(Hex(hex)), value) << hex;
  }
}

TEST(Bor, KindsWithoutACodeAreWrittenAsNull) {
  EXPECT_EQ(ToHex(BOR::Encode(std::int64_t{5})), "00f8");
  EXPECT_EQ(ToHex(BOR::Encode(List{std::int64_t{5}, 1})), "00a2f801");
  // A list of texts is written as a list, and read back as one.
  EXPECT_EQ(BOR::Decode(BOR::Encode(TextArray{"ab", "c"})), Value(List{"ab", "c"}));
}

TEST(Bor, RefersBackToTheShortTextsOfTheLast255) {
  // Between the two maps' keys, "hello", "xy" and "pq" are stored: the second "hello" lies three back.
  const auto bytes = BOR::Encode(List{Map{{"hello", "xy"}}, Map{{"pq", 1}}, Map{{"hello", 2}}});
  EXPECT_EQ(ToHex(bytes), ToHex(Hex("00a3 c1 4568656c6c6f 427879 c1 427071 01 c1 83 02")));
  EXPECT_EQ(BOR::Decode(bytes), Value(List{Map{{"hello", "xy"}}, Map{{"pq", 1}}, Map{{"hello", 2}}}));

  // A text of one unit or of 64 is never referred to; neither is one of 64 that merely repeats.
  const std::string long64(64, 'x');
  EXPECT_EQ(BOR::Encode(List{"a", "a"}), Hex("00a2 4161 4161"));
  const auto longBytes = BOR::Encode(List{long64, long64});
  EXPECT_EQ(longBytes.size(), 1 + 1 + 2 * (2 + 64));
  EXPECT_EQ(BOR::Decode(longBytes), Value(List{long64, long64}));

  // A reference to a slot that nothing filled is null.
  EXPECT_EQ(BOR::Decode(Hex("0081")), Value());
}

TEST(Bor, SizesTheHeadOfANonAsciiTextByFourBytesAUnit) {
  // Seven two-byte letters: 4 x 7 = 28 takes a two-byte head, though the 14 bytes would fit in one.
  const std::string text = "ÄÖÜäöüß";
  const auto bytes = BOR::Encode(text);
  EXPECT_EQ(ToHex({bytes.begin(), bytes.begin() + 3}), "007c0e");
  EXPECT_EQ(bytes.size(), 3 + 14u);
  EXPECT_EQ(BOR::Decode(bytes), Value(text));
  EXPECT_EQ(ToHex(BOR::Encode("é")), "0062c3a9");
}

TEST(Bor, WritesAPairAsTwoThreeByteHalvesAndReadsEitherForm) {
  const std::string emoji = "\xF0\x9F\x90\xA2";  // U+1F422, a pair in UTF-16
  EXPECT_EQ(ToHex(BOR::Encode(emoji)), "0066eda0bdedb0a2");
  EXPECT_EQ(BOR::Decode(Hex("0066eda0bdedb0a2")), Value(emoji));
  EXPECT_EQ(BOR::Decode(Hex("0064f09f90a2")), Value(emoji));
  // Both forms count two units, so both are kept for reference.
  EXPECT_EQ(BOR::Decode(Hex("00a2 64f09f90a2 81")), Value(List{emoji, emoji}));
}

TEST(Bor, PacksBooleansAndSwitchesTheArrayCountForm) {
  const BoolArray nine = {true, false, false, false, false, false, false, true, true};
  EXPECT_EQ(ToHex(BOR::Encode(nine)), "00e8098180");
  EXPECT_EQ(BOR::Decode(BOR::Encode(nine)), Value(nine));
  for (const auto& [count, head] : std::vector<std::pair<std::size_t, std::string>>{
           {127, "7f"}, {128, "8080"}, {0x3FFF, "bfff"}, {0x4000, "c04000"}}) {
    const auto bytes = BOR::Encode(Bytes(count, 1));
    EXPECT_EQ(ToHex({bytes.begin() + 2, bytes.begin() + 2 + static_cast<long>(head.size() / 2)}), head);
    EXPECT_EQ(BOR::Decode(bytes), Value(Bytes(count, 1)));
  }
  EXPECT_THROW(BOR::Encode(Bytes(0x400000)), CodecError);
}

TEST(Bor, RefusesDatesOutsideItsRange) {
  EXPECT_THROW(BOR::Encode(DateTime(std::chrono::seconds(BOR::kEpoch - 1))), CodecError);
  EXPECT_THROW(BOR::Encode(DateTime(std::chrono::seconds(BOR::kEpoch + (std::int64_t{1} << 32)))), CodecError);
  // Within it, the fraction of a second is dropped.
  EXPECT_EQ(BOR::Decode(BOR::Encode(DateTime(std::chrono::milliseconds((BOR::kEpoch + 5) * 1000 + 999)))),
            Value(DateTime(std::chrono::seconds(BOR::kEpoch + 5))));
}

TEST(Bor, FailsOnBrokenInputWithoutMakingRoomForIt) {
  EXPECT_EQ(BOR::Decode({}), Value());
  const std::vector<std::string> broken = {
      "00",                      // nothing after the leading byte
      "00 1d 2c",                // a head cut short
      "00 43 6162",              // a text cut short
      "00 a2 01",                // a list cut short
      "00 c1 f8 01",             // a null key
      "00 de ffffff7f",          // a map of two thousand million pairs in four bytes
      "00 ea c0ffff 01",         // an integer array longer than what is left
      "00 ea 01 41",             // an integer array holding a text
      "00 ee 02 00000000",       // vectors cut short
      "00 7f 0000000000000001",  // a length given in eight bytes
  };
  for (const std::string& hex : broken) EXPECT_THROW(BOR::Decode(Hex(hex)), CodecError) << hex;
  std::string deep = "00";
  for (int i = 0; i <= BOR::kMaxDepth + 1; ++i) deep += "a1";  // lists of one list each
  EXPECT_THROW(BOR::Decode(Hex(deep + "01")), CodecError);
  // Codes that name nothing read as null, and bytes after the value are left alone.
  EXPECT_EQ(BOR::Decode(Hex("00 e0")), Value());
  EXPECT_EQ(BOR::Decode(Hex("00 fb 01")), Value());
  EXPECT_EQ(BOR::Decode(Hex("00 01 02")), Value(1));
}

TEST(Bor, ReadsMapKeysOfAnyKindByWhatTheyHold) {
  // Keys that compare equal are one key, whatever the order of a map's entries or the sign of a zero.
  const Value maps = BOR::Decode(Hex("00 c2 c2 4161 01 4162 02 01 c2 4162 02 4161 01 02"));
  EXPECT_EQ(maps, Value(Map{{Map{{"a", 1}, {"b", 2}}, 2}}));
  EXPECT_EQ(maps.As<Map>()->size(), 1u);
  const Value zeros = BOR::Decode(Hex("00 c2 ff 0000000000000000 01 ff 0000000000000080 02"));
  EXPECT_EQ(zeros.As<Map>()->size(), 1u);
  EXPECT_EQ(*zeros.As<Map>()->Find(-0.0), Value(2));

  // Keys that differ spread apart, so that an answer of many keys need not compare each new one with all the others.
  std::unordered_set<std::size_t> hashes;
  for (int i = 0; i < 1000; ++i) {
    for (const Value& key : {Value(List{i}), Value(IntArray{i}), Value(Map{{"k", i}}), Value(engine::Vec2(i, 0))})
      hashes.insert(Hash(key));
  }
  EXPECT_GT(hashes.size(), 3900u);
}
