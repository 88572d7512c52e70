#pragma once

#include "engine/engine.h"
#include "engine/physics/collision.h"
#include "engine/ui/pointer/gestures.h"

namespace Kivo::Planes::ObjectAndHeroReaction {

// Hears a finger come down on its object, every time.
class TouchDetector : public engine::Component {
 public:
  static void Describe(engine::Type<TouchDetector>& type);

 protected:
  virtual void ProcessTouchStart() { SetDelayForTouching(); }
  void SetDelayForTouching();
  bool CanTouch() const { return canTouch; }  // not within the delay after an answer, for the plane to ask

 private:
  void OnEnable() final;
  void OnDisable() final;
  void OnTouchStart(const engine::Gesture& gesture);

  bool canTouch = true;
  float delayTouching = 0;  // seconds for which it then ignores the plane
};

// Hears the plane too, whatever the fingers do.
class HeroTriggerAndTouchDetector : public TouchDetector {
 protected:
  virtual void ProcessTriggerEvent() = 0;

 private:
  void OnTriggerEnter(engine::Collider& other) final;
  void OnCollisionEnter(const engine::Collision& hit) final;
};

// Hears the plane come and go, whether its collider is solid or a trigger.
class HeroTriggerDetector : public engine::Component {
 protected:
  virtual void ProcessTriggerEnterEvent() {}
  virtual void ProcessTriggerExitEvent() {}

 private:
  void OnTriggerEnter(engine::Collider& other) final;
  void OnTriggerExit(engine::Collider& other) final;
  void OnCollisionEnter(const engine::Collision& hit) final { OnTriggerEnter(hit.other); }
  void OnCollisionExit(const engine::Collision& hit) final { OnTriggerExit(hit.other); }
};

}  // namespace Kivo::Planes::ObjectAndHeroReaction
