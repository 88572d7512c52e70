/*
 * Checks Encode and Decode against fixed byte strings, in round trips, with repeated texts and
 * records, and with damaged input. EveryKind is the shared table: one test compares its bytes, and
 * the last one joins its values into a single list to cut and mutate. An encoded value is a
 * six-byte header followed by a body, so the tests skip or prepend six bytes.
 */
#include "framework/prefs/bin_msg.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace BinMsg {
namespace {

using engine::Vec2;
using engine::Vec3;
using Type = ElementType;

std::string Hex(std::string_view bytes) {
  return fmt::format("{:02X}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), " "));
}

Table TableOf(Value key, Value value) {
  Table table;
  table.Set(std::move(key), std::move(value));
  return table;
}

// Pairs a value with its body in hex, without the header. An int takes the shortest form that
// holds it: 255 is 07 FF, 256 is 08 00 01 and -1 is 08 FF FF. A std::int64_t keeps its own tag and
// full width, so that its kind survives the round trip.
std::vector<std::pair<Value, std::string>> EveryKind() {
  using namespace std::chrono;
  // Some of the bytes worked out: the date lies one day after 1 January 1980 and is stored as
  // 86400 seconds, 80 51 01 00. Text is counted in UTF-16 units and the emoji is two of them, so
  // the mixed text has the count 4. The first dimension of an array is its count and the others
  // follow as ints: 2 x 1 x 2 begins 62 22 07 01 07 02.
  return {
      {{}, "00"},
      {true, "01"},
      {false, "02"},
      {std::uint8_t{200}, "03 C8"},
      {u'é', "04 E9 00"},
      {std::int16_t{-2}, "05 FE FF"},
      {std::uint16_t{513}, "06 01 02"},
      {255, "07 FF"},
      {256, "08 00 01"},
      {-1, "08 FF FF"},
      {70000, "09 70 11 01 00"},
      {65535u, "0A FF FF"},
      {65536u, "0B 00 00 01 00"},
      {std::int64_t{-2}, "0C FE FF FF FF FF FF FF FF"},
      {std::uint64_t{1}, "0D 01 00 00 00 00 00 00 00"},
      {1.f, "0E 00 00 80 3F"},
      {2.0, "0F 00 00 00 00 00 00 00 40"},
      {Date(sys_days(1980y / 1 / 2)), "10 80 51 01 00"},
      {Vec2(1, 2), "11 00 00 80 3F 00 00 00 40"},
      {Vec3(0, 0, 2), "12 00 00 00 00 00 00 00 00 00 00 00 40"},
      {engine::Vec4(2, 0, 0, 1), "13 00 00 00 40 00 00 00 00 00 00 00 00 00 00 80 3F"},
      {engine::Color{1, 0, 0, 1}, "14 FF 00 00 FF"},
      {engine::Color32{1, 2, 3, 4}, "15 01 02 03 04"},
      {Rectangle{0, 0, 1, 2}, "16 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 40"},
      {engine::Quat(1, 2, 0, 0), "17 01 00 00 00 40 00 00 00 00 00 00 00 00 00 00 80 3F"},
      {Bounds{{1, 0, 0}, {0, 0, 2}}, "17 00 00 00 80 3F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 40"},
      {"", "20"},
      {"é", "41 C3 A9"},
      {"a€😀", "44 61 E2 82 AC ED A0 BD ED B8 80"},
      {List{{"ab", "ab"}}, "82 22 61 62 1C 00"},
      {TableOf("a", 1), "C1 21 61 07 01"},
      {Queue{{1, 2}}, "62 27 07 01 07 02"},
      {Stack{{1, 2}}, "62 28 07 01 07 02"},
      {Array{{Type::Any}, {1, true}}, "62 00 07 01 01"},
      {Array{{Type::Bool}, {true, false}}, "62 01 01 02"},
      {List{{Array{{Type::Byte}, {std::uint8_t{9}}}, 1}}, "82 61 03 09 07 01"},
      {Array{{Type::Int}, {-1, 3}}, "62 09 08 FF FF 07 03"},
      {Array{{Type::Float}, {1.f}}, "61 0E 00 00 80 3F"},
      {Array{{Type::Vector2}, {Vec2(1, 2)}}, "61 11 00 00 80 3F 00 00 00 40"},
      {Array{{Type::Color}, {engine::Color{0, 1, 0, 1}}}, "61 14 00 FF 00 FF"},
      {Array{{Type::Text}, {"a", {}, "a"}}, "63 30 21 61 00 1C 00"},
      {Array{{Type::Short}, {std::int16_t{1}}}, "61 05 05 01 00"},
      {Array{{Type::Quaternion}}, "60 19 01"},
      {Array{{Type::Bounds}}, "60 18 00"},
      {Array{{Type::Record, {}, "m", "C"}}, "60 1F 21 6D 21 43"},
      {Array{{Type::Float, {Type::Array1}}, {Array{{Type::Float}}}}, "61 38 0E 60 0E"},
      {Array{{Type::Byte}, {std::uint8_t{1}, std::uint8_t{2}}, {1, 2}}, "61 21 07 02 03 03 01 03 02"},
      {Array{{Type::Int}, {1, 2, 3, 4}, {2, 1, 2}}, "62 22 07 01 07 02 09 07 01 07 02 07 03 07 04"},
  };
}

TEST(BinMsgTest, EveryKindHasItsBytesAndComesBackAsThatKind) {
  for (const auto& [value, bytes] : EveryKind()) {
    EXPECT_EQ(Hex(Encode(value)), "00 00 00 00 00 00 " + bytes);
    EXPECT_TRUE(Decode(Encode(value)) == value) << bytes;
  }
  // Channels are cut, not rounded: 0.999 * 255 is 254.7 and becomes FE, 0.5 * 255 is 127.5 and
  // becomes 7F.
  EXPECT_EQ(Hex(Encode(engine::Color{0.999f, 0.5f, 0, 1}).substr(6)), "14 FE 7F 00 FF");
}

TEST(BinMsgTest, ACountTakesAsFewBytesAsItCan) {
  const std::pair<int, std::string> cases[] = {{15, "2F"},         {16, "30 10"},         {2046, "37 FE"},
                                               {2047, "38 07 FF"}, {262'143, "3B FF FF"}, {262'144, "3C 04 00 00"}};
  for (const auto& [count, header] : cases) {
    const Value text = std::string(count, 'x');
    const std::string bytes = Encode(text);
    // What is left between header and text is the count, high byte first. Up to 15 it sits in the
    // tag byte; 2046 is 0x7FE, split into the low three bits of 37 and the byte FE.
    EXPECT_EQ(Hex(bytes.substr(6, bytes.size() - 6 - count)), header);
    EXPECT_TRUE(Decode(bytes) == text) << count;
  }
}

TEST(BinMsgTest, TextsAndRecordsThatComeAgainAreReferredTo) {
  List texts{{std::string(300, 'x'), std::string(300, 'x')}};  // too long to be remembered
  for (int i = 0; i <= 1024; ++i) texts.elements.emplace_back(std::to_string(i));
  texts.elements.insert(texts.elements.end(), {"1023", "1024"});
  const std::string bytes = Encode(texts);
  // The two long texts take no number, so "1023" is number 1023, written 1F FF with its upper bits
  // in the tag byte. Number 1024 no longer fits there and goes as 1B with two bytes, low one
  // first.
  EXPECT_EQ(Hex(bytes.substr(0, 2) + bytes.substr(bytes.size() - 5)), "04 00 1F FF 1B 00 04");
  EXPECT_TRUE(Decode(bytes) == Value(texts));

  const auto record = std::make_shared<const Record>(Record{"m", "C", {{"f", 1}}});
  const std::string twice = Encode(List{{record, record}});
  EXPECT_EQ(Hex(twice.substr(6)), "82 19 21 6D 21 43 07 01 21 66 07 01 18 07 00");
  const List decoded = Decode(twice).Or(List());
  EXPECT_TRUE(decoded.elements.at(0) == decoded.elements.at(1));
  EXPECT_EQ(Encode(decoded), twice);
}

TEST(BinMsgTest, DamagedInputYieldsNone) {
  using namespace std::string_literals;
  const std::string header(6, '\0');
  // In order: no body, references to a text and to a record that never came, a list count far
  // beyond the data, 100,000 nested lists, and an array whose dimensions multiply to more than 64
  // bits can hold. A decoder that believed them would run out of stack or memory.
  for (const std::string& body :
       {""s, "\x1C\x05"s, "\x18\x07\x00"s, "\x9F\xFF\xFF\xFF\x01"s, std::string(100'000, '\x81'),
        "\x62\x23\x09\xFF\xFF\xFF\x7F\x09\xFF\xFF\xFF\x7F\x09\xFF\xFF\xFF\x7F\x09"s}) {
    EXPECT_TRUE(Decode(header + body).IsNone()) << Hex(body.substr(0, 20));
  }

  List all;
  for (const auto& [value, bytes] : EveryKind()) all.elements.push_back(value);
  const std::string whole = Encode(all);
  for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_TRUE(Decode(whole.substr(0, length)).IsNone());

  // For the sanitizers. Whatever is made of the bytes must also be fit to be saved again.
  engine::Random random(1);
  for (int round = 0; round < 20'000; ++round) {
    std::string mutated = whole;
    for (int n = random.Range(1, 5); n > 0; --n)
      mutated[random.Next() % mutated.size()] = static_cast<char>(random.Next());
    const Value decoded = Decode(mutated);
    // Works both ways: a refused input encodes as none and comes back as none, while an accepted
    // one must not turn into bytes that Decode refuses.
    EXPECT_EQ(Decode(Encode(decoded)).IsNone(), decoded.IsNone());
  }
}

}  // namespace
}  // namespace BinMsg
