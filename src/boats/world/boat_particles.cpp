/*
 * Runs the boat's particle effects, a bubble that captures the boat, pulsing sprites and a sound
 * filter for being under water. The three particle components share one cycle: a boat reset
 * fetches the sea and switches them on, OnFrame compares a position with the water's peak, and the
 * start of a scene load switches them off. CraterBubble wakes its Bubble, which takes control of
 * the boat through BoatDrag and gives it back at the burst. Luminance and LowPassFilterController
 * work through tweens and kill the old ones before they start new ones.
 */
#include "boats/world/boat_particles.h"

#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_float.h"
#include "boats/boat/boats_animation.h"
#include "boats/constants_boat.h"
#include "boats/hero/hero.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "services/extended_methods.h"
#include "services/sound/sounds_player.h"

namespace {

engine::Ref<WaterSimulation> TheSea() {
  return Game::Games::Boats::BoatFloat::instance ? Game::Games::Boats::BoatFloat::instance->water : nullptr;
}

// Whether a point lies under the surface; nowhere is, beyond the sea's ends.
bool UnderWater(const engine::Ref<WaterSimulation>& water, engine::Vec3 point) {
  // A null sea gives no peak either, so callers can pass what TheSea returned without checking it.
  const auto peak = water ? water->GetWaterPeak(point.x) : std::nullopt;
  return peak && point.y < *peak;
}

}  // namespace

// ---- Drops ----

void BoatDropsParticles::Describe(engine::Type<BoatDropsParticles>& type) {
  type.Field("_airParticles", &BoatDropsParticles::_airParticles)
      .Field("_waterPeakOffset", &BoatDropsParticles::_waterPeakOffset);
}
ENGINE_COMPONENT(BoatDropsParticles);

void BoatDropsParticles::OnStart() {
  for (const auto& drops : _airParticles) {
    // InitializeParticles activates these objects, and that alone must not start them; OnFrame
    // decides when they play.
    drops->playOnEnable = false;
    drops->SetEmission(false);
    // Entry i belongs to _airParticles[i], and OnFrame reads the two side by side, so the order
    // must stay the same.
    _lifetimes.push_back(drops->startLifetime.max);
  }
  SceneTransition::OnSceneLoadStart.AddListener(this, &BoatDropsParticles::DisablePooling);
}

void BoatDropsParticles::OnDestroy() {
  SceneTransition::OnSceneLoadStart.RemoveListener(this, &BoatDropsParticles::DisablePooling);
}

void BoatDropsParticles::InitializeParticles() {
  _water = TheSea();
  _canPool = true;
  for (const auto& drops : _airParticles) drops->Owner().SetActive(true);
}

// Clearing the flag also stops OnFrame, so nothing is emitted until the next InitializeParticles.
void BoatDropsParticles::DisablePooling() {
  _canPool = false;
  for (const auto& drops : _airParticles) drops->Owner().SetActive(false);
}

void BoatDropsParticles::OnFrame() {
  if (!_canPool) return;
  const engine::Vec3 own = Owner().Position();
  const auto peak = _water ? _water->GetWaterPeak(own.x) : std::nullopt;
  // Beyond the sea's ends there is no peak, and the boat then counts as not in the air. With the
  // peak at 1 and an offset of 0.2, drops begin above 1.2.
  _isOnAir = peak && own.y > *peak + _waterPeakOffset;
  for (std::size_t i = 0; i < _airParticles.size(); ++i) {
    engine::ParticleSystem& drops = *_airParticles[i];
    drops.SetEmission(_isOnAir);
    if (!_isOnAir) {
      _isPlayed = false;
      continue;
    }
    if (!std::exchange(_isPlayed, true)) drops.Play();
    // Just long enough to fall to the water.
    const float speed = std::max(drops.startSpeed.max, 0.1f);
    // Height divided by speed is the time to fall: 6 units up at speed 3 gives 2 seconds. Four
    // times the original lifetime is the limit, so a system made with 0.4 gets 1.6 instead. The
    // floor of 0.1 on the speed prevents a division by zero.
    drops.startLifetime = engine::FloatRange(std::min((own.y - *peak) / speed, _lifetimes[i] * 4));
  }
}

// ---- The wake ----

void BoatWaterParticles::Describe(engine::Type<BoatWaterParticles>& type) {
  type.Field("_waterParticles", &BoatWaterParticles::_waterParticles, engine::Required)
      .Field("_rightSidePositionX", &BoatWaterParticles::_rightSidePositionX)
      .Field("_leftSidePositionX", &BoatWaterParticles::_leftSidePositionX);
}
ENGINE_COMPONENT(BoatWaterParticles);

void BoatWaterParticles::OnStart() {
  SceneTransition::OnSceneLoadStart.AddListener(this, &BoatWaterParticles::DisablePooling);
}

void BoatWaterParticles::OnDestroy() {
  SceneTransition::OnSceneLoadStart.RemoveListener(this, &BoatWaterParticles::DisablePooling);
}

void BoatWaterParticles::InitializeParticles() {
  _waterParticles->Owner().SetActive(true);
  _water = TheSea();
  _canPool = true;
}

void BoatWaterParticles::DisablePooling() {
  _canPool = false;
  _waterParticles->Owner().SetActive(false);
}

void BoatWaterParticles::OnFrame() {
  if (!_canPool) return;
  _isUnderWater = UnderWater(_water, Owner().Position());
  _waterParticles->rateOverDistance = _isUnderWater ? 3 : 0;
  // Without a body among the parents the speed is 0, which ends in the branch that emits nothing.
  const auto body = Owner().GetInParents<engine::Body>();
  const float speed = body ? body->Velocity().x : 0;
  engine::Object& spray = _waterParticles->Owner();
  // From -1 to 1 the boat counts as still. The rate then drops to zero whatever the water test
  // said, and the spray keeps its last side, so it does not flip to and fro at rest.
  if (speed > 1 || speed < -1) {
    const bool right = speed > 1;
    spray.SetLocalPosition({right ? _rightSidePositionX : _leftSidePositionX, spray.LocalPosition().y, 0});
    _waterParticles->shapeRotation = right ? 5.f : -5.f;
  } else {
    _waterParticles->rateOverDistance = 0;
  }
}

// ---- A motor ship's screw ----

void MotorShipParticles::Describe(engine::Type<MotorShipParticles>& type) {
  type.Field("_surfaceParticles", &MotorShipParticles::_surfaceParticles, engine::Required)
      .Field("_underwaterParticles", &MotorShipParticles::_underwaterParticles, engine::Required)
      .Field("_particleChangePosition", &MotorShipParticles::_particleChangePosition, engine::Required)
      .Action("SwapParticles", &MotorShipParticles::SwapParticles);
}
ENGINE_COMPONENT(MotorShipParticles);

void MotorShipParticles::OnStart() {
  SceneTransition::OnSceneLoadStart.AddListener(this, &MotorShipParticles::DisableSpread);
}

void MotorShipParticles::OnDestroy() {
  SceneTransition::OnSceneLoadStart.RemoveListener(this, &MotorShipParticles::DisableSpread);
}

void MotorShipParticles::Initialize() {
  _water = TheSea();
  _underwaterParticles->SetEmission(false);
  // Matches the emission switched off above, so the first frame with the point under water counts
  // as a change and swaps the systems.
  _isUnderWater = false;
  _canSpread = true;
}

// True picks the underwater system. The two are set together, so one emits while the other is
// silent.
void MotorShipParticles::SwapParticles(bool value) {
  _surfaceParticles->SetEmission(!value);
  _underwaterParticles->SetEmission(value);
}

void MotorShipParticles::OnFrame() {
  if (!_canSpread) return;
  const bool was = _isUnderWater;
  _isUnderWater = UnderWater(_water, _particleChangePosition->Position());
  // Swaps only when the point crosses the surface. A SwapParticles call from elsewhere therefore
  // holds until the next crossing.
  if (_isUnderWater != was) SwapParticles(_isUnderWater);
}

// ---- The crater's bubble ----

namespace Game::Games::Boats {

void Bubble::Describe(engine::Type<Bubble>& type) {
  type.Field("_scaleFactor", &Bubble::_scaleFactor)
      .Field("_time", &Bubble::_time)
      .Field("_bubble", &Bubble::_bubble, engine::Required)
      .Field("_particleExplosion", &Bubble::_particleExplosion)
      .Field("_smooth", &Bubble::_smooth)
      .Field("bubbleEnter", &Bubble::bubbleEnter)
      .Field("bubbleExit", &Bubble::bubbleExit)
      .Property("boatIn", [](const Bubble& bubble) { return bubble._boatIn; })
      .Action("BubbleRise", &Bubble::BubbleRise)
      .Action("BlowUp", &Bubble::BlowUp);
}
ENGINE_COMPONENT(Bubble);

void Bubble::OnCreate() { _collider2D = Get<engine::Collider>(); }

void Bubble::OnStart() {
  // The bubble hides at its initial position and rises to the height of its parent. Without a
  // parent the two are the same, and it only grows in place.
  _initPosition = Owner().Position();
  _bubblePoint = Owner().Parent() ? Owner().Parent()->Position() : _initPosition;
  ResetBubble();
}

void Bubble::SetColliderEnabled(bool value) {
  if (_collider2D) _collider2D->SetEnabled(value);
}

void Bubble::BubbleRise() {
  // Lets one rise through per cycle; ResetBubble arms it again. A boat that crosses the crater
  // twice does not restart the tweens.
  if (!std::exchange(_needRise, false)) return;
  engine::tween::MoveY(Owner(), _bubblePoint.y, 1);
  // The collider comes on once the bubble is fully grown, so a boat cannot be caught by one that
  // is still on its way up.
  engine::tween::Scale(Owner(), _bubbleScale, 1).OnComplete(this, [this] { SetColliderEnabled(true); });
}

// The catch, at most once per cycle because _boatIn blocks it until ResetBubble. It takes the boat
// out of the player's hands, then lets two things run side by side: the half-second pull to the
// bubble's centre and the countdown to the burst.
void Bubble::OnTriggerEnter(engine::Collider& other) {
  const auto boat = BoatDrag::instance;
  if (_boatIn || !boat || !other.Owner().HasTag(ConstantsBoat::boatTag)) return;
  if (const auto sounds = Kivo::Common::SoundsPlayer::Instance()) sounds->PlaySoundOneShot(bubbleEnter);
  _boatIn = true;
  boat->SetTouchable(false);
  boat->rigid->Halt();
  if (boat->boatAnimation) boat->boatAnimation->isInBubble = true;
  if (boat->bubbles) boat->bubbles->SetActive(false);
  // Whatever is left of the rise must end before the capture starts to scale the same object.
  engine::tween::KillAll(Owner());
  _followPosition = Owner();

  // With the default factor the bubble swells from 2.1 to 2.5 * 2.1 = 5.25.
  captureSequence = engine::tween::Scale(Owner(), _scaleFactor * _bubbleScale, 0.5f);
  engine::tween::Move(boat->Owner(), Owner().Position(), 0.5f).OnComplete(this, [this] {
    const auto boat = BoatDrag::instance;
    // Checked again because half a second has passed: the boat may be gone, or a reset may have
    // cleared _boatIn, and then the lift must not begin.
    if (!boat || !_boatIn) return;
    _followPosition = boat->Owner();
    const engine::Vec2 up = Owner().Position2D() + engine::Vec2(2, 12);
    boat->JointMove(up, _time, 0, true, false);
    _canGoUp = true;
    // A burst leaves this flag set, and only here is it cleared. _time has to be longer than the
    // half-second pull, or on a later round the scheduled BlowUp would come before this and return
    // at its guard.
    _isBlowUp = false;
  });
  // Counted from the catch, not from the lift: with _time at 3 and the pull taking 0.5, about 2.5
  // seconds of lift remain.
  CallAfter("BlowUp", _time, &Bubble::BlowUp);
}

void Bubble::OnPhysicsStep() {
  if (!_canGoUp || !_followPosition) return;
  const engine::Vec3 at = _followPosition->Position();
  // Keeps the bubble slightly above the boat: with _smooth at 0.25 it sits 0.25 * 0.5 = 0.125
  // higher. The offset is taken from the boat's position at every step, so it does not add up.
  Owner().SetPosition(engine::Lerp(at, at + engine::Vec3(0, 0.5f, 0), _smooth));
}

void Bubble::BlowUp() {
  // The timer and the BlowUp action can both get here in one cycle; only the first has an effect.
  if (std::exchange(_isBlowUp, true)) return;
  Owner().SetLocalScale(0);
  captureSequence.Kill();
  SetColliderEnabled(false);
  if (const auto sounds = Kivo::Common::SoundsPlayer::Instance()) sounds->PlaySoundOneShot(bubbleExit);
  if (_particleExplosion) _particleExplosion->Restart();
  ResetBoat();
  // _boatIn stays set during this half second, so the bubble cannot catch the boat again before it
  // is back in its place.
  CallAfter("ResetBubble", 0.5f, &Bubble::ResetBubble);
}

// The counterpart to what OnTriggerEnter does to the boat: touch, bubbles and the animation flag
// are given back here. A new change made at the catch needs its reversal here, since both the
// burst and OnDisable rely on this method.
void Bubble::ResetBoat() {
  const auto boat = BoatDrag::instance;
  if (!boat) return;
  boat->JointMove();
  boat->SetTouchable(true);
  boat->SetIsDraggingBool(false);
  if (boat->bubbles) boat->bubbles->SetActive(true);
  if (boat->boatAnimation) boat->boatAnimation->isInBubble = false;
}

// Back to hidden and ready: no size, no collider, and the next rise armed. _isBlowUp is left
// alone, since the next catch clears it.
void Bubble::ResetBubble() {
  Owner().SetLocalScale(0);
  Owner().SetPosition(_initPosition);
  _bubble->SetActive(true);
  _needRise = true;
  _boatIn = false;
  _canGoUp = false;
  SetColliderEnabled(false);
}

// Disabling in the middle of a capture would leave the boat untouchable, so it is let go at once,
// without the sound or the explosion of a burst. _boatIn has to be read before ResetBubble clears
// it.
void Bubble::OnDisable() {
  captureSequence.Kill();
  const auto boat = BoatDrag::instance;
  if (!boat || !_boatIn) return;
  _canGoUp = false;
  engine::tween::KillAll(boat->Owner());
  boat->rigid->Halt();
  ResetBoat();
  engine::tween::KillAll(Owner());
  SetColliderEnabled(false);
  ResetBubble();
}

void CraterBubble::Describe(engine::Type<CraterBubble>& type) {
  type.Field("_bubble", &CraterBubble::_bubble, engine::Required);
}
ENGINE_COMPONENT(CraterBubble);

void CraterBubble::OnTriggerEnter(engine::Collider& other) {
  // No guard against repeats is needed, because BubbleRise ignores a call while it is not armed.
  if (other.Owner().HasTag(ConstantsBoat::boatTag)) _bubble->BubbleRise();
}

}  // namespace Game::Games::Boats

// ---- The glow of the deep ----

namespace Kivo::Boats::Underwater {
namespace {

struct Hsv {
  float h, s, v;
};

// Gives all three values in the range 0 to 1 for colour channels in that range. Greys have no
// range between channels and get hue and saturation 0, which also avoids dividing by zero. Pure
// blue takes the last branch: (0 - 0) / 1 + 4 = 4, and 4 / 6 is about 0.667.
Hsv ToHsv(engine::Color c) {
  const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), range = high - low;
  float h = 0;
  if (range > 0) {
    if (high == c.r)
      h = std::fmod((c.g - c.b) / range, 6.f);
    else if (high == c.g)
      h = (c.b - c.r) / range + 2;
    else
      h = (c.r - c.g) / range + 4;
    h /= 6;
    // Only the red branch can go negative: red 1, green 0 and blue 0.5 give -0.5 / 6, about
    // -0.083, which wraps round to 0.917.
    if (h < 0) h += 1;
  }
  return {h, high > 0 ? range / high : 0, high};
}

}  // namespace

void Luminance::Describe(engine::Type<Luminance>& type) {
  type.Field("_hsvValue", &Luminance::_hsvValue)
      .Field("_spriteRenderers", &Luminance::_spriteRenderers)
      .Field("_luminanceDuration", &Luminance::_luminanceDuration);
}
ENGINE_COMPONENT(Luminance);

void Luminance::OnCreate() {
  // Read once, before any pulse has changed the colours. Both vectors follow the order of
  // _spriteRenderers, and ActivateLuminance indexes all three with the same i.
  for (const auto& sprite : _spriteRenderers) _initHSVValue.push_back(ToHsv(sprite->color).v);
  _colorTween.resize(_spriteRenderers.size());
}

void Luminance::KillTweens() {
  for (engine::Tween& tween : _colorTween) tween.Kill();
}

void Luminance::ActivateLuminance() {
  KillTweens();
  for (std::size_t i = 0; i < _spriteRenderers.size(); ++i) {
    engine::SpriteRenderer& sprite = *_spriteRenderers[i];
    const Hsv now = ToHsv(sprite.color);
    const float alpha = sprite.color.a;
    // A tween killed halfway leaves the sprite at some brightness in between. Going back to the
    // first one keeps the pulse from starting brighter after each disable and enable. Alpha is
    // carried over by hand, as Hsv does not hold it.
    sprite.color = engine::Color::FromHsv(now.h, now.s, _initHSVValue[i]).WithAlpha(alpha);
    const engine::Color bright = engine::Color::FromHsv(now.h, now.s, _hsvValue).WithAlpha(alpha);
    // Runs until KillTweens; at the default duration, brighter and back again takes 1.4 seconds.
    _colorTween[i] = engine::tween::Tint(sprite, bright, _luminanceDuration).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

}  // namespace Kivo::Boats::Underwater

// ---- Under water, muffled ----

void LowPassFilterController::Describe(engine::Type<LowPassFilterController>& type) {
  type.Field("transitionDuration", &LowPassFilterController::transitionDuration)
      .Field("normalFrequency", &LowPassFilterController::normalFrequency)
      .Field("underWaterFrequency", &LowPassFilterController::underWaterFrequency)
      .Field("_waterLevel", &LowPassFilterController::_waterLevel)
      .Property("isEffectApplied", [](const LowPassFilterController& self) { return self._isEffectApplied; });
}
ENGINE_COMPONENT(LowPassFilterController);

bool LowPassFilterController::ShouldApplyLowPassEffect() const {
  using Game::Games::Boats::BoatDrag;
  using Game::Games::Boats::Hero;
  // The boat's flag alone is not enough; the hero must be below _waterLevel too. With no boat or
  // no hero the answer is false, so the effect is also lifted when either goes away.
  return BoatDrag::instance && Hero::instance && BoatDrag::instance->isUnderWater &&
         Hero::instance->Owner().Position().y < _waterLevel;
}

void LowPassFilterController::OnFrame() {
  const bool should = ShouldApplyLowPassEffect();
  // Acts on a change only. Starting the tween anew in each frame would kill it before it got
  // anywhere.
  if (should && !_isEffectApplied)
    EnableLowPassEffect();
  else if (!should && _isEffectApplied)
    DisableLowPassEffect();
}

void LowPassFilterController::TweenTo(float hz) {
  _effectTween.Kill();
  // Without a filter the sound stays as it is, while the callers still update _isEffectApplied.
  if (!_lowPassFilter) return;
  engine::Ref<engine::AudioLowPassFilter> filter = _lowPassFilter;
  // Starts from the present cutoff, so surfacing halfway through a transition turns it round
  // without a jump. The lambda holds its own reference and tests it, because the filter may be
  // gone before the tween ends.
  _effectTween = engine::tween::Value(filter, filter->Cutoff(), hz, transitionDuration, [filter](float cutoff) {
                   if (filter) filter->SetCutoff(cutoff);
                 }).SetEase(engine::Ease::InOutSine);
}

void LowPassFilterController::EnableLowPassEffect() {
  TweenTo(underWaterFrequency);
  _isEffectApplied = true;
}

void LowPassFilterController::DisableLowPassEffect() {
  TweenTo(normalFrequency);
  _isEffectApplied = false;
}
