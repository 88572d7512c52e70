/*
 * Keeps one process-wide table of described types and does the work on their fields that needs no
 * knowledge of the C++ class. Registration fills the table, and lookups by name or type id then
 * hand out pointers into it. Reading, copying and printing walk a type's field list, turn the
 * owner's address into a field's address with `In`, and leave the value itself to the field's
 * ValueType.
 */
#include "engine/content/type_info.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "engine/content/codecs.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// `byId` points at the nodes of `byName`, which a std::map never moves, so earlier pointers
// survive later registrations.
struct Registry {
  std::map<std::string, TypeInfo, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byId;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The last, so that a subclass can describe a name anew.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
  const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Info& each) { return each.name == name; });
  return found == list.rend() ? nullptr : &*found;
}

std::string SettableFields(const TypeInfo& type) {
  std::vector<std::string_view> names;
  for (const FieldInfo& field : type.fields) {
    if (field.use != ReadOnly) names.push_back(field.name);
  }
  return names.empty() ? "none" : fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindNamed(fields, field); }

const ActionInfo* TypeInfo::FindAction(std::string_view action) const { return FindNamed(actions, action); }

void TypeInfo::Read(void* owner, const Reader& table, std::initializer_list<std::string_view> ownKeys) const {
  table.ForEachMember([&](const std::string& key, const Reader& value) {
    if (std::ranges::find(ownKeys, key) != ownKeys.end()) return;
    const FieldInfo* field = FindField(key);
    // The next line dereferences `field`, so this relies on Fail not returning.
    if (!field || field->use == ReadOnly) value.Fail("unknown field; it has " + SettableFields(*this));
    field->type->read(field->In(owner), value);
  });
  for (const FieldInfo& field : fields) {
    // Runs after the whole table is read, since `isEmpty` looks at the value now stored in the
    // owner. A key that is present but holds an empty value therefore fails too.
    if (field.use == Required && (!table.Find(field.name) || field.type->isEmpty(field.In(owner)))) {
      table.Fail(fmt::format("the required field \"{}\" is missing", field.name));
    }
  }
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& map) const {
  for (const FieldInfo& field : fields) {
    if (field.use != ReadOnly) field.type->copy(field.In(to), field.In(from), map);
  }
}

std::string TypeInfo::ToJson(const void* owner) const {
  std::vector<std::string> members;
  for (const FieldInfo& field : fields) {
    members.push_back(fmt::format("\"{}\":{}", field.name, field.type->toJson(field.In(owner))));
  }
  // The doubled braces print as literal ones, so a type without fields gives {}.
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

TypeInfo& RegisterType(const std::type_info& id) {
  const auto [entry, isNew] = TheRegistry().byName.try_emplace(DottedName(id));
  // Thrown during static initialisation, this ends the program before main.
  if (!isNew) throw std::logic_error("two types are registered as " + entry->first);
  entry->second.name = entry->first;
  // Itanium name mangling: engine::Foo is "N6engine3FooE", where 6 is the length of "engine".
  entry->second.ofEngine = std::string_view(id.name()).starts_with("N6engine");
  TheRegistry().byId[id] = &entry->second;
  return entry->second;
}

const TypeInfo* FindType(const std::type_info& id) {
  const auto found = TheRegistry().byId.find(id);
  return found == TheRegistry().byId.end() ? nullptr : found->second;
}

const TypeInfo* FindType(std::string_view dottedName) {
  const auto found = TheRegistry().byName.find(dottedName);
  return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const TypeInfo& RequireType(const Reader& dottedName) {
  const std::string& name = dottedName.Text();
  if (const TypeInfo* type = FindType(name)) return *type;
  // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  const std::string_view lastWord = std::string_view(name).substr(name.rfind('.') + 1);
  for (const auto& [fullName, type] : TheRegistry().byName) {
    if (type.ShortName() == lastWord) dottedName.Fail(fmt::format("unknown type \"{}\"; there is {}", name, fullName));
  }
  dottedName.Fail(fmt::format("unknown type \"{}\"", name));
}

std::vector<const TypeInfo*> ComponentTypes() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : TheRegistry().byName) {
    if (type.makeComponent) types.push_back(&type);
  }
  return types;
}

std::optional<FieldLocation> LocateField(Component& component, std::string_view path) {
  void* owner = &component;
  // For "motor.speed" the first pass finds "motor", moves `owner` to that struct and goes on with
  // "speed" in the struct's own type; the second finds no dot and returns. A path that goes on
  // past a value without members ends the loop with a null `type`.
  for (const TypeInfo* type = &component.GetType(); type;) {
    const std::size_t dot = path.find('.');
    const FieldInfo* field = type->FindField(path.substr(0, dot));
    if (!field) break;
    owner = field->In(owner);
    if (dot == std::string_view::npos) return FieldLocation{owner, field->type};
    path.remove_prefix(dot + 1);
    type = field->type->members();
  }
  return std::nullopt;
}

std::optional<std::string> Inspect(Component& component, std::string_view path) {
  // Properties are matched against the whole path and hide a field of the same name; "enabled"
  // comes last, so a described member of that name wins.
  if (const PropertyInfo* property = FindNamed(component.GetType().properties, path)) {
    return property->toJson(&component);
  }
  if (const auto field = LocateField(component, path)) return field->type->toJson(field->value);
  if (path == "enabled") return ValueToJson(component.IsEnabled());
  return std::nullopt;
}

}  // namespace engine
