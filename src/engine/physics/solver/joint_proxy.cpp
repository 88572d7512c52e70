/*
 * Keeps the solver's joint in step with the bodies and anchors that a Joint names. Link() and
 * LinkToWorld() work out the ends anew and pass them to Adopt(), which destroys the native joint
 * when they differ from the ends kept in `_ends`. After such a change Native() is null until
 * Create() is called, so the ends have to be found before the native joint is looked at.
 */
#include "engine/physics/solver/joint_proxy.h"

#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/simulation.h"

namespace engine::physics {
namespace {

BodyProxy* ProxyOf(const Ref<Body>& body) { return body ? body->Proxy() : nullptr; }

bool IsSame(b2Vec2 a, b2Vec2 b) { return IsSamePlace(a.x, b.x) && IsSamePlace(a.y, b.y); }

// Bodies must match exactly but points only nearly, since rebuilding a joint over a rounding error
// would throw away the impulses it has built up.
bool IsSame(const JointEnds& a, const JointEnds& b) {
  return a.own == b.own && a.connected == b.connected && IsSame(a.ownAnchor, b.ownAnchor) &&
         IsSame(a.connectedAnchor, b.connectedAnchor) && IsSame(a.axis, b.axis);
}

// Asks about `connected` only once `own` is known to be set; whoever fills in one fills in both.
// Box2D refuses a joint from a body to itself, and one without a dynamic body could move nothing.
bool CanHold(const JointEnds& ends) {
  return ends.own && ends.own != ends.connected && IsSane(FromB2(ends.ownAnchor)) &&
         IsSane(FromB2(ends.connectedAnchor)) && IsSane(FromB2(ends.axis)) &&
         (ends.own->GetType() == b2_dynamicBody || ends.connected->GetType() == b2_dynamicBody);
}

}  // namespace

float JointEnds::Span() const {
  return b2Distance(own->GetWorldPoint(ownAnchor), connected->GetWorldPoint(connectedAnchor));
}

JointProxy::JointProxy(Joint& joint) : _joint(joint) { TheSimulation().Add(*this); }

JointProxy::~JointProxy() {
  // The native joint holds the address of `_native` in its user data, so it must not outlive this
  // object.
  TheSimulation().DestroyJoint(_native);
  TheSimulation().Remove(*this);
}

bool JointProxy::Link(LinkJoint& joint, Vec2 axis) {
  const BodyProxy* own = ProxyOf(NearestBody(joint.Owner()));
  const BodyProxy* connected = ProxyOf(joint.connectedBody);
  // Only a reference that was never set means the world. One that is set but has no proxy gives no
  // joint, rather than pinning the body to the ground.
  const bool toWorld = !joint.connectedBody.Id().IsSet();
  if (!own || (!connected && !toWorld)) return Adopt({});

  // The native frame has no scale, so the anchor takes it in here. The axis takes only the signs:
  // at scale (-2, 1) an anchor (1, 0) becomes (-2, 0), but an axis (1, 0) becomes (-1, 0).
  JointEnds ends{.own = &own->Native(),
                 .connected = connected ? &connected->Native() : &TheSimulation().Ground(),
                 .ownAnchor = ToB2(joint.anchor * own->Scale()),
                 .axis = ToB2(axis * Vec2(Sign(own->Scale().x), Sign(own->Scale().y)))};
  const Vec2 connectedScale = connected ? connected->Scale() : Vec2(1);

  // Has to come before Adopt(), which overwrites `_ends`.
  _isNewlyJoined = ends.own != _ends.own || ends.connected != _ends.connected;
  if (_isNewlyJoined) {
    _angleWhenJoined = ends.own->GetAngle() - ends.connected->GetAngle();
    // Done only on joining; were it repeated, the anchor would follow the body and the joint would
    // never pull. A zero scale makes the division infinite or NaN, which IsSane() turns down, so
    // the old anchor stays.
    const Vec2 meeting =
        FromB2(ends.connected->GetLocalPoint(ends.own->GetWorldPoint(ends.ownAnchor))) / connectedScale;
    if (joint.autoConnectedAnchor && IsSane(meeting)) joint.connectedAnchor = meeting;
  }
  ends.connectedAnchor = ToB2(joint.connectedAnchor * connectedScale);
  return Adopt(ends);
}

bool JointProxy::LinkToWorld() {
  const BodyProxy* own = ProxyOf(NearestBody(_joint.Owner()));
  if (!own) return Adopt({});
  return Adopt(
      {.own = &own->Native(), .connected = &TheSimulation().Ground(), .ownAnchor = ToB2(_joint.anchor * own->Scale())});
}

// Unusable ends turn into empty ones, so losing a body destroys the joint once and later calls
// find nothing to change. `_ends` moves only on a real difference, so slow drift adds up until it
// counts.
bool JointProxy::Adopt(const JointEnds& ends) {
  const JointEnds usable = CanHold(ends) ? ends : JointEnds{};
  if (!IsSame(usable, _ends)) {
    TheSimulation().DestroyJoint(_native);
    _ends = usable;
  }
  return usable.own != nullptr;
}

// `_native` must be null by now, because the slot is overwritten.
void JointProxy::Create(const b2JointDef& definition) { TheSimulation().CreateJoint(_native, definition); }

}  // namespace engine::physics
