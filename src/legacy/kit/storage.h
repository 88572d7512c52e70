// Objects saved as lines of separated text fields, read back in the order they were written.
#pragma once

#include <charconv>
#include <chrono>
#include <concepts>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/math.h"

namespace Engine::Storage {

class BlockWriter;
class BlockReader;

using DateTime = std::chrono::sys_time<std::chrono::minutes>;  // what a field keeps of a time

// The names of an enumeration's members, which a block reads and writes: specialise it with a static `kNames`, an
// array of pairs of a name and a member.
template <class T>
struct EnumNames;

// Anything that writes its fields to one line and reads them back.
class DataBlock {
 public:
  static constexpr char Separator = '\t';
  // Divides the items inside one field, so a separator given to Save or Load must differ from it
  // where arrays are written.
  static constexpr char ArraySeparator = ',';
  static constexpr std::string_view DateTimeFormat = "yyyy.MM.dd_HH:mm";

  virtual ~DataBlock() = default;

  virtual void Save(std::ostream& writer);
  virtual void Load(std::istream& reader);
  // The forms without a separator, and through them GetData and SetData, end up in these two, so
  // overriding these changes them all.
  virtual void Save(std::ostream& writer, char separator);
  virtual void Load(std::istream& reader, char separator);
  // A type overrides this together with ReadData, with the same fields in the same order. The
  // defaults write and read nothing.
  virtual void WriteData(BlockWriter&) {}
  virtual void ReadData(BlockReader&) {}
  // The object's line or lines, ending in a line feed.
  virtual std::string GetData();
  virtual void SetData(const std::string& text);
};

// Gathers fields in a buffer; nothing reaches the stream before WriteBlock. The other Write forms
// make their text and pass it to the string_view one, which places the separators.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream* writer, char separator = DataBlock::Separator)
      : mSeparator(separator), mWriter(writer) {}
  virtual ~BlockWriter() = default;

  bool Write(std::string_view text);
  // Without this overload a literal would go to the bool one, since a pointer converts to bool in
  // preference to a class type.
  bool Write(const char* text) { return Write(std::string_view(text)); }
  bool Write(const std::string& text) { return Write(std::string_view(text)); }
  bool Write(float value);
  bool Write(double value);
  bool Write(bool value) { return Write(value ? "True" : "False"); }
  bool Write(DateTime value);
  bool Write(engine::Vec2 value);
  bool Write(engine::Vec3 value);
  template <class T>
    requires std::integral<T>
  bool Write(T value) {
    return Write(std::string_view(fmt::format("{}", value)));
  }
  template <class... Args>
  bool WriteFormat(fmt::format_string<Args...> format, Args&&... args) {
    return Write(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class T>
    requires std::is_enum_v<T>
  bool Write(T value) {
    // The first name listed for a member is the one written; a value without a name is written as
    // its number.
    for (const auto& [name, member] : EnumNames<T>::kNames) {
      if (member == value) return Write(name);
    }
    return Write(static_cast<std::underlying_type_t<T>>(value));
  }

  template <class Collection>
  bool WriteArray(const Collection& items) {
    std::string field;
    bool first = true;
    for (const auto& item : items) {
      // No separator before the first item: 1, 2 and 3 give the single field "1,2,3", and an empty
      // collection gives an empty field.
      if (!std::exchange(first, false)) field += DataBlock::ArraySeparator;
      field += fmt::format("{}", item);
    }
    return Write(std::string_view(field));
  }
  bool WriteBitArray(const std::vector<bool>& bits);
  // A count, then each block's fields on this line.
  template <class Collection>
  bool WriteCollection(const Collection& blocks) {
    // The count tells the reader where the collection ends. Two blocks of three fields each take
    // seven fields: "2" and then six more.
    Write(static_cast<int>(std::size(blocks)));
    for (const auto& block : blocks) Deref(block).WriteData(*this);
    return true;
  }

  // Ends the line. False, keeping it, without a text writer.
  bool WriteBlock();
  virtual void Dispose();

 private:
  template <class T>
  static T& Deref(T& block) {
    return block;
  }
  // More specialised than the two plain forms, so a shared pointer is followed to its block. It
  // must not be null.
  template <class T>
  static T& Deref(const std::shared_ptr<T>& block) {
    return *block;
  }
  template <class T>
  static const T& Deref(const T& block) {
    return block;
  }

  char mSeparator;
  // Not owned: the stream has to last until the final WriteBlock, and Dispose merely forgets it.
  std::ostream* mWriter;
  std::string mBuffer;
  // Fields on the current line so far; zero means that the next one needs no separator.
  int mCount = 0;
};

// Holds one line at a time as strings and hands them out from first to last. The stream is not
// owned.
class BlockReader {
 public:
  explicit BlockReader(std::istream* reader, char separator = DataBlock::Separator)
      : mSeparator(separator), mReader(reader) {}
  virtual ~BlockReader() = default;

  // The next line. False at the end or without a reader; an empty line is a block with no fields.
  bool ReadBlock();
  // Also true before the first ReadBlock and after Dispose, when there is no block at all.
  bool Eob() const { return !mBuffer || mBufferIndex >= mBuffer->size(); }
  std::size_t BufferLength() const { return mBuffer ? mBuffer->size() : 0; }

  bool TryReadString(std::string& value);
  std::string ReadString();

  bool TryRead(std::string& value) { return TryReadString(value); }
  bool TryRead(bool& value);
  bool TryRead(float& value);
  bool TryRead(double& value);
  bool TryRead(engine::Vec2& value);
  bool TryRead(engine::Vec3& value);
  bool TryRead(DateTime& value);
  template <class T>
    requires std::integral<T>
  bool TryRead(T& value) {
    // Set before reading, so a missing or bad field leaves 0 and not the caller's old value.
    value = 0;
    std::string field;
    return TryReadString(field) && ParseInteger(field, value);
  }
  // A growable list is refilled with the items that parse; a fixed one has its first positions overwritten.
  template <class T>
  bool TryRead(std::vector<T>& list) {
    std::string field;
    if (!TryReadString(field)) return false;
    // Cleared only once a field is there, so at the end of the block the list keeps its items.
    list.clear();
    for (std::string_view item : Split(field, DataBlock::ArraySeparator)) {
      T parsed{};
      // Items that fail are left out: "1,x,3" gives 1 and 3. An empty field splits into one empty
      // item, which adds nothing to a list of numbers but one empty string to a list of strings.
      if (ParseItem(item, parsed)) list.push_back(std::move(parsed));
    }
    return true;
  }
  template <class T>
  bool TryRead(std::span<T> list) {
    std::string field;
    if (!TryReadString(field)) return false;
    const auto items = Split(field, DataBlock::ArraySeparator);
    for (std::size_t i = 0; i < std::min(items.size(), list.size()); ++i) {
      T parsed{};
      // Items keep their positions here: "1,x,3" over 7, 8, 9 gives 1, 8, 3.
      if (ParseItem(items[i], parsed)) list[i] = std::move(parsed);
    }
    return true;
  }
  bool TryReadBits(std::vector<bool>& bits);
  // Clears the collection and reads a count of blocks, each a new T that reads its own fields.
  template <class T, class Collection>
  bool TryReadCollection(Collection& collection) {
    collection.clear();
    int count = 0;
    if (!TryRead(count)) return false;
    for (int i = 0; i < count; ++i) {
      // Stops when the count promises more blocks than the line holds; those already read stay in
      // the collection. A negative count reads none and returns true.
      if (Eob()) return false;
      auto item = std::make_shared<T>();
      item->ReadData(*this);
      collection.push_back(std::move(item));
    }
    return true;
  }
  template <class T>
    requires std::is_enum_v<T>
  bool TryReadEnum(T& value) {
    value = T{};
    std::string field;
    if (!TryReadString(field)) return false;
    // An unknown name gives T{} and still returns true, as the result tells only whether there was
    // a field.
    value = ParseEnum<T>(field).value_or(T{});
    return true;
  }

  template <class T>
  T Read() {
    // The result does not show a failure: a missing or bad number reads as 0 and a date as
    // kMinDate, which TryRead sets first. Use TryRead where the difference matters.
    T value{};
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>)
      TryRead(value);
    return value;
  }
  // Throws std::invalid_argument for a name that is no member.
  template <class T>
    requires std::is_enum_v<T>
  T ReadEnum() {
    std::string field;
    // The end of the block is no error here and gives T{}; the exception is for a field that
    // matches no name.
    if (!TryReadString(field)) return T{};
    if (const auto member = ParseEnum<T>(field)) return *member;
    throw std::invalid_argument(fmt::format("{} names no member", field));
  }
  bool ReadBool() { return Read<bool>(); }
  std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
  std::int16_t ReadShort() { return Read<std::int16_t>(); }
  std::uint16_t ReadUShort() { return Read<std::uint16_t>(); }
  int ReadInt() { return Read<int>(); }
  std::uint32_t ReadUInt() { return Read<std::uint32_t>(); }
  std::int64_t ReadLong() { return Read<std::int64_t>(); }
  std::uint64_t ReadULong() { return Read<std::uint64_t>(); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  DateTime ReadDateTime() { return Read<DateTime>(); }
  engine::Vec2 ReadVector2();
  engine::Vec3 ReadVector3();

  virtual void Dispose();

  // There are 719162 days from this date to 1970-01-01, and 719162 times 1440 minutes is
  // 1035593280.
  static constexpr DateTime kMinDate = DateTime(std::chrono::minutes(-1035593280LL));  // 0001-01-01 00:00

 private:
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  template <class T>
  static bool ParseInteger(std::string_view text, T& value);
  static bool ParseReal(std::string_view text, double& value);
  template <class T>
  static bool ParseItem(std::string_view text, T& value) {
    // A text item is kept as it stands, spaces included; the others go through ParseInteger, which
    // trims them.
    if constexpr (std::is_same_v<T, std::string>) {
      value = std::string(text);
      return true;
    } else {
      return ParseInteger(text, value);
    }
  }
  template <class T>
  static std::optional<T> ParseEnum(std::string_view name) {
    // Lowers ASCII letters only, whatever the locale: 'A' is 65, and 65 + 32 is 97, 'a'. Both
    // names pass through it, so letter case does not matter.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (const auto& [member, value] : EnumNames<T>::kNames) {
      if (std::ranges::equal(std::string_view(member), name, {}, lower, lower)) return value;
    }
    return std::nullopt;
  }

  char mSeparator;
  std::istream* mReader;
  // Without a value no block has been read; an empty vector is a block with no fields.
  std::optional<std::vector<std::string>> mBuffer;
  // The next field to hand out; ReadBlock sets it back to 0.
  std::size_t mBufferIndex = 0;
};

template <class T>
bool BlockReader::ParseInteger(std::string_view text, T& value) {
  value = 0;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // from_chars refuses a leading plus, so it is dropped first.
  if (text.starts_with('+')) text.remove_prefix(1);
  T parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // Takes the number only if it fits T and uses up the text: "12a" fails, and so does "300" for a
  // std::uint8_t. The value then stays 0.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  value = parsed;
  return true;
}

}  // namespace Engine::Storage
