/*
 * Replaces a wheel with a copy of itself by way of a sink-and-rise animation. CreateNewWheel makes
 * a hidden copy, lowers the platform, shows the copy at the bottom and turns its collider on once
 * the platform is back up.
 */
#include "cars/garage/wheel_platform.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Roadvale {
namespace {

constexpr float kSink = 5;  // world units
constexpr float kSinkSeconds = 0.75f;

}  // namespace

void WheelPlatform::Describe(engine::Type<WheelPlatform>&) {}

void WheelPlatform::CreateNewWheel(engine::Object& wheel) {
  // A local position, which fits the copy because InstantiateNewWheel gives it the same parent.
  _wheelStartPosition = wheel.LocalPosition();
  const engine::Ref<engine::Object> next = InstantiateNewWheel(wheel);
  PopIn({this, [this, next] {
           // The copy may be gone by the time the platform is down; then it does not rise.
           if (!next) return;
           next->SetActive(true);
           PopUp({next, [next] { next->Get<engine::Collider>()->SetEnabled(true); }});
         }});
}

engine::Ref<engine::Object> WheelPlatform::InstantiateNewWheel(engine::Object& wheel) {
  const engine::Ref<engine::Object> copy =
      engine::Instantiate(wheel, {.parent = wheel.Parent(), .rotation = wheel.Rotation()});
  copy->SetLocalPosition(_wheelStartPosition);
  copy->SetActive(false);
  copy->Get<engine::Collider>()->SetEnabled(false);
  return copy;
}

// Must run before PopUp, which returns to the height stored here: from a world y of 2 down to -3,
// then back to 2.
void WheelPlatform::PopIn(engine::Listener<> onComplete) {
  _platformStartYPosition = Owner().Position().y;
  engine::tween::MoveY(Owner(), _platformStartYPosition - kSink, kSinkSeconds).OnComplete(std::move(onComplete));
}

void WheelPlatform::PopUp(engine::Listener<> onComplete) {
  engine::tween::MoveY(Owner(), _platformStartYPosition, kSinkSeconds).OnComplete(std::move(onComplete));
}

ENGINE_COMPONENT(WheelPlatform);

}  // namespace Roadvale
