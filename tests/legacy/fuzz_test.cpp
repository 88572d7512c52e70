// Every decoder on cut-off and mutated copies of good input: each copy must decode or fail with a CodecError, and
// what decodes must encode again. Run under ASan and UBSan (the `sanitize` preset) this also finds reads out of bounds.
#include <random>

#include <gtest/gtest.h>

#include "legacy/bor.h"
#include "legacy/cbor.h"
#include "legacy/plist.h"

using namespace legacy;

namespace {

// Two seeds for each of three decoders make 240000 mutated inputs in a run.
constexpr int kMutationsPerSeed = 40000;

// All three codecs encode this tree, so it may hold only kinds that each can write. The repeated
// texts give BOR and CBOR something to refer back to, and the 300 letters need a longer length
// head.
const Value kTree = Map{
    {"name", "Kivo"},
    {"numbers", List{0, 1, -1, 300, -70000, std::numeric_limits<std::int32_t>::max()}},
    {"reals", List{1.5, -0.25, 1e300}},
    {"flags", List{true, false}},
    {"nested", List{Map{{"name", "again"}, {"list", List{List{List{"deep", "deep"}}}}}}},
    {"text", "é水\U0001F98A"},
    {"long", std::string(300, 'x')},
};

// Must stay below kTree, which it copies during static initialization. Nine booleans spill into a
// second packed byte, and 200 bytes pass the 127 that a one-byte count can hold.
const Value kBorTree = Map{
    {"base", kTree},
    {1, engine::Vec3(1, 2, 3)},
    {"colour", engine::Color32{1, 2, 3, 4}},
    {"bits", BoolArray{true, false, true, true, false, false, true, false, true}},
    {"ints", IntArray{1, -1, 100000}},
    {"floats", FloatArray{0.5f, 2}},
    {"when", DateTime(std::chrono::seconds(BOR::kEpoch + 1000))},
    {"bytes", Bytes(200, 7)},
};

const Value kPlistTree = Map{
    {"base", kTree},
    {"bytes", Bytes{1, 2, 3}},
    {"when", DateTime(std::chrono::seconds(Plist::kEpoch + 1000))},
};

struct Decoder {
  std::string name;
  std::vector<std::vector<std::uint8_t>> seeds;
  // Reports failure only by throwing; the span is borrowed for the length of the call.
  std::function<void(std::span<const std::uint8_t>)> roundTrip;
};

// Works on its own copy, so the caller's seed stays whole for the next mutation. The result may be
// empty.
std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, std::mt19937& random) {
  // The count must not be zero, since count - 1 would wrap round to the largest size.
  const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
  static constexpr std::uint8_t kInteresting[] = {0x00, 0x01, 0x0F, 0x1F, 0x7F, 0x80, 0xBF, 0xC0, 0xDF, 0xF8, 0xFF};
  // One to four steps, ending early once erasures leave nothing to pick from.
  for (std::size_t steps = 1 + pick(4); steps > 0 && !bytes.empty(); --steps) {
    const std::size_t at = pick(bytes.size());
    switch (pick(5)) {
      case 0: bytes[at] ^= static_cast<std::uint8_t>(1 << pick(8)); break;
      case 1: bytes[at] = kInteresting[pick(std::size(kInteresting))]; break;
      case 2: bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<std::uint8_t>(pick(256))); break;
      case 3: bytes.erase(bytes.begin() + static_cast<long>(at)); break;
      default: {  // a stretch copied over another
        // The later of the two positions bounds the length, so neither range passes the end: with
        // 10 bytes, from 8 and at 3, at most 2 are copied.
        const std::size_t from = pick(bytes.size()), length = std::min(pick(16), bytes.size() - std::max(from, at));
        std::copy_n(bytes.begin() + static_cast<long>(from), length, bytes.begin() + static_cast<long>(at));
      }
    }
  }
  return bytes;
}

}  // namespace

TEST(Fuzz, DecodersTakeCutOffAndMutatedInput) {
  const std::vector<Decoder> decoders = {
      {"BOR",
       {BOR::Encode(kBorTree), BOR::Encode(List{kTree, kTree})},
       [](auto bytes) { BOR::Encode(BOR::Decode(bytes)); }},
      {"CBOR",
       {CBOR::Encode(kTree, true), CBOR::Encode(kTree, false)},
       [](auto bytes) { CBOR::Encode(CBOR::Decode(bytes), true); }},
      {"plist",
       {Plist::Encode(kPlistTree), Plist::Encode(List{kPlistTree, kPlistTree})},
       [](auto bytes) { Plist::Encode(Plist::Decode(bytes)); }},
  };
  // The fixed seed repeats the same inputs on each run with the same library. All decoders share
  // the generator, so changing one decoder's seeds shifts the mutations of those after it.
  std::mt19937 random(11);
  for (const Decoder& decoder : decoders) {
    std::size_t inputs = 0, decoded = 0;
    const auto run = [&](std::span<const std::uint8_t> bytes) {
      ++inputs;
      try {
        decoder.roundTrip(bytes);
        // Reached only when both decoding and encoding finish. An exception other than CodecError
        // leaves the lambda and fails the test.
        ++decoded;
      } catch (const CodecError&) {
      }
    };
    for (const auto& seed : decoder.seeds) {
      // Runs from the empty input up to and including the whole seed.
      for (std::size_t length = 0; length <= seed.size(); ++length) run(std::span(seed).first(length));
      for (int i = 0; i < kMutationsPerSeed; ++i) run(Mutate(seed, random));
    }
    // Every cut-off copy and most mutations fail, and some mutations still decode.
    EXPECT_GT(decoded, decoder.seeds.size()) << decoder.name;
    EXPECT_LT(decoded, inputs) << decoder.name;
    std::printf("%s: %zu inputs, %zu decoded\n", decoder.name.c_str(), inputs, decoded);
  }
}
