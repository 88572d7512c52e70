/*
 * Turns the binary form back into a Value, reading strictly from front to back. Decode skips the
 * header and calls Get, which reads a tag and recurses for nested values; all input is consumed
 * through Take. Short texts and finished records are added to two lists, and later references are
 * indexes into them, so the order of reading decides what a reference means. A failed Check throws
 * Damaged, which Decode turns into none.
 */
#include <cstring>
#include <unordered_set>

#include "engine/core/scope_exit.h"
#include "framework/prefs/bin_msg.h"
#include "framework/prefs/bin_msg_format.h"

namespace BinMsg {
namespace {

namespace f = format;

// Every nested value is one more Get on the stack. The outermost counts as 1, so 64 levels pass
// and the next is damaged input.
constexpr int kDeepestNesting = 64;

struct Damaged {};

void Check(bool sound) {
  if (!sound) throw Damaged();
}

void AppendUtf8(std::string& text, char32_t point) {
  // For U+20AC two bytes follow the lead: 0xE0 | 2 gives E2, then come 82 and AC.
  const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
  constexpr std::uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[following] | point >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

class Decoder {
 public:
  explicit Decoder(std::string_view body) : data(body) {}

  Value Get() {
    Check(++depth <= kDeepestNesting);
    const engine::ScopeExit leave([this] { --depth; });
    const auto tag = Read<std::uint8_t>();
    // A plain tag is a type by itself; from AsciiText on, the top three bits are the type and the
    // low five begin the count.
    return tag < f::AsciiText ? GetPlain(tag) : GetCounted(tag & 0xE0, GetCount(tag));
  }

 private:
  std::string_view Take(std::size_t size) {
    Check(size <= data.size());
    return std::exchange(data, data.substr(size)).substr(0, size);
  }

  template <class T>
  T Read() {
    T value;
    // Copied because the bytes may lie at any alignment; they are taken in the machine's own byte
    // order.
    std::memcpy(static_cast<void*>(&value), Take(sizeof value).data(), sizeof value);
    return value;
  }

  template <class T>
  T GetAs() {
    Value value = Get();
    Check(value.As<T>());
    return std::move(*value.As<T>());
  }

  std::size_t GetLength() {
    // Any of the three widths will do, as Int8, Int16 and Int32 all decode to int32_t.
    const auto length = GetAs<std::int32_t>();
    Check(length >= 0);
    return length;
  }

  template <class Entries>
  static Value Lookup(const Entries& entries, std::size_t entry) {
    Check(entry < entries.size());
    return entries[entry];
  }

  Value GetPlain(std::uint8_t tag) {
    // The tag's low two bits lead a ten-bit index: 2 and then the byte 5 give entry 517.
    if (tag >= f::NearTextReference) return Lookup(strings, (tag & 3) << 8 | Read<std::uint8_t>());
    switch (tag) {
      case f::True: return true;
      case f::False: return false;
      case f::Byte: return Read<std::uint8_t>();
      case f::Char: return Read<char16_t>();
      case f::Short: return Read<std::int16_t>();
      case f::UShort: return Read<std::uint16_t>();
      // Read as unsigned, so this form holds 0 to 255; negative numbers need a wider one.
      case f::Int8: return std::int32_t{Read<std::uint8_t>()};
      case f::Int16: return std::int32_t{Read<std::int16_t>()};
      case f::Int32: return Read<std::int32_t>();
      case f::UInt16: return std::uint32_t{Read<std::uint16_t>()};
      case f::UInt32: return Read<std::uint32_t>();
      case f::Long: return Read<std::int64_t>();
      case f::ULong: return Read<std::uint64_t>();
      case f::Float: return Read<float>();
      case f::Double: return Read<double>();
      case f::Time: return f::kEpoch + std::chrono::seconds(Read<std::uint32_t>());
      case f::Vector2: return Read<engine::Vec2>();
      case f::Vector3: return Read<engine::Vec3>();
      case f::Vector4: return Read<engine::Vec4>();
      case f::Color: return engine::ToColor(Read<engine::Color32>());
      case f::Color32: return Read<engine::Color32>();
      case f::Rect: return Read<Rectangle>();
      case f::BoundsOrQuaternion: return GetBoundsOrQuaternion();
      case f::RecordReference: return Lookup(objects, GetLength());
      case f::RecordBody: return GetObject();
      case f::FarTextReference: return Lookup(strings, Read<std::uint16_t>());
      default: return {};
    }
  }

  Value GetBoundsOrQuaternion() {
    const auto subtype = Read<std::uint8_t>();
    if (subtype == 0) return Read<Bounds>();
    if (subtype != 1) return {};
    const auto parts = Read<engine::Vec4>();
    // Stored as x, y, z, w, while the constructor takes w first.
    return engine::Quat(parts.w, parts.x, parts.y, parts.z);
  }

  std::size_t GetCount(std::uint8_t tag) {
    const int bits = tag & 0x1F;
    // Up to 15 the count sits in the tag; beyond that, three or two of its bits lead one to three
    // more bytes, high byte first. The bits 0x12 and the byte 0x2C give 2 * 256 + 44 = 556.
    const int extraBytes = bits < 0x10 ? 0 : bits < 0x18 ? 1 : bits < 0x1C ? 2 : 3;
    constexpr int kCountBits[] = {0x0F, 0x07, 0x03, 0x03};
    std::size_t count = bits & kCountBits[extraBytes];
    for (int i = 0; i < extraBytes; ++i) count = count << 8 | Read<std::uint8_t>();
    return count;
  }

  Value GetCounted(int code, std::size_t count) {
    switch (code) {
      case f::AsciiText: return Remember(std::string(Take(count)), count);
      case f::WideText: return Remember(GetUnicode(count), count);
      case f::ArrayBody: return GetArray(count);
      case f::ListBody: return List{GetEach(count)};
      case f::TableBody: return GetHashtable(count);
      default: return {};
    }
  }

  std::string Remember(std::string text, std::size_t units) {
    // Must keep exactly the texts that the writer counted, or later references would point to the
    // wrong ones. The length is in UTF-16 units, not the UTF-8 size.
    if (f::IsRemembered(units, strings.size())) strings.push_back(text);
    return text;
  }

  std::string GetUnicode(std::size_t units) {
    std::string text;
    char32_t previous = 0;
    for (std::size_t i = 0; i < units; ++i) {
      const auto lead = Read<std::uint8_t>();
      char32_t point = lead < 0x80 ? lead : lead < 0xE0 ? lead & 0x3F : lead & 0x0F;
      for (int n = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : 2; n > 0; --n)
        point = point << 6 | (Read<std::uint8_t>() & 0x3F);
      // A character beyond 0xFFFF comes as two units of three bytes each: D83D and DE00 make
      // 0x1F600.
      if ((previous & ~0x3FFu) == 0xD800 && (point & ~0x3FFu) == 0xDC00) {
        text.resize(text.size() - 3);  // the first half of the pair
        point = 0x10000 + ((previous & 0x3FF) << 10 | (point & 0x3FF));
      }
      AppendUtf8(text, previous = point);
    }
    return text;
  }

  // The list grows only as elements are really read, so no count can ask for more memory than the input justifies.
  std::vector<Value> GetEach(std::size_t count, std::optional<std::uint8_t> omittedTag = {}) {
    Check(count <= data.size());
    std::vector<Value> values;
    while (values.size() < count) values.push_back(omittedTag ? GetPlain(*omittedTag) : Get());
    return values;
  }

  Table GetHashtable(std::size_t count) {
    constexpr std::size_t kShortTable = 32;
    Check(count <= data.size() / 2);
    Table table;
    std::unordered_set<std::string> textKeys;  // spares a long table the search for each key
    for (std::size_t i = 0; i < count; ++i) {
      Value key = Get();
      // Only a text key seen for the first time in a long table skips the search; a repeated one
      // goes through Set, as in a short table.
      const bool isNew = count > kShortTable && key.As<std::string>() && textKeys.insert(*key.As<std::string>()).second;
      isNew ? table.Append(std::move(key), Get()) : table.Set(std::move(key), Get());
    }
    return table;
  }

  Value GetArray(std::size_t count) {
    const auto subtype = Read<std::uint8_t>();
    if (subtype == f::QueueBody) return Queue{GetEach(count)};
    if (subtype == f::StackBody) return Stack{GetEach(count)};
    if (subtype >= f::TwoDimensions && subtype <= f::FourDimensions)
      return GetGrid(count, subtype - f::TwoDimensions + 2);
    if (subtype > f::FourDimensions && subtype < ElementType::Text) return {};

    // The raw subtype is still needed afterwards: GetType folds Int8 and Int16 into Int, and only
    // the subtype tells how wide the packed elements are.
    Array array{.type = GetType(subtype)};
    if (array.type == ElementType{ElementType::Bool}) {
      for (const char flag : Take(count)) array.elements.emplace_back(flag == f::True);
    } else {
      // The code of a packed type is also the tag that its elements go without.
      array.elements = GetEach(count, f::IsPacked(array.type) ? std::optional(subtype) : std::nullopt);
    }
    return array;
  }

  Array GetGrid(std::size_t firstLength, int dimensions) {
    Array array{.lengths = {static_cast<int>(firstLength)}};
    std::size_t count = firstLength;
    for (int i = 1; i < dimensions; ++i) {
      array.lengths.push_back(static_cast<int>(GetLength()));
      // The cap stops the product from overflowing and still fails the check in GetEach: 3 by 4
      // with 10 bytes left gives 11, not 12.
      count = std::min(count * array.lengths.back(), data.size() + 1);
    }
    array.type = GetType(Read<std::uint8_t>());
    array.elements = GetEach(count);
    return array;
  }

  ElementType GetType(std::uint8_t code) {
    ElementType type;
    // Array codes come first, one for each level of an array of arrays, and then the innermost
    // type.
    for (; code >= ElementType::Array1 && code <= ElementType::Array4; code = Read<std::uint8_t>()) {
      type.arraysOf.push_back(ElementType::Code{code});
    }
    switch (code) {
      case f::Int8:
      case f::Int16: type.code = ElementType::Int; break;
      case f::UInt16: type.code = ElementType::UInt; break;
      case f::BoundsOrQuaternion:
      case ElementType::Bounds:
      case ElementType::Quaternion:
        type.code = Read<std::uint8_t>() ? ElementType::Quaternion : ElementType::Bounds;
        break;
      case ElementType::Record:
      case ElementType::Record + 1:
        type.code = ElementType::Record;
        type.module = GetAs<std::string>();
        type.className = GetAs<std::string>();
        break;
      default: type.code = ElementType::Code{code};
    }
    return type;
  }

  Value GetObject() {
    // Braced initialisers run from left to right, so the module is read before the class name.
    Record record{.module = GetAs<std::string>(), .className = GetAs<std::string>()};
    for (std::size_t left = GetLength(); left > 0; --left) {
      // Read in its own statement because the order of function arguments is not fixed.
      std::string name = GetAs<std::string>();
      record.fields.emplace_back(std::move(name), Get());
    }
    // Added after its fields, so a record inside another gets the lower index and none can refer
    // to itself.
    return objects.emplace_back(std::make_shared<const Record>(std::move(record)));
  }

  std::string_view data;  // what is left to read
  int depth = 0;
  std::vector<std::string> strings;
  std::vector<std::shared_ptr<const Record>> objects;
};

}  // namespace

Value Decode(std::string_view data) {
  // At least one byte, the tag, must follow the header.
  if (data.size() <= f::kHeaderSize) return {};
  try {
    return Decoder(data.substr(f::kHeaderSize)).Get();
  } catch (const Damaged&) {
    return {};
  }
}

}  // namespace BinMsg
