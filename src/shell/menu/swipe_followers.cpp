// What moves along with the carousel.
#include "engine/tween/tween.h"
#include "shell/menu/menu_hero.h"
#include "shell/menu/menu_swipe.h"
#include "shell/world_view.h"

namespace Kivo::MainMenu {

using Utils::Scroll::MenuSwipe;

class SwipeFollower : public engine::Component {
 public:
  static void Describe(engine::Type<SwipeFollower>& type) {
    type.Field("_speedMultiplier", &SwipeFollower::_speedMultiplier);
  }

 protected:
  virtual void ScrollMove(float step, bool isUpdate) = 0;
  virtual void ScrollTween(float distance, float duration, engine::Ease ease) = 0;

  engine::Tween Follow(engine::Object& object, float distance, float duration, engine::Ease ease) {
    _clampTween.Kill();
    _clampTween = engine::tween::MoveX(object, object.Position().x + _speedMultiplier * distance, duration);
    return _clampTween.SetEase(ease);
  }

  float _speedMultiplier = 20;  // 1 keeps pace with the islands

 private:
  void OnEnable() final {
    MenuSwipe::OnBeginDrag.AddListener(this, &SwipeFollower::OnBegin);
    MenuSwipe::OnSwipe.AddListener(this, &SwipeFollower::ScrollMove);
    MenuSwipe::OnTween.AddListener(this, &SwipeFollower::ScrollTween);
  }

  void OnDisable() final {
    MenuSwipe::OnBeginDrag.RemoveListenersOf(this);
    MenuSwipe::OnSwipe.RemoveListenersOf(this);
    MenuSwipe::OnTween.RemoveListenersOf(this);
    _clampTween.Kill();
  }

  void OnBegin() { _clampTween.Kill(); }

  engine::Tween _clampTween;
};

// Carries the hero along, but never far off the screen.
class HeroFollowSwipe final : public SwipeFollower {
 public:
  static void Describe(engine::Type<HeroFollowSwipe>& type) {
    type.Base<SwipeFollower>()
        .Field("_hero", &HeroFollowSwipe::_hero, engine::Required)
        .Field("_heroTransform", &HeroFollowSwipe::_heroTransform, engine::Required)
        .Field("_xOffset", &HeroFollowSwipe::_xOffset);
  }

 private:
  void ScrollMove(float step, bool isUpdate) override {
    const engine::Rect view = shell::View();
    engine::Vec3 position = _heroTransform->LocalPosition();
    position.x = engine::Clamp(position.x, view.min.x - _xOffset, view.max.x + _xOffset);
    if (!isUpdate) position.x += _speedMultiplier * step;
    _heroTransform->SetLocalPosition(position);
  }

  void ScrollTween(float distance, float duration, engine::Ease ease) override {
    if (_hero->IsHeroMoving()) return;
    Follow(*_heroTransform, distance, duration, ease).OnUpdate(this, [this] { ScrollMove(0, false); });
  }

  engine::Ref<MenuHero> _hero;
  engine::Ref<engine::Object> _heroTransform;
  float _xOffset = 5;  // beyond the screen's edges
};
ENGINE_COMPONENT(HeroFollowSwipe);

// An endless row of scenery. Its objects also come round when something else moves them.
class FollowOnSwipe final : public SwipeFollower {
 public:
  static void Describe(engine::Type<FollowOnSwipe>& type) {
    type.Base<SwipeFollower>()
        .Field("_mainParent", &FollowOnSwipe::_mainParent, engine::Required)
        .Field("_followingObjects", &FollowOnSwipe::_followingObjects)
        .Field("_distance", &FollowOnSwipe::_distance)
        .Field("_paddingDistanceOffset", &FollowOnSwipe::_paddingDistanceOffset)
        .Field("_snap", &FollowOnSwipe::_snap);
  }

 private:
  float Length() const { return _distance * static_cast<float>(_followingObjects.size()); }
  float LoopEdge() const { return _distance * static_cast<float>(_followingObjects.size() / 2); }

  void OnCreate() override {
    const auto place = [](engine::Object& object, float x) {
      object.SetLocalPosition({x, object.LocalPosition().y, 0});
    };
    for (float index = 0; const auto& object : _followingObjects) place(*object, _distance * index++);
    place(Owner(), -LoopEdge());
  }

  void OnFrame() override {
    for (const auto& object : _followingObjects) {
      shell::ShowWithin(*object, _distance * _paddingDistanceOffset);
      // Half the length, also for an odd count: any nearer, an object would jump from end to end in every frame.
      shell::WrapAround(*object, Length() / 2, Length());
    }
  }

  void ScrollMove(float step, bool /*isUpdate*/) override { _mainParent->Move({_speedMultiplier * step, 0, 0}); }

  void ScrollTween(float distance, float duration, engine::Ease ease) override {
    if (_snap) Follow(*_mainParent, distance, duration, ease);
  }

  engine::Ref<engine::Object> _mainParent;  // the strip that moves; this object is under it
  std::vector<engine::Ref<engine::Object>> _followingObjects;
  float _distance = 10;                 // from one to the next
  float _paddingDistanceOffset = 1.5f;  // objects more than this many spacings away are switched off
  bool _snap = true;                    // it follows the carousel's snaps too
};
ENGINE_COMPONENT(FollowOnSwipe);

}  // namespace Kivo::MainMenu
