/*
 * Reads one constant table through each lookup to pin down when a value is converted, when the
 * fallback is returned and when TypeError is thrown. The number lookups convert between kinds,
 * while Get accepts only the exact type. Additions are then checked on a separate table, which
 * ends up as a dictionary keyed by text.
 */
#include "legacy/hashtable_extensions.h"

#include <gtest/gtest.h>

namespace OrvelCore::Utils::Extensions::HashtableExtensions {
namespace {

using legacy::List;
using legacy::TypeError;

const Map kTable = {{"int", 7},
                    {"float", -2.9f},
                    {"double", 3.99},
                    {"big", 1e300},
                    {"long", std::int64_t{1} << 40},
                    {"text", "7"},
                    {"none", Value()},
                    {"colour", engine::Color32{1, 2, 3, 4}}};

TEST(HashtableExtensions, NumbersOfAnyKindAreReadAsTheKindAskedFor) {
  EXPECT_EQ(GetInt(kTable, "int"), 7);
  // Fractions are cut off toward zero, so -2.9 gives -2 rather than -3.
  EXPECT_EQ(GetInt(kTable, "float"), -2);
  EXPECT_EQ(GetInt(kTable, "double"), 3);
  // A double too large for the type is held at its maximum.
  EXPECT_EQ(GetInt(kTable, "big"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(GetInt(kTable, "missing", 5), 5);
  // A key that holds null counts as missing.
  EXPECT_EQ(GetInt(kTable, "none", 5), 5);
  EXPECT_THROW(GetInt(kTable, "text"), TypeError);
  EXPECT_THROW(GetInt(kTable, "long"), TypeError);

  EXPECT_EQ(GetLong(kTable, "long"), std::int64_t{1} << 40);
  EXPECT_EQ(GetLong(kTable, "int"), 7);
  EXPECT_EQ(GetLong(kTable, "double"), 3);
  EXPECT_THROW(GetLong(kTable, "colour"), TypeError);

  EXPECT_FLOAT_EQ(GetFloat(kTable, "int"), 7);
  EXPECT_FLOAT_EQ(GetFloat(kTable, "double"), 3.99f);
  // Unlike GetInt, GetFloat answers a kind it cannot convert with the fallback.
  EXPECT_FLOAT_EQ(GetFloat(kTable, "text", 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(GetFloat(kTable, "long", 0.5f), 0.5f);
}

TEST(HashtableExtensions, ExactReadsColoursAndAdditions) {
  EXPECT_EQ(Get<std::string>(kTable, "text", "-"), "7");
  EXPECT_EQ(Get<std::string>(kTable, "int", "-"), "-");
  EXPECT_EQ(Get<std::int32_t>(kTable, "int"), 7);
  EXPECT_EQ(Get<std::int32_t>(kTable, "missing"), std::nullopt);
  EXPECT_THROW(Get<std::int32_t>(kTable, "float"), TypeError);

  // The alpha argument replaces the stored 4: 0.5 of 255 is 127.5, cut to 127.
  EXPECT_EQ(GetColor32(kTable, "colour", {}, 0.5f), (engine::Color32{1, 2, 3, 127}));
  EXPECT_EQ(GetColor32(kTable, "text", {9, 9, 9, 9}, 1), (engine::Color32{9, 9, 9, 255}));

  Map table;
  const std::vector<Value> pairs = {"a", 1, "b", List{2}, "odd"};
  // The entries are 3, "a" and "b"; the last text has no value to pair with and is dropped.
  EXPECT_EQ(AddValues(AddValue(table, 3, "three"), pairs).size(), 3u);
  // The key "a" is already present, and adding it again throws instead of overwriting.
  EXPECT_THROW(AddValue(table, "a", 2), TypeError);
  const auto dictionary = ToDictionary(table);
  EXPECT_EQ(dictionary.at("3"), Value("three"));
  EXPECT_EQ(dictionary.at("b"), Value(List{2}));
  EXPECT_FALSE(dictionary.contains("odd"));
}

}  // namespace
}  // namespace OrvelCore::Utils::Extensions::HashtableExtensions
