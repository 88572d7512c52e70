#include "engine/physics/solver/simulation.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver/convert.h"

namespace engine::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kSeamWidth = 0.1f;  // a chain goes on into whatever lies this near its end

}  // namespace

// Nothing sleeps: scenes have dozens of bodies, and the games keep moving the ground from under them.
Simulation::Simulation() : _world(ToB2(kGravity)) {
  _world.SetAllowSleeping(false);
  _world.SetContactFilter(this);
  _world.SetContactListener(this);
  _world.SetDestructionListener(this);
  const b2BodyDef ground;
  _ground = _world.CreateBody(&ground);
}

void Simulation::Step() {
  Sync();
  for (JointProxy* joint : _joints) joint->Sync();
  for (BodyProxy* body : _bodies) body->BeginStep();

  _world.Step(kPhysicsStepSeconds, kVelocityIterations, kPositionIterations);
  _contacts.FindCollisions(_world);

  if (!std::ranges::is_sorted(_bodies, {}, &BodyProxy::Depth)) std::ranges::stable_sort(_bodies, {}, &BodyProxy::Depth);
  for (BodyProxy* body : _bodies) body->EndStep();
  Sync();
  _contacts.FindOverlaps(_colliders, solids, triggers);
  _contacts.Announce();
}

void Simulation::Sync() {
  SyncPoses();
  for (ColliderProxy* collider : _colliders) collider->Sync();
  for (BodyProxy* body : _bodies) body->SyncSettings();
}

void Simulation::SyncPoses() {
  if (std::ranges::any_of(_bodies, &BodyProxy::WasMoved)) EditPoses([] {});
}

void Simulation::TeleportMovedBodies() {
  for (BodyProxy* body : _bodies) {
    if (body->WasMoved()) body->SyncPose();
  }
}

void Simulation::ShowTruePoses() {
  if (!std::exchange(_shownBlend, std::nullopt)) return;
  // What nobody else has moved since it was shown goes back to where its body is, so it need not be placed again.
  for (BodyProxy* body : _bodies) {
    const bool wasMoved = body->WasMoved();
    body->Show(1);
    if (!wasMoved) body->AcceptShownPose();
  }
}

void Simulation::ShowBlendedPoses(float blend) {
  ShowTruePoses();
  TeleportMovedBodies();
  _shownBlend = blend;
  for (BodyProxy* body : _bodies) body->Show(blend);
  for (BodyProxy* body : _bodies) body->AcceptShownPose();
}

void Simulation::Add(BodyProxy& body) {
  _bodies.push_back(&body);
  ++_bodiesVersion;
}

void Simulation::Remove(BodyProxy& body) {
  std::erase(_bodies, &body);
  ++_bodiesVersion;
}

std::uint32_t Simulation::Add(ColliderProxy& collider) {
  _colliders.push_back(&collider);
  return ++_lastSerial;
}

void Simulation::CreateJoint(b2Joint*& slot, const b2JointDef& definition) {
  slot = _world.CreateJoint(&definition);
  slot->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&slot);
}

void Simulation::DestroyJoint(b2Joint*& slot) {
  if (slot) _world.DestroyJoint(std::exchange(slot, nullptr));
}

void Simulation::SayGoodbye(b2Joint* joint) { *reinterpret_cast<b2Joint**>(joint->GetUserData().pointer) = nullptr; }

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return ColliderProxy::Of(*a).MayTouch(ColliderProxy::Of(*b));
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  if (IsSmoothChainEnd(*contact, a) || IsSmoothChainEnd(*contact, b) || IsBehindFace(a, b) || IsBehindFace(b, a)) {
    contact->SetEnabled(false);
  }
}

// A chain is two faces back to back, and Box2D lets a face push each convex piece of a collider that lies on its
// side. A piece of a concave prop that has settled a hair into the road can lie beyond the line while the prop
// stands on it, and then both faces press it at once: a vice of huge opposed pushes whose friction holds the prop
// like a wall and flings back whatever runs into it. So a face pushes only a body whose middle is on its side: the
// middle of its colliders, since a car's centre of mass is often set below its wheels.
bool Simulation::IsBehindFace(const b2Fixture& fixture, b2Fixture& other) {
  if (fixture.GetType() != b2Shape::e_edge) return false;
  const auto& edge = static_cast<const b2EdgeShape&>(*fixture.GetShape());
  if (!edge.m_oneSided) return false;
  const b2Transform& frame = fixture.GetBody()->GetTransform();
  const b2Vec2 start = b2Mul(frame, edge.m_vertex1);
  const b2Vec2 along = b2Mul(frame, edge.m_vertex2) - start;
  const BodyProxy* body = ColliderProxy::Of(other).Carrier();
  const b2Vec2 middle = body ? body->Middle() : other.GetBody()->GetWorldCenter();
  return b2Dot(b2Vec2(along.y, -along.x), middle - start) < 0;
}

// A wheel sinks a little into the road, so a solid corner at road level would kick it into the air. A chain's end
// counts only for what comes from beyond it, and only if no other ground goes on from there.
bool Simulation::IsSmoothChainEnd(b2Contact& contact, b2Fixture& fixture) const {
  if (fixture.GetType() != b2Shape::e_circle) return false;
  const ColliderProxy& chain = ColliderProxy::Of(fixture);
  const std::optional<Vec2> outward = chain.ChainEndDirection(fixture);
  if (!outward) return false;

  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  const Vec2 push = FromB2(&fixture == contact.GetFixtureA() ? manifold.normal : -manifold.normal);
  if (glm::dot(push, *outward) <= 0) return true;

  Shape seam;
  seam.AddCircle(FromB2(fixture.GetAABB(0).GetCenter()), kSeamWidth);
  if (seam.IsEmpty()) return false;
  bool goesOn = false;
  solids.ForEachNear(seam.Bounds(kWorldFrame), [&](const ColliderProxy& other) {
    const bool isGround = !other.Carrier() || other.Carrier()->Source().kind != BodyKind::Dynamic;
    goesOn = goesOn || (&other != &chain && isGround && other.Overlaps(seam, kWorldFrame));
  });
  return goesOn;
}

}  // namespace engine::physics
