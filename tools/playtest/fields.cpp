/*
 * Reads, writes and compares the fields that scripts name. A lookup asks a thing's components
 * first, then the object itself, and only then cuts off the last dotted part and tries again.
 * Writing also puts components before the object, and both stop at the first match. Values travel
 * as JSON, so a Comparison can test whatever FindField returns.
 */
#include "fields.h"

#include "engine/content/codecs.h"
#include "engine/content/type_info.h"
#include "screen_place.h"

namespace playtest {
namespace {

using engine::Object;

std::optional<Json> OwnField(Object& object, std::string_view field) {
  if (field == "name") return object.Name();
  if (field == "path") return object.Path();
  if (field == "position") return ToJson(object.Position());
  if (field == "localPosition") return ToJson(object.LocalPosition());
  if (field == "scale") return ToJson(object.LocalScale());
  if (field == "angle") return object.Angle();
  if (field == "children") return object.ChildCount();
  if (field == "visible") return PlaceOf(object).visible;
  if (field == "screen") {
    // The 0 only fills up a Vec3 so that ToJson can be used; the next line drops it again.
    const Json screen = ToJson({ToFractions(PlaceOf(object).pixels), 0});
    return Json{screen[0], screen[1]};
  }
  return std::nullopt;
}

// False means the object has no such field to set, which includes ones that OwnField can read,
// such as scale.
bool SetOwnField(Object& object, std::string_view field, const engine::Reader& value) {
  if (field == "position") {
    object.SetPosition(engine::ReadValue<engine::Vec3>(value));
  } else if (field == "localPosition") {
    object.SetLocalPosition(engine::ReadValue<engine::Vec3>(value));
  } else if (field == "angle") {
    object.SetAngle(value.Float());
  } else {
    return false;
  }
  return true;
}

std::optional<Json> Pick(const Json& list, std::string_view part) {
  if (!list.is_array()) return std::nullopt;
  if (part == "size") return list.size();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // On [4, 5, 6] both "1" and "y" give 5. On a list of one, "y" gives nothing.
    if (part == std::to_string(i) || (i < 3 && part == std::string_view("xyz").substr(i, 1))) return list[i];
  }
  return std::nullopt;
}

// "position.x" is first looked up whole. When nobody knows it, the call for "position" yields the
// list and Pick takes its "x". The recursion ends when no dot is left.
std::optional<Json> FieldOf(const Thing& thing, std::string_view field) {
  for (const auto& component : thing.components) {
    if (const auto json = engine::Inspect(*component, field)) return Json::parse(*json);
  }
  if (auto own = OwnField(*thing.object, field)) return own;
  const std::size_t dot = field.rfind('.');
  const auto whole = dot == std::string_view::npos ? std::nullopt : FieldOf(thing, field.substr(0, dot));
  return whole ? Pick(*whole, field.substr(dot + 1)) : std::nullopt;
}

// Fields are 32-bit, so 0.1 in a script is not quite what 0.1 in content has become.
bool AreEqual(const Json& a, const Json& b) {
  constexpr double kTolerance = 1e-5;
  if (a.is_array() && b.is_array()) return std::ranges::equal(a, b, AreEqual);
  if (!a.is_number() || !b.is_number() || (a.is_number_integer() && b.is_number_integer())) return a == b;
  // The tolerance grows with the actual value but never falls below 1e-5: at 1000 it is 0.01, at
  // 0.5 still 0.00001.
  return std::abs(a.get<double>() - b.get<double>()) <= kTolerance * std::max(1.0, std::abs(a.get<double>()));
}

}  // namespace

std::optional<Json> FindField(std::string_view thing, std::string_view field) {
  const std::vector<Thing> things = FindThings(thing);
  // Answered before any field is looked up, so no match gives 0 and not an empty result.
  if (field == "matches") return things.size();
  for (const Thing& each : things) {
    if (auto value = FieldOf(each, field)) return value;
  }
  return std::nullopt;
}

void SetField(std::string_view thing, std::string_view field, const std::string& word) {
  for (const auto& [object, components] : RequireThings(thing)) {
    const nlohmann::json value = ToValue(word), text = word;
    for (const auto& component : components) {
      // Goes to the thing's first component, without looking for a field of that name.
      if (field == "enabled") return component->SetEnabled(engine::Reader(value).Flag());
      const auto location = engine::LocateField(*component, field);
      if (!location) continue;
      // A text field takes the word as written: 12 is stored as the text "12", not as a number.
      const bool isText = location->type->id == typeid(std::string);
      location->type->read(location->value, engine::Reader(isText ? text : value, {.self = object.Get()}));
      return component->OnFieldsChanged();
    }
    if (SetOwnField(*object, field, engine::Reader(value))) return;
  }
  Fail("there is no such field to set");
}

nlohmann::json ToValue(const std::string& word) {
  // With exceptions off, a word that is not JSON gives a discarded value and does not throw.
  nlohmann::json value = nlohmann::json::parse(word, nullptr, false);
  return value.is_discarded() ? nlohmann::json(word) : value;
}

Json ToJson(engine::Vec3 vector) { return Json::parse(engine::ValueToJson(vector)); }

// Members are initialised in the order the class declares them, so _operator must stay ahead of
// _word to get the first word.
Comparison::Comparison(Words& words) : _operator(words.Text()), _word(words.Text()) {
  constexpr std::string_view kOperators[] = {"==", "!=", "<", ">", "<=", ">="};
  if (std::ranges::count(kOperators, _operator) == 0) Fail("'{}' is not one of == != < > <= >=", _operator);
}

bool Comparison::Holds(const Json& actual) const {
  // A text is compared with the word itself, so the text "12" equals the word 12.
  const Json wanted = actual.is_string() ? Json(_word) : Json(ToValue(_word));
  const bool equal = AreEqual(actual, wanted);
  if (_operator == "==") return equal;
  if (_operator == "!=") return !equal;
  if (!actual.is_number() || !wanted.is_number()) Fail("only numbers have an order, and it is {}", actual.dump());
  // Values within the tolerance count as equal here too, so <= and >= hold for them while < and >
  // do not.
  if (equal) return _operator.ends_with('=');
  return _operator.starts_with('<') == (actual < wanted);
}

}  // namespace playtest
