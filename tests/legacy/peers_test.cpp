// Both codecs against Python's own: trees made there are read and written back here, and trees made here go there
// and come back. The property-list trees leave out null, which the format's Python side cannot write.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "legacy/cbor.h"
#include "legacy/plist.h"

using namespace legacy;

namespace {

constexpr int kTrees = 2000;

using Frames = std::vector<std::vector<std::uint8_t>>;

// The process id keeps runs at the same time from sharing files; within one run each call of Peer
// uses the same two names again.
std::filesystem::path Scratch(const std::string& name) {
  return std::filesystem::temp_directory_path() / fmt::format("kivo-peers-{}-{}", ::getpid(), name);
}

// Each frame goes out behind its length as four bytes, highest first: 300 bytes give 0, 0, 1, 44.
// ReadFrames and the Python side must agree on this.
void WriteFrames(const std::filesystem::path& path, const Frames& frames) {
  std::ofstream file(path, std::ios::binary);
  for (const auto& frame : frames) {
    const auto n = static_cast<std::uint32_t>(frame.size());
    const char length[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    file.write(length, 4);
    file.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
  }
}

Frames ReadFrames(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Frames frames;
  unsigned char length[4];
  while (file.read(reinterpret_cast<char*>(length), 4)) {
    // The first byte is widened before the shift, since 128 or more shifted by 24 does not fit in
    // an int.
    std::vector<std::uint8_t> frame(std::size_t{length[0]} << 24 | length[1] << 16 | length[2] << 8 | length[3]);
    file.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    frames.push_back(std::move(frame));
  }
  return frames;
}

// Runs the peer with the frames as its input; what it printed, and its frames.
std::pair<std::string, Frames> Peer(const std::string& arguments, const Frames& input = {}) {
  const auto in = Scratch("in"), out = Scratch("out");
  WriteFrames(in, input);
  // The script's path is relative, so the tests must start in the folder that holds tests.
  const std::string command =
      fmt::format("/usr/bin/python3 tests/legacy/peers.py {} < {} > {}", arguments, in.string(), out.string());
  const int status = std::system(command.c_str());
  Frames frames = ReadFrames(out);
  std::ifstream printed(out);
  std::string text((std::istreambuf_iterator<char>(printed)), {});
  std::filesystem::remove(in), std::filesystem::remove(out);
  EXPECT_EQ(status, 0) << command;
  return {text, frames};
}

// Makes random value trees that the chosen format can hold. The seed is fixed, so each new object
// starts the same sequence again and a failing tree number can be found again.
class Trees {
 public:
  explicit Trees(bool plist) : _plist(plist) {}

  Value Make(int depth = 0) {
    // Five leaf kinds for cbor, seven for plist; the two numbers above them mean a container. With
    // plist that is Pick(9), where 7 and 8 give one. From depth 4 on only leaves are drawn, which
    // ends the recursion.
    const int leaves = _plist ? 7 : 5;
    const int kind = Pick(depth < 4 ? leaves + 2 : leaves);
    if (kind >= leaves) return Container(depth);
    switch (kind) {
      case 0: return Int();
      case 1: return Text();
      case 2: return std::uniform_real_distribution<double>(-1e9, 1e9)(_random);
      case 3: return Pick(2) == 0;
      // Bytes for plist, null otherwise.
      case 4: return _plist ? Value(Bytes(Pick(40), static_cast<std::uint8_t>(Pick(256)))) : Value();
      // Up to 1,000,000,000 seconds either side of the epoch, so dates before it come up too.
      case 5: return DateTime(std::chrono::seconds(Plist::kEpoch + Pick(2'000'000'000) - 1'000'000'000));
      default: return Text() + "!";
    }
  }

 private:
  Value Container(int depth) {
    if (Pick(2)) {
      List list;
      for (int i = Pick(20); i > 0; --i) list.push_back(Make(depth + 1));
      return list;
    }
    Map map;
    for (int i = Pick(18); i > 0; --i) map.Set(Text(), Make(depth + 1));
    return map;
  }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
  Value Int() {
    // Picking the width first makes small numbers common: 3 gives -8 to 7, 31 the full range of
    // int32. An even draw over the full range would hardly ever give a short one.
    const int bits = std::array{3, 8, 12, 16, 20, 31}[Pick(6)];
    const std::int64_t range = std::int64_t{1} << bits;
    return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(-range, range - 1)(_random));
  }
  std::string Text() {
    static const std::array<std::string, 10> pieces = {"a", "Q", "7", " ", "-", "ok", "é", "水", "\U0001F98A", "ü"};
    std::string text;
    // Two times in three only the first six pieces, all ASCII, are used. The count below is of
    // pieces, not bytes: 70 of the four-byte emoji make 280 bytes.
    const int alphabet = Pick(3) ? 6 : 10;
    for (int i = std::array{0, 1, 2, 4, 9, 30, 70}[Pick(7)]; i > 0; --i) text += pieces[Pick(alphabet)];
    return text;
  }

  bool _plist;
  std::mt19937 _random{8949};
};

struct Codec {
  std::string name;
  std::function<std::vector<std::uint8_t>(const Value&)> encode;
  std::function<Value(std::span<const std::uint8_t>)> decode;
};

const std::vector<Codec> kCodecs = {
    {"cbor", [](const Value& v) { return CBOR::Encode(v, false); }, [](auto bytes) { return CBOR::Decode(bytes); }},
    {"plist", [](const Value& v) { return Plist::Encode(v); }, [](auto bytes) { return Plist::Decode(bytes); }},
};

}  // namespace

TEST(Peers, ReadAndWriteBackTheTreesOfPython) {
  for (const Codec& codec : kCodecs) {
    const auto [printed, theirs] = Peer(fmt::format("generate {} {} 25", codec.name, kTrees));
    ASSERT_EQ(theirs.size(), std::size_t{kTrees}) << codec.name;
    Frames ours;
    // Each frame is decoded and encoded again here; the peer, given the same numbers as for
    // generate, judges the result.
    for (const auto& frame : theirs) ours.push_back(codec.encode(codec.decode(frame)));
    const auto [checked, none] = Peer(fmt::format("check {} {} 25", codec.name, kTrees), ours);
    EXPECT_EQ(checked, fmt::format("{}\n", kTrees)) << codec.name;
  }
}

TEST(Peers, PythonReadsAndWritesBackTheTreesMadeHere) {
  for (const Codec& codec : kCodecs) {
    Trees trees(codec.name == "plist");
    std::vector<Value> made;
    Frames ours;
    for (int i = 0; i < kTrees; ++i) {
      made.push_back(trees.Make());
      ours.push_back(codec.encode(made.back()));
    }
    const auto [printed, theirs] = Peer(fmt::format("echo {}", codec.name), ours);
    ASSERT_EQ(theirs.size(), made.size()) << codec.name;
    for (std::size_t i = 0; i < made.size(); ++i) {
      // The trees are compared, not the bytes, so Python may choose another encoding of the same
      // tree. The size check above keeps the index inside theirs.
      ASSERT_EQ(codec.decode(theirs[i]), made[i]) << codec.name << " tree " << i;
    }
  }
}
