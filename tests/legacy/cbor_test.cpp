#include "legacy/cbor.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/legacy/bytes.h"

using namespace legacy;

namespace {

// The examples of RFC 8949's Appendix A, and what this codec reads from each. `listed` says that it reads the value
// that the RFC lists (halves and singles as floats); the others depart as the codec means to: integers keep their
// low 32 bits, major type 2 is ASCII text, tags and undefined read as null, simple values are references to texts,
// an indefinite text is the raw bytes up to the break, and map keys must be texts. `same` says that writing the
// value back gives the example's bytes again.
struct Example {
  std::string hex;
  Value value;
  bool listed = true;
  bool same = false;
  bool fails = false;
};

const float kInf = INFINITY;

const std::vector<Example> kAppendixA = {
    {"00", 0, true, true},
    {"01", 1, true, true},
    {"0a", 10, true, true},
    {"17", 23, true, true},
    {"1818", 24, true, true},
    {"1819", 25, true, true},
    {"1864", 100, true, true},
    {"1903e8", 1000, true, true},
    {"1a000f4240", 1000000, true, true},
    {"1b000000e8d4a51000", static_cast<std::int32_t>(0xd4a51000u), false},
    {"1bffffffffffffffff", -1, false},
    {"c249010000000000000000", Value(), false},
    {"3bffffffffffffffff", 0, false},
    {"c349010000000000000000", Value(), false},
    {"20", -1, true, true},
    {"29", -10, true, true},
    {"3863", -100, true, true},
    {"3903e7", -1000, true, true},
    {"f90000", 0.f},
    {"f98000", -0.f},
    {"f93c00", 1.f},
    {"fb3ff199999999999a", 1.1, true, true},
    {"f93e00", 1.5f},
    {"f97bff", 65504.f},
    {"fa47c35000", 100000.f, true, true},
    {"fa7f7fffff", 3.4028234663852886e+38f, true, true},
    {"fb7e37e43c8800759c", 1e300, true, true},
    {"f90001", 5.960464477539063e-08f},
    {"f90400", 6.103515625e-05f},
    {"f9c400", -4.f},
    {"fbc010666666666666", -4.1, true, true},
    {"f97c00", kInf},
    {"f97e00", NAN},
    {"f9fc00", -kInf},
    {"fa7f800000", kInf, true, true},
    {"fa7fc00000", NAN},
    {"faff800000", -kInf, true, true},
    {"fb7ff0000000000000", double{kInf}, true, true},
    {"fb7ff8000000000000", double{NAN}},
    {"fbfff0000000000000", -double{kInf}, true, true},
    {"f4", false, true, true},
    {"f5", true, true, true},
    {"f6", Value(), true, true},
    {"f7", Value(), false},
    {"f0", Value(), false},
    {"f818", Value(), false},
    {"f8ff", Value(), false},
    {"c074323031332d30332d32315432303a30343a30305a", Value(), false},
    {"c11a514b67b0", Value(), false},
    {"c1fb41d452d9ec200000", Value(), false},
    {"d74401020304", Value(), false},
    {"d818456449455446", Value(), false},
    {"d82076687474703a2f2f7777772e6578616d706c652e636f6d", Value(), false},
    {"40", "", false, true},
    {"4401020304", "\x01\x02\x03\x04", false, true},
    {"60", ""},
    {"6161", "a"},
    {"6449455446", "IETF"},
    {"62225c", "\"\\"},
    {"62c3bc", "\u00fc", true, true},
    {"63e6b0b4", "\u6c34", true, true},
    {"64f0908591", "\U00010151", true, true},
    {"80", List{}, true, true},
    {"83010203", List{1, 2, 3}, true, true},
    {"8301820203820405", List{1, List{2, 3}, List{4, 5}}, true, true},
    {"98190102030405060708090a0b0c0d0e0f101112131415161718181819",
     List{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, true, true},
    {"a0", Map{}, true, true},
    {"a201020304", Value(), false, false, true},
    {"a26161016162820203", Map{{"a", 1}, {"b", List{2, 3}}}},
    {"826161a161626163", List{"a", Map{{"b", "c"}}}},
    {"a56161614161626142616361436164614461656145", Map{{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}}},
    {"5f42010243030405ff",
     "B\x01\x02"
     "C\x03\x04\x05",
     false},
    {"7f657374726561646d696e67ff", "estreadming", false},
    {"9fff", List{}},
    {"9f018202039f0405ffff", List{1, List{2, 3}, List{4, 5}}},
    {"9f01820203820405ff", List{1, List{2, 3}, List{4, 5}}},
    {"83018202039f0405ff", List{1, List{2, 3}, List{4, 5}}},
    {"83019f0203ff820405", List{1, List{2, 3}, List{4, 5}}},
    {"9f0102030405060708090a0b0c0d0e0f101112131415161718181819ff",
     List{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
    {"bf61610161629f0203ffff", Map{{"a", 1}, {"b", List{2, 3}}}},
    {"826161bf61626163ff", List{"a", Map{{"b", "c"}}}},
    {"bf6346756ef563416d7421ff", Map{{"Fun", true}, {"Amt", -2}}},
};

bool SameNumber(const Value& a, const Value& b) {
  if (a.Is<float>() && b.Is<float>() && std::isnan(*a.As<float>())) return std::isnan(*b.As<float>());
  if (a.Is<double>() && b.Is<double>() && std::isnan(*a.As<double>())) return std::isnan(*b.As<double>());
  if (a.Is<float>() && b.Is<float>()) return std::signbit(*a.As<float>()) == std::signbit(*b.As<float>()) && a == b;
  return a == b;
}

}  // namespace

TEST(Cbor, ReadsTheExamplesOfTheStandardAsListedOrAsItDeparts) {
  int listed = 0;
  for (const Example& example : kAppendixA) {
    const auto bytes = Hex(example.hex);
    if (example.fails) {
      EXPECT_THROW(CBOR::Decode(bytes), CodecError) << example.hex;
      continue;
    }
    const Value read = CBOR::Decode(bytes);
    EXPECT_TRUE(SameNumber(read, example.value)) << example.hex << " read as " << ToText(read);
    if (example.same) EXPECT_EQ(ToHex(CBOR::Encode(read)), example.hex);
    listed += example.listed;
  }
  EXPECT_EQ(kAppendixA.size(), 82u);
  EXPECT_EQ(listed, 62);
}

TEST(Cbor, WritesTheShortestHeads) {
  const std::vector<std::pair<Value, std::string>> cases = {
      {Value(), "f6"},
      {23, "17"},
      {24, "1818"},
      {255, "18ff"},
      {256, "190100"},
      {-1, "20"},
      {std::numeric_limits<std::int32_t>::min(), "3a7fffffff"},
      {std::numeric_limits<std::int32_t>::max(), "1a7fffffff"},
      {std::int64_t{1}, "f6"},
      {Bytes{1}, "f6"},
      {"é", "62c3a9"},
      {1.0, "fb3ff0000000000000"},
      {1.f, "fa3f800000"},
  };
  for (const auto& [value, hex] : cases) {
    const auto bytes = CBOR::Encode(value);
    EXPECT_EQ(ToHex(bytes), hex) << ToText(value);
    if (!value.Is<std::int64_t>() && !value.Is<Bytes>()) EXPECT_EQ(CBOR::Decode(bytes), value) << hex;
  }
  EXPECT_EQ(CBOR::Decode(Hex("1b0000000100000005")), Value(5));
  EXPECT_EQ(CBOR::Decode(Hex("f90001")), Value(5.9604645e-8f));
}

TEST(Cbor, RefersBackToRepeatedAsciiTextsOnlyWhenAsked) {
  EXPECT_EQ(ToHex(CBOR::Encode(List{"ab", "ab"}, true)), "82426162e1");
  EXPECT_EQ(ToHex(CBOR::Encode(List{"ab", "ab"}, false)), "82426162426162");
  EXPECT_EQ(CBOR::Decode(Hex("82426162e1")), Value(List{"ab", "ab"}));
  // Neither a text of one character, nor one of 64, nor one that is not ASCII.
  const std::string long64(64, 'q');
  EXPECT_EQ(CBOR::Encode(List{"a", "a", "éé", "éé", long64, long64}, true).size(), 1 + 2 * (2 + 5 + 2 + 64));

  // Distance 19 fits the head byte; 20 takes a byte of its own.
  for (const auto& [between, reference] : std::vector<std::pair<int, std::string>>{{18, "f3"}, {19, "f814"}}) {
    List texts = {"aa"};
    for (int i = 0; i < between; ++i) texts.push_back("t" + std::to_string(10 + i));
    texts.push_back("aa");
    const auto bytes = CBOR::Encode(texts, true);
    EXPECT_EQ(ToHex({bytes.end() - static_cast<long>(reference.size() / 2), bytes.end()}), reference);
    EXPECT_EQ(CBOR::Decode(bytes), Value(texts));
  }
}

TEST(Cbor, KeepsWhatAShortListHoldsAndFailsOnWhatIsBroken) {
  EXPECT_EQ(CBOR::Decode(Hex("83 01 02")), Value(List{1, 2}));
  EXPECT_EQ(CBOR::Decode(Hex("9f 01")), Value(List{1}));
  EXPECT_EQ(CBOR::Decode(Hex("a2 4161 01")), Value(Map{{"a", 1}}));
  EXPECT_EQ(CBOR::Decode(Hex("c1 01")), Value());
  EXPECT_EQ(CBOR::Decode(Hex("1c")), Value(-1));
  EXPECT_EQ(CBOR::Decode(Hex("3c")), Value(0));
  EXPECT_EQ(CBOR::Decode(Hex("f8")), Value());
  EXPECT_EQ(CBOR::Decode({}), Value());
  const std::vector<std::string> broken = {
      "19 01",           // an argument cut short
      "43 6162",         // a text cut short
      "fb 3ff0",         // a double cut short
      "5c 01",           // a text with an argument of no meaning
      "9a 80000000",     // a list of 2^31 or more
      "ba ffffffff 01",  // a map of -1
      "a1 01 02",        // a key that is no text
      "a1 e1 01",        // a key that refers to nothing
  };
  for (const std::string& hex : broken) EXPECT_THROW(CBOR::Decode(Hex(hex)), CodecError) << hex;
  EXPECT_THROW(CBOR::Decode(std::vector<std::uint8_t>(CBOR::kMaxDepth + 2, 0x81)), CodecError);
}
