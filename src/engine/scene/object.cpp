/*
 * Keeps the scene tree, the transforms and the component lists of objects consistent while
 * components react to changes. Writes to a transform just mark world matrices as stale, and the
 * next read rebuilds them from the parent down. Changes to the tree relink the object first, then
 * let the World refresh activity, and notify components last, so that their methods see the
 * finished tree.
 */
#include "engine/scene/object.h"

#include "engine/content/type_info.h"
#include "engine/core/names.h"
#include "engine/core/service.h"
#include "engine/scene/layers.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void SendToTree(Object& root, void (Component::*notification)()) {
  // A notified component may destroy the object or change its children, hence the Ref and the
  // snapshot of children.
  const Ref<Object> alive = root;
  root.Send(notification);
  if (!alive) return;
  for (const Ref<Object>& child : root.Children()) {
    if (child) SendToTree(*child, notification);
  }
}

}  // namespace

Object::~Object() = default;

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void Object::SetLayer(int layer) {
  // The range is tested before the exchange, so a layer outside 0 to 31 leaves the old one in
  // place.
  if (layer < 0 || layer >= kLayerCount || std::exchange(_layer, layer) == layer) return;
  Send(&Component::OnLayerChanged);
}

void Object::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active && !IsDestroyed()) Service<World>().RefreshActivity(*this);
}

// --- The tree ---

Object& Object::Root() { return _parent ? _parent->Root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const { return {_children.begin(), _children.end()}; }

Ref<Object> Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Object* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // A miss goes on to the next child of that name: with two children "Mast", "Mast/Bell" is
    // found even if just the second has a "Bell".
    if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

// The list depends on _parent and _scene, so Unlink must run before these change, and Link must
// set them before it appends.
std::vector<Object*>& Object::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

void Object::SetSiblingIndex(int index) {
  if (_dying) return;
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The object is already out of the list here, so among three siblings the highest index is 2,
  // and 5 is clamped to that.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  Service<World>().NoteTreeChanged();
  if (_parent) _parent->Send(&Component::OnChildrenChanged);
}

void Object::Link(Scene& scene, Object* parent) {
  _parent = parent;
  // The visitor returns false to reach the whole tree, inactive objects included.
  if (_scene != &scene) AnyInTree(Search::IncludeInactive, [&](Object& each) { return each._scene = &scene, false; });
  Siblings().push_back(this);
  MarkMoved();
}

void Object::Unlink() { std::erase(Siblings(), this); }

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (parent.Get() == _parent || _dying) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error("an object cannot be put under itself");

  const Ref<Object> oldParent = _parent;
  // Read before relinking, because afterwards the same local values give another world pose.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();
  Unlink();
  Link(parent ? *parent->_scene : *_scene, parent.Get());
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->Scale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent of 2 becomes 3. Where the parent's scale is 0 the
      // quotient is not finite, and the local scale stays as it was.
      if (const float local = scale[axis] / parentScale[axis]; std::isfinite(local)) _scale[axis] = local;
    }
    MarkMoved();
  }

  World& world = Service<World>();
  world.NoteTreeChanged();
  world.RefreshActivity(*this);
  SendToTree(*this, &Component::OnParentChanged);
  if (oldParent) oldParent->Send(&Component::OnChildrenChanged);
  if (parent) parent->Send(&Component::OnChildrenChanged);
}

void Object::KeepAcrossScenes() {
  World& world = Service<World>();
  Object& root = Root();
  if (root._scene == &world.Kept() || root._dying) return;
  root.Unlink();
  root.Link(world.Kept(), nullptr);
  world.NoteTreeChanged();
  world.RefreshActivity(root);
}

// --- The transform ---

void Object::MarkMoved() {
  // A stale object's descendants are stale already, so repeated writes stop here. Refreshing a
  // child refreshes its ancestors first, which keeps this true.
  if (std::exchange(_worldIsStale, true)) return;
  for (Object* child : _children) child->MarkMoved();
}

// Scales first, then turns, then moves. The version rises once per rebuild, so several writes
// between two reads count as one change.
void Object::RefreshWorldMatrix() const {
  const glm::mat3 turn = glm::mat3_cast(_rotation);
  const Mat4 local(Vec4(turn[0] * _scale.x, 0), Vec4(turn[1] * _scale.y, 0), Vec4(turn[2] * _scale.z, 0),
                   Vec4(_position, 1));
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _worldIsStale = false;
  ++_poseVersion;
}

void Object::SetLocalPosition(Vec3 position) {
  if (!IsFinite(position)) return;
  _position = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  // One NaN or infinite component makes the whole dot product not finite, so a single test covers
  // all four.
  if (!std::isfinite(glm::dot(rotation, rotation))) return;
  _rotation = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalEuler(Vec3 angles) {
  if (!IsFinite(angles)) return;
  SetLocalRotation(FromEuler(angles));
  // Wraps into one turn: -90 becomes -90 + 360 = 270, and 450 becomes 90.
  const auto wrap = [](float angle) { return angle - 360 * std::floor(angle / 360); };
  _euler = {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
  // Taken after SetLocalRotation has normalized the rotation, since LocalEuler compares the two
  // exactly.
  _eulerOf = _rotation;
}

void Object::SetLocalScale(Vec3 scale) {
  if (!IsFinite(scale)) return;
  _scale = scale;
  MarkMoved();
}

namespace {

// A local turn as it appears from outside a parent whose scale mirrors it. Applied twice, it changes nothing.
Quat ThroughMirror(Quat turn, Vec3 parentScale) {
  // Under a parent scale of (-1, 1, 1), x keeps its sign while y and z flip, so a turn of 30
  // degrees about z appears as -30.
  const Vec3 flip(Sign(parentScale.x), Sign(parentScale.y), Sign(parentScale.z));
  return {turn.w, turn.x * flip.y * flip.z, turn.y * flip.x * flip.z, turn.z * flip.x * flip.y};
}

}  // namespace

// Built from the rotations and the signs of the scales, not from the world matrix, which a
// stretched parent can skew.
Quat Object::Rotation() const {
  Quat rotation = _rotation;
  for (const Object* each = _parent; each; each = each->_parent) {
    rotation = each->_rotation * ThroughMirror(rotation, each->_scale);
  }
  return rotation;
}

void Object::SetRotation(Quat rotation) {
  // The inverse of Rotation: it takes off the parent's turn, then applies the mirror again, which
  // cancels it.
  SetLocalRotation(_parent ? ThroughMirror(glm::conjugate(_parent->Rotation()) * rotation, _parent->Scale())
                           : rotation);
}

Vec3 Object::Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

// Undoes each ancestor's transform from the root down. For an unturned root at x = 10 with scale
// 2, world x = 16 gives (16 - 10) / 2 = 3.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  Vec3 point = glm::conjugate(_rotation) * ((_parent ? _parent->ToLocal(worldPoint) : worldPoint) - _position);
  for (int axis = 0; axis < 3; ++axis) point[axis] = _scale[axis] == 0 ? 0 : point[axis] / _scale[axis];
  return point;
}

// --- Components ---

Component& Object::AttachDormant(std::unique_ptr<Component> component) {
  const Component& concrete = *component;
  const TypeInfo* type = FindType(typeid(concrete));
  if (!type) throw std::logic_error(DottedName(typeid(concrete)) + " lacks its ENGINE_COMPONENT");
  if (IsDestroyed()) ThrowEmptyHandle();

  component->_owner = this;
  component->_type = type;
  // The object lists a plain pointer, while the World takes ownership. No creation step is asked
  // for until Wake, which lets Add's `setUp` fill the fields first.
  _components.push_back(component.get());
  return Service<World>().Adopt(std::move(component));
}

void Object::Wake(Component& component) { Service<World>().Reconcile(component); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = AttachDormant(std::move(component));
  Wake(attached);
  return attached;
}

void Object::ForEachCreated(void* context, void (*visit)(void*, Component&)) {
  // Goes by index because a visit may add or remove components. If A removes itself from A, B, C,
  // index 0 then holds B, which is visited next.
  for (std::size_t i = 0; i < _components.size();) {
    Component* component = _components[i];
    if (component->_created && !component->IsDestroyed()) Guarded(component, [&] { visit(context, *component); });
    if (i < _components.size() && _components[i] == component) ++i;  // unless it has removed itself
  }
}

Object& CreateObject(std::string name, Ref<Object> parent) {
  World& world = Service<World>();
  Object& object = world.NewObject(std::move(name), parent ? parent->OwningScene() : world.Active(), parent.Get());
  world.RefreshActivity(object);
  if (parent) parent->Send(&Component::OnChildrenChanged);
  return object;
}

void Destroy(Ref<Entity> target) {
  if (target) Service<World>().DestroyLater(*target);
}

void Destroy(Ref<Entity> target, float afterSeconds) {
  // The Ref is checked again when the time is up, so a target destroyed earlier does no harm.
  if (target) Service<Scheduler>().Schedule("", afterSeconds, 0, {target, [target] { Destroy(target); }});
}

void DestroyNow(Ref<Entity> target) {
  if (target) Service<World>().DestroyNow(*target);
}

}  // namespace engine
