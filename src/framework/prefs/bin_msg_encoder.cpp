/*
 * Turns a Value or a Table into one byte string: a header, then the value written depth first. Add
 * picks the Put overload for the kind a value holds, and containers call Add again for their
 * contents. Texts and records that were numbered earlier are written as that number, taken from
 * usedStrings or usedObjects, so the order of writing is part of the format. The header is filled
 * last, because only then are both tables complete.
 */
#include <unordered_map>
#include <utility>

#include "framework/prefs/bin_msg.h"
#include "framework/prefs/bin_msg_format.h"

namespace BinMsg {
namespace {

namespace f = format;

// The format counts UTF-16 units and writes each half of a surrogate pair by itself.
std::u16string ToUnits(std::string_view text) {
  std::u16string units;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    // The leading ones of the first byte give the length of the sequence: 0xE2 has three, so two
    // bytes follow and 0x3F >> 2 keeps its low four bits. The inner loop also stops at the end of
    // the text, so a sequence cut short reads nothing beyond it.
    const int following = lead < 0xC0 ? 0 : std::min(std::countl_one(lead) - 1, 3);
    char32_t point = following == 0 ? lead : lead & (0x3F >> following);
    for (int n = 0; n < following && i < text.size(); ++n) point = point << 6 | (text[i++] & 0x3F);
    // U+1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, since the lowest ten
    // bits of 0x10000 are zero.
    if (point >= 0x10000) units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
    units += static_cast<char16_t>(point >= 0x10000 ? 0xDC00 + (point & 0x3FF) : point);
  }
  return units;
}

// Cuts the fraction off instead of rounding: 0.5 gives 127.5 and is written as 127.
engine::Color32 Truncated(engine::Color c) {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lrint(std::trunc(v * 255))); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

class Encoder {
 public:
  template <class Root>
  std::string Encode(const Root& root, std::size_t estimate) {
    data.reserve(std::max<std::size_t>(estimate, 256) + 256);
    data.resize(f::kHeaderSize);
    Add(root);
    // Only the high byte of each table's size is kept, so 600 remembered texts give 2. The other
    // four header bytes stay zero.
    data[0] = static_cast<char>(std::min<std::size_t>(usedStrings.size(), 65535) >> 8);
    data[1] = static_cast<char>(std::min<std::size_t>(usedObjects.size(), 65535) >> 8);
    return std::move(data);
  }

 private:
  void Byte(std::size_t value) { data += static_cast<char>(value); }
  // Each part is appended with the size of its static type, so the casts at the calls decide how
  // many bytes are written.
  template <class... Parts>
  void Tagged(f::Tag tag, const Parts&... parts) {
    Byte(tag);
    (data.append(reinterpret_cast<const char*>(&parts), sizeof parts), ...);
  }

  void AddCount(f::Tag code, std::size_t count) {
    // The leading ones below the tag bits tell how many bytes follow. A count of 300 for AsciiText
    // needs one: 0x20 | 0x10 | 1 gives 0x31, then comes 0x2C.
    const int extraBytes = count < 16 ? 0 : count < 2047 ? 1 : count < 262'144 ? 2 : 3;
    constexpr std::uint8_t kWidthBits[] = {0x00, 0x10, 0x18, 0x1C};
    Byte(code | kWidthBits[extraBytes] | count >> 8 * extraBytes);
    for (int i = extraBytes - 1; i >= 0; --i) Byte(count >> 8 * i);
  }

  void Add(const Value& value) {
    std::visit([this](const auto& held) { Put(held); }, value.AsVariant());
  }
  // Without this overload a table would be converted to a temporary Value, which copies it whole.
  void Add(const Table& table) { Put(table); }
  void AddEach(const std::vector<Value>& values) {
    for (const Value& value : values) Add(value);
  }

  void Put(std::monostate) { Tagged(f::None); }
  void Put(bool v) { Tagged(v ? f::True : f::False); }
  void Put(std::uint8_t v) { Tagged(f::Byte, v); }
  void Put(char16_t v) { Tagged(f::Char, v); }
  void Put(std::int16_t v) { Tagged(f::Short, v); }
  void Put(std::uint16_t v) { Tagged(f::UShort, v); }
  void Put(std::int64_t v) { Tagged(f::Long, v); }
  void Put(std::uint64_t v) { Tagged(f::ULong, v); }
  void Put(float v) { Tagged(f::Float, v); }
  void Put(double v) { Tagged(f::Double, v); }
  void Put(Date v) { Tagged(f::Time, static_cast<std::uint32_t>((v - f::kEpoch).count())); }
  void Put(engine::Vec2 v) { Tagged(f::Vector2, v); }
  void Put(engine::Vec3 v) { Tagged(f::Vector3, v); }
  void Put(engine::Vec4 v) { Tagged(f::Vector4, v); }
  void Put(engine::Color v) { Tagged(f::Color, Truncated(v)); }
  void Put(engine::Color32 v) { Tagged(f::Color32, v); }
  void Put(Rectangle v) { Tagged(f::Rect, v); }
  // The two kinds share a tag, and the bool after it tells them apart.
  void Put(engine::Quat v) { Tagged(f::BoundsOrQuaternion, true, v.x, v.y, v.z, v.w); }
  void Put(const Bounds& v) { Tagged(f::BoundsOrQuaternion, false, v.center, v.size); }

  void Put(std::int32_t v) {
    // Int8 holds 0 to 255, not negative numbers: 200 takes two bytes with its tag, -1 takes three
    // as Int16, and 40000 takes five.
    if (std::in_range<std::uint8_t>(v)) return Tagged(f::Int8, static_cast<std::uint8_t>(v));
    if (std::in_range<std::int16_t>(v)) return Tagged(f::Int16, static_cast<std::int16_t>(v));
    Tagged(f::Int32, v);
  }

  void Put(std::uint32_t v) {
    if (std::in_range<std::uint16_t>(v)) return Tagged(f::UInt16, static_cast<std::uint16_t>(v));
    Tagged(f::UInt32, v);
  }

  void Put(const std::string& text) {
    if (const auto used = usedStrings.find(text); used != usedStrings.end()) {
      const std::size_t entry = used->second;
      if (entry >= f::kNearTexts) return Tagged(f::FarTextReference, static_cast<std::uint16_t>(entry));
      // Entry numbers below 1024 have ten bits, the top two of which fit into the tag byte: entry
      // 700 is written as 0x1E, 0xBC.
      Byte(f::NearTextReference | entry >> 8);
      return Byte(entry);
    }

    std::size_t units = text.size();
    if (std::ranges::all_of(text, [](char c) { return (c & 0x80) == 0; })) {
      AddCount(f::AsciiText, units);
      data += text;
    } else {
      units = AddWide(ToUnits(text));
    }
    // The limit is in UTF-16 units, not bytes. The size is read before the insertion, so the first
    // remembered text is number 0.
    if (f::IsRemembered(units, usedStrings.size())) usedStrings.emplace(text, usedStrings.size());
  }

  std::size_t AddWide(const std::u16string& units) {
    // The count is of units, while each unit takes one to three bytes. Both halves of a surrogate
    // pair take three, so such a character fills six bytes instead of the four of UTF-8.
    AddCount(f::WideText, units.size());
    for (const char16_t unit : units) {
      if (unit >= 0x800) Byte(0xE0 | unit >> 12);
      if (unit >= 0x80) Byte(unit >= 0x800 ? 0x80 | (unit >> 6 & 0x3F) : 0xC0 | unit >> 6);
      Byte(unit >= 0x80 ? 0x80 | (unit & 0x3F) : unit);
    }
    return units.size();
  }

  void Put(const List& list) {
    AddCount(f::ListBody, list.elements.size());
    AddEach(list.elements);
  }

  // List has its own overload, which wins over a template, so kKind is Queue or Stack here.
  template <ElementType::Code kKind>
  void Put(const Sequence<kKind>& queueOrStack) {
    AddCount(f::ArrayBody, queueOrStack.elements.size());
    Byte(kKind == ElementType::Queue ? f::QueueBody : f::StackBody);
    AddEach(queueOrStack.elements);
  }

  void Put(const Table& table) {
    AddCount(f::TableBody, table.size());
    for (const auto& [key, value] : table) {
      Add(key);
      Add(value);
    }
  }

  void Put(const Array& array) {
    const bool flat = array.lengths.size() < 2;
    // A 3 by 4 array writes 3 as its count, then TwoDimensions, then 4 as a tagged int. The total
    // is not written, so the product of the lengths must equal the number of elements.
    AddCount(f::ArrayBody, flat ? array.elements.size() : array.lengths[0]);
    if (!flat) Byte(f::TwoDimensions + array.lengths.size() - 2);
    for (std::size_t i = 1; i < array.lengths.size(); ++i) Put(array.lengths[i]);
    AddType(array.type);

    const bool packed = flat && f::IsPacked(array.type);
    for (const Value& element : array.elements) {
      const std::size_t tagAt = data.size();
      Add(element);
      // Packed kinds write one tag byte and then a fixed number of bytes, so the tag can be cut
      // out again. An int could not be packed this way, since its tag also gives its width.
      if (packed) data.erase(tagAt, 1);
    }
  }

  void AddType(const ElementType& type) {
    for (const ElementType::Code array : type.arraysOf) Byte(array);
    Byte(type.code);
    if (type.code == ElementType::Bounds || type.code == ElementType::Quaternion)
      Byte(type.code == ElementType::Quaternion);
    if (type.code != ElementType::Record) return;
    // Both names go through the text table, so repeated ones shrink to references.
    Put(type.module);
    Put(type.className);
  }

  void Put(const std::shared_ptr<const Record>& record) {
    if (!record) return Tagged(f::None);
    // Records are matched by address: two equal records in separate instances are both written in
    // full.
    if (const auto used = usedObjects.find(record.get()); used != usedObjects.end()) {
      Tagged(f::RecordReference);
      return Put(used->second);
    }
    Tagged(f::RecordBody);
    Put(record->module);
    Put(record->className);
    Put(static_cast<std::int32_t>(record->fields.size()));
    for (const auto& [name, value] : record->fields) {
      Put(name);
      Add(value);
    }
    // A record gets its number only after its fields are written, so one nested inside it comes
    // first: inner 0, outer 1. Numbering before the loop would change what the references mean.
    usedObjects.emplace(record.get(), static_cast<std::int32_t>(usedObjects.size()));
  }

  std::string data;
  std::unordered_map<std::string_view, std::size_t> usedStrings;  // views into the value being encoded
  std::unordered_map<const Record*, std::int32_t> usedObjects;
};

}  // namespace

// Each call needs a new Encoder, because the entry numbers start at 0 in every message.
std::string Encode(const Value& o, std::size_t estimateSize) { return Encoder().Encode(o, estimateSize); }
std::string Encode(const Table& o, std::size_t estimateSize) { return Encoder().Encode(o, estimateSize); }

}  // namespace BinMsg
