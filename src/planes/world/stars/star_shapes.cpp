// Star shapes to fly through in order, one to ten: the last brings another shape. And the single stars on the way.
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/constants_planes.h"
#include "planes/world/stars/floating_star.h"
#include "services/sound/sound.h"
#include "services/u_random.h"

namespace Kivo::Planes::Shapes {

class RandomEnableChildren final : public engine::Component {
 public:
  static void Describe(engine::Type<RandomEnableChildren>& type) {
    type.Field("_childObjects", &RandomEnableChildren::_childObjects)
        .Field("_lastCollctedStarIndex", &RandomEnableChildren::_lastCollctedStarIndex)
        .Field("_lastStarIndex", &RandomEnableChildren::_lastStarIndex);
  }

  static inline engine::Ref<RandomEnableChildren> instance;

  // Another shape than the one shown, with every star of it back.
  void EnableNextShape() {
    if (_childObjects.empty()) return;
    if (_shapeObject) _shapeObject->SetActive(false);
    const int shown = _shown;
    _shown = _randomNumber.Next();
    if (_shown == shown && _childObjects.size() > 1) _shown = _randomNumber.Next();
    _shapeObject = _childObjects[_shown];
    if (!_shapeObject) return;
    for (const auto& child : _shapeObject->Children()) child->SetActive(true);
    _shapeObject->SetActive(true);
    _lastCollctedStarIndex = 0;
  }

  // A star of the shown shape was flown through: it counts only as the next in order.
  bool Collect(int starIndex) {
    if (starIndex != _lastCollctedStarIndex + 1) return false;
    _lastCollctedStarIndex = starIndex;
    return true;
  }
  bool IsLast(int starIndex) const { return starIndex == _lastStarIndex; }
  int LastCollected() const { return _lastCollctedStarIndex; }

 private:
  void OnCreate() override {
    if (!instance) instance = this;
    for (const auto& shape : _childObjects) {
      if (shape) shape->SetActive(false);
    }
  }
  void OnStart() override {
    _randomNumber = URandom(0, int(_childObjects.size()) - 1);
    EnableNextShape();
  }
  void OnDestroy() override {
    if (instance.Get() == this) instance = nullptr;
  }

  std::vector<engine::Ref<engine::Object>> _childObjects;
  engine::Ref<engine::Object> _shapeObject;
  int _lastCollctedStarIndex = 0;
  int _lastStarIndex = 10;
  int _shown = -1;
  URandom _randomNumber;
};
ENGINE_COMPONENT(RandomEnableChildren);

// A numbered star of a shape.
class StarIdentify final : public engine::Component {
 public:
  static void Describe(engine::Type<StarIdentify>& type) {
    type.Field("_starIndex", &StarIdentify::_starIndex).Field("_particles", &StarIdentify::_particles);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag(ConstantsPlanes::player)) return;
    const auto game = RandomEnableChildren::instance;
    if (!game || !game->Collect(_starIndex)) return;
    if (auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
    if (game->IsLast(_starIndex)) {
      game->EnableNextShape();
      if (_particles) {
        _particles->Owner().SetPosition(Owner().Position());
        _particles->Play();
      }
    }
    Owner().SetActive(false);
  }

  int _starIndex = 1;
  engine::Ref<engine::ParticleSystem> _particles;
};
ENGINE_COMPONENT(StarIdentify);

}  // namespace Kivo::Planes::Shapes

namespace Kivo::Planes {

// A star hanging on the plane's way: it pops when flown through and is gone three seconds later.
class StarOnRoad final : public FloatingStar {
 public:
  static void Describe(engine::Type<StarOnRoad>& type) {
    type.Base<FloatingStar>().Field("_isCatched", &StarOnRoad::_caught);
  }

  void RotateAnimation() override {
    _isAnimate = true;
    FloatingStar::RotateAnimation();
  }

  void InteractionAnimation() {
    Pop().OnComplete(this, [this] { star->SetActive(false); });
    // In real time, so that a star caught during a pause still goes.
    engine::tween::After(this, 3, [this] { engine::Destroy(Owner()); }).IgnoreTimeScale();
  }

 private:
  void OnEnable() override {
    if (_isAnimate && !_isInitStar) {
      _isInitStar = true;
      InitStar();
    } else {
      RotateAnimation();
      ScaleAnimation();
    }
  }
  void OnDisable() override {
    StopMoving();
    _isAnimate = false;
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (_caught || !other.Owner().HasTag(ConstantsPlanes::player)) return;
    InteractionAnimation();
  }

  bool _isAnimate = true;  // until first disabled
  bool _isInitStar = false;
};
ENGINE_COMPONENT(StarOnRoad);

}  // namespace Kivo::Planes
