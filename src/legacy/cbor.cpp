#include "legacy/cbor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "legacy/utf.h"

namespace legacy {

namespace {

constexpr std::size_t kInitialSize = 6144;
constexpr std::int64_t kIndefinite = -2;  // apart from every argument, which is a 32-bit signed number

bool Referable(std::size_t length) { return length >= 2 && length <= 63; }

}  // namespace

std::vector<std::uint8_t> CBOR::Encode(const Value& value, bool stringReferences) {
  return CBOR().EncodeValue(value, stringReferences);
}

Value CBOR::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {};
  return CBOR().DecodeValue(bytes);
}

std::vector<std::uint8_t> CBOR::EncodeValue(const Value& value, bool references) {
  stringReferences = references;
  data.assign(kInitialSize, 0);
  index = 0;
  stringRef = {};
  stringRefIndex = 0;
  Add(value);
  data.resize(index);
  return std::move(data);
}

void CBOR::IncreaseDataSize(std::size_t requiredBytes) {
  data.resize(std::max(2 * data.size(), data.size() + requiredBytes));
}

void CBOR::Room(std::size_t needed) {
  if (index + needed >= data.size()) IncreaseDataSize(needed);
}

void CBOR::Add(std::uint8_t major, std::uint64_t argument) {
  Room(9);
  const auto bigEndian = [this](std::uint64_t value, int size) {
    for (int i = size; i-- > 0;) data[index++] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  if (argument < 24) {
    data[index++] = static_cast<std::uint8_t>(major + argument);
  } else if (argument < 256) {
    data[index++] = major + 24;
    bigEndian(argument, 1);
  } else if (argument < 65536) {
    data[index++] = major + 25;
    bigEndian(argument, 2);
  } else if (argument < (std::uint64_t{1} << 32)) {
    data[index++] = major + 26;
    bigEndian(argument, 4);
  } else {
    data[index++] = major + 27;
    bigEndian(argument, 8);
  }
}

void CBOR::Add(float value) {
  Room(5);
  data[index++] = 0xFA;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int i = 4; i-- > 0;) data[index++] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void CBOR::Add(double value) {
  Room(9);
  data[index++] = 0xFB;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 8; i-- > 0;) data[index++] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void CBOR::Add(const std::string& text) {
  const std::size_t length = Utf16Length(text);
  if (Referable(length)) {
    for (std::size_t d = 1; d < stringRef.size(); ++d) {
      const auto& slot = stringRef[(stringRefIndex + stringRef.size() - d) % stringRef.size()];
      if (!slot) break;
      if (*slot != text) continue;
      Room(2);
      if (d <= 19) {
        data[index++] = static_cast<std::uint8_t>(0xE0 + d);
      } else {
        data[index++] = 0xF8;
        data[index++] = static_cast<std::uint8_t>(d);
      }
      return;
    }
  }
  const bool ascii = text.size() == length;
  Room(text.size() + 9);
  Add(ascii ? 0x40 : 0x60, text.size());
  std::ranges::copy(text, data.begin() + static_cast<std::ptrdiff_t>(index));
  index += text.size();
  if (ascii && stringReferences && Referable(length)) {
    stringRef[stringRefIndex] = text;
    stringRefIndex = (stringRefIndex + 1) % stringRef.size();
  }
}

void CBOR::Add(const Map& map) {
  Add(0xA0, map.size());
  for (const auto& [key, value] : map) {
    if (const std::string* text = key.As<std::string>()) {
      Add(*text);
    } else {
      Add(key);
    }
    Add(value);
  }
}

void CBOR::Add(const List& list) {
  Add(0x80, list.size());
  for (const Value& item : list) Add(item);
}

void CBOR::Add(const Value& value) {
  std::visit(
      [this]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                      std::is_same_v<T, Map> || std::is_same_v<T, List>) {
          Add(held);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          held >= 0 ? Add(0x00, static_cast<std::uint64_t>(held))
                    : Add(0x20, static_cast<std::uint64_t>(-1 - std::int64_t{held}));
        } else if constexpr (std::is_same_v<T, bool>) {
          Room(1);
          data[index++] = held ? 0xF5 : 0xF4;
        } else {
          Room(1);
          data[index++] = 0xF6;
        }
      },
      value.AsVariant());
}

Value CBOR::DecodeValue(std::span<const std::uint8_t> bytes) {
  input = bytes;
  stringRef = {};
  stringRefIndex = 0;
  index = 0;
  return Get(0);
}

std::uint8_t CBOR::Next() { return Take(1)[0]; }

std::span<const std::uint8_t> CBOR::Take(std::size_t count) {
  if (count > input.size() - index) throw CodecError("The data ends inside an item");
  const auto taken = input.subspan(index, count);
  index += count;
  return taken;
}

std::uint64_t CBOR::GetBigEndian(std::size_t size) {
  std::uint64_t value = 0;
  for (std::uint8_t byte : Take(size)) value = (value << 8) | byte;
  return value;
}

Value CBOR::BackReference(std::size_t distance) {
  const auto& slot = stringRef[(stringRefIndex + stringRef.size() - distance % stringRef.size()) % stringRef.size()];
  return slot ? Value(*slot) : Value();
}

Value CBOR::Get(int depth) {
  if (depth > kMaxDepth) throw CodecError("The items are nested too deep");
  const std::uint8_t head = Next();
  const std::uint8_t info = head & 0x1F;
  if (head >= 0xE0) {
    if (info <= 19) return BackReference(info);
    switch (head) {
      case 0xF8:
        if (index >= input.size()) return {};
        return BackReference(Next());
      case 0xF4: return false;
      case 0xF5: return true;
      case 0xF9: {
        const auto half = static_cast<std::uint16_t>(GetBigEndian(2));
        const int exponent = (half >> 10) & 0x1F;
        const int mantissa = half & 0x3FF;
        float value = exponent == 0    ? std::ldexp(static_cast<float>(mantissa), -24)
                      : exponent == 31 ? (mantissa == 0 ? INFINITY : NAN)
                                       : std::ldexp(static_cast<float>(mantissa + 1024), exponent - 25);
        return (half & 0x8000) ? -value : value;
      }
      case 0xFA: return std::bit_cast<float>(static_cast<std::uint32_t>(GetBigEndian(4)));
      case 0xFB: return std::bit_cast<double>(GetBigEndian(8));
      default: return {};
    }
  }
  // The argument as a 32-bit signed number: wider ones keep their low 32 bits.
  std::int64_t argument =
      info < 24   ? info
      : info < 28 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(GetBigEndian(std::size_t{1} << (info - 24))))
      : info < 31 ? -1
                  : kIndefinite;
  const auto length = [&]() -> std::size_t {
    if (argument < 0) throw CodecError("An item has no valid length");
    return static_cast<std::size_t>(argument);
  };
  switch (head >> 5) {
    case 0: return static_cast<std::int32_t>(argument == kIndefinite ? -1 : argument);
    case 1: return static_cast<std::int32_t>(~static_cast<std::int32_t>(argument == kIndefinite ? -1 : argument));
    case 2:
    case 3: {
      std::span<const std::uint8_t> bytes;
      if (argument == kIndefinite) {
        const auto end = std::find(input.begin() + static_cast<std::ptrdiff_t>(index), input.end(), 0xFF);
        bytes = Take(static_cast<std::size_t>(end - input.begin()) - index);
        if (index < input.size()) ++index;
      } else {
        bytes = Take(length());
      }
      if (head >> 5 == 3) return ToUtf8(DecodeUtf8(bytes));
      std::string text;
      for (std::uint8_t byte : bytes) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
      if (Referable(text.size())) {
        stringRef[stringRefIndex] = text;
        stringRefIndex = (stringRefIndex + 1) % stringRef.size();
      }
      return text;
    }
    case 4:
    case 5: {
      const bool indefinite = argument == kIndefinite;
      const std::size_t count = indefinite ? 0 : length();
      const std::size_t room = std::min(count, input.size() - index);
      const auto more = [&](std::size_t read) {
        if (index >= input.size()) return false;  // cut short: keep what is there
        if (!indefinite) return read < count;
        if (input[index] != 0xFF) return true;
        ++index;
        return false;
      };
      if (head >> 5 == 4) {
        List list;
        list.reserve(room);
        for (std::size_t read = 0; more(read); ++read) list.push_back(Get(depth + 1));
        return list;
      }
      Map map;
      map.Reserve(room / 2);
      for (std::size_t read = 0; more(read); ++read) {
        Value key = Get(depth + 1);
        if (!key.Is<std::string>()) throw CodecError("A map key is not a text");
        map.Set(std::move(key), Get(depth + 1));
      }
      return map;
    }
    default: return {};  // a tag: the tagged item stays unread
  }
}

}  // namespace legacy
