/*
 * Ties a clip's keyed property to a live object or component and writes the mixed value there.
 * Bind() turns a part path and a property name into a target, a kind and a channel. A frame then
 * goes through Mix() for the motions, EndLayer() to fold a layer's sums into the running value,
 * and Apply() to write it or, when nothing keyed it, to hand over to Release(). Read() and Write()
 * hide the kind behind one float, while sprites take a path of their own.
 */
#include "engine/animation/animated_property.h"

namespace engine {
namespace {

// Compares from the last name upwards: for "arm/hand" the object must be called "hand" and its
// parent "arm". The root never matches, which also ends the climb before it leaves the tree.
bool PathEndsWith(const Object& object, std::string_view path, const Object& root) {
  const std::size_t slash = path.rfind('/');
  if (&object == &root || object.Name() != path.substr(slash + 1)) return false;
  return slash == std::string_view::npos || PathEndsWith(*object.Parent(), path.substr(0, slash), root);
}

// Takes ".x" or ".a" off the end of a path; -1 when there is none.
int TakeChannel(std::string_view& path) {
  if (path.size() < 2 || path[path.size() - 2] != '.') return -1;
  // Both spellings share a channel: "g" is found at 5, and 5 % 4 gives 1, the same as "y".
  const std::size_t index = std::string_view("xyzwrgba").find(path.back());
  if (index == std::string_view::npos) return -1;
  path.remove_suffix(2);
  return static_cast<int>(index % 4);
}

template <class Vector>
Vector With(Vector vector, int channel, float value) {
  vector[channel] = value;
  return vector;
}

}  // namespace

Object* FindPart(Object& root, std::string_view path) {
  if (path == ".") return &root;
  // The queue grows while it is walked, so the loop goes by index. Objects come out level by
  // level, which makes the first match the shallowest.
  std::vector<Object*> queue{&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Object& object = *queue[next];
    if (PathEndsWith(object, path, root)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) queue.push_back(&object.Child(i));
  }
  return nullptr;
}

std::string AnimatedProperty::Bind(Object& root, const AnimatorController::Property& property) {
  *this = {};
  Object* part = FindPart(root, property.part);
  if (!part) return "there is no such part";

  std::string_view name = property.name;
  if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
    for (Component* component : part->Components()) {
      if (!component->GetType().IsCalled(name.substr(0, colon))) continue;
      return BindField(*component, name.substr(colon + 1), property.sprites);
    }
    return "the part has no such component";
  }

  if (property.sprites) return "only a component's field can hold sprites";
  _channel = TakeChannel(name);
  const bool hasAxis = _channel >= 0 && _channel < 3;
  if (name == "active") {
    _kind = Kind::Active;
    _returns = part != &root;
  } else if (hasAxis && (name == "position" || name == "rotation" || name == "scale")) {
    _kind = name == "position" ? Kind::Position : name == "rotation" ? Kind::Rotation : Kind::Scale;
  } else {
    return "an object has no such property";
  }
  // Set last, so that a failed bind leaves IsBound() false.
  _target = part;
  return {};
}

std::string AnimatedProperty::BindField(Component& component, std::string_view path, bool sprites) {
  if (path == "enabled" && !sprites) {
    _kind = Kind::Enabled;
  } else {
    // The whole path is tried first, so a field whose own path ends in ".x" is not mistaken for a
    // channel. Otherwise TakeChannel() shortens `path`, and the second lookup finds "color" for
    // "color.r".
    _channel = LocateField(component, path) ? -1 : TakeChannel(path);
    const std::optional<FieldLocation> field = LocateField(component, path);
    if (!field) return "the component has no such field";
    const int channels = field->type->channels;
    // SpriteField() casts an untyped pointer, so the exact type has to be settled here.
    if (sprites && field->type->id != typeid(Asset<Sprite>)) return "the field is not a sprite";
    if (!sprites && (_channel < 0 ? channels != 1 : _channel >= channels)) return "it is not a single number";
    _kind = sprites ? Kind::Sprite : Kind::Field;
    _channel = std::max(_channel, 0);
    _field = *field;
  }
  _target = component;
  return {};
}

void AnimatedProperty::Mix(const Track& track, float time, float weight, bool covers, bool leads) {
  if (!_target || (IsSwitch() && !leads)) return;
  if (!std::exchange(_driven, true)) {
    _rest = Read();
    if (_kind == Kind::Sprite) _restSprite = SpriteField();
  }
  if (!std::exchange(_keyed, true)) _value = _rest;
  if (_kind == Kind::Sprite) {
    _sprite = track.SpriteAt(time);
    return;
  }

  const float key = track.ValueAt(time);
  // Numbers are mixed as distances from rest. For a relative scale, rest 2 and key 1.5 give 2 *
  // 0.5 = 1, so full weight ends at 3.
  float offset = !track.relative ? key - _rest : _kind == Kind::Scale ? _rest * (key - 1) : key;
  if (IsSwitch()) {
    _value = _rest + offset;
    return;
  }
  // A wheel that fades out near the end of its turn completes it, rather than unwinding.
  if (_kind == Kind::Rotation && weight < 1 && std::abs(offset) > 270) offset = DeltaAngle(0, offset);
  _layerOffset += weight * offset;
  if (covers) _layerCover += weight;
}

// With rest 1, 3 left by the lower layers, and a covering layer that keys 5 at weight 0.5, the
// offset sum is 2 and the cover 0.5: 3 + 2 - 2 * 0.5 = 4, halfway from 3 to 5. Both sums return to
// 0 for the next layer.
void AnimatedProperty::EndLayer() {
  _value += std::exchange(_layerOffset, 0.f) - (_value - _rest) * std::exchange(_layerCover, 0.f);
}

void AnimatedProperty::Apply() {
  if (!std::exchange(_keyed, false) || !_target) return Release();
  _kind == Kind::Sprite ? WriteSprite(_sprite) : Write(_value);
}

// What other code has written since the last frame stays.
void AnimatedProperty::Release() {
  _keyed = false;
  if (!std::exchange(_driven, false) || !_target || !_returns) return;
  if (_kind == Kind::Sprite) {
    if (SpriteField() == _sprite) WriteSprite(_restSprite);
    return;
  }
  const float changeSince = _kind == Kind::Rotation ? DeltaAngle(_value, Read()) : Read() - _value;
  // The wide margin is for a switch keyed at 0.5: "active" is then written as on and reads back as
  // 1, and that difference of 0.5 must still count as unchanged.
  if (std::abs(changeSince) < (IsSwitch() ? 0.51f : 0.01f)) Write(_rest);
}

// Relies on the order of Kind: whatever comes after Field is a switch.
bool AnimatedProperty::IsSwitch() const { return _kind == Kind::Field ? _field.type->discrete : _kind > Kind::Field; }

float AnimatedProperty::Read() const {
  switch (_kind) {
    case Kind::Position: return AsObject().LocalPosition()[_channel];
    case Kind::Rotation: return DeltaAngle(0, AsObject().LocalEuler()[_channel]);
    case Kind::Scale: return AsObject().LocalScale()[_channel];
    case Kind::Field: return _field.type->getChannels(_field.value)[_channel];
    case Kind::Active: return AsObject().IsActiveSelf() ? 1 : 0;
    case Kind::Enabled: return AsComponent().IsEnabled() ? 1 : 0;
    case Kind::Sprite: break;
  }
  return 0;
}

void AnimatedProperty::Write(float value) {
  // An equal value is not written again, which spares the component an OnFieldsChanged() call.
  // Rotation is excepted, because Read() gives it as DeltaAngle() from 0 and not as the stored
  // angle.
  if (_kind != Kind::Rotation && Read() == value) return;
  switch (_kind) {
    case Kind::Position: return AsObject().SetLocalPosition(With(AsObject().LocalPosition(), _channel, value));
    case Kind::Rotation: return AsObject().SetLocalEuler(With(AsObject().LocalEuler(), _channel, value));
    case Kind::Scale: return AsObject().SetLocalScale(With(AsObject().LocalScale(), _channel, value));
    case Kind::Field:
      _field.type->setChannels(_field.value, With(_field.type->getChannels(_field.value), _channel, value));
      return AsComponent().OnFieldsChanged();
    case Kind::Active: return AsObject().SetActive(value >= 0.5f);
    case Kind::Enabled: return AsComponent().SetEnabled(value >= 0.5f);
    case Kind::Sprite: break;
  }
}

void AnimatedProperty::WriteSprite(const Asset<Sprite>& sprite) {
  if (SpriteField() == sprite) return;
  SpriteField() = sprite;
  AsComponent().OnFieldsChanged();
}

}  // namespace engine
