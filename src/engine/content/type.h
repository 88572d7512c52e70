#pragma once

#include <bit>
#include <type_traits>

#include "engine/content/codecs.h"
#include "engine/content/type_info.h"
#include "engine/scene/component.h"

namespace engine {

// The engine's own components step before the game's, so that a creation step finds them ready.
inline constexpr int kEngineStepOrder = -1000;

// What a class's static Describe fills in. One line for a field drives loading, copying, validation and inspection.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : _info(info) {}

  // Runs T's Describe, its own or the one it inherits. A class with nothing to describe needs none.
  static void Fill(TypeInfo& info) {
    if constexpr (requires { &T::Describe; }) Run(&T::Describe, info);
  }

  // Takes over everything that a base class describes.
  template <class B>
    requires std::is_base_of_v<B, T>
  Type& Base() {
    static_assert(!std::is_same_v<Root, T>, "only components and resources inherit descriptions");
    Type<B>::Fill(_info);
    return *this;
  }

  template <class V, class Class>
  Type& Field(std::string_view name, V Class::* member, FieldUse use = Optional) {
    const auto locate = [](void* owner, std::ptrdiff_t bytes) -> void* {
      return &(static_cast<T*>(static_cast<Root*>(owner))->*std::bit_cast<V Class::*>(bytes));
    };
    _info.fields.push_back({name, &kValueType<V>, use, std::bit_cast<std::ptrdiff_t>(member), locate});
    return *this;
  }

  // A computed value that scripts may look at.
  template <class Getter>
  Type& Property(std::string_view name, Getter getter) {
    _info.properties.push_back({name, [getter](const void* owner) {
                                  return ValueToJson(
                                      std::invoke(getter, *static_cast<const T*>(static_cast<const Root*>(owner))));
                                }});
    return *this;
  }

  // A method that scene data, buttons and animation events may call.
  template <class Result, class Class>
  Type& Action(std::string_view name, Result (Class::*method)()) {
    return AddAction<void>(name, method);
  }
  template <class Result, class Class>
  Type& Action(std::string_view name, Result (Class::*method)() const) {
    return AddAction<void>(name, method);
  }
  template <class Result, class Class, class Argument>
  Type& Action(std::string_view name, Result (Class::*method)(Argument)) {
    return AddAction<Stored<Argument>>(name, method);
  }
  template <class Result, class Class, class Argument>
  Type& Action(std::string_view name, Result (Class::*method)(Argument) const) {
    return AddAction<Stored<Argument>>(name, method);
  }

  // What the action described last takes: `refusal` tells why the target turns an argument down, or gives nothing.
  // Content that binds the action is checked with it once its whole document has been read.
  template <class Class, class Argument>
  Type& Accepting(std::string (Class::*refusal)(Argument) const) {
    using V = Stored<Argument>;
    _info.actions.back().refusal = [refusal](const Entity& target, const void* argument) {
      return (static_cast<const T&>(target).*refusal)(*static_cast<const V*>(argument));
    };
    return *this;
  }

  // Types with a lower number take each step first.
  Type& StepOrder(int order) {
    _info.stepOrder = order;
    return *this;
  }

 private:
  using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component,
                                  std::conditional_t<std::is_base_of_v<Resource, T>, Resource, T>>;
  template <class Argument, class Plain = std::remove_cvref_t<Argument>>
  using Stored = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;

  template <class Described>
  static void Run(void (*describe)(Type<Described>&), TypeInfo& info) {
    Type<Described> type(info);
    describe(type);
  }

  template <class V, class Method>
  Type& AddAction(std::string_view name, Method method) {
    if constexpr (std::is_void_v<V>) {
      _info.actions.push_back(
          {name, nullptr, nullptr, [method](Entity& target, const void*) { (static_cast<T&>(target).*method)(); }});
    } else {
      _info.actions.push_back({name, &kValueType<V>, []() -> std::shared_ptr<void> { return std::make_shared<V>(); },
                               [method](Entity& target, const void* argument) {
                                 (static_cast<T&>(target).*method)(*static_cast<const V*>(argument));
                               }});
    }
    return *this;
  }

  TypeInfo& _info;
};

// A plain struct with a static Describe can be a field, or the element of a list that is one.
template <class V>
  requires requires(Type<V>& type) { V::Describe(type); }
struct Codec<V> {
  static const TypeInfo& Members() {
    static const TypeInfo info = [] {
      TypeInfo described{.name = DottedName(typeid(V))};
      Type<V>::Fill(described);
      return described;
    }();
    return info;
  }
  static void Read(V& value, const Reader& reader) { Members().Read(&value, reader); }
  static void Copy(V& to, const V& from, const CopyMap& map) { Members().Copy(&to, &from, map); }
  static std::string ToJson(const V& value) { return Members().ToJson(&value); }
};

namespace detail {

// Whether T overrides one of Component's press notifications. Naming one that T declares privately fails, and one
// that T does not declare is Component's own.
template <class T>
constexpr bool TakesPresses() {
  using Notification = void (Component::*)();
  return !requires { requires std::is_same_v<decltype(&T::OnPress), Notification>; } ||
         !requires { requires std::is_same_v<decltype(&T::OnPressDrag), Notification>; } ||
         !requires { requires std::is_same_v<decltype(&T::OnRelease), Notification>; } ||
         !requires { requires std::is_same_v<decltype(&T::OnPressClick), Notification>; };
}

template <class T>
bool Register() {
  TypeInfo& info = RegisterType(typeid(T));
  if constexpr (std::is_base_of_v<Component, T>) {
    info.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    info.takesPresses = TakesPresses<T>();
  } else {
    info.makeResource = []() -> std::shared_ptr<Resource> { return std::make_shared<T>(); };
  }
  Type<T>::Fill(info);
  return true;
}

}  // namespace detail
}  // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)

// Registers a concrete class under its dotted name. Write it once, in a .cpp file, after the class.
#define ENGINE_COMPONENT(...) \
  [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __LINE__) = ::engine::detail::Register<__VA_ARGS__>()
#define ENGINE_RESOURCE(...) ENGINE_COMPONENT(__VA_ARGS__)
