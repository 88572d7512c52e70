// The birds of the route: one that lands on the idle boat, birds on buoys and gulls on the water.
#include "boats/boat/boat_data.h"
#include "boats/finish/finish.h"
#include "boats/hero/hero.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "services/sound/sounds_player.h"
#include "services/u_random.h"

using Game::Games::Boats::BoatDrag;
using Game::Games::Boats::Hero;

namespace {

engine::Ref<BoatDrag> CurrentBoat() { return BoatData::instance ? BoatData::instance->currentBoatDrag : nullptr; }

void PlayOnce(const Kivo::Common::Audio::Clip& clip) {
  if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(clip);
}

bool IsTurned(const engine::Object& bird) {
  const float y = bird.LocalEuler().y;
  // The same heading may read as 0 or as 360, so both count as not turned.
  return !engine::Approximately(y, 0) && !engine::Approximately(y, 360);
}

// In the callers' use, 0 looks towards greater x and 180 towards smaller x.
void Face(engine::Object& bird, float yAngle) { bird.SetLocalEuler({0, yAngle, 0}); }

// A bird already on its way answers a tap all the same: it cries and ruffles its feathers as it goes.
void Ruffle(engine::Object& bird, engine::Tween& ruffle, const Kivo::Common::Audio::Clip& cry) {
  // Comes before the search for the picture, so a bird without a child named "gull" still cries.
  PlayOnce(cry);
  const engine::Ref<engine::Object> picture = bird.FindChild("gull");
  if (!picture) return;
  ruffle.Complete();  // back to its own size first, so that quick taps never leave it squashed
  ruffle = engine::tween::PunchScale(*picture, engine::Vec3(0.18f, -0.12f, 0), 0.35f, {.vibrato = 3});
}

}  // namespace

// The boat's bird: it lands on the boat once the child has let the screen be for a while, and flies off at the next
// touch, while the boat is held or the hero is under water, and at the finish.
class BirdFlying final : public engine::Component {
 public:
  static void Describe(engine::Type<BirdFlying>& type) {
    type.Field("_birdFlyAwaySound", &BirdFlying::_birdFlyAwaySound)
        .Field("_animationParameter", &BirdFlying::_animationParameter)
        .Field("_isFlyingToBoat", &BirdFlying::_isFlyingToBoat, engine::ReadOnly)
        .Field("_isFlyingOut", &BirdFlying::_isFlyingOut, engine::ReadOnly)
        .Field("_isTouched", &BirdFlying::_isTouched, engine::ReadOnly)
        .Property("onBoat",
                  [](const BirdFlying& self) {
                    // The bird is a child of its perch, so the length of its local position is its
                    // distance from the perch. The flag alone would not do, since it is already
                    // true on the way in.
                    return self._isFlyingToBoat && engine::Length(self.Owner().LocalPosition()) < 0.05f;
                  })
        .Action("BirdClick", &BirdFlying::BirdClick)
        .Action("BirdFlyAwayPlaySound", &BirdFlying::BirdFlyAwayPlaySound)
        .Action("DisableBird", &BirdFlying::DisableBird)
        .Action("ResetScale", &BirdFlying::ResetScale)
        .Action("RotateRandomlyYAxis", &BirdFlying::RotateRandomlyYAxis);
  }

  // A missing boat keeps the bird away, a missing hero does not.
  bool CanFlyToBoat() const {
    const auto boat = CurrentBoat();
    return boat && boat->isBoatSelected && !boat->isDraging && !(Hero::instance && Hero::instance->isUnderWater);
  }

  // Flies in two legs in the perch's own space, so the goal moves along with the boat. A bird to
  // the left of the perch looks right and first makes for the point (-1, 1), one to the right for
  // (1, 1); from there it settles on the origin, and the animator changes as that second leg
  // begins.
  void GoToBoat() {
    _isFlyingToBoat = true;
    _isFlyingOut = false;
    const bool fromLeft = Owner().Position().x < _place->Position().x;
    Face(Owner(), fromLeft ? 0 : 180);
    // A flight out may still be under way; left running, it would pull against the new move and
    // clear its own flags at the end.
    engine::tween::KillAll(Owner());
    engine::tween::LocalMove(Owner(), engine::Vec3(fromLeft ? -1 : 1, 1, 0), 3).OnComplete(this, [this] {
      if (_animator) _animator->SetBool(_animationParameter, true);
      engine::tween::LocalMove(Owner(), engine::Vec3(0), 1.2f);
    });
  }

  // Leaves in the direction the bird is facing. Unturned, it hops 1 to the right and 1.6 up, then
  // climbs to a point 22 to the right of the perch and 25 above it; turned, it does the same to
  // the left. _isFlyingOut stays true over both legs, which is how BirdClick knows a departing
  // bird.
  void FlyOut() {
    _isFlyingToBoat = false;
    _isFlyingOut = true;
    if (_animator) _animator->SetBool(_animationParameter, false);
    const bool turned = IsTurned(Owner());
    const float side = turned ? -22 : 22;
    const float hop = turned ? -1 : 1;
    engine::tween::KillAll(Owner());
    const engine::Vec3 at = Owner().Position();
    engine::tween::Move(Owner(), engine::Vec3(at.x + hop, at.y + 1.6f, at.z), 1.2f).OnComplete(this, [this, side] {
      // The perch is looked at again when the hop ends, since the boat may have moved or gone by
      // then.
      if (!_place) return;
      const engine::Vec3 place = _place->Position();
      engine::tween::Move(Owner(), engine::Vec3(place.x + side, place.y + 25, Owner().Position().z), 5)
          .OnComplete(this, [this, side] {
            // The boat can sail on during the climb, so x is set anew from where the perch is now,
            // and the next flight in begins 22 to the side of it.
            if (_place) Owner().SetPosition(engine::Vec2(_place->Position().x + side, Owner().Position().y));
            _isFlyingOut = false;
          });
    });
  }

  void Touched() { _isTouched = true; }
  void TouchEnded() { _isTouched = false; }
  void OnFinish() {
    // Runs wherever the bird is. With _canFlyToBoat cleared after it, OnFrame never calls GoToBoat
    // again, as only InitializeBird sets that flag.
    FlyOut();
    _canFlyToBoat = false;
  }
  // Does not start a flight itself: OnFrame sees the flag and calls FlyOut if the bird is on the
  // boat or on its way there.
  void DisableBird() { _canFlyToBoat = false; }
  void BirdClick() {
    // A second FlyOut would stop the flight and begin again with the hop, so a departing bird only
    // ruffles.
    if (_isFlyingOut) return Ruffle(Owner(), _ruffle, _birdFlyAwaySound);
    FlyOut();
    BirdFlyAwayPlaySound();
  }
  void BirdFlyAwayPlaySound() { PlayOnce(_birdFlyAwaySound); }
  void DestroyBird() { engine::Destroy(Owner()); }
  // The upper bound is not drawn, so the result is 0 or 1 and each side has an even chance.
  void RotateRandomlyYAxis() { Rotate(engine::RandomRange(0, 2) == 0 ? 0.f : 180.f); }
  void Rotate(float y) { Face(Owner(), y); }
  void ResetScale() { Owner().SetLocalScale(1); }

 private:
  void OnCreate() override { _animator = Get<engine::Animator>(); }
  void OnStart() override {
    InitializeBird();
    Hero::onActivityAction.AddListener(this, &BirdFlying::Touched);
    Hero::onInactivityAction.AddListener(this, &BirdFlying::TouchEnded);
    Game::Games::Boats::Finish::onFinish.AddListener(this, &BirdFlying::OnFinish);
    SceneTransition::OnSceneLoadStart.AddListener(this, &BirdFlying::DestroyBird);
  }
  // These events are static and outlive the bird, so each listener added in OnStart has its
  // removal here. Keep the two lists in step.
  void OnDestroy() override {
    Hero::onActivityAction.RemoveListener(this, &BirdFlying::Touched);
    Hero::onInactivityAction.RemoveListener(this, &BirdFlying::TouchEnded);
    Game::Games::Boats::Finish::onFinish.RemoveListener(this, &BirdFlying::OnFinish);
    SceneTransition::OnSceneLoadStart.RemoveListener(this, &BirdFlying::DestroyBird);
  }

  void InitializeBird() {
    const auto boat = CurrentBoat();
    // A bird without a boat, or whose boat has no perch, removes itself; _place then stays null
    // and OnFrame does nothing.
    if (!boat || !boat->birdPlace) return DestroyBird();
    _place = boat->birdPlace;
    // Parented first, because the scale, heading and position set below are all local to the
    // perch.
    Owner().SetParent(_place, engine::Keep::LocalPose);
    Owner().SetLocalScale(1);
    const bool right = engine::RandomRange(0, 2) == 1;
    Face(Owner(), right ? 180 : 0);
    // Waits 20 up and 25 to one side, looking inwards: on the right that is x = 25 with an angle
    // of 180.
    Owner().SetLocalPosition(engine::Vec3(right ? 25 : -25, 20, 0));
    _canFlyToBoat = true;
  }

  void OnFrame() override {
    if (!_place) return;
    if (_canFlyToBoat && CanFlyToBoat()) {
      // _isFlyingToBoat makes each call happen once per change and not every frame: GoToBoat sets
      // it and FlyOut clears it, so neither branch fits again until _isTouched changes or a tap
      // sends the bird off.
      if (!_isTouched && !_isFlyingToBoat) {
        GoToBoat();
      } else if (_isTouched && _isFlyingToBoat) {
        FlyOut();
      }
      return;
    }
    // While the bird may not come, the screen counts as touched. Once the boat is free again, the
    // bird therefore still waits for the next TouchEnded and does not come back at once.
    _isTouched = true;
    if (_isFlyingToBoat) FlyOut();
  }

  Kivo::Common::Audio::Clip _birdFlyAwaySound;
  bool _isTouched = true;  // the child has touched since the bird last came
  // Stays true while the bird sits on the boat, until FlyOut clears it.
  bool _isFlyingToBoat = false;
  bool _isFlyingOut = false;
  bool _canFlyToBoat = false;
  engine::Ref<engine::Animator> _animator;
  engine::Tween _ruffle;
  std::string _animationParameter = "IsBoatDetected";
  engine::Ref<engine::Object> _place;  // the boat's perch
};
ENGINE_COMPONENT(BirdFlying);

// A bird that comes to sit on a target and flies off when tapped. The buoy's bird waits to be called; the gull swims
// on the water from the start.
template <bool kGull>
class PerchingBird : public engine::Component {
 public:
  static void Describe(engine::Type<PerchingBird>& type) {
    type.Field("target", &PerchingBird::target)
        .Field("yOffset", &PerchingBird::yOffset)
        .Field("_xOffset", &PerchingBird::_xOffset)
        .Field("_birdArriveSound", &PerchingBird::_birdArriveSound)
        .Field("_birdFlyAwaySound", &PerchingBird::_birdFlyAwaySound)
        .Field("_isBoatDetected", &PerchingBird::_isBoatDetected)
        .Field("_isPerched", &PerchingBird::_isPerched, engine::ReadOnly)
        .Field("_isFlyingOut", &PerchingBird::_isFlyingOut, engine::ReadOnly)
        .Action("FlyOut", &PerchingBird::FlyOut)
        .Action("BirdClick", &PerchingBird::BirdClick)
        .Action("BirdArrivesPlaySound", &PerchingBird::BirdArrivesPlaySound)
        .Action("BirdFlyAwayPlaySound", &PerchingBird::BirdFlyAwayPlaySound)
        .Action("RotateRandomlyYAxis", &PerchingBird::RotateRandomlyYAxis);
  }

  // Comes in from the side where the bird already is. With the bird at x = 88 and the target at
  // 100, dx is 12: it looks right and first makes for the point 1 to the left of the target and 1
  // above it. With dx at 0 it keeps its heading and takes the right side.
  void FlyToTarget() {
    if (!target) return;
    _isPerched = false;
    _isFlyingOut = false;
    const float dx = target->Position().x - Owner().Position().x;
    float side = 1;
    if (dx > 0) {
      Face(Owner(), 0);
      side = -1;
    } else if (dx < 0) {
      Face(Owner(), 180);
    }
    // Goes before the moves, since both legs are in the target's space and end on its origin.
    Owner().SetParent(target);
    engine::tween::KillAll(Owner());
    engine::tween::LocalMove(Owner(), engine::Vec3(side, 1, 0), 3)
        .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
        .OnComplete(this, [this] {
          // The flag has opposite senses for the two kinds: on arrival it turns true for the
          // buoy's bird and false for the gull, and FlyOut sets it the other way round.
          if (_animator) _animator->SetBool(_isBoatDetected, !kGull);
          // The one place where _isPerched becomes true, so a bird on either leg of its way in
          // does not yet count as at rest.
          engine::tween::LocalMove(Owner(), engine::Vec3(0), 1.2f).OnComplete(this, [this] { _isPerched = true; });
        });
  }

  void FlyOut() {
    // A gull leaves only from rest. The buoy's bird has no such bar and may be sent off on its way
    // in.
    if (kGull && (_isFlyingOut || !_isPerched)) return;
    _isPerched = false;
    _isFlyingOut = true;
    if (_animator) _animator->SetBool(_isBoatDetected, kGull);
    BirdFlyAwayPlaySound();
    // Back under its first parent, so that the target no longer carries the bird along as it
    // leaves.
    Owner().SetParent(_initParent);
    float hop = 1;
    if (IsTurned(Owner())) {
      // Taking abs first makes repeated calls harmless: 10 and -10 both become -10, and a turned
      // bird leaves to the left.
      _xOffset = -std::abs(_xOffset);
      hop = -1;
    }
    const engine::Vec3 at = Owner().Position();
    // Worked out before the hop, so the hop adds nothing to the distance. An unturned bird at x =
    // 100 with an offset of 10 hops to 101 and ends at 110.
    const engine::Vec3 escape(at.x + _xOffset, yOffset, 0);
    engine::tween::KillAll(Owner());
    if constexpr (kGull) {
      if (_bubblesPS) _bubblesPS->Emit(_bubblesEmitCount);
    }
    engine::tween::Move(Owner(), engine::Vec3(at.x + hop, at.y + (kGull ? 3.f : 1.f), 0), 1.2f)
        .OnComplete(this, [this, escape] {
          engine::tween::Move(Owner(), escape, 5)
              .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
              .OnComplete(this, [this] {
                _isFlyingOut = false;
                if (_animator) _animator->keepState = false;
              });
        });
  }

  // At rest it flies off; a gull that is still swimming in, or a bird flying off, ruffles up.
  void BirdClick() {
    if (_isFlyingOut || (kGull && !_isPerched)) return Ruffle(Owner(), _ruffle, _birdFlyAwaySound);
    FlyOut();
  }
  void BirdArrivesPlaySound() { PlayOnce(_birdArriveSound); }
  void BirdFlyAwayPlaySound() { PlayOnce(_birdFlyAwaySound); }
  void RotateRandomlyYAxis() { Rotate(engine::RandomRange(0, 2) == 0 ? 0.f : 180.f); }
  void Rotate(float y) { Face(Owner(), y); }

  engine::Ref<engine::Object> target;
  float yOffset = 12;  // the world height it flies away to

 protected:
  void OnStart() override {
    _animator = Get<engine::Animator>();
    _boatComeCollider = Get<engine::BoxCollider>();
    _initParent = Owner().Parent();
    if (_animator) _animator->keepState = true;
    // Half of the birds begin on the other side: with an offset of 10 they are moved by 20 and
    // look left. The collider's x offset changes sign and grows fourfold, so 2 becomes -8.
    if (engine::RandomRange(0, 2) == 1) {
      Face(Owner(), 180);
      Owner().Move({2 * _xOffset, 0, 0});
      if (_boatComeCollider)
        _boatComeCollider->SetOffset({_boatComeCollider->Offset().x * -4, _boatComeCollider->Offset().y});
    } else {
      Face(Owner(), 0);
    }
    // Follows the random placement, because it turns the gull by where the target lies from its
    // final position. Without a target it returns and the gull stays put.
    if constexpr (kGull) FlyToTarget();
    _started = true;
  }
  void OnEnable() override {
    // Before OnStart has run there is no animator to set. Afterwards only a bird at rest needs its
    // pose again: the gull gets it through the flag, the buoy's bird by playing its idle state by
    // name.
    if (!_started || !_isPerched || !_animator) return;
    if constexpr (kGull) {
      _animator->SetBool(_isBoatDetected, false);
    } else {
      _animator->Play(_gullIdle);
    }
  }

  float _xOffset = 10;
  bool _isPerched = false;
  bool _isFlyingOut = false;
  Kivo::Common::Audio::Clip _birdArriveSound, _birdFlyAwaySound;
  engine::Ref<engine::Animator> _animator;
  engine::Tween _ruffle;
  std::string _isBoatDetected = "IsBoatDetected";
  std::string _gullIdle = "Gull_Idle";
  engine::Ref<engine::Object> _initParent;
  engine::Ref<engine::BoxCollider> _boatComeCollider;
  engine::Ref<engine::ParticleSystem> _bubblesPS;
  int _bubblesEmitCount = 10;
  bool _started = false;
};

// The name of the idle state is a field of this kind alone, since OnEnable plays it only for the
// buoy's bird.
class BirdSit final : public PerchingBird<false> {
 public:
  static void Describe(engine::Type<BirdSit>& type) {
    type.Base<PerchingBird<false>>().Field("_gullIdle", &BirdSit::_gullIdle).Action("FlyToBuoy", &BirdSit::FlyToTarget);
  }
};
ENGINE_COMPONENT(BirdSit);

// The bubbles and their number are fields here alone, because FlyOut emits them only for the gull.
class GullOnWaterController final : public PerchingBird<true> {
 public:
  static void Describe(engine::Type<GullOnWaterController>& type) {
    type.Base<PerchingBird<true>>()
        .Field("_bubblesPS", &GullOnWaterController::_bubblesPS)
        .Field("_bubblesEmitCount", &GullOnWaterController::_bubblesEmitCount)
        .Action("FlyToWater", &GullOnWaterController::FlyToTarget);
  }
};
ENGINE_COMPONENT(GullOnWaterController);

// Sends a bird, one time in four, to each of its targets, from a little way off to the left.
template <class Bird>
class PerchSpawner : public engine::Component {
 public:
  static void Describe(engine::Type<PerchSpawner>& type) {
    type.Field("_prefabs", &PerchSpawner::_prefabs)
        .Field("_target", &PerchSpawner::_target)
        .Field("yOffset", &PerchSpawner::yOffset)
        .Action("Generate", &PerchSpawner::Generate);
  }

  void Generate() {
    if (_prefabs.empty()) return;
    // Keeps OnStart from serving the targets a second time when the action has already run. The
    // action itself may still be repeated, and each run can add more birds.
    _isGenerated = true;
    for (const auto& target : _target) {
      // All three draws are made before the skip, so every target uses up the same number of them
      // whether or not it gets a bird. Moving the roll ahead of the others would change the
      // sequence.
      const int index = _rand.Next();
      const float distance = engine::RandomRange(6.f, 17.f);
      const int roll = engine::RandomRange(0, 4);
      if (roll != 0 || !target) continue;
      const engine::Vec3 at = target->Position();
      // The check at the top leaves at least one prefab, so the upper bound is never below 0 and
      // the pick stays in range.
      const auto copy = engine::Instantiate(_prefabs[std::clamp(index, 0, static_cast<int>(_prefabs.size()) - 1)],
                                            {.parent = Owner(),
                                             .position = engine::Vec3(at.x - distance, at.y + yOffset, at.z),
                                             .rotation = engine::Quat(1, 0, 0, 0)});
      if (const auto bird = copy ? copy->template Get<Bird>() : nullptr) {
        // Must be set before the copy's OnStart runs, since a gull already flies to its target
        // there.
        bird->target = target;
        // The one number serves twice: with 12 and a target at y = 2, the bird is created at a
        // height of 14 and later leaves for a height of 12.
        bird->yOffset = yOffset;
      }
    }
  }

 private:
  void OnStart() override {
    _rand = URandom(0, static_cast<int>(_prefabs.size()) - 1);
    if (!_isGenerated) Generate();
  }

  std::vector<engine::Ref<engine::Object>> _prefabs;
  std::vector<engine::Ref<engine::Object>> _target;
  float yOffset = 12;
  bool _isGenerated = false;
  URandom _rand;
};

class BirdToBuoy final : public PerchSpawner<BirdSit> {
 public:
  static void Describe(engine::Type<BirdToBuoy>& type) { type.Base<PerchSpawner<BirdSit>>(); }
};
ENGINE_COMPONENT(BirdToBuoy);

class GullsOnWaterPooler final : public PerchSpawner<GullOnWaterController> {
 public:
  static void Describe(engine::Type<GullsOnWaterPooler>& type) { type.Base<PerchSpawner<GullOnWaterController>>(); }
};
ENGINE_COMPONENT(GullsOnWaterPooler);
