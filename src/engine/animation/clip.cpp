/*
 * Describes clips to content and answers what a track holds at a given time. ValueAt() and
 * SpriteAt() pass the clip's time through KeyTime(), which maps it to the keys' own range of 0 to
 * 1, and then look up the key. OnLoaded() turns away tracks that would leave both lookups without
 * a key.
 */
#include "engine/animation/clip.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

template <class Key>
const Key& KeyHeldAt(const std::vector<Key>& keys, float time) {
  // Finds the first key later than `time` and steps back one: with keys at 0 and 0.5, a time of
  // 0.5 gives the second. Before the first key, that key is held. The list must have a key and be
  // in order of time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return next == keys.begin() ? *next : next[-1];
}

}  // namespace

void SpriteKey::Describe(Type<SpriteKey>& type) {
  type.Field("time", &SpriteKey::time).Field("sprite", &SpriteKey::sprite);
}

void Track::Describe(Type<Track>& type) {
  type.Field("part", &Track::part)
      .Field("property", &Track::property, Required)
      .Field("curve", &Track::curve)
      .Field("sprites", &Track::sprites)
      .Field("relative", &Track::relative)
      .Field("stepped", &Track::stepped)
      .Field("optional", &Track::optional)
      .Field("from", &Track::from)
      .Field("to", &Track::to)
      .Field("cycles", &Track::cycles)
      .Field("phase", &Track::phase);
}

float Track::ValueAt(float clipTime) const {
  return stepped ? KeyHeldAt(curve.keys, KeyTime(clipTime)).value : curve.Evaluate(KeyTime(clipTime));
}

const Asset<Sprite>& Track::SpriteAt(float clipTime) const { return KeyHeldAt(sprites, KeyTime(clipTime)).sprite; }

float Track::KeyTime(float clipTime) const {
  const float time = InverseLerp(from, to, clipTime) * cycles + phase;
  // The end of a cycle is its last key, not the first key of the next.
  return time >= 0 && time <= 1 ? time : time - std::ceil(time) + 1;
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Field("time", &AnimationEvent::time)
      .Field("part", &AnimationEvent::part)
      .Field("action", &AnimationEvent::action, Required)
      .Field("argument", &AnimationEvent::argument)
      .Field("optional", &AnimationEvent::optional);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks)
      .Field("events", &AnimationClip::events);
}

void AnimationClip::OnLoaded() {
  if (length <= 0) throw ContentError("a clip's length must be above 0");
  for (const Track& track : tracks) {
    // Equal emptiness catches both mistakes, a track with neither and a track with both.
    if (track.curve.keys.empty() == track.sprites.empty()) {
      throw ContentError("the track '" + track.property + "' of '" + track.part + "' needs either a curve or sprites");
    }
  }
}

ENGINE_RESOURCE(AnimationClip);

}  // namespace engine
