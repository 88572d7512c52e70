/*
 * Swaps the wheel at one position of the car. OnDrop records the chosen key with CarView, clears
 * the old parts and starts loading the model; when that arrives, ApplyModel works out its scale
 * and gives it to CarView::SetWheel. The scale, tyre radius and local position the cell had at the
 * start are kept as the base for each change, so sizes do not add up from one wheel to the next.
 * Entering and leaving only fade the sprites and pause or resume smoke and animators.
 */
#include "cars/garage/wheel_drop_cell.h"

#include "cars/car/car_data.h"
#include "cars/car/car_view.h"
#include "cars/car/car_wheel.h"
#include "cars/caterpillar/fix_size_track.h"
#include "cars/garage/dragable_wheel.h"
#include "engine/animation/animator.h"
#include "engine/content/addressing.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void WheelDropCell::Describe(engine::Type<WheelDropCell>& type) {
  type.Field("wheelPosition", &WheelDropCell::wheelPosition)
      .Field("defaultWheelScale", &WheelDropCell::defaultWheelScale, engine::ReadOnly)
      .Field("fixSizeTrack", &WheelDropCell::fixSizeTrack)
      .Action("ResetRotationOfWheel", &WheelDropCell::ResetRotationOfWheel);
}

void WheelDropCell::OnCreate() {
  _wheelSprite = Get<engine::SpriteRenderer>();
  _startPos = Owner().LocalPosition();
  // Read at creation, before ApplyModel can touch the tyre, so the first radius can be put back
  // later. It stays 0 without a circle collider.
  if (const auto tyre = Get<engine::CircleCollider>()) _defaultRadiusSize = tyre->Radius();
}

void WheelDropCell::OnStart() {
  // Only x is read, so one number stands for the whole scale.
  defaultWheelScale = Owner().LocalScale().x;
  SceneTransition::onPaintingSceneLoaded.AddListener(this, &WheelDropCell::ResetRotationOfWheel);
}

void WheelDropCell::OnDestroy() { SceneTransition::onPaintingSceneLoaded.RemoveListenersOf(this); }

void WheelDropCell::OnWheelEnter() {
  FadeParts(0);
  for (const auto& smoke : Owner().GetAllInChildren<engine::ParticleSystem>()) smoke->Stop();
  for (const auto& animator : Owner().GetAllInChildren<engine::Animator>()) animator->SetEnabled(false);
}

void WheelDropCell::OnWheelExit() {
  FadeParts(1);
  for (const auto& smoke : Owner().GetAllInChildren<engine::ParticleSystem>()) smoke->Play();
  for (const auto& animator : Owner().GetAllInChildren<engine::Animator>()) animator->SetEnabled(true);
}

void WheelDropCell::FadeParts(float alpha) {
  // Fades still running are stopped first, or a quick enter and exit would leave two tweens
  // pulling the same sprite towards 0 and 1. The exchange empties the list, ready for the new
  // fades.
  for (const engine::Tween& fade : std::exchange(_fades, {})) fade.Kill();
  for (const auto& sprite : Owner().GetAllInChildren<engine::SpriteRenderer>()) {
    _fades.push_back(engine::tween::Fade(*sprite, alpha, kFadeSeconds));
  }
}

void WheelDropCell::OnDrop(engine::Object& wheel, std::string_view mainPath, std::string_view wheelKey) {
  // The key is recorded before the model loads, so the choice stands even if the load fails.
  if (const auto view = CarView::instance) view->ChangeWheel(std::string(wheelKey), wheelPosition);
  engine::Destroy(wheel);
  for (const engine::Ref<engine::Object>& part : Owner().Children()) engine::Destroy(part);
  LoadWheelPrefabFromAddressable(mainPath, wheelKey, wheelPosition);
  OnWheelExit();
  if (const auto car = CarWheel::instance) {
    // Goes through the joints of all the car's wheels, not just this one, and skips those without
    // a connected body.
    for (const engine::Ref<engine::WheelJoint>& joint : car->wheels) {
      if (joint && joint->connectedBody) joint->connectedBody->UnfreezeAll();
    }
  }
  ResetRotationOfWheel();
}

void WheelDropCell::LoadWheelPrefabFromAddressable(std::string_view mainPath, std::string_view wheelKey,
                                                   WheelPosition position) {
  wheelPosition = position;
  // A mainPath of "a" and a key of "b" give "a/b.prefab".
  const auto load = engine::LoadTemplateAsync(fmt::format("{}/{}.prefab", mainPath, wheelKey));
  // The record lets go of every model together, when the child goes back to choosing a car.
  if (const auto record = Cars::CarData::instance) record->ObjectsInCar.push_back(load);
  load.OnComplete(this, [this, load] { ApplyModel(load); });
}

void WheelDropCell::ApplyModel(const engine::Pending<engine::Ref<engine::Object>>& load) {
  const engine::Ref<engine::Object> model = load.Result();
  const auto view = CarView::instance;
  if (!model || !view) return;  // the position keeps its key, and its old look
  float scale = defaultWheelScale;
  const auto wheel = model->Get<_DragableObjects::DragableWheel>();
  // percentOfScale is a fraction added to the default: a default of 1.2 with 0.25 gives 1.5. A car
  // with a track keeps the default scale, and the belt is adjusted below instead.
  if (wheel && !view->HasTrack()) scale += scale * wheel->percentOfScale;
  if (wheel && fixSizeTrack) {
    // A visualPercentOfScale of 0.2 gives a step of 0.2, or 0.1 when the track asks for half.
    const float step = wheel->visualPercentOfScale * (fixSizeTrack->shouldCutByTwo ? 0.5f : 1);
    fixSizeTrack->SetNewPointsPositionByWheelSize(wheelPosition, step);
    const auto tyre = Get<engine::CircleCollider>();
    // Only a wheel that adds no size puts the first radius back; for a larger one this cell leaves
    // the radius alone.
    if (wheel->percentOfScale <= 0 && tyre) tyre->SetRadius(_defaultRadiusSize);
  }
  view->SetWheel(wheelPosition, *model, scale);
}

// Runs after a drop, and also whenever a painting scene has loaded, through the listener added in
// OnStart.
void WheelDropCell::ResetRotationOfWheel() {
  if (const auto car = CarWheel::instance) {
    for (const engine::Ref<engine::WheelJoint>& joint : car->wheels) {
      if (joint && joint->connectedBody) joint->connectedBody->Owner().SetAngle(0);
    }
  }
  Owner().SetLocalPosition(_startPos);
}

// Cells that no wheel was held over are included; for them this fades to full alpha and starts the
// smoke and animators again.
void FadeOutAllDropCells() {
  for (const engine::Ref<WheelDropCell>& cell : engine::FindAll<WheelDropCell>()) cell->OnWheelExit();
}

ENGINE_COMPONENT(WheelDropCell);

}  // namespace Roadvale
