#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Resource;
class Scene;

// Whether a search also looks at inactive objects. The object that is asked is always looked at.
enum class Search { Active, IncludeInactive };

// The pose that an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

// A named place in a scene's tree, with a transform and the components that give it looks and behaviour.
class Object final : public Entity {
 public:
  ~Object() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string Path() const;  // the names from the root down, joined by "/"
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActive() const { return _active; }  // it and all its ancestors are, in a loaded scene
  void SetActive(bool active);

  // --- The tree ---

  Scene& OwningScene() const { return *_scene; }
  Ref<Object> Parent() const { return _parent; }
  Object& Root();
  // Appends it as the last child. With no parent it becomes a root of the scene it is in.
  void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
  bool IsWithin(const Object& ancestor) const;  // also true for itself
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(index); }
  std::vector<Ref<Object>> Children() const;           // a snapshot, safe to change the tree over
  Ref<Object> FindChild(std::string_view path) const;  // "Mast" or "Mast/Bell", active or not
  void SetSiblingIndex(int index);                     // clamped
  // Moves its root, and so the whole tree, out of the scene: it survives every load.
  void KeepAcrossScenes();

  // Calls `visit(Object&)` for it and its descendants, depth first, until that returns true. Must not change the tree.
  template <class Visit>
  bool AnyInTree(Search search, Visit&& visit) {
    if (visit(*this)) return true;
    for (Object* child : _children) {
      if ((child->_activeSelf || search == Search::IncludeInactive) && child->AnyInTree(search, visit)) return true;
    }
    return false;
  }

  // --- The transform. A value that is not finite is ignored. ---

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  // As they were last set, while the rotation is still theirs: a half turn about x stays one, and is not read back as
  // half turns about y and z.
  Vec3 LocalEuler() const { return _rotation == _eulerOf ? _euler : ToEuler(_rotation); }
  float LocalAngle() const { return LocalEuler().z; }  // about z, 0 to 360
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 angles);
  void SetLocalAngle(float aboutZ) { SetLocalRotation(FromAngle(aboutZ)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Vec2 Position2D() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Scale() const;  // the product of the local scales, which is exact unless a stretched parent has turned children
  Vec3 Euler() const { return ToEuler(Rotation()); }
  float Angle() const { return Euler().z; }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
  void SetAngle(float aboutZ) { SetRotation(FromAngle(aboutZ)); }
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void Turn(float aboutOwnZ) { SetLocalRotation(_rotation * FromAngle(aboutOwnZ)); }

  const Mat4& WorldMatrix() const {
    if (_worldIsStale) RefreshWorldMatrix();
    return _world;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;  // 0 along an axis whose scale is 0
  // Differs from an earlier reading when this transform or an ancestor's has been written since.
  std::uint32_t PoseVersion() const {
    if (_worldIsStale) RefreshWorldMatrix();
    return _poseVersion;
  }

  // --- Components. T may be a component's class, a base of it or an interface. ---

  std::span<Component* const> Components() const { return _components; }

  // Its creation and enable steps run before this returns, if the object is active.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  // The same, after `setUp(T&)` has set its fields.
  template <class T, class SetUp>
  T& Add(SetUp setUp) {
    T& component = static_cast<T&>(AttachDormant(std::make_unique<T>()));
    setUp(component);
    Wake(component);
    return component;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = First<T>();
    return found ? *found : Add<T>();
  }

  template <class T>
  Ref<T> Get() const {
    return First<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  // On this object or, depth first, on a descendant.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) {
    T* found = nullptr;
    AnyInTree(search, [&](const Object& each) { return (found = each.First<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    AnyInTree(search, [&](const Object& each) { return each.Collect(found), false; });
    return found;
  }
  // On this object or on the nearest ancestor.
  template <class T>
  Ref<T> GetInParents(Search search = Search::Active) const {
    for (const Object* each = this; each; each = each->_parent) {
      if (each != this && !each->_active && search == Search::Active) continue;
      if (T* found = each->First<T>()) return found;
    }
    return {};
  }

  // Calls a method on each of its created components that is a T, disabled ones too, logging what they throw.
  template <class T, class... Params, class... Args>
  void Send(void (T::*method)(Params...), Args&&... args) {
    ForEachCreated([&](Component& component) {
      if (T* receiver = dynamic_cast<T*>(&component)) (receiver->*method)(args...);
    });
  }

 private:
  friend class DocumentLoader;
  friend class ObjectCopier;
  friend class World;

  explicit Object(std::string name) : _name(std::move(name)) {}

  template <class T>
  T* First() const {
    for (Component* component : _components) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (Component* component : _components) {
      if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
  }
  template <class Visit>
  void ForEachCreated(Visit visit) {
    ForEachCreated(&visit, [](void* context, Component& component) { (*static_cast<Visit*>(context))(component); });
  }
  void ForEachCreated(void* context, void (*visit)(void*, Component&));

  Component& Attach(std::unique_ptr<Component> component);
  Component& AttachDormant(std::unique_ptr<Component> component);
  void Wake(Component& component);
  std::vector<Object*>& Siblings() const;
  void Link(Scene& scene, Object* parent);
  void Unlink();
  void MarkMoved();
  void RefreshWorldMatrix() const;

  Vec3 _position{0};
  Quat _rotation{1, 0, 0, 0};
  Vec3 _euler{0};  // the angles that made _eulerOf
  Quat _eulerOf{1, 0, 0, 0};
  Vec3 _scale{1};
  mutable bool _worldIsStale = true;  // if set, it is set in every descendant too
  bool _activeSelf = true;
  bool _active = false;
  bool _dying = false;
  mutable std::uint32_t _poseVersion = 0;
  std::vector<Object*> _children;
  Object* _parent = nullptr;
  mutable Mat4 _world{1};

  int _layer = 0;
  Scene* _scene = nullptr;
  std::vector<Component*> _components;
  std::string _name;
  std::string _tag = "Untagged";
  std::vector<std::shared_ptr<Resource>> _templatesInUse;  // keeps loaded what its components' fields point into
};

// A new, empty object under `parent`, or at the top of the active scene.
Object& CreateObject(std::string name, Ref<Object> parent = {});

// Destroys an object with its descendants, or one component, at the end of the frame. An empty Ref does nothing.
void Destroy(Ref<Entity> target);
void Destroy(Ref<Entity> target, float afterSeconds);
// Runs the disable and destroy steps at once. The memory still lasts until the frame's end.
void DestroyNow(Ref<Entity> target);

}  // namespace engine
