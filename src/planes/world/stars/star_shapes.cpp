// Star shapes to fly through in order, one to ten: the last brings another shape. And the single stars on the way.
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/constants_planes.h"
#include "planes/vehicle/plane_behaviour.h"
#include "planes/world/stars/floating_star.h"
#include "services/sound/sound.h"
#include "services/u_random.h"

namespace Kivo::Planes::Shapes {

namespace {
constexpr float kFirstStarAhead = 6;  // of a new shape, along the plane's way
}  // namespace

// A numbered star of a shape.
class StarIdentify final : public engine::Component {
 public:
  static void Describe(engine::Type<StarIdentify>& type) {
    type.Field("_starIndex", &StarIdentify::_starIndex).Field("_particles", &StarIdentify::_particles);
  }

  int Index() const { return _starIndex; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  int _starIndex = 1;
  engine::Ref<engine::ParticleSystem> _particles;
};

class RandomEnableChildren final : public engine::Component {
 public:
  static void Describe(engine::Type<RandomEnableChildren>& type) {
    type.Field("_childObjects", &RandomEnableChildren::_childObjects)
        .Field("_lastCollctedStarIndex", &RandomEnableChildren::_lastCollctedStarIndex)
        .Field("_lastStarIndex", &RandomEnableChildren::_lastStarIndex)
        .Field("_starHeights", &RandomEnableChildren::_starHeights);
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

  // Moves the game so that the first star of the shown shape hangs just ahead of a plane at `position` flying the way
  // of `heading` (its sign along x), at its height as far as the shape's stars stay within `_starHeights`: a new shape
  // comes where the plane goes, not where the last one was flown.
  void ComeAhead(engine::Vec3 position, float heading) {
    if (!_shapeObject) return;
    const engine::Vec3 origin = Owner().Position();
    engine::Vec3 first = origin;
    float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
    _shapeObject->AnyInTree(engine::Search::IncludeInactive, [&](engine::Object& each) {
      if (const auto star = each.Get<StarIdentify>()) {
        if (star->Index() == 1) first = each.Position();
        lowest = std::min(lowest, each.Position().y - origin.y);
        highest = std::max(highest, each.Position().y - origin.y);
      }
      return false;
    });
    if (lowest > highest) return;
    engine::Vec3 to =
        origin + engine::Vec3(position.x + engine::Sign(heading) * kFirstStarAhead - first.x, position.y - first.y, 0);
    if (_starHeights.y - _starHeights.x >= highest - lowest)
      to.y = engine::Clamp(to.y, _starHeights.x - lowest, _starHeights.y - highest);
    Owner().SetPosition(to);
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
  // The lowest and the highest that a star of a shape that comes ahead may hang: the foot of space, and a little under
  // the plane's upper bound.
  engine::Vec2 _starHeights{56, 101};
};
ENGINE_COMPONENT(RandomEnableChildren);

void StarIdentify::OnTriggerEnter(engine::Collider& other) {
  if (!other.Owner().HasTag(ConstantsPlanes::player)) return;
  const auto game = RandomEnableChildren::instance;
  if (!game || !game->Collect(_starIndex)) return;
  if (auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
  if (game->IsLast(_starIndex)) {
    // The burst stays where the shape was finished, though the next one comes ahead.
    const engine::Vec3 here = Owner().Position();
    const auto plane = other.Owner().GetInParents<Vehicles::PlaneBehaviour>();
    game->EnableNextShape();
    game->ComeAhead(other.Owner().Position(), plane ? plane->Direction().x : 1);
    if (_particles) {
      _particles->Owner().SetPosition(here);
      _particles->Play();
    }
  }
  Owner().SetActive(false);
}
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
