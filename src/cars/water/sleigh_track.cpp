/*
 * Draws grooves behind a wheel as a chain of separate stretches. SleighOnGround counts the roads
 * touched and SleighDirection holds the way of travel; SleighTrack reads both late in each frame,
 * opens a SleighTrackSegment on the ground, moves its two lines to the wheel's points, and lets it
 * go on a jump or a turn. A stretch that was let go watches its distance from the wheel and calls
 * back to be destroyed. The descriptor is filled in SleighTrack::OnStart and copied into each
 * stretch, so the track's look must be settled by then.
 */
#include "cars/water/sleigh_track.h"

#include <cmath>

#include "engine/animation/constraint.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace SnowTrack {
namespace {

constexpr float kPointSpacing = 0.4f;             // units between two points of a line
constexpr float kTurnSpeed = 0.5f;                // units a second: slower than this, a braking sleigh turns round
constexpr float kFirstCheck = 3, kLastCheck = 7;  // seconds between two looks at how far away a stretch lies
constexpr float kFarWall = 1;                     // the "_StencilMask" of the lower line

// The word may stand anywhere in the tag, but its case counts: "IcyRoad" passes and "road" does
// not.
bool IsRoad(const engine::Collider& collider) { return collider.Owner().Tag().find("Road") != std::string::npos; }

}  // namespace

// --- The descriptor ---

SleighTrackSegmentDescriptor& SleighTrackSegmentDescriptor::SetContainer(engine::Ref<engine::Object> container) {
  _container = container;
  return *this;
}
SleighTrackSegmentDescriptor& SleighTrackSegmentDescriptor::SetMaterial(engine::Asset<engine::Material> material) {
  _trailMaterial = std::move(material);
  return *this;
}
SleighTrackSegmentDescriptor& SleighTrackSegmentDescriptor::SetTrackWidth(float width) {
  _maxTrackWidth = width;
  return *this;
}
// The background comes first here and in SetSortingOrder, while the point setters take the front
// first. Both arguments share a type, so a swap would compile without complaint.
SleighTrackSegmentDescriptor& SleighTrackSegmentDescriptor::SetColors(engine::Color background,
                                                                      engine::Color foreground) {
  _backgroundTrailColor = background;
  _foregroundTrailColor = foreground;
  return *this;
}
SleighTrackSegmentDescriptor& SleighTrackSegmentDescriptor::SetSortingOrder(int background, int foreground) {
  _backgroundTrailSortingOrder = background;
  _foregroundTrailSortingOrder = foreground;
  return *this;
}
SleighTrackSegmentDescriptor& SleighTrackSegmentDescriptor::SetForwardPoints(engine::Ref<engine::Object> front,
                                                                             engine::Ref<engine::Object> back) {
  _ForwardFrontPos = front;
  _ForwardBackPos = back;
  return *this;
}
SleighTrackSegmentDescriptor& SleighTrackSegmentDescriptor::SetBackwardPoints(engine::Ref<engine::Object> front,
                                                                              engine::Ref<engine::Object> back) {
  _BackwardFrontPos = front;
  _BackwardBackPos = back;
  return *this;
}

// --- One stretch ---

void SleighTrackSegment::Describe(engine::Type<SleighTrackSegment>& type) {
  type.Field("_FrontPointTrack", &SleighTrackSegment::_FrontPointTrack, engine::ReadOnly)
      .Field("_BackPointTrack", &SleighTrackSegment::_BackPointTrack, engine::ReadOnly);
}
ENGINE_COMPONENT(SleighTrackSegment);

void SleighTrackSegment::CreateSegment(const SleighTrackSegmentDescriptor& descriptor, OnAway onAway) {
  // The stretch keeps its own copy, so later changes to the track's descriptor touch only the
  // stretches that follow.
  _descr = descriptor;
  _OnAway = std::move(onAway);
  Owner().SetName("TrackSegment_" + std::to_string(_segmentsCounter++));
  // The stretch stands outside the wheel's hierarchy, since it has to outlive the wheel's grooves.
  // It takes the container's pose once, and the constraint makes it follow from there until
  // DestroyWhenAway switches that off.
  Owner().SetParent(nullptr);
  if (const auto& container = _descr._container) {
    Owner().SetPosition(container->Position());
    Owner().SetRotation(container->Rotation());
    Owner().SetLocalScale(container->Scale());
    _parentConstraint = Owner().Add<engine::ParentConstraint>();
    _parentConstraint->AddSource(container, 1);
  }
  // Both lines begin at the forward points, whichever way the wheel travels.
  // SleighTrack::OnLateFrame moves them to the points of the actual direction in the same pass.
  _trail1 = MakeLine("FrontLine", _descr._ForwardFrontPos, _descr._foregroundTrailColor,
                     _descr._foregroundTrailSortingOrder, 0);
  _trail2 = MakeLine("BackLine", _descr._ForwardBackPos, _descr._backgroundTrailColor,
                     _descr._backgroundTrailSortingOrder, kFarWall);
  _FrontPointTrack = _trail1 ? engine::Ref<engine::Object>(&_trail1->Owner()) : nullptr;
  _BackPointTrack = _trail2 ? engine::Ref<engine::Object>(&_trail2->Owner()) : nullptr;
}

engine::Ref<engine::TrailRenderer> SleighTrackSegment::MakeLine(std::string name, engine::Ref<engine::Object> at,
                                                                engine::Color color, int order, float stencil) {
  engine::Object& line = engine::CreateObject(std::move(name), Owner());
  line.SetLocalScale(1);
  // Without a point the line starts at the stretch's own position, and PutLines then leaves it
  // unmoved within the stretch.
  line.SetPosition(at ? at->Position() : Owner().Position());
  auto& trail = line.Add<engine::TrailRenderer>();
  trail.minVertexDistance = kPointSpacing;
  // The points never fade with age, so a line disappears only when its stretch is destroyed.
  trail.time = std::numeric_limits<float>::infinity();
  trail.roundCaps = true;
  trail.upright = true;
  trail.width = _descr._maxTrackWidth;
  trail.sortingOrder = order;
  if (_descr._trailMaterial) trail.material = _descr._trailMaterial;
  // The two lines start from the same material but need different colours and stencil values, so
  // these are set on the trail's own material, after the common one has been assigned.
  engine::Material& own = trail.OwnMaterial();
  own.color = color;
  own.SetFloat("_StencilMask", stencil);
  // The lower line is the groove's far wall, a flat band that shows only where it rises above the road; the upper
  // one draws the groove's own picture.
  if (stencil == kFarWall) own.sprite = {};
  return trail;
}

// Moving the line objects is what draws: each trail adds points as its object travels. A missing
// point leaves its line alone without holding up the other.
void SleighTrackSegment::PutLines(const engine::Ref<engine::Object>& front, const engine::Ref<engine::Object>& back) {
  if (_FrontPointTrack && front) _FrontPointTrack->SetPosition(front->Position());
  if (_BackPointTrack && back) _BackPointTrack->SetPosition(back->Position());
}

void SleighTrackSegment::ForwardMove() { PutLines(_descr._ForwardFrontPos, _descr._ForwardBackPos); }
void SleighTrackSegment::BackwardMove() { PutLines(_descr._BackwardFrontPos, _descr._BackwardBackPos); }

// A call while the check is running changes nothing, so the first distance and wheel stand. With
// the constraint off, the stretch stays where the wheel left it, and that place is what the
// distance is measured from.
void SleighTrackSegment::DestroyWhenAway(float distance, engine::Ref<engine::Object> from) {
  if (_distanceCheckRoutine.IsRunning()) return;
  if (_parentConstraint) _parentConstraint->SetEnabled(false);
  _distanceCheckRoutine = Start(DistanceCheck(distance, from));
}

engine::Routine SleighTrackSegment::DistanceCheck(float distance, engine::Ref<engine::Object> from) {
  while (true) {
    // The wait comes before the first look, so a stretch lies for at least 3 seconds however fast
    // the wheel leaves. The random length keeps stretches from checking in step.
    co_await engine::Seconds(engine::RandomRange(kFirstCheck, kLastCheck));
    // Once the wheel is gone, as its grooves come off at the finish, the stretch lies on until the track goes.
    if (from && engine::Distance(Owner().Position(), from->Position()) > distance) {
      // The callback may destroy this very stretch, so the routine ends straight after it and
      // touches no member again.
      if (_OnAway) _OnAway(*this);
      co_return;
    }
  }
}

// --- Direction and ground ---

void SleighDirection::Describe(engine::Type<SleighDirection>& type) {
  type.Property("Direction", [](const SleighDirection& d) { return static_cast<int>(d.Direction()); })
      .Action("SwitchDirrection", &SleighDirection::SwitchDirrection);
}
ENGINE_COMPONENT(SleighDirection);

void SleighDirection::OnCreate() { _rigidbody2D = engine::NearestBody(Owner()); }

void SleighDirection::SwitchDirrection() {
  _currentDirrection =
      _currentDirrection == MovementDirrection::forward ? MovementDirrection::backward : MovementDirrection::forward;
}

void SleighDirection::OnFrame() {
  if (!_rigidbody2D) return;
  if (std::abs(_rigidbody2D->Velocity().x) <= kTurnSpeed && !canUpdateDirection) SwitchDirrection();
}

void SleighOnGround::Describe(engine::Type<SleighOnGround>& type) {
  type.Field("isOnGround", &SleighOnGround::isOnGround, engine::ReadOnly);
}
ENGINE_COMPONENT(SleighOnGround);

// On a seam the count goes from 1 to 2 and back to 1, so the wheel stays on the ground throughout;
// a plain flag would be cleared by the first road it left.
void SleighOnGround::OnCollisionEnter(const engine::Collision& hit) {
  if (!IsRoad(hit.other)) return;
  ++_roads;
  isOnGround = true;
}

void SleighOnGround::OnCollisionExit(const engine::Collision& hit) {
  if (!IsRoad(hit.other)) return;
  // The floor of 0 covers an exit that arrives after OnDisable has emptied the count. A negative
  // count would make the next landing go unnoticed.
  _roads = std::max(_roads - 1, 0);
  isOnGround = _roads > 0;
}

void SleighOnGround::OnDisable() {
  _roads = 0;
  isOnGround = false;
}

// --- Points ---

void SleighFixRotation::Describe(engine::Type<SleighFixRotation>& type) {
  type.Field("offsetFromParrent", &SleighFixRotation::offsetFromParrent, engine::ReadOnly)
      .Field("dirrectionFromParrent", &SleighFixRotation::dirrectionFromParrent, engine::ReadOnly);
}
ENGINE_COMPONENT(SleighFixRotation);

// The offset is measured once, in world units, so the point must already be placed and parented.
// Without a parent the defaults stay, and Keep does nothing either.
void SleighFixRotation::OnCreate() {
  const engine::Ref<engine::Object> parent = Owner().Parent();
  if (!parent) return;
  dirrectionFromParrent = Owner().Position() - parent->Position();
  offsetFromParrent = engine::Length(dirrectionFromParrent);
}

// Runs in both the frame and the late frame, undoing the turn the point inherits from its parent.
// A point made 0.6 below a wheel lies at height 4.4 when the wheel's centre is at 5, however far
// it has rolled.
void SleighFixRotation::Keep() {
  const engine::Ref<engine::Object> parent = Owner().Parent();
  if (!parent) return;
  Owner().SetRotation(engine::Quat(1, 0, 0, 0));
  Owner().SetPosition(parent->Position() + dirrectionFromParrent);
}

void GizmoPoint::Describe(engine::Type<GizmoPoint>& type) {
  type.Field("radius", &GizmoPoint::radius).Field("boxSize", &GizmoPoint::boxSize).Field("color", &GizmoPoint::color);
}
ENGINE_COMPONENT(GizmoPoint);

// --- The grooves of one wheel ---

void SleighTrack::Describe(engine::Type<SleighTrack>& type) {
  type.Field("_destroyDistance", &SleighTrack::_destroyDistance)
      .Field("_ForwardFrontPoint", &SleighTrack::_ForwardFrontPoint)
      .Field("_ForwardBackPoint", &SleighTrack::_ForwardBackPoint)
      .Field("_BackwardFrontPoint", &SleighTrack::_BackwardFrontPoint)
      .Field("_BackwardBackPoint", &SleighTrack::_BackwardBackPoint)
      .Field("_trailMaterial", &SleighTrack::_trailMaterial)
      .Field("_backgroundTrailColor", &SleighTrack::_backgroundTrailColor)
      .Field("_foregroundTrailColor", &SleighTrack::_foregroundTrailColor)
      .Field("_backgroundSortingOrder", &SleighTrack::_backgroundSortingOrder)
      .Field("_foregroundSortingOrder", &SleighTrack::_foregroundSortingOrder)
      .Field("_maxTrackWidth", &SleighTrack::_maxTrackWidth)
      .Field("_currentSegment", &SleighTrack::_currentSegment, engine::ReadOnly);
}
ENGINE_COMPONENT(SleighTrack);

// The settings are read here once; a setter called later does not reach the descriptor. Without a
// SleighOnGround beside it the track never draws, and without a SleighDirection it counts as going
// forward.
void SleighTrack::OnStart() {
  _sleighOnGround = Get<SleighOnGround>();
  _sleighDirection = Get<SleighDirection>();
  _segmentDescriptor.SetContainer(Owner())
      .SetMaterial(_trailMaterial)
      .SetTrackWidth(_maxTrackWidth)
      .SetColors(_backgroundTrailColor, _foregroundTrailColor)
      .SetSortingOrder(_backgroundSortingOrder, _foregroundSortingOrder)
      .SetForwardPoints(_ForwardFrontPoint, _ForwardBackPoint)
      .SetBackwardPoints(_BackwardFrontPoint, _BackwardBackPoint);
}

void SleighTrack::OnSegmentAway(SleighTrackSegment& segment) {
  // The whole object is destroyed rather than the component alone, because the two lines hang
  // under it.
  engine::Destroy(engine::Ref<engine::Entity>(&segment.Owner()));
}

// Does nothing when no stretch is open, so it can be called on every frame in the air. Clearing
// the reference is what allows OnLateFrame to open the next stretch.
void SleighTrack::LetGo() {
  if (!_currentSegment) return;
  _currentSegment->Owner().SetParent(nullptr);
  _currentSegment->DestroyWhenAway(_destroyDistance, Owner());
  _currentSegment = nullptr;
}

void SleighTrack::OnLateFrame() {
  const bool onGround = _sleighOnGround && _sleighOnGround->IsOnGround();
  const MovementDirrection direction = _sleighDirection ? _sleighDirection->Direction() : MovementDirrection::forward;
  // A turn takes two frames: the first closes the old stretch and stores the new direction, and
  // the next finds the directions equal and opens a new one. The lines are thus never dragged
  // across from one pair of points to the other.
  if (!onGround || direction != _lastDirection) {
    LetGo();
  } else if (!_currentSegment) {
    engine::Object& holder = engine::CreateObject("TrackSegment");
    auto& segment = holder.Add<SleighTrackSegment>();
    // The stretch can outlive this track, so the callback holds a reference it can test instead of
    // a bare pointer.
    segment.CreateSegment(_segmentDescriptor, [track = engine::Ref<SleighTrack>(this)](SleighTrackSegment& away) {
      // The wheel may be gone by now; the stretch goes all the same.
      if (track) return track->OnSegmentAway(away);
      engine::Destroy(engine::Ref<engine::Entity>(&away.Owner()));
    });
    _currentSegment = segment;
  }
  if (_currentSegment) {
    if (direction == MovementDirrection::backward) {
      _currentSegment->BackwardMove();
    } else {
      _currentSegment->ForwardMove();
    }
  }
  // Stored last, since the comparison above needs the direction of the frame before.
  _lastDirection = direction;
}

// The stretch being drawn is left to its clean-up when the wheel loses its grooves.
void SleighTrack::OnDestroy() { LetGo(); }

}  // namespace SnowTrack
