/*
 * Turns JSON values into the engine's plain field types and back into JSON text. PlainCodec passes
 * each call on to the Decode or Encode overload for its type, and the composite types build on the
 * simpler ones through ReadNumbers, ReadValue and NumbersToJson. Input of the wrong shape ends in
 * Reader::Fail, which does not return. Encoding is not the exact reverse of decoding: some types
 * are written in a shorter or coarser form than they are read.
 */
#include "engine/content/codecs.h"

#include <fmt/format.h>

#include "engine/scene/component.h"

namespace engine::detail {
namespace {

// Entries that the list leaves out keep the value from `numbers`. A Vec3 read from [1, 2] becomes
// (1, 2, 0), while a colour read from [1, 0, 0] starts from ones and so gets an alpha of 1.
Vec4 ReadNumbers(const Reader& reader, std::size_t least, std::size_t most, Vec4 numbers = Vec4(0)) {
  if (reader.Size() < least || reader.Size() > most) {
    reader.Fail(least == most ? fmt::format("expected {} numbers", most)
                              : fmt::format("expected {} to {} numbers", least, most));
  }
  for (std::size_t i = 0; i < reader.Size(); ++i) numbers[static_cast<int>(i)] = reader[i].Float();
  return numbers;
}

template <class Key>
void RequireOrder(const std::vector<Key>& keys, const Reader& reader) {
  // Equal times pass, since is_sorted objects only to a key that is earlier than the one before
  // it.
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) reader.Fail("the keys are not in order of time");
}

void Decode(bool& value, const Reader& reader) { value = reader.Flag(); }
void Decode(std::string& value, const Reader& reader) { value = reader.Text(); }
void Decode(Vec2& value, const Reader& reader) { value = ReadNumbers(reader, 2, 2); }
void Decode(Vec3& value, const Reader& reader) { value = ReadNumbers(reader, 2, 3); }
void Decode(Vec4& value, const Reader& reader) { value = ReadNumbers(reader, 4, 4); }
void Decode(RawValue& value, const Reader& reader) { value = RawValue(reader); }

// A single number is one angle; otherwise the value has to be a list of three Euler angles.
void Decode(Quat& value, const Reader& reader) {
  value = reader.IsNumber() ? FromAngle(reader.Float()) : FromEuler(ReadNumbers(reader, 3, 3));
}

void Decode(Rect& value, const Reader& reader) {
  // The order is the corner's x and y, then width and height, which is also what Encode writes.
  const Vec4 numbers = ReadNumbers(reader, 4, 4);
  value = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
}

void Decode(Color& value, const Reader& reader) {
  if (reader.IsList()) {
    const Vec4 channels = ReadNumbers(reader, 3, 4, Vec4(1));
    value = {channels.x, channels.y, channels.z, channels.w};
  } else if (const std::optional<Color> color = Color::FromHex(reader.Text())) {
    value = *color;
  } else {
    reader.Fail(fmt::format("\"{}\" is not a colour", reader.Text()));
  }
}

// Reading goes through Color, so both types accept the same lists and hex texts.
void Decode(Color32& value, const Reader& reader) { value = ToColor32(ReadValue<Color>(reader)); }

void Decode(Curve& value, const Reader& reader) {
  if (reader.IsNumber()) {
    value = Curve::Constant(reader.Float());
    return;
  }
  std::vector<Vec2> points;
  // A key is time and value, then optional slopes. With three numbers the third is the slope on
  // both sides; [0.5, 1, 2, 3] arrives with slope 2 and leaves with slope 3.
  for (std::size_t i = 0; i < reader.Size(); ++i) points.emplace_back(ReadNumbers(reader[i], 2, 4));
  value = Curve::Through(points);
  for (std::size_t i = 0; i < reader.Size(); ++i) {
    const Reader key = reader[i];
    // A key without slopes of its own keeps those that Curve::Through gave it. The loop matches
    // key i to entry i, so it depends on the keys standing in the order of the list.
    if (key.Size() == 2) continue;
    value.keys[i].slopeIn = key[2].Float();
    value.keys[i].slopeOut = key[key.Size() - 1].Float();
  }
  RequireOrder(value.keys, reader);
}

void Decode(Gradient& value, const Reader& reader) {
  value.keys.clear();
  // A text, or a list that begins with a number, is one colour for the whole gradient and becomes
  // a single key at time 0. A list of keys begins with a list instead, such as [0, [1, 0, 0]].
  if (reader.IsText() || reader[0].IsNumber()) return value.keys.push_back({0, ReadValue<Color>(reader)});
  for (std::size_t i = 0; i < reader.Size(); ++i) {
    const Reader key = reader[i];
    value.keys.push_back({key[0].Float(), ReadValue<Color>(key[1])});
  }
  RequireOrder(value.keys, reader);
}

void Decode(LayerMask& value, const Reader& reader) {
  const bool all = reader.IsText() && reader.Text() == "all";
  value = all ? LayerMask::All() : LayerMask();
  for (std::size_t i = 0; !all && i < reader.Size(); ++i) {
    const std::optional<int> layer = FindLayer(reader[i].Text());
    if (!layer) reader.Fail(fmt::format("unknown layer \"{}\"", reader[i].Text()));
    // Each name sets the bit at its layer's index, so layer 3 adds 8. A name given twice changes
    // nothing.
    value.bits |= 1u << *layer;
  }
}

// The opening bracket comes with the first number, so the list must not be empty; the callers here
// pass two or more.
std::string NumbersToJson(std::initializer_list<float> numbers) {
  std::string json;
  for (const float number : numbers) json += (json.empty() ? "[" : ",") + NumberToJson(number);
  return json + "]";
}

std::string Encode(bool value) { return value ? "true" : "false"; }
std::string Encode(const std::string& value) { return TextToJson(value); }
std::string Encode(Vec2 v) { return NumbersToJson({v.x, v.y}); }
std::string Encode(Vec3 v) { return NumbersToJson({v.x, v.y, v.z}); }
std::string Encode(Vec4 v) { return NumbersToJson({v.x, v.y, v.z, v.w}); }
// Written as Euler angles, even if the rotation was read from a single number.
std::string Encode(Quat value) { return Encode(ToEuler(value)); }
std::string Encode(const Rect& r) { return NumbersToJson({r.min.x, r.min.y, r.Width(), r.Height()}); }
// Two hex digits a channel with alpha last: (255, 128, 0, 255) becomes "#ff8000ff".
std::string Encode(Color32 c) { return fmt::format("\"#{:02x}{:02x}{:02x}{:02x}\"", c.r, c.g, c.b, c.a); }
// Going through Color32 rounds the channels to what the hex form can hold.
std::string Encode(Color value) { return Encode(ToColor32(value)); }
std::string Encode(LayerMask value) { return std::to_string(value.bits); }
std::string Encode(const RawValue& value) { return value.ToJson(); }
// Curves and gradients are only summed up by their number of keys; the keys themselves are not in
// the text.
std::string Encode(const Curve& value) { return fmt::format("\"{} keys\"", value.keys.size()); }
std::string Encode(const Gradient& value) { return fmt::format("\"{} keys\"", value.keys.size()); }

}  // namespace

template <class V>
void PlainCodec<V>::Read(V& value, const Reader& reader) {
  Decode(value, reader);
}

template <class V>
std::string PlainCodec<V>::ToJson(const V& value) {
  return Encode(value);
}

// The templates above are defined in this source file, so other files can link only to the types
// listed here. A new plain type needs a Decode, an Encode, a line here and a place in the OneOf
// list of codecs.h.
template struct PlainCodec<bool>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;
template struct PlainCodec<Color32>;
template struct PlainCodec<Curve>;
template struct PlainCodec<Gradient>;
template struct PlainCodec<LayerMask>;
template struct PlainCodec<RawValue>;

std::string NumberToJson(double number) {
  // JSON has no way to write infinity or NaN.
  if (!std::isfinite(number)) return "null";
  const auto single = static_cast<float>(number);
  // A float widened to double would show digits it never had: 0.1f would print as
  // 0.10000000149011612. If the number survives the trip through float, the float's shorter text
  // is used. 16777217 does not survive it and is printed as a double.
  return single == number ? fmt::format("{}", single) : fmt::format("{}", number);
}

std::string TextToJson(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ') {
      json += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string EntityToJson(const Entity* entity) {
  // A component is shown by the path of the object that owns it, so the text does not say which
  // component was meant. A null entity fails both casts and gives "null".
  if (const auto* component = dynamic_cast<const Component*>(entity)) entity = &component->Owner();
  const auto* object = dynamic_cast<const Object*>(entity);
  return object ? TextToJson(object->Path()) : "null";
}

int ReadEnumerator(const Reader& reader, std::span<const std::string_view> names) {
  // A number is taken as it stands, without a look at the names.
  if (reader.IsNumber()) return ReadValue<int>(reader);
  if (const std::optional<int> value = FindEnumerator(names, reader.Text())) return *value;
  std::vector<std::string_view> known;
  // Empty names are left out of the list in the message.
  std::ranges::remove_copy(names, std::back_inserter(known), std::string_view());
  reader.Fail(fmt::format("\"{}\" is not one of {}", reader.Text(), fmt::join(known, ", ")));
}

}  // namespace engine::detail
