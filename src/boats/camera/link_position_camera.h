#pragma once

#include <span>
#include <vector>

#include "engine/render/camera/camera.h"
#include "engine/tween/tween_handle.h"
#include "vehicles/follow/link_position.h"

namespace Game::Games::Boats {
class BoatDrag;
}

namespace Game::Reusable::LinkPos {

// The ride's camera. It follows sideways, rises and sinks by a part of the target's height, and looks ahead of a boat.
class LinkPositionCamera final : public LinkPosition {
 public:
  static void Describe(engine::Type<LinkPositionCamera>& type);

  static inline engine::Ref<LinkPositionCamera> Instance;

  void SetTarget(engine::Object& followed, bool fade);  // `fade` takes a second to reach it
  void SetTarget(engine::Vec2 point);                   // stands still there
  // Comes close to `followed` at `size` in `seconds`, as SetTarget with a fade does, and keeps `parts` out of the
  // squares of side `corner` (a share of the view's height) in its top corners as they pass: while any of them is in
  // view, the view stands as high as the tallest needs, and once they are all behind it, it sinks back to its own
  // height.
  void ComeClose(engine::Object& followed, float size, float seconds, std::vector<engine::Rect> parts, float corner);
  // Glides in `seconds` to stand where the lookout stands, as it comes to that size: the view that was fitted is the
  // view that shows.
  void GlideTo(engine::Object& lookout, float size, float seconds);
  void SetTargetHelicopter(engine::Object& helicopter) { target = helicopter; }
  // What it leans towards while the boat idles; none for nothing.
  void SetTargetIsland(engine::Ref<engine::Object> island) { _targetIsland = island; }

  // From that share of its first size back to the whole, or from one size to another.
  void ZoomOut(float factor, float duration) { ZoomOut(_initialZoom * factor, _initialZoom, duration); }
  void ZoomOut(float from, float to, float duration);
  float Zoom() const { return _camera->orthographicSize; }
  float ZoomGoal() const { return _zoomGoal; }  // the size the running zoom ends at
  float Aspect() const { return _camera->Aspect(); }

  // The least change to a view around `x` of that size that shows `left` to `right` whole at that aspect: moved aside
  // if that is enough, or else stood back as far as it must.
  struct Framing {
    float x;
    float size;
  };
  static Framing Fit(float x, float size, float aspect, float left, float right);
  // The same in both directions.
  struct View {
    engine::Vec2 centre;
    float size;
  };
  static View Fit(engine::Vec2 centre, float size, float aspect, const engine::Rect& frame);
  // And with none of `parts` where the screen's own things stand, by shares of the view's height: under the squares
  // of side `corner` in its top corners (the buttons), nor in the strip `ahead` wide at its right edge (the hint that
  // shows a finger where to hold). It rises, moves aside or stands back further as little as it must. Where a photo
  // is cut from the view's middle at the aspect `middle`, the frame lies whole in that middle too.
  struct Clear {
    float corner = 0;
    float ahead = 0;
    float middle = 0;
    float margin = 0;  // kept round each landmark that the view takes in
  };
  static View Fit(engine::Vec2 centre, float size, float aspect, const engine::Rect& frame,
                  std::span<const engine::Rect> parts, Clear clear);
  // And with each of `landmarks` that comes into view whole and clear of the corners, as the parts are, or else out of
  // view: the view moves away from one that it cuts at a side where the frame leaves room, and takes it in otherwise.
  static View Fit(engine::Vec2 centre, float size, float aspect, const engine::Rect& frame,
                  std::span<const engine::Rect> parts, Clear clear, std::span<const engine::Rect> landmarks);

  void ChangeYOffset(float delta) { yOffset += delta; }
  void ResetXEnabled(bool enabled) { x = enabled; }
  void ResetXLimitMinMax(float min, float max) { xLimitMinMax = {min, max}; }
  void ResetYLimitMinMax(float min, float max) { yLimitMinMax = {min, max}; }
  void ResetYParallax(float value) { yParallax = value; }

  // The view's left and right edges at that size: from its middle, and in the world.
  engine::Vec2 GetCameraMinMaxHorizontal(float size) const { return engine::Vec2(-size, size) * _camera->Aspect(); }
  engine::Vec2 GetCameraMinMaxHorizontalWorldPosition(float size) const {
    return GetCameraMinMaxHorizontal(size) + Owner().Position().x;
  }

  bool xLimitation = false;
  bool boatOffsetEnabled = true;
  float yParallax = 0.5f;

 private:
  void OnCreate() override;
  void UpdatePosition() override;

  float HeightFor(float targetY) const;
  float Lift(engine::Vec2 goal);
  float LookAheadGoal() const;

  engine::Vec2 xLimitMinMax{0, 100};
  engine::Vec2 yLimitMinMax{-10, 30};
  float yOffset = 0;
  engine::Curve yCurve = engine::Curve::Linear({0, 0}, {1, 1});  // from the target's height to its own, both 0 to 1

  engine::Ref<engine::Camera> _camera;
  float _initialZoom = 0;
  float _zoomGoal = 0;
  engine::Tween _zoom;
  std::optional<float> _settingElapsed;  // seconds into the fade
  float _settingSeconds = 0;
  bool _standsAtTarget = false;        // neither rises nor sinks by a part of it, nor looks ahead
  std::vector<engine::Rect> _passing;  // what it keeps out of the corners while coming close
  float _passingCorner = 0;
  float _lift = 0;               // how far it stands above its own height for them
  engine::Vec2 _settingFrom{0};  // where the fade began
  engine::Ref<Games::Boats::BoatDrag> _targetBoat;
  engine::Ref<engine::Object> _targetIsland;
  float _boatOffset = 0;  // the look-ahead
};

}  // namespace Game::Reusable::LinkPos
