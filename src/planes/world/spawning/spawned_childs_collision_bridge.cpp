/*
 * Handles hits on one part of a larger object. The first contact reports the part to its listener,
 * which later calls MoveBack to fade it in or bring it home. ForgetHit drops all of that at once
 * when the object is reused.
 */
#include "planes/world/spawning/spawned_childs_collision_bridge.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "planes/world/spawning/spawned_object.h"

namespace Kivo::Planes::Environment::Spawning {

namespace tween = engine::tween;
using engine::SpriteRenderer;

ENGINE_COMPONENT(SpawnedChildsCollisionBridge);

void SpawnedChildsCollisionBridge::Init(SpawnedObjectBase& listener, bool fades, bool isKnockedAway) {
  _listener = listener;
  // The local pose at this moment is the one MoveBack returns to, so Init must run before the part
  // is disturbed.
  _localInitialPosition = Owner().LocalPosition();
  _localInitialRotation = Owner().LocalEuler();
  changeOpacity = fades;
  enablePhysics = isKnockedAway;
  if (const auto body = Get<engine::Body>()) {
    body->kind = enablePhysics ? engine::BodyKind::Dynamic : engine::BodyKind::Kinematic;
  }
  // Parts that fade without being knocked away become triggers, and OnTriggerEnter then reacts to
  // the player alone.
  if (const auto collider = Get<engine::Collider>(); collider && changeOpacity && !enablePhysics) {
    collider->SetTrigger(true);
  }
}

void SpawnedChildsCollisionBridge::OnTriggerEnter(engine::Collider& other) {
  if (changeOpacity && !enablePhysics && _listener->IsPlayer(other.Owner())) OnHit();
}

void SpawnedChildsCollisionBridge::OnHit() {
  // Reports once until isCollided is cleared, by the end of a collision, a finished fade-in or
  // ForgetHit. The fade restarts even on repeated hits.
  if (!std::exchange(isCollided, true)) _listener->OnChildTriggerEnter2D(*this);
  if (const auto picture = Get<SpriteRenderer>(); picture && changeOpacity) tween::Fade(*picture, 0, 0.1f);
}

void SpawnedChildsCollisionBridge::MoveBack(float time, float delay) {
  // A second hit may come while the part is still returning; the old sequence must not pull at it
  // together with the new one.
  _wayBack.Kill();
  _wayBack = engine::Sequence(*this);
  if (const auto picture = Get<SpriteRenderer>(); picture && changeOpacity) {
    // With a delay of 2 and a time of 1 the fade runs from second 2 to 3, and only then can the
    // part report again.
    _wayBack.Insert(delay, tween::Fade(*picture, 1, time)).AppendCall(this, [this] { isCollided = false; });
  }
  if (!enablePhysics) return;
  _wayBack.Insert(delay, tween::LocalMove(Owner(), _localInitialPosition, time))
      .Insert(delay, tween::LocalRotate(Owner(), _localInitialRotation, time));
  if (const auto body = Get<engine::Body>()) _wayBack.AppendCall(body, &engine::Body::Halt);
}

void SpawnedChildsCollisionBridge::ForgetHit() {
  _wayBack.Kill();
  isCollided = false;
  if (const auto picture = Get<SpriteRenderer>(); picture && changeOpacity) {
    // The fade begun by OnHit isn't part of _wayBack, and if left running it would lower the alpha
    // set below.
    tween::KillAll(picture);
    picture->color.a = 1;
  }
}

}  // namespace Kivo::Planes::Environment::Spawning
