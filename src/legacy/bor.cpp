#include "legacy/bor.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "legacy/utf.h"

namespace legacy {

namespace {

enum Code : std::uint8_t {
  kDateTime = 0xE3,
  kVector2,
  kVector3,
  kVector4,
  kColor32,
  kBoolArray,
  kByteArray,
  kIntArray,
  kFloatArray,
  kVector2Array,
  kVector3Array,
  kVector4Array,
  kColor32Array,
  kNull = 0xF8,
  kFalse,
  kTrue,
  kSingle = 0xFE,
  kDouble,
};

constexpr std::size_t kInitialSize = 6400;
constexpr std::size_t kMaxArrayCount = 0x3FFFFF;

bool Referable(std::size_t length) { return length >= 2 && length <= 63; }

}  // namespace

std::vector<std::uint8_t> BOR::Encode(const Value& value) {
  BOR codec;
  codec.data.resize(kInitialSize);
  codec.data[codec.index++] = 0x00;
  codec.Add(value);
  codec.data.resize(codec.index);
  return std::move(codec.data);
}

Value BOR::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {};
  BOR codec;
  codec.input = bytes;
  codec.index = 1;
  return codec.Get(0);
}

void BOR::IncreaseDataSize(std::size_t requiredBytes) {
  if (index + requiredBytes <= data.size()) return;
  data.resize(std::max(2 * data.size(), data.size() + requiredBytes));
}

template <class T>
void BOR::AddLittleEndian(T value) {
  IncreaseDataSize(sizeof(T));
  auto bits = std::bit_cast<std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i, bits >>= 8) data[index++] = static_cast<std::uint8_t>(bits);
}

void BOR::AddValue(float value) { AddLittleEndian(value); }

void BOR::AddHead(std::uint8_t major, std::uint64_t n) {
  IncreaseDataSize(5);
  if (n < 28) {
    data[index++] = static_cast<std::uint8_t>(major | n);
  } else if (n < 256) {
    data[index++] = major | 28;
    data[index++] = static_cast<std::uint8_t>(n);
  } else if (n < 65536) {
    data[index++] = major | 29;
    data[index++] = static_cast<std::uint8_t>(n);
    data[index++] = static_cast<std::uint8_t>(n >> 8);
  } else {
    data[index++] = major | 30;
    AddLittleEndian(static_cast<std::uint32_t>(n));
  }
}

void BOR::AddArrayCount(std::size_t count) {
  if (count > kMaxArrayCount) throw CodecError("An array of more than 4194303 elements cannot be written");
  IncreaseDataSize(3);
  if (count < 0x80) {
    data[index++] = static_cast<std::uint8_t>(count);
  } else if (count < 0x4000) {
    data[index++] = static_cast<std::uint8_t>(0x80 + (count >> 8));
    data[index++] = static_cast<std::uint8_t>(count);
  } else {
    data[index++] = static_cast<std::uint8_t>(0xC0 + (count >> 16));
    data[index++] = static_cast<std::uint8_t>(count >> 8);
    data[index++] = static_cast<std::uint8_t>(count);
  }
}

void BOR::Remember(const std::string& text) {
  stringRef[stringRefIndex] = text;
  stringRefIndex = (stringRefIndex + 1) % stringRef.size();
}

void BOR::Add(const std::string& text) {
  const std::u16string units = ToUtf16(text);
  const std::size_t length = units.size();
  if (Referable(length)) {
    for (std::size_t d = 1; d < stringRef.size(); ++d) {
      const auto& slot = stringRef[(stringRefIndex + stringRef.size() - d) % stringRef.size()];
      if (!slot) break;
      if (*slot == text) {
        AddHead(0x80, d);
        return;
      }
    }
  }
  const std::size_t start = index;
  AddHead(0x40, length);
  IncreaseDataSize(length);
  bool ascii = true;
  for (char16_t unit : units) {
    if (unit >= 0x80) {
      ascii = false;
      break;
    }
    data[index++] = static_cast<std::uint8_t>(unit);
  }
  if (!ascii) {
    // The head's size is fixed by the most that the text can take, and the real count is patched in after.
    index = start;
    const std::size_t most = 4 * length;
    const int headSize = most < 28 ? 1 : most < 256 ? 2 : most < 65536 ? 3 : 5;
    IncreaseDataSize(headSize + 3 * length);
    index += headSize;
    const std::size_t body = index;
    for (char16_t unit : units) {  // each half of a pair as a 3-byte sequence of its own
      if (unit < 0x80) {
        data[index++] = static_cast<std::uint8_t>(unit);
      } else if (unit < 0x800) {
        data[index++] = static_cast<std::uint8_t>(0xC0 | (unit >> 6));
        data[index++] = static_cast<std::uint8_t>(0x80 | (unit & 0x3F));
      } else {
        data[index++] = static_cast<std::uint8_t>(0xE0 | (unit >> 12));
        data[index++] = static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F));
        data[index++] = static_cast<std::uint8_t>(0x80 | (unit & 0x3F));
      }
    }
    const std::size_t n = index - body;
    switch (headSize) {
      case 1: data[start] = static_cast<std::uint8_t>(0x60 | n); break;
      case 2: data[start] = 0x7C, data[start + 1] = static_cast<std::uint8_t>(n); break;
      case 3:
        data[start] = 0x7D, data[start + 1] = static_cast<std::uint8_t>(n);
        data[start + 2] = static_cast<std::uint8_t>(n >> 8);
        break;
      default:
        data[start] = 0x7E;
        for (int k = 0; k < 4; ++k) data[start + 1 + k] = static_cast<std::uint8_t>(n >> (8 * k));
    }
  }
  if (Referable(length)) Remember(text);
}

void BOR::Add(const Value& value) {
  std::visit(
      [this]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::string>) {
          Add(held);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          held >= 0 ? AddHead(0x00, static_cast<std::uint64_t>(held))
                    : AddHead(0x20, static_cast<std::uint32_t>(-1 - std::int64_t{held}));
        } else if constexpr (std::is_same_v<T, bool>) {
          IncreaseDataSize(1);
          data[index++] = held ? kTrue : kFalse;
        } else if constexpr (std::is_same_v<T, float>) {
          IncreaseDataSize(1);
          data[index++] = kSingle;
          AddValue(held);
        } else if constexpr (std::is_same_v<T, Map>) {
          AddHead(0xC0, held.size());
          for (const auto& [key, item] : held) Add(key), Add(item);
        } else if constexpr (std::is_same_v<T, List>) {
          AddHead(0xA0, held.size());
          for (const Value& item : held) Add(item);
        } else if constexpr (std::is_same_v<T, engine::Vec2> || std::is_same_v<T, engine::Vec3> ||
                             std::is_same_v<T, engine::Vec4>) {
          IncreaseDataSize(1);
          data[index++] = static_cast<std::uint8_t>(kVector2 + T::length() - 2);
          for (int i = 0; i < T::length(); ++i) AddValue(held[i]);
        } else if constexpr (std::is_same_v<T, engine::Color32>) {
          IncreaseDataSize(5);
          for (std::uint8_t byte : {std::uint8_t{kColor32}, held.r, held.g, held.b, held.a}) data[index++] = byte;
        } else if constexpr (std::is_same_v<T, double>) {
          IncreaseDataSize(1);
          data[index++] = kDouble;
          AddLittleEndian(held);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          const auto seconds =
              std::chrono::duration_cast<std::chrono::seconds>(held.time_since_epoch()).count() - kEpoch;
          if (seconds < 0 || seconds > 0xFFFFFFFF)
            throw CodecError("A date before 1980 or after 2116 cannot be written");
          IncreaseDataSize(1);
          data[index++] = kDateTime;
          AddLittleEndian(static_cast<std::uint32_t>(seconds));
        } else if constexpr (std::is_same_v<T, BoolArray>) {
          IncreaseDataSize(1);
          data[index++] = kBoolArray;
          AddArrayCount(held.size());
          IncreaseDataSize((held.size() + 7) / 8);
          for (std::size_t i = 0; i < held.size(); i += 8) {
            std::uint8_t byte = 0;
            for (std::size_t k = 0; k < 8 && i + k < held.size(); ++k) byte |= held[i + k] << (7 - k);
            data[index++] = byte;
          }
        } else if constexpr (std::is_same_v<T, Bytes>) {
          IncreaseDataSize(1);
          data[index++] = kByteArray;
          AddArrayCount(held.size());
          IncreaseDataSize(held.size());
          std::ranges::copy(held, data.begin() + static_cast<std::ptrdiff_t>(index));
          index += held.size();
        } else if constexpr (std::is_same_v<T, IntArray>) {
          IncreaseDataSize(1);
          data[index++] = kIntArray;
          AddArrayCount(held.size());
          for (std::int32_t item : held) Add(Value(item));
        } else if constexpr (std::is_same_v<T, FloatArray>) {
          IncreaseDataSize(1);
          data[index++] = kFloatArray;
          AddArrayCount(held.size());
          for (float item : held) AddValue(item);
        } else if constexpr (std::is_same_v<T, Vector2Array> || std::is_same_v<T, Vector3Array> ||
                             std::is_same_v<T, Vector4Array>) {
          using Vector = typename T::value_type;
          IncreaseDataSize(1);
          data[index++] = static_cast<std::uint8_t>(kVector2Array + Vector::length() - 2);
          AddArrayCount(held.size());
          for (const Vector& item : held) {
            for (int i = 0; i < Vector::length(); ++i) AddValue(item[i]);
          }
        } else if constexpr (std::is_same_v<T, Color32Array>) {
          IncreaseDataSize(1);
          data[index++] = kColor32Array;
          AddArrayCount(held.size());
          IncreaseDataSize(4 * held.size());
          for (const engine::Color32& item : held) {
            for (std::uint8_t byte : {item.r, item.g, item.b, item.a}) data[index++] = byte;
          }
        } else if constexpr (std::is_same_v<T, TextArray>) {
          AddHead(0xA0, held.size());
          for (const std::string& item : held) Add(item);
        } else {  // null, a 64-bit integer
          IncreaseDataSize(1);
          data[index++] = kNull;
        }
      },
      value.AsVariant());
}

std::span<const std::uint8_t> BOR::Take(std::uint64_t count) {
  if (count > input.size() - std::min(index, input.size())) throw CodecError("The data ends inside a value");
  const auto taken = input.subspan(index, static_cast<std::size_t>(count));
  index += static_cast<std::size_t>(count);
  return taken;
}

template <class T>
T BOR::GetLittleEndian() {
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
  Bits bits = 0;
  const auto bytes = Take(sizeof(T));
  for (std::size_t i = sizeof(T); i-- > 0;) bits = static_cast<Bits>((bits << 8) | bytes[i]);
  return std::bit_cast<T>(bits);
}

std::uint64_t BOR::GetArgument(std::uint8_t info, bool integerArray) {
  if (info < 28) return info;
  if (info == 28) return Take(1)[0];
  if (info == 29) return GetLittleEndian<std::uint16_t>();
  if (info == 30 || integerArray) return GetLittleEndian<std::uint32_t>();
  return GetLittleEndian<std::uint64_t>();
}

float BOR::GetFloat() { return GetLittleEndian<float>(); }

engine::Color32 BOR::GetColor32() {
  const auto bytes = Take(4);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

DateTime BOR::GetDateTime() {
  const std::int64_t seconds = GetLittleEndian<std::uint32_t>();
  return DateTime(std::chrono::seconds(kEpoch + seconds));
}

std::size_t BOR::GetArrayCount(std::size_t bytesPerElement) {
  const std::uint8_t c = Take(1)[0];
  std::size_t count = c;
  if (c >= 0xC0) {
    const auto rest = Take(2);
    count = (std::size_t{c & 0x3Fu} << 16) | (std::size_t{rest[0]} << 8) | rest[1];
  } else if (c >= 0x80) {
    count = (std::size_t{c & 0x3Fu} << 8) | Take(1)[0];
  }
  // Never make room for more than the bytes that are left can hold.
  if (bytesPerElement && count > (input.size() - index) / bytesPerElement)
    throw CodecError("The data ends inside an array");
  return count;
}

BoolArray BOR::GetBoolArray() {
  const std::size_t count = GetArrayCount(0);
  const auto bytes = Take((count + 7) / 8);
  BoolArray array(count);
  for (std::size_t i = 0; i < count; ++i) array[i] = (bytes[i / 8] >> (7 - i % 8)) & 1;
  return array;
}

Bytes BOR::GetByteArray() {
  const auto bytes = Take(GetArrayCount(1));
  return {bytes.begin(), bytes.end()};
}

IntArray BOR::GetIntArray() {
  IntArray array(GetArrayCount(1));
  for (std::int32_t& item : array) {
    const std::uint8_t head = Take(1)[0];
    const auto n = static_cast<std::uint32_t>(GetArgument(head & 0x1F, true));
    if ((head & 0xE0) == 0x00) {
      item = static_cast<std::int32_t>(n);
    } else if ((head & 0xE0) == 0x20) {
      item = static_cast<std::int32_t>(~n);
    } else {
      throw CodecError("An integer array holds something else");
    }
  }
  return array;
}

FloatArray BOR::GetFloatArray() {
  FloatArray array(GetArrayCount(4));
  for (float& item : array) item = GetFloat();
  return array;
}

Vector2Array BOR::GetVector2Array() {
  Vector2Array array(GetArrayCount(8));
  for (auto& item : array) item.x = GetFloat(), item.y = GetFloat();
  return array;
}

Vector3Array BOR::GetVector3Array() {
  Vector3Array array(GetArrayCount(12));
  for (auto& item : array) item.x = GetFloat(), item.y = GetFloat(), item.z = GetFloat();
  return array;
}

Vector4Array BOR::GetVector4Array() {
  Vector4Array array(GetArrayCount(16));
  for (auto& item : array) item.x = GetFloat(), item.y = GetFloat(), item.z = GetFloat(), item.w = GetFloat();
  return array;
}

Color32Array BOR::GetColor32Array() {
  Color32Array array(GetArrayCount(4));
  for (auto& item : array) item = GetColor32();
  return array;
}

Value BOR::Get(int depth) {
  if (depth > kMaxDepth) throw CodecError("The values are nested too deep");
  const std::uint8_t head = Take(1)[0];
  const std::uint8_t major = head & 0xE0;
  if (major == 0xE0) {
    switch (head) {
      case kDateTime: return GetDateTime();
      case kVector2: {
        const float x = GetFloat();
        return engine::Vec2(x, GetFloat());
      }
      case kVector3: {
        const float x = GetFloat(), y = GetFloat();
        return engine::Vec3(x, y, GetFloat());
      }
      case kVector4: {
        const float x = GetFloat(), y = GetFloat(), z = GetFloat();
        return engine::Vec4(x, y, z, GetFloat());
      }
      case kColor32: return GetColor32();
      case kBoolArray: return GetBoolArray();
      case kByteArray: return GetByteArray();
      case kIntArray: return GetIntArray();
      case kFloatArray: return GetFloatArray();
      case kVector2Array: return GetVector2Array();
      case kVector3Array: return GetVector3Array();
      case kVector4Array: return GetVector4Array();
      case kColor32Array: return GetColor32Array();
      case kFalse: return false;
      case kTrue: return true;
      case kSingle: return GetFloat();
      case kDouble: return GetLittleEndian<double>();
      default: return {};
    }
  }
  const std::uint64_t n = GetArgument(head & 0x1F);
  const std::size_t left = input.size() - index;
  switch (major) {
    case 0x00: return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
    case 0x20: return static_cast<std::int32_t>(~static_cast<std::uint32_t>(n));
    case 0x40: {
      std::string text;
      for (std::uint8_t byte : Take(n)) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
      if (Referable(text.size())) Remember(text);
      return text;
    }
    case 0x60: {
      const std::u16string units = DecodeUtf8(Take(n));
      std::string text = ToUtf8(units);
      if (Referable(units.size())) Remember(text);
      return text;
    }
    case 0x80: {
      const auto& slot = stringRef[(stringRefIndex + stringRef.size() - n % stringRef.size()) % stringRef.size()];
      return slot ? Value(*slot) : Value();
    }
    case 0xA0: {
      List list;
      list.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(n, left)));
      for (std::uint64_t i = 0; i < n; ++i) list.push_back(Get(depth + 1));
      return list;
    }
    default: {
      Map map;
      map.Reserve(static_cast<std::size_t>(std::min<std::uint64_t>(n, left / 2)));
      for (std::uint64_t i = 0; i < n; ++i) {
        Value key = Get(depth + 1);
        if (key.IsNull()) throw CodecError("A map has a null key");
        map.Set(std::move(key), Get(depth + 1));
      }
      return map;
    }
  }
}

}  // namespace legacy
