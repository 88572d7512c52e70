#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::Planes::Environment::Spawning {

class SpawnedObjectBase;

// A part of a PHYSICS item: a hit knocks it away or fades it, and later it comes back.
class SpawnedChildsCollisionBridge final : public engine::Component {
 public:
  void Init(SpawnedObjectBase& listener, bool fades, bool isKnockedAway);
  void OnHit();
  void MoveBack(float time, float delay);
  void ForgetHit();  // at once, for the next life

 private:
  void OnCollisionEnter(const engine::Collision&) override { OnHit(); }
  void OnCollisionExit(const engine::Collision&) override { isCollided = false; }
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<SpawnedObjectBase> _listener;
  engine::Vec3 _localInitialPosition{0};
  engine::Vec3 _localInitialRotation{0};
  bool changeOpacity = true;
  bool enablePhysics = true;
  bool isCollided = false;
  engine::Sequence _wayBack;
};

}  // namespace Kivo::Planes::Environment::Spawning
