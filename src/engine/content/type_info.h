#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/value_type.h"

namespace engine {

class Component;

enum FieldUse {
  Optional,
  Required,  // content must give it, and not empty
  ReadOnly,  // state that scripts may look at; content cannot set it and a copy starts afresh
};

// In all of these an `owner` is the address of the Component or Resource base, or of a plain struct itself.
struct FieldInfo {
  std::string_view name;
  const ValueType* type;
  FieldUse use;
  std::ptrdiff_t member;  // the bytes of the pointer to the member, which only `locate` understands
  void* (*locate)(void* owner, std::ptrdiff_t member);

  void* In(void* owner) const { return locate(owner, member); }
  const void* In(const void* owner) const { return locate(const_cast<void*>(owner), member); }
};

struct ActionInfo {
  std::string_view name;
  const ValueType* argumentType;  // none for an action without an argument
  std::shared_ptr<void> (*makeArgument)();
  std::function<void(Entity& target, const void* argument)> invoke;
  // Why the target turns an argument down, or nothing where it takes it or where no check is described.
  std::function<std::string(const Entity& target, const void* argument)> refusal;
};

struct PropertyInfo {
  std::string_view name;
  std::function<std::string(const void* owner)> toJson;
};

// What the engine knows of a described class.
struct TypeInfo {
  std::string name;  // dotted
  bool ofEngine = false;
  int stepOrder = 0;
  bool takesPresses = false;  // a component that answers a finger on its object's colliders (Component::OnPress...)
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  std::vector<PropertyInfo> properties;
  std::unique_ptr<Component> (*makeComponent)() = nullptr;
  std::shared_ptr<Resource> (*makeResource)() = nullptr;
  mutable bool wasEnabled = false;  // in this run

  std::string_view ShortName() const { return std::string_view(name).substr(name.rfind('.') + 1); }
  bool IsCalled(std::string_view dottedOrShort) const { return name == dottedOrShort || ShortName() == dottedOrShort; }
  const FieldInfo* FindField(std::string_view field) const;
  const ActionInfo* FindAction(std::string_view action) const;

  // Reads a table of fields. Any key that is neither a field nor among `ownKeys` is an error.
  void Read(void* owner, const Reader& table, std::initializer_list<std::string_view> ownKeys = {}) const;
  void Copy(void* to, const void* from, const CopyMap& map) const;
  std::string ToJson(const void* owner) const;
};

TypeInfo& RegisterType(const std::type_info& id);
const TypeInfo* FindType(const std::type_info& id);
const TypeInfo* FindType(std::string_view dottedName);
const TypeInfo& RequireType(const Reader& dottedName);
std::vector<const TypeInfo*> ComponentTypes();  // by name

// A field of one component. The path may reach into described structs: "motor.speed".
struct FieldLocation {
  void* value;
  const ValueType* type;
};
std::optional<FieldLocation> LocateField(Component& component, std::string_view path);

// A field, a property or "enabled" as JSON text; none when the component has no such thing.
std::optional<std::string> Inspect(Component& component, std::string_view path);

}  // namespace engine
