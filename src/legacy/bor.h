#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "legacy/value.h"

namespace legacy {

// Our compact binary notation: a head byte of a 3-bit kind and a 5-bit argument, little-endian numbers, typed arrays
// and back-references to the last 256 short texts. The legacy account service speaks it.
//
//   const std::vector<std::uint8_t> bytes = BOR::Encode(Map{{"id", 1}});
//   const Value same = BOR::Decode(bytes);
class BOR {
 public:
  // Throws CodecError for a date or an array count that the format cannot hold.
  static std::vector<std::uint8_t> Encode(const Value& value);
  // Null for no bytes. Throws CodecError when the bytes end inside a value, a map has a null key, or the nesting
  // is too deep.
  static Value Decode(std::span<const std::uint8_t> bytes);

  static constexpr int kMaxDepth = 512;
  static constexpr std::int64_t kEpoch = 315532800;  // 1980-01-01 00:00:00 UTC, in seconds from 1970

 private:
  BOR() = default;

  // Writing
  void Add(const Value& value);
  void Add(const std::string& text);
  void AddHead(std::uint8_t major, std::uint64_t n);
  void AddArrayCount(std::size_t count);
  void AddValue(float value);
  template <class T>
  void AddLittleEndian(T value);
  void IncreaseDataSize(std::size_t requiredBytes);
  void Remember(const std::string& text);

  // Reading
  Value Get(int depth);
  std::uint64_t GetArgument(std::uint8_t info, bool integerArray = false);
  std::span<const std::uint8_t> Take(std::uint64_t count);
  template <class T>
  T GetLittleEndian();
  float GetFloat();
  engine::Color32 GetColor32();
  DateTime GetDateTime();
  std::size_t GetArrayCount(std::size_t bytesPerElement);
  BoolArray GetBoolArray();
  Bytes GetByteArray();
  IntArray GetIntArray();
  FloatArray GetFloatArray();
  Vector2Array GetVector2Array();
  Vector3Array GetVector3Array();
  Vector4Array GetVector4Array();
  Color32Array GetColor32Array();

  std::vector<std::uint8_t> data;
  std::span<const std::uint8_t> input;
  std::array<std::optional<std::string>, 256> stringRef;
  std::size_t stringRefIndex = 0;
  std::size_t index = 0;
};

}  // namespace legacy
