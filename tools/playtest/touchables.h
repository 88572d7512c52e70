// What a finger can play with on the screen, and how a thing answers a finger.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_handle.h"

namespace playtest {

// An active object that takes a finger, with an enabled component that listens: a press on its colliders, a UI pointer
// handler, a gesture's listener, a target of the touch dispatcher or a drag object.
struct Touchable {
  engine::Ref<engine::Object> object;
  std::string listener;  // the type that listens
  engine::Rect area;     // pixels from the bottom left, all of it, also where it is off the screen
  bool picked = true;    // false when its colliders lie on layers that no finger picks
};

// In the order of the tree, those whose area lies at least partly on the screen.
std::vector<Touchable> FindTouchables();
// The object as one of those, if it is one now.
std::optional<Touchable> TouchableOf(engine::Object& object);

// The part of an area that lies on the screen, and its middle, where a finger goes; none when too little of it shows.
std::optional<engine::Vec2> AimAt(const engine::Rect& area);

// How far across, as a share of the screen's height, a finger that lands on a line through `at` means the thing: its
// shorter span, horizontal or vertical, with what a finger's reach adds around a thing that hears collider presses, a
// touch target or a drag object. For anything else, its area's.
float ReachedSize(const Touchable& touchable, engine::Vec2 at);

// What a finger that lands at a pixel goes to, as the touchable's own way of hearing fingers picks: the first of the
// colliders under it, for collider presses and for the drag objects' touch system. None for the other ways.
engine::Ref<engine::Object> FirstTakerAt(const Touchable& touchable, engine::Vec2 at);

// Where a finger meets the touchable itself rather than something in front of it: the middle of what shows of it, or
// else the first such point of a grid over it; none when it is covered all over.
std::optional<engine::Vec2> OpenPlaceOn(const Touchable& touchable);
// Whether a finger at a pixel meets a screen in front of the touchable rather than the touchable: for a thing in the
// world, a canvas that keeps the finger (a button, a panel, a popup's backdrop); for a control, a popup over its own
// screen, whose backdrop spans the screen. A child cannot reach a thing there, so it is no target just then.
bool BehindScreen(const Touchable& touchable, engine::Vec2 at);
// What a finger meets first at a pixel: a UI graphic for a UI thing; for one in the world, the graphic of a canvas in
// front that keeps the finger (CanvasKeepsFinger), or else the nearest collider.
engine::Ref<engine::Object> TopUnder(engine::Vec2 pixels, bool ofUi);

// The local poses of an object and all below it, and those of what holds it, each as a hash.
struct Poses {
  std::uint64_t own = 0, holders = 0;
};
Poses PosesOf(engine::Object& object);

// How an object answers a finger from the moment this is made: the sounds that began anywhere, and the motions of it,
// of what is below it, of what holds it, such as an island that comes forward at a tap on a thing of its own, and of
// the animators in it and above it. `before` is as its poses were a little earlier, to tell which of them were still.
class AnswerWatch final {
 public:
  AnswerWatch(engine::Object& object, const Poses& before);
  // Call it after each frame, since a short animation may be over before the last one.
  void Look();

  std::vector<std::string> sounds;   // the paths of the sources
  std::vector<std::string> motions;  // what moved, and how
  bool left = false;                 // the tap changed the scene, or began to

 private:
  struct AnimatorState {
    engine::Ref<engine::Component> animator;
    int layer = 0;
    std::string state;
    float time = 0;
    bool enabled = false;
  };

  struct BodyState {
    engine::Ref<engine::Body> body;
    engine::Vec2 velocity{0};
  };

  void Note(std::string motion);

  engine::Ref<engine::Object> _object;
  std::string _path, _scene;
  std::uint64_t _playback = 0;
  Poses _poses;
  bool _wasStill = false, _holdersWereStill = false;
  std::vector<AnimatorState> _animators;
  struct TweenState {
    engine::Ref<engine::Entity> entity;
    std::vector<engine::Tween> playing;  // before the tap
  };

  std::vector<TweenState> _tweens;
  std::vector<BodyState> _bodies;  // as of the frame before, for a thing already on the move
};

}  // namespace playtest
