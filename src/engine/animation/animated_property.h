#pragma once

#include "engine/animation/controller.h"

namespace engine {

// "." is the root itself. Any other path names the shallowest descendant whose own path ends so.
Object* FindPart(Object& root, std::string_view path);

// One keyed property of one animator: where it lives, its rest value, and this frame's mix.
//
// The rest value is read when a clip begins to key the property, and put back when none does any more. In between
// such times the property belongs to other code.
class AnimatedProperty final {
 public:
  // Gives what is wrong, or nothing when the property was found.
  std::string Bind(Object& root, const AnimatorController::Property& property);
  bool IsBound() const { return bool(_target); }

  // Flags and sprites do not mix: they follow the one motion that `leads`. `covers` hides that share of lower layers.
  void Mix(const Track& track, float time, float weight, bool covers, bool leads);
  void EndLayer();
  void Apply();
  void Release();

 private:
  enum class Kind { Position, Rotation, Scale, Field, Active, Enabled, Sprite };

  std::string BindField(Component& component, std::string_view path, bool sprites);
  bool IsSwitch() const;
  float Read() const;
  void Write(float value);
  void WriteSprite(const Asset<Sprite>& sprite);
  Object& AsObject() const { return static_cast<Object&>(*_target); }
  Component& AsComponent() const { return static_cast<Component&>(*_target); }
  Asset<Sprite>& SpriteField() const { return *static_cast<Asset<Sprite>*>(_field.value); }

  Ref<Entity> _target;
  Kind _kind = Kind::Position;
  int _channel = 0;
  FieldLocation _field{};
  bool _returns = true;  // a clip that switches its own object off must not be undone by that

  bool _driven = false;  // the rest value is held
  bool _keyed = false;   // in this frame
  float _rest = 0;
  float _value = 0;
  float _layerOffset = 0, _layerCover = 0;
  Asset<Sprite> _restSprite, _sprite;
};

}  // namespace engine
