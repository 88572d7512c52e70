/*
 * Keeps a collider's shape, tree leaf and fixtures in step with its object. Sync compares versions
 * and, after a change, lets FollowObject look up the carrying body and the object's place in its
 * frame. A new carrier or place, or a stale mark, rebuilds everything through Mount, while mere
 * motion goes through MoveFrame and keeps the shape. Solids hang their fixtures on the carrier's
 * body or, without one, on a static body of their own; triggers have only a leaf.
 */
#include "engine/physics/solver/collider_proxy.h"

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/simulation.h"

namespace engine::physics {
namespace {

bool IsSame(const Affine& a, const Affine& b) {
  constexpr float kTolerance = 1e-4f;
  const Affine difference = a - b;
  // Adds up the differences of all three columns. The tolerance absorbs rounding in a recomputed
  // place, which would otherwise rebuild the shape.
  return glm::all(glm::lessThan(abs(difference[0]) + abs(difference[1]) + abs(difference[2]), Vec2(kTolerance)));
}

bool IsSame(const b2Transform& a, const b2Transform& b) { return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c; }

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider)
    : _collider(collider), _serial(TheSimulation().Add(*this)), _frame(kWorldFrame) {}

ColliderProxy::~ColliderProxy() {
  Unmount();
  TheSimulation().Remove(*this);
}

void ColliderProxy::Refilter() {
  // Box2D reconsiders only the contacts of fixtures. Trigger overlaps are found by Contacts, which
  // goes by the flag.
  for (b2Fixture* fixture : _fixtures) fixture->Refilter();
  needsTriggerPass = true;
}

void ColliderProxy::Sync() {
  const std::uint32_t poseVersion = _collider.Owner().PoseVersion();
  const std::uint32_t bodiesVersion = TheSimulation().BodiesVersion();
  if (_isStale || poseVersion != _poseVersion || bodiesVersion != _bodiesVersion) {
    _poseVersion = poseVersion;
    _bodiesVersion = bodiesVersion;
    FollowObject();
  }
  // The solver moves the carrier while the place within it stays the same, so its transform is
  // taken over on every call.
  if (_carrier) MoveFrame(_carrier->Native().GetTransform());
}

void ColliderProxy::FollowObject() {
  const Object& object = _collider.Owner();
  BodyProxy* carrier = _carrier;
  // A body on the collider's own object stays the carrier without a lookup. The pointer can be
  // relied on, since a BodyProxy unmounts its colliders when it is destroyed.
  if (!carrier || &carrier->Source().Owner() != &object) {
    const Ref<Body> body = _collider.AttachedBody();
    carrier = body ? body->Proxy() : nullptr;
  }

  if (carrier) {
    const Affine place = IntoFrameOf(carrier->Source().Owner(), carrier->Scale(), object);
    if (_isStale || carrier != _carrier || !IsSame(place, _place)) Mount(carrier, place);
    return;
  }

  const Pose pose = PoseOf(object);
  // Unmount leaves it stale, so each later Sync tries again until the pose is sane.
  if (!pose.IsSane()) return Unmount();
  const Affine place = IntoOwnFrame(object, pose);
  const bool mustMount = _isStale || _carrier || !IsSame(place, _place);
  // Unmounting first spares moving a leaf and a body that are about to go. Mount then reads the
  // new frame.
  if (mustMount) Unmount();
  MoveFrame(pose.Frame());
  if (mustMount) Mount(nullptr, place);
}

void ColliderProxy::MoveFrame(const b2Transform& frame) {
  if (IsSame(frame, _frame)) return;
  const b2Vec2 travel = frame.p - std::exchange(_frame, frame).p;
  needsTriggerPass = true;
  if (_ownBody) _ownBody->SetTransform(frame.p, frame.q.GetAngle());
  if (!_tree) return;
  _bounds = _shape.Bounds(frame);
  // The tree leaves room ahead of a moving leaf, which after a teleport would be far too much.
  _tree->Move(_leaf, _bounds, travel.LengthSquared() < b2_maxTranslationSquared ? travel : b2Vec2_zero);
}

void ColliderProxy::Mount(BodyProxy* carrier, const Affine& place) {
  // This sets the stale mark, so the mark can only be cleared afterwards.
  Unmount();
  _isStale = false;
  _place = place;
  _carrier = carrier;
  if (carrier) {
    carrier->Attach(*this);
    _frame = carrier->Native().GetTransform();
  }
  _collider.Build(_shape, _collider.WithOffset(place));
  // An empty shape keeps its carrier and place but gets no leaf, so it is not built again until
  // something changes.
  if (_shape.IsEmpty()) return;

  Simulation& simulation = TheSimulation();
  _bounds = _shape.Bounds(_frame);
  _tree = _collider.IsTrigger() ? &simulation.triggers : &simulation.solids;
  _leaf = _tree->Add(*this, _bounds);
  if (_collider.IsTrigger()) return;

  if (!carrier) {
    b2BodyDef body;
    body.position = _frame.p;
    body.angle = _frame.q.GetAngle();
    _ownBody = simulation.World().CreateBody(&body);
  }
  b2FixtureDef fixture;
  fixture.friction = AtLeast(0, _collider.Friction());
  fixture.restitution = AtLeast(0, _collider.Bounce());
  // ColliderProxy::Of reads this back to get from a contact's fixture to its collider.
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  // One fixture for each piece, in the same order, which ChainEndDirection depends on.
  for (const Shape::Piece& piece : _shape.Pieces()) {
    fixture.shape = &piece.Native();
    _fixtures.push_back((carrier ? carrier->Native() : *_ownBody).CreateFixture(&fixture));
  }
}

void ColliderProxy::Unmount() {
  if (_carrier) {
    // Box2D searches for a fixture from the newest.
    for (; !_fixtures.empty(); _fixtures.pop_back()) _carrier->Native().DestroyFixture(_fixtures.back());
    // BodyProxy's destructor unmounts colliders until its list is empty, and Detach is what
    // shortens that list.
    std::exchange(_carrier, nullptr)->Detach(*this);
  }
  // Destroying a body destroys its fixtures with it, so the list only needs clearing.
  if (_ownBody) TheSimulation().World().DestroyBody(std::exchange(_ownBody, nullptr));
  if (_tree) std::exchange(_tree, nullptr)->Remove(_leaf);
  _fixtures.clear();
  _shape = {};
  _isStale = true;
  needsTriggerPass = true;
}

// Colliders on the same carrier do not touch each other. Two without a carrier share only a null
// pointer, which does not count as the same.
bool ColliderProxy::MayTouch(const ColliderProxy& other) const {
  return (!_carrier || _carrier != other._carrier) &&
         LayersCollide(_collider.Owner().Layer(), other._collider.Owner().Layer()) &&
         !_collider.Ignores(other._collider);
}

std::optional<Vec2> ColliderProxy::ChainEndDirection(const b2Fixture& fixture) const {
  const std::span<const Shape::Piece> pieces = _shape.Pieces();
  // Relies on pieces with an outward direction coming first, as the search ends at the first
  // without one.
  for (std::size_t i = 0; i < pieces.size() && pieces[i].outward != Vec2(0); ++i) {
    if (_fixtures[i] == &fixture) return FromB2(b2Mul(_frame.q, ToB2(pieces[i].outward)));
  }
  return std::nullopt;
}

}  // namespace engine::physics
