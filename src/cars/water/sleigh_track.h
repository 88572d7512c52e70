#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/shapes/trail_renderer.h"

namespace engine {
class Body;
class ParentConstraint;
}  // namespace engine

// Grooves in the snow: a pair of endless lines drawn behind a wheel or a runner while it touches the road, broken where
// it jumps or turns round, and cleared away once it has gone far enough.
namespace SnowTrack {

enum class MovementDirrection { forward, backward };

// The look of a groove, and the points of its two lines. Each setter returns the descriptor, so they chain.
class SleighTrackSegmentDescriptor {
 public:
  SleighTrackSegmentDescriptor& SetContainer(engine::Ref<engine::Object> container);
  SleighTrackSegmentDescriptor& SetMaterial(engine::Asset<engine::Material> material);
  SleighTrackSegmentDescriptor& SetTrackWidth(float width);
  SleighTrackSegmentDescriptor& SetColors(engine::Color background, engine::Color foreground);
  SleighTrackSegmentDescriptor& SetSortingOrder(int background, int foreground);
  SleighTrackSegmentDescriptor& SetForwardPoints(engine::Ref<engine::Object> front, engine::Ref<engine::Object> back);
  SleighTrackSegmentDescriptor& SetBackwardPoints(engine::Ref<engine::Object> front, engine::Ref<engine::Object> back);

  engine::Ref<engine::Object> _container;  // what the groove follows while it is drawn
  engine::Asset<engine::Material> _trailMaterial;
  float _maxTrackWidth = 1;
  engine::Color _backgroundTrailColor, _foregroundTrailColor;
  int _backgroundTrailSortingOrder = 0, _foregroundTrailSortingOrder = 0;
  engine::Ref<engine::Object> _ForwardFrontPos, _ForwardBackPos, _BackwardFrontPos, _BackwardBackPos;
};

// One unbroken stretch of groove: an upper line ("FrontLine") and a lower one ("BackLine") that follow the wheel
// until the stretch ends, then stay where they lie.
class SleighTrackSegment final : public engine::Component {
 public:
  using OnAway = std::function<void(SleighTrackSegment&)>;

  static void Describe(engine::Type<SleighTrackSegment>& type);

  static inline int _segmentsCounter = 0;  // over the whole run, so that every stretch has a name of its own

  void CreateSegment(const SleighTrackSegmentDescriptor& descriptor, OnAway onAway);
  void ForwardMove();
  void BackwardMove();
  // Lets go of the wheel, and calls the callback once the stretch lies farther than `distance` from `from`. Once only.
  void DestroyWhenAway(float distance, engine::Ref<engine::Object> from);

  engine::Ref<engine::Object> _FrontPointTrack, _BackPointTrack;
  engine::Ref<engine::TrailRenderer> _trail1, _trail2;  // the upper and the lower line

 private:
  engine::Ref<engine::TrailRenderer> MakeLine(std::string name, engine::Ref<engine::Object> at, engine::Color color,
                                              int order, float stencil);
  void PutLines(const engine::Ref<engine::Object>& front, const engine::Ref<engine::Object>& back);
  engine::Routine DistanceCheck(float distance, engine::Ref<engine::Object> from);

  OnAway _OnAway;
  engine::RoutineHandle _distanceCheckRoutine;
  SleighTrackSegmentDescriptor _descr;
  engine::Ref<engine::ParentConstraint> _parentConstraint;
};

// The way a wheel or sleigh travels. It turns round only while a braking sleigh has let it (`canUpdateDirection` off).
class SleighDirection final : public engine::Component {
 public:
  static void Describe(engine::Type<SleighDirection>& type);

  static inline bool canUpdateDirection = true;

  MovementDirrection Direction() const { return _currentDirrection; }
  void SwitchDirrection();

 private:
  void OnCreate() override;
  void OnFrame() override;

  MovementDirrection _currentDirrection = MovementDirrection::forward;
  engine::Ref<engine::Body> _rigidbody2D;
};

// Whether the wheel touches a road. Crossing from one road to the next it touches both for a moment, so it counts them.
class SleighOnGround final : public engine::Component {
 public:
  static void Describe(engine::Type<SleighOnGround>& type);

  bool IsOnGround() const { return isOnGround; }

  bool isOnGround = false;

 private:
  void OnCollisionEnter(const engine::Collision& hit) override;
  void OnCollisionExit(const engine::Collision& hit) override;
  void OnDisable() override;

  int _roads = 0;
};

// Keeps a point beside its parent at the world offset it had at first, upright however the parent turns.
class SleighFixRotation final : public engine::Component {
 public:
  static void Describe(engine::Type<SleighFixRotation>& type);

  float offsetFromParrent = 0;                  // the distance of that offset
  engine::Vec3 dirrectionFromParrent{1, 1, 1};  // the offset itself, in the world

 private:
  void OnCreate() override;
  void OnFrame() override { Keep(); }
  void OnLateFrame() override { Keep(); }
  void Keep();
};

// Marks a point of the grooves when a person lays out a scene by hand; the game draws nothing for it.
class GizmoPoint final : public engine::Component {
 public:
  static void Describe(engine::Type<GizmoPoint>& type);

  float radius = 0.02f;
  float boxSize = 1;
  engine::Color color{0, 1, 1, 1};
};

// Draws a wheel's grooves: a new stretch each time it lands or turns round.
class SleighTrack final : public engine::Component {
 public:
  static void Describe(engine::Type<SleighTrack>& type);

  void OnSegmentAway(SleighTrackSegment& segment);

  float TrackWidth() const { return _maxTrackWidth; }
  void SetTrackWidth(float width) { _maxTrackWidth = width; }
  engine::Ref<engine::Object> ForwardFrontPoint() const { return _ForwardFrontPoint; }
  void SetForwardFrontPoint(engine::Ref<engine::Object> point) { _ForwardFrontPoint = point; }
  engine::Ref<engine::Object> ForwardBackPoint() const { return _ForwardBackPoint; }
  void SetForwardBackPoint(engine::Ref<engine::Object> point) { _ForwardBackPoint = point; }
  engine::Ref<engine::Object> BackwardFrontPoint() const { return _BackwardFrontPoint; }
  void SetBackwardFrontPoint(engine::Ref<engine::Object> point) { _BackwardFrontPoint = point; }
  engine::Ref<engine::Object> BackwardBackPoint() const { return _BackwardBackPoint; }
  void SetBackwardBackPoint(engine::Ref<engine::Object> point) { _BackwardBackPoint = point; }
  const engine::Asset<engine::Material>& TrailMaterial() const { return _trailMaterial; }
  void SetTrailMaterial(engine::Asset<engine::Material> material) { _trailMaterial = std::move(material); }
  engine::Color BackgroundTrailColor() const { return _backgroundTrailColor; }
  void SetBackgroundTrailColor(engine::Color color) { _backgroundTrailColor = color; }
  engine::Color ForegroundTrailColor() const { return _foregroundTrailColor; }
  void SetForegroundTrailColor(engine::Color color) { _foregroundTrailColor = color; }
  int BackgroundSortingOrder() const { return _backgroundSortingOrder; }
  void SetBackgroundSortingOrder(int order) { _backgroundSortingOrder = order; }
  int ForegroundSortingOrder() const { return _foregroundSortingOrder; }
  void SetForegroundSortingOrder(int order) { _foregroundSortingOrder = order; }

  engine::Ref<SleighTrackSegment> CurrentSegment() const { return _currentSegment; }

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void LetGo();

  float _destroyDistance = 20;
  engine::Ref<engine::Object> _ForwardFrontPoint, _ForwardBackPoint, _BackwardFrontPoint, _BackwardBackPoint;
  engine::Asset<engine::Material> _trailMaterial;
  engine::Color _backgroundTrailColor, _foregroundTrailColor;
  int _backgroundSortingOrder = 0, _foregroundSortingOrder = 0;
  float _maxTrackWidth = 2;
  SleighTrackSegmentDescriptor _segmentDescriptor;
  engine::Ref<SleighOnGround> _sleighOnGround;
  engine::Ref<SleighDirection> _sleighDirection;
  engine::Ref<SleighTrackSegment> _currentSegment;
  MovementDirrection _lastDirection = MovementDirrection::forward;
};

}  // namespace SnowTrack
