#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Roadvale {
namespace {

constexpr float kFadeSeconds = 0.75f;

}  // namespace

// A house whose animated layers wake while the car is near: its zones call TriggerEnter and TriggerExit with a layer.
class ToysHomeController final : public engine::Component {
 public:
  static void Describe(engine::Type<ToysHomeController>& type) {
    type.Field("_animator", &ToysHomeController::_animator)
        .Action("TriggerEnter", &ToysHomeController::TriggerEnter)
        .Action("TriggerExit", &ToysHomeController::TriggerExit);
  }

  void TriggerEnter(int layerIndex) { Fade(layerIndex, 1); }
  void TriggerExit(int layerIndex) { Fade(layerIndex, 0); }

 private:
  void OnCreate() override {
    if (!_animator) _animator = Get<engine::Animator>();
  }

  // A new fade takes over from where the last one had got to.
  void Fade(int layer, float to) {
    if (!_animator) return;
    _fade.Kill();
    _fade = engine::tween::To(
        this, [this, layer] { return _animator->LayerWeight(layer); },
        [this, layer](float weight) { _animator->SetLayerWeight(layer, weight); }, to, kFadeSeconds);
  }

  engine::Ref<engine::Animator> _animator;
  engine::Tween _fade;
};
ENGINE_COMPONENT(ToysHomeController);

// A rock face whose three animated layers come alive while the car is inside its zone.
class StoneLandAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<StoneLandAnimation>& type) {
    type.Field("stoneland", &StoneLandAnimation::stoneland, engine::Required);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.HasTag("Car")) SetLayers(1);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.HasTag("Car")) SetLayers(0);
  }
  void SetLayers(float weight) {
    for (int layer = 1; layer <= 3; ++layer) stoneland->SetLayerWeight(layer, weight);
  }

  engine::Ref<engine::Animator> stoneland;
};
ENGINE_COMPONENT(StoneLandAnimation);

// A cave that darkens round the car inside it; its bats start over each time.
class Cave final : public engine::Component {
 public:
  static void Describe(engine::Type<Cave>& type) {
    type.Field("caveMaskSprite", &Cave::caveMaskSprite)
        .Field("batAnimators", &Cave::batAnimators)
        .Field("_animator", &Cave::_animator)
        .Action("EnterCave", &Cave::EnterCave)
        .Action("ExitCave", &Cave::ExitCave)
        .Action("RebindBatsAnimators", &Cave::RebindBatsAnimators);
  }

  void EnterCave() { SetFade(true); }
  void ExitCave() { SetFade(false); }
  void RebindBatsAnimators() {
    for (const engine::Ref<engine::Animator>& bat : batAnimators) {
      if (bat) bat->Rebind();
    }
  }

 private:
  void OnCreate() override {
    if (!_animator) _animator = Get<engine::Animator>();
  }
  void SetFade(bool inside) {
    if (!_animator) return;
    _animator->SetBool("ShouldFadeOut", inside);
    _animator->SetBool("ShouldFadeIn", !inside);
  }

  engine::Ref<engine::Object> caveMaskSprite;  // the mask's shape, for the scene
  std::vector<engine::Ref<engine::Animator>> batAnimators;
  engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(Cave);

}  // namespace Roadvale
