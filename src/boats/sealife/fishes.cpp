// Life in the sea along the route: shoals that join the boat for a while, single fish, things that swim by, and buoys
// that keep clear of the islands.
#include "boats/boat/boat_data.h"
#include "boats/boats_signals.h"
#include "boats/constants_boat.h"
#include "boats/islands/island.h"
#include "boats/islands/island_edges.h"
#include "boats/touch/object_view.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "services/sound/sounds_player.h"

using Game::Games::Boats::BoatDrag;
using Game::Games::Boats::Island;

// A shoal that swims in under the boat that touches it, follows it for a stretch, and swims home.
class Fishes final : public engine::Component {
 public:
  // A trip runs Waiting, Attaching, Following, Returning and back to Waiting, which is not the
  // order of the numbers.
  enum class FishState { Waiting = 0, Following = 1, Returning = 2, Attaching = 3 };

  static void Describe(engine::Type<Fishes>& type) {
    type.Field("_fish", &Fishes::_fish)
        .Field("_waterLevel", &Fishes::_waterLevel)
        .Field("_sandLevel", &Fishes::_sandLevel)
        .Field("_offsetX", &Fishes::_offsetX)
        .Field("_offsetY", &Fishes::_offsetY)
        .Field("_floatDistance", &Fishes::_floatDistance)
        .Field("_sailBackTime", &Fishes::_sailBackTime)
        .Field("currentFishState", &Fishes::currentFishState, engine::ReadOnly)
        .Field("_distanceFromStart", &Fishes::_distanceFromStart, engine::ReadOnly)
        .Action("ShoalReset", &Fishes::ShoalReset);
  }

  static constexpr std::string_view TurnLeft = "TurnLeft";
  static constexpr std::string_view TurnRight = "TurnRight";

  // Ends a trip from whatever state it is in: sailing home finishes here, and so does an opening
  // island or the loss of the boat. Everything a trip changes must be put back here, or the next
  // touch starts from stale values; _lerpCoef at 0, for one, is what makes Attach start a new
  // tween.
  void ShoalReset() {
    Owner().SetParent(_parent);
    Owner().SetPosition(_startPosition);
    currentFishState = FishState::Waiting;
    _lerpCoef = 0;
    _tween.Kill();
    isFishMovingToRight = true;
    for (const auto& fish : _fish) {
      if (fish) fish->Rebind();
    }
    _canTurnRight = false;
    _canTurnLeft = true;
    _canSailBack = true;
    _boat = nullptr;
  }

 private:
  // Home is read once, so the shoal has to stand in its place before it starts; every reset and
  // every way back leads to this point.
  void OnStart() override {
    _parent = Owner().Parent();
    _startPosition = Owner().Position();
    for (const auto& fish : _fish) {
      if (fish) fish->keepState = true;
    }
  }
  void OnEnable() override {
    // Removing first keeps a single registration however often the shoal is enabled.
    Island::onOpenAction.RemoveListener(this, &Fishes::ShoalReset);
    Island::onOpenAction.AddListener(this, &Fishes::ShoalReset);
  }
  void OnDisable() override { Island::onOpenAction.RemoveListener(this, &Fishes::ShoalReset); }

  void OnTriggerEnter(engine::Collider& other) override {
    // A touch counts only while the shoal waits at home, so a second touch in mid-trip can't
    // restart the swim in.
    if (!other.HasTag(ConstantsBoat::boatTag) || currentFishState != FishState::Waiting || !BoatDrag::instance) return;
    _boat = BoatDrag::instance->Owner();
    _boatRigidbody = BoatDrag::instance->rigid;
    currentFishState = FishState::Attaching;
  }

  void OnFrame() override {
    // Follow and Movement use both references unchecked, so this test has to come first. It covers
    // Returning too: if the boat goes then, the shoal is put home at once.
    if (currentFishState != FishState::Waiting && (!_boat || !_boatRigidbody)) return ShoalReset();
    StateSwitch();
    Movement();
    const engine::Vec3 at = Owner().Position();
    // The band holds in every state, after all other moves of the frame. With the boat at y 0 and
    // an offset of -3 the shoal would ride at -3, and is pressed down to -4. std::clamp needs
    // _sandLevel to be no greater than _waterLevel.
    if (at.y > _waterLevel || at.y < _sandLevel) {
      Owner().SetPosition(engine::Vec2(at.x, std::clamp(at.y, _sandLevel, _waterLevel)));
    }
  }

  void StateSwitch() {
    switch (currentFishState) {
      case FishState::Following:
        Follow();
        DistanceToStart();
        break;
      case FishState::Returning: ReturnShoal(); break;
      case FishState::Attaching: Attach(); break;
      case FishState::Waiting: break;
    }
  }

  void Follow() {
    const engine::Vec3 boat = _boat->Position();
    Owner().SetPosition(engine::Vec3(boat.x + _offsetX, boat.y + _offsetY, 0));
  }

  // Runs each frame of the swim in. The tween only drives _lerpCoef from 0 to 1 in two seconds;
  // Movement turns that into a position. The shoal leaves its parent first, so that it no longer
  // moves with it.
  void Attach() {
    if (Owner().Parent()) Owner().SetParent(nullptr);
    if (_lerpCoef == 0) {
      _tween.Kill();
      _tween = engine::tween::Field(*this, _lerpCoef, 1.f, 2).SetEase(engine::Ease::InOutCubic);
    }
    if (_lerpCoef >= 1) currentFishState = FishState::Following;
  }

  // Following gets its place from Follow, so here it only turns; Returning is left to the tween
  // alone.
  void Movement() {
    if (currentFishState != FishState::Following && currentFishState != FishState::Attaching) return;
    TurnFishShoal();
    if (currentFishState != FishState::Attaching) return;
    const engine::Vec3 boat = _boat->Position();
    offsetPos = engine::Vec3(boat.x + _offsetX, boat.y + _offsetY, 0);
    // The blend starts from where the shoal is now, not from home, so it closes in faster than the
    // coefficient tells. Ten units off a boat at rest, a coefficient of 0.1 leaves 9, and 0.2 in
    // the next frame leaves 7.2.
    const engine::Vec3 blend = engine::Lerp(Owner().Position(), offsetPos, engine::Clamp01(_lerpCoef));
    Owner().SetPosition(engine::Vec3(blend.x, blend.y, 0));
  }

  // Turns the shoal once per change of heading. Speeds from -1 to 1 change nothing, so a boat
  // rocking on the spot doesn't make the fish flip. At -3 the first frame fires TurnLeft and arms
  // the right turn; later frames at that speed only clear the trigger.
  void TurnFishShoal() {
    const float vx = _boatRigidbody->Velocity().x;
    if (vx < -1) {
      Trigger(TurnLeft, _canTurnLeft);
      _canTurnRight = true;
      _canTurnLeft = false;
    } else if (vx > 1) {
      Trigger(TurnRight, _canTurnRight);
      _canTurnRight = false;
      _canTurnLeft = true;
    }
  }

  void Trigger(std::string_view name, bool set) {
    for (const auto& fish : _fish) {
      if (!fish) continue;
      fish->ResetTrigger(name);
      if (set) fish->SetTrigger(name);
    }
  }

  // Measured in a straight line, height included. With home at (0, -6) and the boat at (33, -3),
  // the shoal is at (30, -6), just far enough to turn back.
  void DistanceToStart() {
    _distanceFromStart = engine::Distance(Owner().Position(), _startPosition);
    if (_distanceFromStart >= _floatDistance && currentFishState != FishState::Waiting) {
      currentFishState = FishState::Returning;
      isFishMovingToRight = Owner().Position().x > _startPosition.x;
    }
  }

  void ReturnShoal() {
    // Returning calls this every frame, but the flag lets only the first call through, so one turn
    // and one delayed start are made per trip.
    if (!std::exchange(_canSailBack, false)) return;
    Trigger(Owner().Position().x > _startPosition.x ? TurnLeft : TurnRight, true);
    CallAfter("sail back", 0.7f, [this] { SailBack(); });
  }

  void SailBack() {
    // An island may open during the 0.7 second wait and reset the shoal; it is then Waiting and
    // must not set off.
    if (currentFishState != FishState::Returning) return;
    _tween.Kill();
    // With the default time the way home takes 0.7 + 0.5 + 2 = 3.2 seconds from the turn. The
    // closing reset gives back the parent and lets the shoal be touched again.
    _tween = engine::Sequence(*this)
                 .AppendInterval(0.5f)
                 .Append(engine::tween::Move(Owner(), _startPosition, _sailBackTime))
                 .AppendCall(this, &Fishes::ShoalReset);
  }

  std::vector<engine::Ref<engine::Animator>> _fish;
  engine::Ref<engine::Body> _boatRigidbody;
  engine::Ref<engine::Object> _boat;
  engine::Ref<engine::Object> _parent;
  // Shared by the swim in and the sail home; each kills the old one before it starts.
  engine::Tween _tween;
  float _distanceFromStart = 0;
  float _lerpCoef = 0;  // how far it has swum in, 0 to 1
  engine::Vec3 _startPosition{0};
  engine::Vec3 offsetPos{0};
  FishState currentFishState = FishState::Waiting;
  bool isFishMovingToRight = true;
  float _waterLevel = -4;  // it never rises above this
  float _sandLevel = -8;   // nor sinks below this
  float _offsetX = -3;     // from the boat
  float _offsetY = -3;
  float _floatDistance = 30;  // from home, before it turns back
  float _sailBackTime = 2;    // seconds
  // Exactly one of this and _canTurnLeft is true. The starting pair stands for a shoal that faces
  // right.
  bool _canTurnRight = false;
  bool _canTurnLeft = true;
  bool _canSailBack = true;
};
ENGINE_COMPONENT(Fishes);

// A fish on its own: it swims along, answers a tap and darts away.
class FishRandomAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<FishRandomAnimation>& type) {
    type.Field("maxRange", &FishRandomAnimation::maxRange)
        .Field("delta", &FishRandomAnimation::delta)
        .Field("fish", &FishRandomAnimation::fish, engine::Required)
        .Field("_sailAwayTime", &FishRandomAnimation::_sailAwayTime)
        .Field("sailAwaySound", &FishRandomAnimation::sailAwaySound)
        .Field("NeedHide", &FishRandomAnimation::NeedHide)
        .Field("RandomNumber", &FishRandomAnimation::RandomNumber, engine::ReadOnly)
        .Action("FishRandomNumberGenerator", &FishRandomAnimation::FishRandomNumberGenerator)
        .Action("SailAway", &FishRandomAnimation::SailAway)
        .Action("ShowFish", &FishRandomAnimation::ShowFish);
  }

  void FishRandomNumberGenerator() {
    if (_darting && fish) {  // darting away, it still wriggles at a tap
      // Finishing the running wriggle first brings the scale back to rest, so quick taps don't
      // build up a lasting stretch.
      _wriggle.Complete();
      _wriggle = engine::tween::PunchScale(*fish, engine::Vec3(0.2f, -0.15f, 0), 0.3f, {.vibrato = 3});
      return;
    }
    // Under water the answer is always number 4; elsewhere it is drawn at random.
    RandomNumber = BoatDrag::instance && BoatDrag::instance->isUnderWater ? 4 : engine::RandomRange(1, maxRange);
    if (!_animator) return;
    _animator->SetTrigger("Tap");
    _animator->SetInt("FishRandomInteger", RandomNumber);
  }

  void SailAway() {
    if (NeedHide) return;  // it is already on its way
    // Still valid when the dart ends, because NeedHide keeps OnFrame from moving the owner
    // meanwhile.
    _fishInitPosition = fish->Position();
    NeedHide = true;
    _darting = true;
    if (_animator) _animator->SetEnabled(false);
    if (_objectView) _objectView->SetEnabled(false);
    if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(sailAwaySound);
    // From x 12 the fish goes to (112, -15), slowly at first.
    engine::tween::Move(*fish, engine::Vec3(fish->Position().x + 100, -15, 0), _sailAwayTime)
        .SetEase(engine::Ease::InQuad)
        .OnComplete(this, &FishRandomAnimation::ResetPosition);
  }

  void ShowFish() { fish->SetActive(true); }

 private:
  void OnStart() override {
    _animator = Get<engine::Animator>();
    _objectView = Get<Game::Reusable::ObjectView>();
    const auto boat = BoatData::instance ? BoatData::instance->currentBoatDrag : nullptr;
    // Only a fish that starts less than 25 units from the boat, measured along x, is released
    // here. Any other keeps NeedHide as it was set, and while that is true it neither swims nor
    // answers SailAway.
    if (boat && std::abs(Owner().Position().x - boat->Owner().Position().x) < 25) NeedHide = false;
  }

  void OnFrame() override {
    if (NeedHide) return;
    const engine::Vec3 at = Owner().Position();
    // The sign of delta gives the direction: -2 over a frame of 0.02 seconds moves it 0.04 to the
    // left.
    Owner().SetPosition(engine::Vec3(at.x + engine::DeltaTime() * static_cast<float>(delta), at.y, 0));
  }

  void ResetPosition() {
    // Hidden before it jumps back, so the jump isn't seen. It stays hidden until ShowFish is
    // called.
    fish->SetActive(false);
    fish->SetPosition(_fishInitPosition);
    fish->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (_animator) _animator->Rebind();
    if (_objectView) _objectView->SetEnabled(true);
    NeedHide = false;
    _darting = false;
    if (_animator) _animator->SetEnabled(true);
  }

  int maxRange = 4;
  int delta = 1;  // units a second
  engine::Ref<engine::Animator> _animator;
  int RandomNumber = 0;
  engine::Ref<engine::Object> fish;  // the body that darts away
  engine::Tween _wriggle;
  bool _darting = false;
  engine::Vec3 _fishInitPosition{0};
  float _sailAwayTime = 6;
  engine::Ref<Game::Reusable::ObjectView> _objectView;
  Kivo::Common::Audio::Clip sailAwaySound;
  bool NeedHide = true;
};
ENGINE_COMPONENT(FishRandomAnimation);

// Something big that swims out on its own while the boat is far, and is back at home once the boat has gone by.
class SwimmingObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<SwimmingObjects>& type) {
    type.Field("_isPosition", &SwimmingObjects::_isPosition)
        .Field("_distancePosition", &SwimmingObjects::_distancePosition)
        .Action("CallIn", &SwimmingObjects::CallIn)
        .Action("CallOut", &SwimmingObjects::CallOut);
  }

  void CallIn() {
    const auto boat = BoatDrag::instance;
    // Distance is taken from home, not from where the object is now. At exactly _distancePosition
    // the boat still counts as near here, while CallOut counts it as far.
    if (boat && engine::Distance(_position, boat->Owner().Position()) <= _distancePosition) return;
    SwitchChildren(true);
    Owner().SetParent(nullptr);
  }

  void CallOut() {
    if (!_isPosition) return;
    const auto boat = BoatDrag::instance;
    // With the boat near, the object vanishes before it is taken home; otherwise it is put home
    // and shown afresh. No boat at all counts as far.
    if (boat && engine::Distance(boat->Owner().Position(), _position) < _distancePosition) {
      Owner().SetActive(false);
      SwitchChildren(false);
      if (_parent) Home();
    } else {
      Home();
      Owner().SetActive(true);
      SwitchChildren(true);
    }
  }

 private:
  void OnCreate() override {
    _position = Owner().Position();
    _parent = Owner().Parent();
    _animator = Get<engine::Animator>();
  }
  // The listeners stay until the object is destroyed, not just disabled, since a hidden object
  // must still hear the island close.
  void OnStart() override {
    Island::onOpenAction.AddListener(this, &SwimmingObjects::DisableObjects);
    Island::onCloseAction.AddListener(this, &SwimmingObjects::EnableObjects);
  }
  void OnDestroy() override {
    Island::onOpenAction.RemoveListener(this, &SwimmingObjects::DisableObjects);
    Island::onCloseAction.RemoveListener(this, &SwimmingObjects::EnableObjects);
  }

  void Home() {
    Owner().SetParent(_parent);
    Owner().SetPosition(_position);
    if (_animator) _animator->Rebind();
  }
  void SwitchChildren(bool on) {
    for (const auto& child : Owner().Children()) child->SetActive(on);
  }
  void DisableObjects() { Owner().SetActive(false); }
  // Switches on the owner alone: children put out by CallOut stay off until CallIn or a later
  // CallOut shows them.
  void EnableObjects() { Owner().SetActive(true); }

  bool _isPosition = true;
  engine::Vec3 _position{0};
  engine::Ref<engine::Object> _parent;
  engine::Ref<engine::Animator> _animator;
  float _distancePosition = 15;
};
ENGINE_COMPONENT(SwimmingObjects);

namespace Game::Games::Boats {

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::IslandGenerationCompleteSignal;

// Moves each buoy that would stand on the first island off to the island's nearer edge, once the islands stand.
class BuoyGeneration final : public engine::Component {
 public:
  static void Describe(engine::Type<BuoyGeneration>& type) {
    type.Field("_buoyTransforms", &BuoyGeneration::_buoyTransforms)
        .Field("_checkEdgesOffset", &BuoyGeneration::_checkEdgesOffset)
        .Action("Generate", &BuoyGeneration::Generate);
  }

  void Generate() {
    // Without the island data the list stays empty and no buoy moves.
    _islandEdges.clear();
    if (Water::IslandsPositionsAndSizes::instance)
      _islandEdges = Water::IslandsPositionsAndSizes::instance->IslandsInfo;
    for (const auto& buoy : _buoyTransforms) {
      if (!buoy) continue;
      float left = 0, right = 0;
      const float x = buoy->Position().x;
      if (!IsIntersecting(x, left, right)) continue;
      // For an island from 0 to 40 and an offset of 7 the bounds are 7 and 33. A buoy at 10 goes
      // to 7, one at 20 is a tie and goes to 33. A second run leaves both there, as the distance
      // to their own bound is then 0.
      buoy->SetPosition(engine::Vec2(x - left < right - x ? left : right, buoy->Position().y));
    }
  }

  // Whether x stands on the first island that takes it, and the bounds to move it to.
  bool IsIntersecting(float x, float& left, float& right) const {
    for (const auto& island : _islandEdges) {
      // An island narrower than twice the offset takes no buoy: from 0 to 12 the bounds would be 7
      // and 5, and no x fits between them.
      left = island.xLeft + _checkEdgesOffset;
      right = island.xRight - _checkEdgesOffset;
      if (x >= left && x <= right) return true;
    }
    return false;
  }

 private:
  void OnCreate() override {
    Signals::Get<IslandGenerationCompleteSignal>().AddListener(this, &BuoyGeneration::Generate);
  }
  void OnDestroy() override {
    Signals::Get<IslandGenerationCompleteSignal>().RemoveListener(this, &BuoyGeneration::Generate);
  }

  std::vector<engine::Ref<engine::Object>> _buoyTransforms;
  float _checkEdgesOffset = 7;  // a buoy this near an island's edge stays where it is
  std::vector<Water::IslandsPositionsAndSizes::IslandEdges> _islandEdges;
};
ENGINE_COMPONENT(BuoyGeneration);

}  // namespace Game::Games::Boats
