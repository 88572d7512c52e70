#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "legacy/value.h"

namespace legacy {

// Binary property lists ("bplist00"): header, objects, offset table and a 32-byte trailer. Integers are 32-bit on
// both sides, negative ones written in 4 bytes; nulls inside lists and maps are left out.
//
//   const Plist file(bytes);
//   for (const Plist::KeyValue& entry : file.GetDict(-1).value_or({})) ...
class Plist {
 public:
  struct KeyValue {
    std::string Key;
    int Value = 0;  // the object number of the entry's value
  };

  // Takes null, booleans, int32, float (as a double), double, dates, bytes, texts, lists and maps with text keys.
  // Throws CodecError for any other kind or key.
  static std::vector<std::uint8_t> Encode(const Value& value);
  // Null for 32 bytes or fewer. Throws CodecError when the trailer, an offset or a reference points outside the
  // data, a map key is no text, an object holds itself, or the nesting is too deep.
  static Value Decode(std::span<const std::uint8_t> bytes);

  explicit Plist(const Value& value);
  // For reading piece by piece; the bytes must outlive the reader.
  explicit Plist(std::span<const std::uint8_t> bytes);
  explicit Plist(const std::vector<std::uint8_t>& bytes) : Plist(std::span(bytes)) {}

  const std::vector<std::uint8_t>& Data() const { return encoded; }
  Value Decode() const { return GetValue(rootObjectOffset); }
  int RootObject() const { return rootObjectOffset; }
  int ObjectCount() const { return static_cast<int>(offsets.size()); }

  // By object number; each gives its empty result for an object of another kind.
  Value GetValue(int i) const;
  std::optional<Map> GetHashtable(int i) const;  // a negative number means the top object
  std::optional<List> GetArrayList(int i) const;
  std::optional<std::vector<KeyValue>> GetDict(int i) const;  // a negative number means the top object
  std::optional<std::vector<int>> GetArray(int i) const;      // a negative number means the top object
  std::optional<std::string> GetString(int i) const;
  std::int32_t GetInt(int i) const;
  double GetNumber(int i) const;
  bool GetBool(int i) const;
  DateTime GetDate(int i) const;
  std::optional<Bytes> GetData(int i) const;

  // The first entry of that key, by the getter of the same name; no entry gives the empty result.
  std::optional<std::vector<KeyValue>> GetDict(std::string_view key, std::span<const KeyValue> dict) const;
  std::optional<std::vector<int>> GetArray(std::string_view key, std::span<const KeyValue> dict) const;
  std::optional<std::string> GetString(std::string_view key, std::span<const KeyValue> dict) const;
  std::int32_t GetInt(std::string_view key, std::span<const KeyValue> dict) const;
  double GetNumber(std::string_view key, std::span<const KeyValue> dict) const;
  bool GetBool(std::string_view key, std::span<const KeyValue> dict) const;
  DateTime GetDate(std::string_view key, std::span<const KeyValue> dict) const;
  std::optional<Bytes> GetData(std::string_view key, std::span<const KeyValue> dict) const;

  static constexpr DateTime kZeroDate = DateTime(std::chrono::seconds(-62135596800));  // 0001-01-01 00:00:00
  static constexpr std::int64_t kEpoch = 978307200;  // 2001-01-01 00:00:00 UTC, in seconds from 1970
  static constexpr int kMaxDepth = 512;

 private:
  // Writing
  void EstimateObjects(const Value& value);
  std::size_t GetOffset(std::size_t length);
  int AddValue(const Value& value);
  int AddNull();
  int AddDict(const Map& map);
  int AddArray(const List& list);
  int AddString(const std::string& text);
  int AddInt(std::int32_t value);
  int AddNumber(double value);
  int AddData(const Bytes& bytes);
  int AddDate(DateTime date);
  int AddBool(bool value);
  void AddCount(std::int64_t n);
  void AddRef(int ref);
  void Put(std::uint8_t byte) { encoded[index++] = byte; }
  void PutBigEndian(std::uint64_t value, int size);

  // Reading
  void InitDecoder();
  std::uint8_t Marker(int i) const;
  std::size_t Position(int i) const;
  std::uint64_t ReadBigEndian(std::size_t position, std::size_t size) const;
  // The count of the object at the position, and where its contents begin.
  std::pair<std::size_t, std::size_t> GetCount(std::size_t position) const;
  std::vector<int> ReadRefs(std::size_t position, std::size_t count) const;
  double GetReal(int i) const;
  Value Resolve(int i, int depth) const;
  void Spend(std::size_t bytes) const;

  std::vector<std::uint8_t> encoded;
  std::span<const std::uint8_t> data;
  std::vector<std::size_t> offsets;
  mutable std::vector<std::optional<std::string>> strings;
  int refSize = 0;
  int rootObjectOffset = 0;
  std::size_t index = 0;
  int offset = 0;
  std::size_t stringCount = 0, stringsSize = 0, estimate = 0;
  std::unordered_map<std::string, int> usedStrings;
  // While decoding: the containers being read, against one that holds itself, and how many values are left to make.
  mutable std::vector<bool> inProgress;
  mutable std::size_t budget = 0;
  mutable std::size_t textBudget = 0;  // bytes of text and data that the values may take, shared ones each time
};

}  // namespace legacy
