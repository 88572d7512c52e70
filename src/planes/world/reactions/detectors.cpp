#include "planes/world/reactions/detectors.h"

#include "engine/physics/collider.h"
#include "planes/constants_planes.h"
#include "services/extended_methods.h"

namespace Kivo::Planes::ObjectAndHeroReaction {

void TouchDetector::Describe(engine::Type<TouchDetector>& type) {
  type.Field("delayTouching", &TouchDetector::delayTouching);
}

void TouchDetector::OnEnable() {
  engine::Gestures().touchStart.AddListener(this, &TouchDetector::OnTouchStart);
  canTouch = true;
}

void TouchDetector::OnDisable() { engine::Gestures().touchStart.RemoveListener(this, &TouchDetector::OnTouchStart); }

// A finger always gets its answer: the delay after one holds back only the plane, which meets a thing again and again
// as it passes through it, and not a child who taps it again or taps it just after the plane's bump.
void TouchDetector::OnTouchStart(const engine::Gesture& gesture) {
  if (gesture.picked.Get() == &Owner()) ProcessTouchStart();
}

void TouchDetector::SetDelayForTouching() {
  if (delayTouching == 0) return;
  canTouch = false;
  ExtendedMethods::Timeout(*this, delayTouching, [this] { canTouch = true; });
}

void HeroTriggerAndTouchDetector::OnTriggerEnter(engine::Collider& other) {
  if (other.HasTag(ConstantsPlanes::player)) ProcessTriggerEvent();
}

void HeroTriggerAndTouchDetector::OnCollisionEnter(const engine::Collision& hit) { OnTriggerEnter(hit.other); }

void HeroTriggerDetector::OnTriggerEnter(engine::Collider& other) {
  if (other.HasTag(ConstantsPlanes::player)) ProcessTriggerEnterEvent();
}

void HeroTriggerDetector::OnTriggerExit(engine::Collider& other) {
  if (other.HasTag(ConstantsPlanes::player)) ProcessTriggerExitEvent();
}

}  // namespace Kivo::Planes::ObjectAndHeroReaction
