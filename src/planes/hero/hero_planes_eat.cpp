/*
 * Runs the exchange between the pilot and a present, from first sight to the last bite. A flying
 * present that enters the trigger opens his mouth or makes him argue; the grab signal then parents
 * it to him and tweens it to his mouth or lap. When that tween completes he eats or closes his
 * mouth, the present is told, and everything resets. Three flags guard the steps, so a second
 * present cannot break into one under way.
 */
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/hero/hero_planes.h"
#include "planes/world/presents/present_content.h"

namespace Kivo::Planes::Controllers {

namespace tween = engine::tween;
using Presents::PresentContent;
using Utils::Messaging::Hero::HeroPresentGrabSignal;

// The pilot opens his mouth for a treat that flies near, shakes his head at anything else, and takes what he is given.
class HeroPlanesEat final : public engine::Component {
 public:
  static void Describe(engine::Type<HeroPlanesEat>& type) {
    type.Field("_hero", &HeroPlanesEat::_hero, engine::Required)
        .Field("_mouthPosition", &HeroPlanesEat::_mouthPosition, engine::Required)
        .Field("_heroCloseMouthDelay", &HeroPlanesEat::_heroCloseMouthDelay)
        .Field("_tweenGrabTime", &HeroPlanesEat::_tweenGrabTime)
        .Field("_tweenRotationDegrees", &HeroPlanesEat::_tweenRotationDegrees);
  }

 private:
  // A collider with no present, or with one at rest, gives null, so both trigger handlers treat
  // the two cases alike.
  static engine::Ref<PresentContent> FlyingPresent(const engine::Collider& collider) {
    const auto present = collider.Get<PresentContent>();
    return present && present->PresentMoving() ? present : nullptr;
  }

  void OnEnable() override { Signals::Get<HeroPresentGrabSignal>().AddListener(this, &HeroPlanesEat::GrabPresent); }

  void OnDisable() override {
    Signals::Get<HeroPresentGrabSignal>().RemoveListener(this, &HeroPlanesEat::GrabPresent);
    // A grab cut off by disabling must not leave its tweens running or its flags set for the next
    // enable.
    ResetHeroPlanesEat();
  }

  void OnTriggerEnter(engine::Collider& other) override {
    const auto present = FlyingPresent(other);
    // The first present wins: _present must not change while he is busy with it, because the later
    // steps read it.
    if (!present || _isArguing || _isMouthOpen || _presentMovingToMouth) return;
    _present = present;
    present->Edible() ? OpenMouth() : Argue();
  }

  void OnTriggerExit(engine::Collider& other) override {
    if (!FlyingPresent(other)) return;
    // The delay restarts with each present that leaves, and runs on real time, so slowed or paused
    // game time does not hold his mouth open.
    _heroCloseMouth.Kill();
    _heroCloseMouth = tween::After(this, _heroCloseMouthDelay, this, &HeroPlanesEat::CloseMouth).IgnoreTimeScale();
  }

  void OpenMouth() {
    _isMouthOpen = true;
    _hero->SetHeroTrigger("OpenMouth");
    _hero->SetHeroBool("IsEating", true);
    _hero->EnableStalking(_present->Owner());
  }

  void Argue() {
    _isArguing = true;
    _hero->SetHeroTrigger("No");
  }

  void CloseMouth() {
    // The timer may fire after a grab has begun; his mouth must then stay open until the present
    // arrives.
    if (!_isMouthOpen || _presentMovingToMouth) return;
    _isMouthOpen = false;
    _hero->SetHeroTrigger("CloseMouth");
    _hero->SetHeroBool("IsEating", false);
    _hero->DisableStalking();
  }

  void GrabPresent(engine::Ref<PresentContent> present) {
    _present = present;
    // A grab with no present only stops his eyes; the mouth and the flags stay as they are.
    if (!present) return _hero->DisableStalking();
    _presentMovingToMouth = true;
    // His mouth may already be open from the trigger, and opening it twice would fire the trigger
    // again.
    if (!_isMouthOpen && present->Edible()) OpenMouth();
    // Handed over, it is part of the plane and never meets his mouth as it comes: what he will not eat, he refuses now.
    if (!present->Edible()) Argue();
    // Parented before the move, because the target positions are local to this object.
    present->Owner().SetParent(Owner());
    MovePresentToHero();
  }

  void MovePresentToHero() {
    engine::Object& present = _present->Owner();
    const engine::Vec3 mouth = _mouthPosition->LocalPosition();
    // Food goes to the mouth, anything else one unit left of it and one below: a mouth at (0.5, 2)
    // gives a lap at (-0.5, 1).
    const engine::Vec3 lap(mouth.x - 1, mouth.y - 1, 0);
    _movingToHeroTween.Kill();
    // Spin, shrink and move are joined, so all three end together after _tweenGrabTime, with the
    // present at zero scale.
    _movingToHeroTween =
        engine::Sequence(*this)
            .Append(tween::Rotate(present, _tweenRotationDegrees, _tweenGrabTime, engine::RotateMode::Past360))
            .Join(tween::Scale(present, 0, _tweenGrabTime))
            .Join(tween::LocalMove(present, _present->Edible() ? mouth : lap, _tweenGrabTime))
            .OnComplete(this, &HeroPlanesEat::PlayHeroAnimations);
  }

  void PlayHeroAnimations() {
    _hero->DisableStalking();
    // The present may have gone while the tween ran; the reset below still has to happen.
    if (_present) {
      _hero->SetHeroTrigger(_present->Edible() ? "Eat" : "CloseMouth");
      _present->OnGrabCompleted();
    }
    ResetHeroPlanesEat();
  }

  void ResetHeroPlanesEat() {
    // Also reached from OnDisable, when the pilot or his animator may no longer exist.
    if (_hero && _hero->heroAnimator()) _hero->SetHeroBool("IsEating", false);
    _heroCloseMouth.Kill();
    _movingToHeroTween.Kill();
    _isMouthOpen = _isArguing = _presentMovingToMouth = false;
    _present = nullptr;
  }

  engine::Ref<HeroPlanes> _hero;
  engine::Ref<engine::Object> _mouthPosition;  // a child of the pilot's root
  float _heroCloseMouthDelay = 0.8f;           // seconds
  float _tweenGrabTime = 1;
  float _tweenRotationDegrees = 360;

  engine::Ref<PresentContent> _present;
  bool _isMouthOpen = false;
  bool _isArguing = false;
  bool _presentMovingToMouth = false;
  engine::Tween _heroCloseMouth;
  engine::Tween _movingToHeroTween;
};
ENGINE_COMPONENT(HeroPlanesEat);

}  // namespace Kivo::Planes::Controllers
