#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "legacy/value.h"

namespace legacy {

// A subset of the Concise Binary Object Representation with conventions of its own: pure ASCII text travels as
// major type 2, the simple values 0 to 19 and the one-byte simple values from 20 up are back-references to recent
// short ASCII texts, integers are 32-bit, and tags are skipped. Takes null, booleans, int32, float, double, texts,
// lists and maps with text keys; anything else is written as null.
class CBOR {
 public:
  static std::vector<std::uint8_t> Encode(const Value& value, bool stringReferences = false);
  // Null for no bytes. Throws CodecError when a head, text or number runs past the end, a map key is not a text,
  // a length is not valid, or the nesting is too deep. A list or map cut short keeps what it has.
  static Value Decode(std::span<const std::uint8_t> bytes);

  static constexpr int kMaxDepth = 512;

 private:
  CBOR() = default;

  std::vector<std::uint8_t> EncodeValue(const Value& value, bool references);
  void Add(const Value& value);
  void Add(const std::string& text);
  void Add(std::uint8_t major, std::uint64_t argument);
  void Add(float value);
  void Add(double value);
  void Add(const Map& map);
  void Add(const List& list);
  void IncreaseDataSize(std::size_t requiredBytes);
  void Room(std::size_t needed);

  Value DecodeValue(std::span<const std::uint8_t> bytes);
  Value Get(int depth);
  std::uint8_t Next();
  std::span<const std::uint8_t> Take(std::size_t count);
  std::uint64_t GetBigEndian(std::size_t size);
  Value BackReference(std::size_t distance);

  std::vector<std::uint8_t> data;
  std::span<const std::uint8_t> input;
  std::array<std::optional<std::string>, 256> stringRef;
  std::size_t stringRefIndex = 0;
  std::size_t index = 0;
  bool stringReferences = false;
};

}  // namespace legacy
