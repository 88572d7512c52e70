#pragma once

#include <string>
#include <vector>

#include "engine/content/type.h"

// Times inside a clip are shares of its length, from 0 to 1.
namespace engine {

class Sprite;

struct SpriteKey {
  static void Describe(Type<SpriteKey>& type);

  float time = 0;
  Asset<Sprite> sprite;
};

// One property of one part over time.
struct Track {
  static void Describe(Type<Track>& type);

  float ValueAt(float clipTime) const;
  const Asset<Sprite>& SpriteAt(float clipTime) const;

  std::string part = ".";  // "." or the end of a descendant's path
  // "position.x", "rotation.z", "scale.y", "active", or a component's "Type:enabled", "Type:field", "Type:field.r".
  std::string property;
  Curve curve;
  std::vector<SpriteKey> sprites;  // instead of the curve
  bool relative = false;           // added to the rest value, or for a scale multiplied with it
  bool stepped = false;            // holds each key until the next
  bool optional = false;           // the part may be missing
  float from = 0, to = 1;          // the stretch of the clip that the keys cover
  float cycles = 1, phase = 0;     // how often they repeat within it, and how far into them it begins

 private:
  float KeyTime(float clipTime) const;
};

// Calls a described action when the clip passes its time.
struct AnimationEvent {
  static void Describe(Type<AnimationEvent>& type);

  float time = 0;
  std::string part = ".";
  std::string action;
  RawValue argument;
  bool optional = false;  // the part or the action may be missing
};

class AnimationClip final : public Resource {
 public:
  static void Describe(Type<AnimationClip>& type);
  void OnLoaded() override;

  float length = 1;  // seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
