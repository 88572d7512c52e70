#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/render/sorting.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "services/sound/clip_list.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace Kivo::Planes::Outdoor {

// One garage building of the carousel: its gate, its hero, and the colours the sky takes while it is in the centre.
class GarageMenuObject final : public engine::Component {
 public:
  static void Describe(engine::Type<GarageMenuObject>& type);

  // Opens after half a second, closes at once; the gate takes half a second either way.
  void OpenOrCloseGate(bool isOpen, std::function<void()> onComplete = {});
  // Disabling puts the building's animator back to its defaults.
  void EnableAnimator(bool value);
  void SetHeroActive(bool state, float time);
  void SetSortingOrder(int order);

  engine::Color topColor;
  engine::Color bottomColor;
  bool isOpenGate = false;

 private:
  void ShowHero();
  void HideHero();

  engine::Ref<engine::Object> gate;
  engine::Ref<engine::Object> hero;  // may be absent
  engine::Ref<engine::SortingGroup> bg;
  float openedGatePosY = 10;  // the gate's local y when open; closed is 0
  Kivo::Common::Audio::Clip doorOpeningSound;
  engine::Ref<engine::Animator> _animator;  // looked up on first use
  engine::Tween _gateTween;
  engine::Tween _heroDelay;
};

// The sky behind the carousel: a gradient whose bottom ("_Color") and top ("_Color2") follow the centre garage.
class SkyView final : public engine::Component {
 public:
  static void Describe(engine::Type<SkyView>& type);

  // Blends from the colours it has to these over twice `time`.
  void ColorTo(engine::Color toTopColor, engine::Color toBottomColor, float time);

 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<engine::Renderer> sprite;
  engine::Color startColor1;  // the bottom, as the scene began
  engine::Color startColor2;  // the top
  engine::Tween _colorTween;
};

// An arrow that swells and shrinks, over and over, to show a child where to tap.
class ButtonAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<ButtonAnimation>& type);

  void ScaleAnimation();
  void StopAnimation();

 private:
  void OnCreate() override;
  void Grow();
  void Shrink();

  float delta = 100;  // canvas units added to its width and height at the fullest
  engine::Vec2 _defaultState{0};
  engine::Vec2 _scaledState{0};
  engine::Ref<engine::RectTransform> button;
  engine::Tween _pulse;
};

}  // namespace Kivo::Planes::Outdoor
