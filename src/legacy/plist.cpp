/*
 * Turns a Value into a binary property list and back. The writing constructor sizes its buffers
 * with EstimateObjects, appends children before their containers, then adds the offset table and
 * the trailer. The reading constructor starts from the trailer and loads the offset table, after
 * which an object number leads through Position to a marker byte whose high four bits give the
 * kind. Getters read single objects, Resolve whole trees. GetString fills a cache and GetValue
 * resets counters although both are const, so threads must not share a reader without a lock.
 */
#include "legacy/plist.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "legacy/utf.h"

namespace legacy {

namespace {

constexpr std::string_view kHeader = "bplist00";
constexpr std::size_t kTrailerSize = 32;
// Counted in UTF-16 units and exclusive: a text of 255 is shared by the writer and kept by the
// reader, one of 256 is not.
constexpr std::size_t kMaxCachedLength = 256;

int RefWidth(std::size_t objects) { return objects <= 255 ? 1 : objects < 65536 ? 2 : 3; }

// NaN becomes 0 and the rest is clamped before the cast, because converting a double outside the
// int32 range is undefined. 2.9 gives 2, and 1e12 gives 2147483647.
std::int32_t TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::trunc(value), double{std::numeric_limits<std::int32_t>::min()},
                                              double{std::numeric_limits<std::int32_t>::max()}));
}

}  // namespace

std::vector<std::uint8_t> Plist::Encode(const Value& value) { return Plist(value).encoded; }

Value Plist::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() <= kTrailerSize) return {};
  return Plist(bytes).Decode();
}

// Writing

Plist::Plist(const Value& value) {
  EstimateObjects(value);
  // The width must be settled before the first reference is written. The estimate counts nulls and
  // repeated texts too, so it is never below the real number of objects. An estimate of 300 gives
  // 2 bytes, kept as 1 in refSize.
  refSize = RefWidth(estimate) - 1;
  encoded.resize(stringsSize + 6 * estimate + 64);
  offsets.resize(estimate);
  usedStrings.reserve(stringCount);
  std::ranges::copy(kHeader, encoded.begin());
  index = kHeader.size();
  rootObjectOffset = AddValue(value);
  usedStrings = {};
  // Shared texts and skipped nulls leave unused slots. For the list ["a", "a"] the estimate is 3,
  // but the text is object 0 and the list object 1, so two offsets remain.
  offsets.resize(static_cast<std::size_t>(offset));

  // The table starts where the objects end, so a width that can hold this position can hold every
  // offset before it. A table at 300 takes 2 bytes an entry.
  const std::size_t table = index;
  const int width = table < 256 ? 1 : table < 65536 ? 2 : table < 16777216 ? 3 : 4;
  encoded.resize(std::max(encoded.size(), table + offsets.size() * width + kTrailerSize));
  for (std::size_t position : offsets) PutBigEndian(position, width);
  std::fill_n(encoded.begin() + static_cast<std::ptrdiff_t>(index), kTrailerSize, 0);
  index += kTrailerSize;
  encoded.resize(index);
  const std::size_t trailer = index - kTrailerSize;
  encoded[trailer + 6] = static_cast<std::uint8_t>(width);
  encoded[trailer + 7] = static_cast<std::uint8_t>(refSize + 1);
  // These trailer fields are 8 bytes wide and big-endian. Writing 4 bytes at 12, 20 and 28 fills
  // their low halves, and the zeros from fill_n stay above them.
  for (const auto [field, number] : {std::pair{12, offsets.size()}, {20, std::size_t(rootObjectOffset)}, {28, table}}) {
    index = trailer + field;
    PutBigEndian(number, 4);
  }
  index = encoded.size();
}

void Plist::EstimateObjects(const Value& value) {
  ++estimate;
  if (const Map* map = value.As<Map>()) {
    for (const auto& [key, item] : *map) {
      ++estimate;
      ++stringCount;
      stringsSize += 4 + (key.Is<std::string>() ? key.As<std::string>()->size() : 0);
      EstimateObjects(item);
    }
  } else if (const List* list = value.As<List>()) {
    for (const Value& item : *list) {
      stringsSize += 2;
      EstimateObjects(item);
    }
  } else if (const std::string* text = value.As<std::string>()) {
    ++stringCount;
    stringsSize += text->size();
  }
}

// Takes the next object number and files the current index as its start, so the object's bytes
// must follow at once, with no other object begun in between. The length is an upper bound that
// makes room for the Put calls, which do not grow the buffer.
std::size_t Plist::GetOffset(std::size_t length) {
  const auto number = static_cast<std::size_t>(offset++);
  if (number >= offsets.size()) offsets.resize(number + 1);
  offsets[number] = index;
  while (index + length > encoded.size()) encoded.resize(2 * encoded.size());
  return number;
}

void Plist::PutBigEndian(std::uint64_t value, int size) {
  for (int i = size; i-- > 0;) Put(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes a complete integer object, which serves as a value and as the long count of another
// object. The marker's low bits are the power of two of the byte count: 200 gives 0x10 0xC8, 300
// gives 0x11 0x01 0x2C. Negative numbers reach the last branch, where -1 becomes 0x12 and four
// 0xFF bytes.
void Plist::AddCount(std::int64_t n) {
  if (n >= 0 && n <= 255) {
    Put(0x10), PutBigEndian(static_cast<std::uint64_t>(n), 1);
  } else if (n >= 256 && n <= 65535) {
    Put(0x11), PutBigEndian(static_cast<std::uint64_t>(n), 2);
  } else {
    Put(0x12), PutBigEndian(static_cast<std::uint32_t>(n), 4);
  }
}

void Plist::AddRef(int ref) { PutBigEndian(static_cast<std::uint64_t>(ref), refSize + 1); }

int Plist::AddValue(const Value& value) {
  return std::visit(
      [&]<class T>(const T& held) -> int {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return AddNull();
        } else if constexpr (std::is_same_v<T, Map>) {
          return AddDict(held);
        } else if constexpr (std::is_same_v<T, List>) {
          return AddArray(held);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return AddString(held);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return AddInt(held);
        } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
          return AddNumber(held);
        } else if constexpr (std::is_same_v<T, Bytes>) {
          return AddData(held);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return AddDate(held);
        } else if constexpr (std::is_same_v<T, bool>) {
          return AddBool(held);
        } else {
          throw CodecError("Not found type for: " + ToText(value));
        }
      },
      value.AsVariant());
}

// Reached for a null top value only, since AddArray and AddDict skip null items.
int Plist::AddNull() {
  const auto number = GetOffset(1);
  Put(0x00);
  return static_cast<int>(number);
}

int Plist::AddBool(bool value) {
  const auto number = GetOffset(1);
  Put(value ? 0x09 : 0x08);
  return static_cast<int>(number);
}

int Plist::AddInt(std::int32_t value) {
  const auto number = GetOffset(5);
  AddCount(value);
  return static_cast<int>(number);
}

int Plist::AddNumber(double value) {
  const auto number = GetOffset(9);
  Put(0x23);
  PutBigEndian(std::bit_cast<std::uint64_t>(value), 8);
  return static_cast<int>(number);
}

int Plist::AddDate(DateTime date) {
  const auto number = GetOffset(9);
  // Floor drops the fraction toward the past, so half a second before the 2001 epoch is written as
  // -1.
  const auto since = std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count() - kEpoch;
  Put(0x33);
  PutBigEndian(std::bit_cast<std::uint64_t>(static_cast<double>(since)), 8);
  return static_cast<int>(number);
}

// A size below 15 sits in the marker, while 15 there announces an integer object with the size: 14
// bytes start with 0x4E, 15 with 0x4F 0x10 0x0F.
int Plist::AddData(const Bytes& bytes) {
  const auto number = GetOffset(6 + bytes.size());
  if (bytes.size() < 15) {
    Put(static_cast<std::uint8_t>(0x40 + bytes.size()));
  } else {
    Put(0x4F), AddCount(static_cast<std::int64_t>(bytes.size()));
  }
  for (std::uint8_t byte : bytes) Put(byte);
  return static_cast<int>(number);
}

// Lengths count UTF-16 units, not the bytes of the text: "abc" gives 0x53 and three bytes, "é"
// gives 0x61 0x00 0xE9. Keys and values share usedStrings, so a short key repeated over many maps
// is stored once.
int Plist::AddString(const std::string& text) {
  const std::u16string units = ToUtf16(text);
  const bool shortText = units.size() < kMaxCachedLength;
  if (shortText) {
    if (const auto found = usedStrings.find(text); found != usedStrings.end()) return found->second;
  }
  const bool ascii = IsAscii(text);
  const auto number = static_cast<int>(GetOffset(6 + 2 * units.size()));
  const std::uint8_t kind = ascii ? 0x50 : 0x60;
  if (units.size() < 15) {
    Put(static_cast<std::uint8_t>(kind + units.size()));
  } else {
    Put(kind + 0x0F), AddCount(static_cast<std::int64_t>(units.size()));
  }
  for (char16_t unit : units) ascii ? Put(static_cast<std::uint8_t>(unit)) : PutBigEndian(unit, 2);
  if (shortText) usedStrings.emplace(text, number);
  return number;
}

// Items are added before the list takes its own number, because an object's bytes must be
// contiguous and its references need the items' numbers. Dropped nulls move later items up: [1,
// null, 2] reads back as [1, 2].
int Plist::AddArray(const List& list) {
  std::vector<int> refs;
  refs.reserve(list.size());
  for (const Value& item : list) {
    if (!item.IsNull()) refs.push_back(AddValue(item));
  }
  const auto number = GetOffset(6 + refs.size() * (refSize + 1));
  if (refs.size() < 15) {
    Put(static_cast<std::uint8_t>(0xA0 + refs.size()));
  } else {
    Put(0xAF), AddCount(static_cast<std::int64_t>(refs.size()));
  }
  for (int ref : refs) AddRef(ref);
  return static_cast<int>(number);
}

int Plist::AddDict(const Map& map) {
  std::vector<int> keys, values;
  for (const auto& [key, item] : map) {
    if (item.IsNull()) continue;
    const std::string* text = key.As<std::string>();
    if (!text) throw CodecError("A map key is not a text: " + ToText(key));
    keys.push_back(AddString(*text));
    values.push_back(AddValue(item));
  }
  const auto number = GetOffset(6 + 2 * keys.size() * (refSize + 1));
  // map.size() still counts the skipped nulls, so the short form holds at most 14 entries. A map
  // of 15 with one null takes the long form with a count of 14, which GetCount reads equally well.
  if (map.size() < 15) {
    Put(static_cast<std::uint8_t>(0xD0 + keys.size()));
  } else {
    Put(0xDF), AddCount(static_cast<std::int64_t>(keys.size()));
  }
  // All key references come before the value references; GetDict and Resolve pair reference k with
  // reference count + k.
  for (int ref : keys) AddRef(ref);
  for (int ref : values) AddRef(ref);
  return static_cast<int>(number);
}

// Reading

Plist::Plist(std::span<const std::uint8_t> bytes) : data(bytes) { InitDecoder(); }

std::uint64_t Plist::ReadBigEndian(std::size_t position, std::size_t size) const {
  if (position > data.size() || size > data.size() - position) throw CodecError("The data ends inside an object");
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = (value << 8) | data[position + i];
  return value;
}

void Plist::InitDecoder() {
  const std::size_t length = data.size();
  if (length <= kTrailerSize) throw CodecError("The data is too short for a trailer");
  // Distances from the end mirror the writer: in a 32-byte trailer, length - 26 is byte 6 and
  // length - 4 is byte 28.
  const std::size_t width = data[length - 26];
  const int refWidth = data[length - 25];
  const std::uint64_t count = ReadBigEndian(length - 20, 4);
  const std::uint64_t root = ReadBigEndian(length - 12, 4);
  const std::uint64_t table = ReadBigEndian(length - 4, 4);
  if (width < 1 || width > 8 || refWidth < 1 || refWidth > 4) throw CodecError("The trailer gives no valid widths");
  // Dividing the space left, instead of multiplying count by width, cannot overflow, and it bounds
  // the size of offsets by the data.
  if (table > length || count > (length - table) / width) throw CodecError("The offset table lies outside the data");
  if (root >= count) throw CodecError("The top object lies outside the offset table");
  refSize = refWidth - 1;
  rootObjectOffset = static_cast<int>(root);
  offsets.resize(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    // Clamping before the cast keeps a large 8-byte offset from being cut down to a small,
    // valid-looking one where size_t is narrower; the next test then refuses it.
    offsets[i] = static_cast<std::size_t>(std::min<std::uint64_t>(ReadBigEndian(table + i * width, width), length));
    if (offsets[i] >= length) throw CodecError("An offset points outside the data");
  }
  strings.assign(offsets.size(), std::nullopt);
}

// InitDecoder has tested the offsets, so callers may read the marker byte at the returned position
// without a check of their own.
std::size_t Plist::Position(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= offsets.size()) throw CodecError("A reference points outside the data");
  return offsets[static_cast<std::size_t>(i)];
}

std::uint8_t Plist::Marker(int i) const { return data[Position(i)]; }

// Low bits below 15 are the count itself; 15 means that an integer object follows. 0xAF 0x10 0x14
// gives a count of 20 with contents at position + 3. The returned start is never past the end, so
// callers can subtract it from data.size().
std::pair<std::size_t, std::size_t> Plist::GetCount(std::size_t position) const {
  const std::size_t count = data[position] & 0x0F;
  if (count != 0x0F) return {count, position + 1};
  const auto marker = static_cast<std::uint8_t>(ReadBigEndian(position + 1, 1));
  if ((marker & 0xF0) != 0x10 || (marker & 0x0F) > 3) throw CodecError("A count is not an integer");
  const std::size_t size = std::size_t{1} << (marker & 0x0F);
  const std::uint64_t value = ReadBigEndian(position + 2, size);
  const std::size_t start = position + 2 + size;
  // A counted item takes at least one byte, so this also limits what Resolve reserves before the
  // references are checked.
  if (value > data.size()) throw CodecError("A count runs past the end of the data");
  return {static_cast<std::size_t>(value), start};
}

std::vector<int> Plist::ReadRefs(std::size_t position, std::size_t count) const {
  const std::size_t width = static_cast<std::size_t>(refSize) + 1;
  if (position > data.size() || count > (data.size() - position) / width)
    throw CodecError("References run past the end");
  std::vector<int> refs(count);
  for (std::size_t k = 0; k < count; ++k) refs[k] = static_cast<int>(ReadBigEndian(position + k * width, width));
  return refs;
}

double Plist::GetReal(int i) const {
  const std::size_t position = Position(i);
  switch (data[position]) {
    case 0x22: return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(position + 1, 4)));
    case 0x23: return std::bit_cast<double>(ReadBigEndian(position + 1, 8));
    default: return 0;
  }
}

// Bytes are shifted through 32 bits, so a wider integer keeps its low four bytes. A single byte
// 0xFF is 255, while four of them give -1, as AddCount writes it.
std::int32_t Plist::GetInt(int i) const {
  const std::size_t position = Position(i);
  const std::uint8_t marker = data[position];
  if ((marker & 0xF0) == 0x20) return TruncateToInt(GetReal(i));
  if ((marker & 0xF0) != 0x10) return 0;
  const std::size_t size = std::size_t{1} << (marker & 0x0F);
  if (size > data.size() - position - 1) throw CodecError("The data ends inside an integer");
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < size; ++k) value = (value << 8) | data[position + 1 + k];
  return static_cast<std::int32_t>(value);
}

double Plist::GetNumber(int i) const {
  const std::uint8_t marker = Marker(i);
  if ((marker & 0xF0) == 0x10) return GetInt(i);
  return (marker & 0xF0) == 0x20 ? GetReal(i) : 0;
}

bool Plist::GetBool(int i) const { return Marker(i) == 0x09; }

DateTime Plist::GetDate(int i) const {
  const std::size_t position = Position(i);
  if (data[position] != 0x33) return kZeroDate;
  const double seconds = std::bit_cast<double>(ReadBigEndian(position + 1, 8));
  // The negated comparison makes NaN fail too. The limit keeps seconds * 1e6 within 9e18, under
  // the int64 maximum of about 9.22e18, with room left for the epoch.
  if (!(std::abs(seconds) < 9e12)) throw CodecError("A date lies outside the calendar");
  return DateTime(std::chrono::seconds(kEpoch)) + std::chrono::microseconds(std::llround(seconds * 1e6));
}

std::optional<Bytes> Plist::GetData(int i) const {
  const std::size_t position = Position(i);
  if ((data[position] & 0xF0) != 0x40) return std::nullopt;
  const auto [count, start] = GetCount(position);
  if (count > data.size() - start) throw CodecError("The data ends inside a data object");
  return Bytes(data.begin() + static_cast<std::ptrdiff_t>(start),
               data.begin() + static_cast<std::ptrdiff_t>(start + count));
}

std::optional<std::string> Plist::GetString(int i) const {
  // Position throws on a bad number, so it must run before the cache is indexed.
  const std::size_t position = Position(i);
  auto& cached = strings[static_cast<std::size_t>(i)];
  if (cached) return cached;
  const std::uint8_t kind = data[position] & 0xF0;
  if (kind != 0x50 && kind != 0x60) return std::nullopt;  // a data object is no text
  const auto [count, start] = GetCount(position);
  const std::size_t unitSize = kind == 0x50 ? 1 : 2;
  if (count > (data.size() - start) / unitSize) throw CodecError("The data ends inside a text");
  std::u16string units(count, u'\0');
  for (std::size_t k = 0; k < count; ++k) {
    if (kind == 0x50) {
      const std::uint8_t byte = data[start + k];
      units[k] = byte < 0x80 ? byte : u'?';
    } else {
      units[k] = static_cast<char16_t>((data[start + 2 * k] << 8) | data[start + 2 * k + 1]);
    }
  }
  std::string text = ToUtf8(units);
  if (count < kMaxCachedLength) cached = text;
  return text;
}

std::optional<std::vector<int>> Plist::GetArray(int i) const {
  if (i < 0) i = rootObjectOffset;
  const std::size_t position = Position(i);
  if ((data[position] & 0xF0) != 0xA0) return std::nullopt;
  const auto [count, start] = GetCount(position);
  return ReadRefs(start, count);
}

// Keeps the order of the data and any duplicate keys, of which Find returns the first.
std::optional<std::vector<Plist::KeyValue>> Plist::GetDict(int i) const {
  if (i < 0) i = rootObjectOffset;
  const std::size_t position = Position(i);
  if ((data[position] & 0xF0) != 0xD0) return std::nullopt;
  const auto [count, start] = GetCount(position);
  const std::vector<int> refs = ReadRefs(start, 2 * count);
  std::vector<KeyValue> dict(count);
  for (std::size_t k = 0; k < count; ++k) {
    std::optional<std::string> key = GetString(refs[k]);
    if (!key) throw CodecError("A dictionary key is not a text");
    dict[k] = {std::move(*key), refs[count + k]};
  }
  return dict;
}

Value Plist::GetValue(int i) const {
  // A throw in Resolve leaves marks behind, so each call starts with fresh ones.
  inProgress.assign(offsets.size(), false);
  budget = 8 * data.size() + 4096;  // a file that shares its containers may not multiply without end
  textBudget = 64 * data.size() + (std::size_t{1} << 20);  // nor one that refers to a long text again and again
  return Resolve(i, 0);
}

void Plist::Spend(std::size_t bytes) const {
  // Compared before subtracting, as the unsigned budget would otherwise wrap to a huge value.
  if (bytes > textBudget) throw CodecError("The objects repeat too much text");
  textBudget -= bytes;
}

std::optional<Map> Plist::GetHashtable(int i) const {
  if (i < 0) i = rootObjectOffset;
  // Past this marker test GetValue yields a Map or throws, so the pointer from As is not null.
  if ((Marker(i) & 0xF0) != 0xD0) return std::nullopt;
  return std::move(*GetValue(i).As<Map>());
}

std::optional<List> Plist::GetArrayList(int i) const {
  if ((Marker(i) & 0xF0) != 0xA0) return std::nullopt;
  return std::move(*GetValue(i).As<List>());
}

// Builds the whole tree below object i. Enter through GetValue, which sets up inProgress and both
// budgets. A shared object is built and charged again for each reference to it.
Value Plist::Resolve(int i, int depth) const {
  if (depth > kMaxDepth) throw CodecError("The objects are nested too deep");
  if (budget == 0) throw CodecError("The objects hold too many others");
  --budget;
  const std::size_t position = Position(i);
  const std::uint8_t marker = data[position];
  switch (marker >> 4) {
    case 0x0: return marker == 0x00 ? Value() : Value(marker == 0x09);
    case 0x1: return GetInt(i);
    case 0x2: return GetReal(i);
    case 0x3: return marker == 0x33 ? Value(GetDate(i)) : Value();
    case 0x4: {
      // The marker has already settled the kind, so GetData returns bytes or throws, and the
      // optional can be dereferenced.
      Bytes bytes = *GetData(i);
      Spend(bytes.size());
      return bytes;
    }
    case 0x5:
    case 0x6: {
      std::string text = *GetString(i);
      Spend(text.size());
      return text;
    }
    case 0xA:
    case 0xD: {
      // Marks cover just the path from the top to here and are cleared when a container is
      // finished, so two lists may share a third, but none may contain itself.
      if (inProgress[static_cast<std::size_t>(i)]) throw CodecError("An object holds itself");
      inProgress[static_cast<std::size_t>(i)] = true;
      const auto [count, start] = GetCount(position);
      Value result;
      if (marker >> 4 == 0xA) {
        List list;
        list.reserve(count);
        for (int ref : ReadRefs(start, count)) list.push_back(Resolve(ref, depth + 1));
        result = std::move(list);
      } else {
        const std::vector<int> refs = ReadRefs(start, 2 * count);
        std::vector<std::string> keys(count);
        for (std::size_t k = 0; k < count; ++k) {
          std::optional<std::string> key = GetString(refs[k]);
          if (!key) throw CodecError("A dictionary key is not a text");
          Spend(key->size());
          keys[k] = std::move(*key);
        }
        Map map;
        map.Reserve(count);
        for (std::size_t k = 0; k < count; ++k) map.Set(std::move(keys[k]), Resolve(refs[count + k], depth + 1));
        result = std::move(map);
      }
      inProgress[static_cast<std::size_t>(i)] = false;
      return result;
    }
    default: return {};
  }
}

namespace {

// Linear search; the pointer leads into the caller's dict and is null when the key is absent.
const Plist::KeyValue* Find(std::string_view key, std::span<const Plist::KeyValue> dict) {
  const auto found = std::ranges::find(dict, key, &Plist::KeyValue::Key);
  return found == dict.end() ? nullptr : &*found;
}

}  // namespace

std::optional<std::vector<Plist::KeyValue>> Plist::GetDict(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry ? GetDict(entry->Value) : std::nullopt;
}
std::optional<std::vector<int>> Plist::GetArray(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry ? GetArray(entry->Value) : std::nullopt;
}
std::optional<std::string> Plist::GetString(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry ? GetString(entry->Value) : std::nullopt;
}
// A missing key, a value of another kind and a stored zero all give 0; callers who must tell them
// apart have to look at dict.
std::int32_t Plist::GetInt(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry ? GetInt(entry->Value) : 0;
}
double Plist::GetNumber(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry ? GetNumber(entry->Value) : 0;
}
bool Plist::GetBool(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry && GetBool(entry->Value);
}
DateTime Plist::GetDate(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry ? GetDate(entry->Value) : kZeroDate;
}
std::optional<Bytes> Plist::GetData(std::string_view key, std::span<const KeyValue> dict) const {
  const KeyValue* entry = Find(key, dict);
  return entry ? GetData(entry->Value) : std::nullopt;
}

}  // namespace legacy
