/*
 * Takes presents through a cycle of appearing, being touched, going to the pilot and returning to
 * their resting place, and draws what a random candy or box shows. PresentContent guards the cycle
 * with two flags and two delayed calls that both end in GivePresent, which sends the grab signal;
 * OnGrabCompleted later puts the object back under its first parent. The two random classes treat
 * a return to their first parent as the end of a round and clear their own flags there, so the
 * reparenting is what permits the next draw.
 */
#include "planes/world/presents/present_content.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/signals/game_signals.h"
#include "framework/transition/scene_transition.h"
#include "planes/camera/plane_camera.h"
#include "planes/hero/hero_planes.h"

namespace Kivo::Planes::Presents {

using Utils::Messaging::Signals;
using Utils::Messaging::Hero::HeroPresentGrabSignal;

void PresentContent::Describe(engine::Type<PresentContent>& type) {
  type.Field("_guaranteedGiveDelay", &PresentContent::_guaranteedGiveDelay)
      .Field("OnMoveToHero", &PresentContent::OnMoveToHero)
      .Field("_appeared", &PresentContent::_appeared)
      .Field("PresentMoving", &PresentContent::_presentMoving)
      .Action("Appear", &PresentContent::Appear)
      .Action("TouchDown", &PresentContent::TouchDown)
      .Action("GivePresent", &PresentContent::GivePresent);
}

// The resting pose and parent are recorded before anything moves the present, because ResetPresent
// restores exactly these. The drag gesture then stays off until Appear, and GivePresent refuses
// while it is off.
void PresentContent::OnCreate() {
  _edibility = Get<PresentEdibility>();
  _animator = Get<engine::Animator>();
  _drag = Get<engine::DragGesture>();
  _initialScale = Owner().LocalScale();
  _initialPosition = Owner().LocalPosition();
  _initialParent = Owner().Parent();
  SetComponentsState(false);
}

// No present flies on into the garage.
void PresentContent::OnEnable() {
  SceneTransition::onPaintingSceneLoadStart.AddListener(this, &PresentContent::DestroyPresent);
}
// The event is a static member of SceneTransition, so the listener is taken off here to keep it
// from reaching a disabled present.
void PresentContent::OnDisable() {
  SceneTransition::onPaintingSceneLoadStart.RemoveListener(this, &PresentContent::DestroyPresent);
}

void PresentContent::Appear() {
  if (_appeared || _presentMoving) return;
  // With the default of -1 no timer starts and the present waits for a touch; with 10 it is given
  // ten seconds after appearing at the latest.
  if (_guaranteedGiveDelay > 0) GuaranteedGiveDelayStart();
  _appeared = true;
  if (_animator) _animator->SetTrigger("Appear");
  SetComponentsState(true);
}

// Killing the earlier timer leaves one pending at most. It ignores the time scale, so slowed game
// time does not lengthen the wait.
void PresentContent::GuaranteedGiveDelayStart() {
  _guaranteedGiveTween.Kill();
  _guaranteedGiveTween =
      engine::tween::After(this, _guaranteedGiveDelay, this, &PresentContent::GivePresent).IgnoreTimeScale();
}

void PresentContent::TouchDown() {
  if (_presentMoving) return;
  // Set at the touch, not at the grab, so that more touches during the three seconds do not start
  // the wait again. The guaranteed timer keeps running: with a delay of 5 and a touch at second 4,
  // the present goes at 5 and not at 7.
  _presentMoving = true;
  _grabDelayTween.Kill();
  _grabDelayTween = engine::tween::After(this, kGrabDelay, this, &PresentContent::GivePresent).IgnoreTimeScale();
}

void PresentContent::GivePresent() {
  // The enabled drag gesture doubles as a once-only latch: the first call to get through switches
  // it off, and later ones stop here until Appear switches it on. A present without a drag gesture
  // is never given.
  if (!_drag || !_drag->IsEnabled() || !_appeared) return;
  // Whichever timer came first, the other must die too, or it could fire into the present's next
  // appearance.
  _grabDelayTween.Kill();
  _guaranteedGiveTween.Kill();
  _drag->SetEnabled(false);
  _presentMoving = true;
  SetComponentsState(false);
  Signals::Get<HeroPresentGrabSignal>().Dispatch(engine::Ref<PresentContent>(this));
  OnMoveToHero.Dispatch();
}

// The flags are cleared last, so Appear is still refused while the present is being put back.
void PresentContent::OnGrabCompleted() {
  ResetPresent();
  _presentMoving = false;
  _appeared = false;
}

void PresentContent::ResetPresent() {
  if (_animator) _animator->Rebind();
  // The parent goes first because the position, scale and rotation that follow are local to it.
  Owner().SetParent(_initialParent);
  Owner().SetLocalPosition(_initialPosition);
  Owner().SetLocalScale(_initialScale);
  Owner().SetLocalEuler(engine::Vec3(0));
}

void PresentContent::DestroyPresent() {
  // Without a HeroPlanes instance nothing is destroyed; with one, stalking is switched off before
  // the object goes.
  if (!Controllers::HeroPlanes::instance) return;
  Controllers::HeroPlanes::instance->DisableStalking();
  engine::Destroy(Owner());
}

void PresentContent::SetComponentsState(bool enabled) {
  // Only the grab timer ends here; the guaranteed one is stopped in GivePresent.
  if (!enabled) _grabDelayTween.Kill();
  if (_drag) _drag->SetEnabled(enabled);
}

ENGINE_COMPONENT(PresentEdibility);
ENGINE_COMPONENT(PresentContent);

// A candy of a colour drawn each time it appears; a candy drone waves its arms as it hands one out.
class PresentRandomColor final : public engine::Component {
 public:
  static void Describe(engine::Type<PresentRandomColor>& type) {
    type.Field("_candyDrone", &PresentRandomColor::_candyDrone)
        .Field("_candyColor", &PresentRandomColor::_candyColor)
        .Field("_colors", &PresentRandomColor::_colors)
        .Action("SetPresentColor", &PresentRandomColor::SetPresentColor);
  }

  void SetPresentColor() {
    if (_appeared) return;
    if (_candyAnimator) _candyAnimator->SetEnabled(true);
    _appeared = true;
    // The upper bound has to be exclusive: three colours give indices 0 to 2. With an empty list
    // OnCreate returns before it fetches the renderer, so the list is not indexed.
    if (_spriteRenderer) _spriteRenderer->color = _colors[engine::RandomRange(0, int(_colors.size()))];
    if (_candyDrone) _candyDrone->SetTrigger("Tap");
  }

 private:
  void OnCreate() override {
    if (!_candyColor || _colors.empty()) {
      engine::LogWarning("{} disabled due to NullReference", Owner().Name());
      SetEnabled(false);
      return;
    }
    _initialParent = Owner().Parent();
    _candyAnimator = Get<engine::Animator>();
    _spriteRenderer = _candyColor->Get<engine::SpriteRenderer>();
    if (_candyAnimator) _candyAnimator->SetEnabled(false);
  }
  void OnParentChanged() override {
    // Leaving the first parent also lands here and is ignored; only coming back to it allows a new
    // colour.
    if (!_initialParent || Owner().Parent() != _initialParent) return;
    if (_candyAnimator) _candyAnimator->SetEnabled(false);
    _appeared = false;
  }

  engine::Ref<engine::Animator> _candyDrone;
  engine::Ref<engine::Object> _candyColor;
  std::vector<engine::Color> _colors;
  bool _appeared = false;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Object> _initialParent;
  engine::Ref<engine::Animator> _candyAnimator;
};
ENGINE_COMPONENT(PresentRandomColor);

// A present box that holds one of several things, drawn each time: some to eat, some not. It shows itself at the top
// of the view.
class PresentRandomPrefab final : public engine::Component {
 public:
  static void Describe(engine::Type<PresentRandomPrefab>& type) {
    type.Field("_presentPrefabs", &PresentRandomPrefab::_presentPrefabs)
        .Field("_shine", &PresentRandomPrefab::_shine)
        .Action("SelectRandomPresent", &PresentRandomPrefab::SelectRandomPresent)
        .Action("SetStaticTopPosition", &PresentRandomPrefab::SetStaticTopPosition);
  }

  void SelectRandomPresent() {
    if (_appeared || _presentPrefabs.empty()) return;
    _appeared = true;
    SetHeroLaughAnimation(false);
    // From a stream of its own: what the sky has drawn before (more of it on a wider screen) never changes what the
    // child finds in the box.
    _selectedPresent = _presentPrefabs[engine::Random::Named("presents").Range(0, int(_presentPrefabs.size()))];
    if (_selectedPresent) {
      _selectedPresent->SetActive(true);
      const auto chosen = _selectedPresent->Get<PresentEdibility>();
      // The box takes on the edibility of its content, so code that asks the box gets the answer
      // for what was drawn. If either side lacks the component, the box keeps its earlier value.
      if (auto own = Get<PresentEdibility>(); own && chosen) own->IsEdible = chosen->IsEdible;
    }
    if (_shine) _shine->SetActive(true);
    SetStaticTopPosition();
  }

  // Four units above the middle of the view, at the plane's depth, wherever the camera goes.
  void SetStaticTopPosition() {
    if (!PlaneCamera::instance) return;
    engine::Object& camera = PlaneCamera::instance->Owner();
    Owner().SetParent(camera);
    // The negated camera depth cancels out under an unrotated, unscaled camera: at z -10 the local
    // z is 10, which puts the box at world z 0.
    Owner().SetLocalPosition(engine::Vec3(0, kHeight, -camera.Position().z));
  }

  void SetHeroLaughAnimation(bool enabled) {
    for (engine::Component* each : Owner().Components()) {
      // The component is found by its type name as text, so renaming that type would end the match
      // without a build error.
      if (each->GetType().name == "Kivo.Planes.Common.HeroObjectAnimation") each->SetEnabled(enabled);
    }
  }

 private:
  static constexpr float kHeight = 4;  // units above the view's middle

  void OnCreate() override { _initialTransform = Owner().Parent(); }
  void OnParentChanged() override {
    // The move under the camera in SetStaticTopPosition also raises this call, and must not undo
    // the draw just made.
    if (!_initialTransform || Owner().Parent() != _initialTransform) return;
    SetHeroLaughAnimation(true);
    if (_shine) _shine->SetActive(false);
    if (_selectedPresent) _selectedPresent->SetActive(false);
    _appeared = false;
  }

  std::vector<engine::Ref<engine::Object>> _presentPrefabs;
  engine::Ref<engine::Object> _shine;
  engine::Ref<engine::Object> _selectedPresent;
  engine::Ref<engine::Object> _initialTransform;
  bool _appeared = false;
};
ENGINE_COMPONENT(PresentRandomPrefab);

}  // namespace Kivo::Planes::Presents
