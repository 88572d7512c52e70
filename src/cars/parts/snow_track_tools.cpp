#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "framework/transition/scene_transition.h"

namespace Roadvale {
namespace {

bool OnSnowyCityRoad() { return SceneTransition::CurrentSceneName().find("City_Christmas") != std::string::npos; }

}  // namespace

namespace Cars {

// A drill on the car that comes out and turns only on the snowy city's road; elsewhere its cover hides it.
class DrillAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<DrillAnimation>& type) {
    type.Field("_material", &DrillAnimation::_material, engine::Required)
        .Field("mask", &DrillAnimation::mask)
        .Field("drill", &DrillAnimation::drill)
        .Field("offset", &DrillAnimation::offset)
        .Action("EnableOffset", &DrillAnimation::EnableOffset)
        .Action("DisableOffset", &DrillAnimation::DisableOffset);
  }

  void EnableOffset() {
    if (!OnSnowyCityRoad()) return;
    if (mask) mask->SetActive(false);
    if (drill) drill->SetActive(true);
  }

  void DisableOffset() {
    if (mask) mask->SetActive(true);
    if (drill) drill->SetActive(false);
  }

 private:
  void OnStart() override {
    SceneTransition::onCarsTrackLoaded.AddListener(this, &DrillAnimation::EnableOffset);
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &DrillAnimation::DisableOffset);
  }

  void OnDestroy() override {
    SceneTransition::onCarsTrackLoaded.RemoveListenersOf(this);
    SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this);
  }

  void OnFrame() override {
    if (drill && drill->IsActive()) _material->OwnMaterial().textureOffset += offset;  // a step a frame
  }

  engine::Ref<engine::Renderer> _material;  // the drill's thread, whose picture scrolls
  engine::Ref<engine::Object> mask, drill;
  engine::Vec2 offset{0.02f, 0};
};
ENGINE_COMPONENT(DrillAnimation);

}  // namespace Cars

// A washing rig on the car: its brushes come out on the snowy city's road, and fold away as a garage loads.
class CityWashCar final : public engine::Component {
 public:
  static void Describe(engine::Type<CityWashCar>& type) {
    type.Field("animationObject", &CityWashCar::animationObject)
        .Field("defaultObject", &CityWashCar::defaultObject)
        .Action("ResetObjects", &CityWashCar::ResetObjects);
  }

  void ResetObjects() {
    if (animationObject) animationObject->SetActive(true);
    if (defaultObject) defaultObject->SetActive(false);
  }

 private:
  void OnEnable() override {
    SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this);
    SceneTransition::onPaintingSceneLoadStart.AddListener(this, &CityWashCar::ResetObjects);
    if (!OnSnowyCityRoad()) return;
    if (animationObject) animationObject->SetActive(false);
    if (defaultObject) defaultObject->SetActive(true);
    if (const auto animator = Get<engine::Animator>()) animator->SetEnabled(false);
  }

  void OnDisable() override { SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this); }
  void OnDestroy() override { SceneTransition::onPaintingSceneLoadStart.RemoveListenersOf(this); }

  engine::Ref<engine::Object> animationObject, defaultObject;
};
ENGINE_COMPONENT(CityWashCar);

}  // namespace Roadvale
