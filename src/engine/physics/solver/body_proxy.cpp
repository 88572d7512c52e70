#include "engine/physics/solver/body_proxy.h"

#include <box2d/box2d.h>

#include "engine/core/clock.h"
#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/simulation.h"

namespace engine::physics {
namespace {

constexpr float kLeastMass = 1e-4f;
constexpr float kLeastTurn = 1e-4f;  // radians; less is rounding, not a teleport

b2BodyType NativeType(BodyKind kind) {
  switch (kind) {
    case BodyKind::Dynamic: return b2_dynamicBody;
    case BodyKind::Kinematic: return b2_kinematicBody;
    case BodyKind::Static: break;
  }
  return b2_staticBody;
}

}  // namespace

BodyProxy::BodyProxy(Body& body) : _body(body), _blender(body.Owner()) {
  const b2BodyDef definition;
  _native = TheSimulation().World().CreateBody(&definition);
  TheSimulation().Add(*this);
  SyncSettings();
  SyncPose();
}

BodyProxy::~BodyProxy() {
  while (!_colliders.empty()) _colliders.back()->Unmount();
  TheSimulation().World().DestroyBody(_native);
  TheSimulation().Remove(*this);
}

void BodyProxy::Attach(ColliderProxy& collider) {
  _colliders.push_back(&collider);
  _massIsStale = true;
}

void BodyProxy::Detach(ColliderProxy& collider) {
  std::erase(_colliders, &collider);
  _massIsStale = true;
}

void BodyProxy::SyncPose() {
  AcceptShownPose();
  _depth = 0;
  for (Ref<Object> above = _body.Owner().Parent(); above; above = above->Parent()) ++_depth;

  const Pose pose = PoseOf(_body.Owner());
  if (!pose.IsSane()) return;
  _scale = pose.scale;
  const b2Vec2 position = _native->GetPosition();
  const float turn = TurnBetween(_native->GetAngle(), pose.angle);
  if (IsSamePlace(pose.position.x, position.x) && IsSamePlace(pose.position.y, position.y) &&
      std::abs(turn) < kLeastTurn) {
    return;
  }
  // By the shortest turn, since joints count whole revolutions.
  _native->SetTransform(ToB2(pose.position), _native->GetAngle() + turn);
  ReleaseGuide();
}

void BodyProxy::SyncSettings() {
  if (const BodySettings& settings = _body; _applied != settings) {
    _applied = settings;
    if (_native->GetType() != NativeType(settings.kind)) {
      _native->SetType(NativeType(settings.kind));
      // The change drops the body's contacts. This has them found again before the next step rather than after it.
      _native->SetTransform(_native->GetPosition(), _native->GetAngle());
    }
    _native->SetFixedRotation(settings.freezeRotation);
    _native->SetGravityScale(IsSane(settings.gravityScale) ? settings.gravityScale : 0);
    _native->SetLinearDamping(AtLeast(0, settings.linearDrag));
    _native->SetAngularDamping(AtLeast(0, settings.angularDrag));
    _native->SetBullet(settings.continuous);
    _massIsStale = true;
  }
  if (std::exchange(_massIsStale, false)) ApplyMass();
}

// Box2D derives the mass from densities whenever a fixture, the type or the frozen rotation changes. Ours is given, and
// the colliders only say how it is spread.
void BodyProxy::ApplyMass() {
  float area = 0;
  float secondMoment = 0;
  Vec2 moment{0};
  for (const b2Fixture* fixture = _native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    moment += piece.mass * FromB2(piece.center);
    secondMoment += piece.I;
  }
  const bool hasArea = area > 1e-3f;
  const Vec2 middle = hasArea ? moment / area : Vec2(0);
  _middle = ToB2(middle);
  const float spread = hasArea ? secondMoment / area - glm::dot(middle, middle) : 1;

  const Vec2 centre = _body.centerOfMass && IsSane(*_body.centerOfMass) ? *_body.centerOfMass : middle;
  const float offCentre = glm::dot(centre, centre);  // Box2D takes this off again, and what is left must be positive
  const float mass = AtLeast(kLeastMass, _body.mass);
  const b2MassData data{mass, ToB2(centre), mass * (AtLeast(1e-4f * (1 + offCentre), spread) + offCentre)};
  _native->SetMassData(&data);
  ReleaseGuide();
}

void BodyProxy::ReleaseGuide() { TheSimulation().DestroyJoint(_guide); }

// Box2D can freeze only rotation. A joint to the world does the same for x and y, in a way that contacts and other
// joints can push against.
void BodyProxy::HoldFrozenAxes() {
  if (_body.freezeRotation) _native->SetAngularVelocity(0);
  if (!_body.freezeX && !_body.freezeY) return;
  const b2Vec2 velocity = _native->GetLinearVelocity();
  _native->SetLinearVelocity({_body.freezeX ? 0 : velocity.x, _body.freezeY ? 0 : velocity.y});
  if (_guide || _body.kind != BodyKind::Dynamic) return;

  Simulation& simulation = TheSimulation();
  if (_body.freezeX && _body.freezeY) {
    b2RevoluteJointDef pin;
    pin.Initialize(&simulation.Ground(), _native, _native->GetWorldCenter());
    simulation.CreateJoint(_guide, pin);
  } else {
    b2WheelJointDef rail;
    rail.Initialize(&simulation.Ground(), _native, _native->GetWorldCenter(),
                    _body.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
    simulation.CreateJoint(_guide, rail);
  }
}

void BodyProxy::BeginStep() {
  _positionBeforeStep = _native->GetPosition();
  _angleBeforeStep = _native->GetAngle();
  _velocityBeforeStep = _native->GetLinearVelocity();
  _spinBeforeStep = _native->GetAngularVelocity();
  if (goalPosition) _native->SetLinearVelocity(1 / kPhysicsStepSeconds * (ToB2(*goalPosition) - _positionBeforeStep));
  if (goalAngle) _native->SetAngularVelocity(TurnBetween(_angleBeforeStep, *goalAngle) / kPhysicsStepSeconds);
  HoldFrozenAxes();
}

void BodyProxy::EndStep() {
  if (std::exchange(goalPosition, std::nullopt)) _native->SetLinearVelocity(_velocityBeforeStep);
  if (std::exchange(goalAngle, std::nullopt)) _native->SetAngularVelocity(_spinBeforeStep);

  Object& object = _body.Owner();
  _blender.BeginMove();
  if (_body.kind == BodyKind::Dynamic) {
    object.SetPosition(FromB2(_native->GetPosition()));
    TurnTo(object, TurnBetween(0, _native->GetAngle()));
    AcceptShownPose();
  } else {
    // A parent may have carried it along in this step, so its own motion is added to where it is now.
    const Vec2 travel = FromB2(_native->GetPosition() - _positionBeforeStep);
    const float turn = _native->GetAngle() - _angleBeforeStep;
    if (travel != Vec2(0)) object.SetPosition(object.Position2D() + travel);
    if (turn != 0) TurnTo(object, PoseOf(object).angle + turn);
  }
  _blender.EndMove();
}

void BodyProxy::Show(float blend) {
  switch (_body.interpolation) {
    case Interpolation::None: return _blender.Show(1);
    case Interpolation::Interpolate: return _blender.Show(blend);
    case Interpolation::Extrapolate: return _blender.Show(blend < 1 ? 1 + blend : 1);
  }
}

}  // namespace engine::physics
