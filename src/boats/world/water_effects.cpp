/*
 * Brings the sea to life around a shared WaterSimulation: running swells and taps push waves into
 * it, bubbles read its surface height, and its splash events are turned into sound.
 * WavesRandomGeneration hands each created WaterWave its water, and until then the wave stands
 * idle. PoolingWaterBubbles emits nothing before InitializeBubbles has found a water. Its bubbles
 * live in a static list shared by all emitters, and a bubble gives itself back by going inactive,
 * so the active flag is the pool's only record of what is free.
 */
#include "boats/world/water_effects.h"

#include "boats/boat/boat_float.h"
#include "engine/render/camera/camera.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "services/extended_methods.h"
#include "services/sound/sounds_player.h"

namespace Game::Games::Boats {
namespace Water {

void WaterWave::Describe(engine::Type<WaterWave>& type) {
  type.Field("water", &WaterWave::water)
      .Field("distance", &WaterWave::distance)
      .Field("duration", &WaterWave::duration)
      .Field("interval", &WaterWave::interval)
      .Field("width", &WaterWave::width)
      .Field("velocity", &WaterWave::velocity);
}
ENGINE_COMPONENT(WaterWave);

// Halves the push, so the defaults of width 2 and velocity 4 become 1 and 2, and shifts the wave
// by up to 2 units either way so that it doesn't run in step with its twin. It must come before
// OnStart, which records the start position; a later shift would be overwritten by the next
// physics step. Each further call halves again.
void WaterWave::SetWeaker() {
  width /= 2;
  velocity /= 2;
  ExtendedMethods::SetPositionX(Owner(), Owner().Position().x + engine::RandomRange(-2.f, 2.f));
}

void WaterWave::OnStart() {
  _startPosition = Owner().Position();
  // A negative distance runs towards smaller x: with -10, a wave placed at x 30 ends at 20.
  _endPosition = _startPosition + engine::Vec3(distance, 0, 0);
}

void WaterWave::OnPhysicsStep() {
  if (_wait || !water) return;
  if (_elapsed > duration) {
    _elapsed = 0;
    _wait = true;
    // OnDisable clears _wait as well, so a wave switched off during its rest isn't left waiting
    // when it comes back.
    ExtendedMethods::Timeout(*this, interval, [this] { _wait = false; });
  }
  _elapsed += engine::DeltaTime();
  // Position follows from elapsed time and not from added steps, so it can't drift. Half-way
  // through a 3 second run of -10, at 1.5 seconds, the wave is 5 units left of its start. The
  // duration is a divisor and must be above zero.
  Owner().SetPosition(engine::Lerp(_startPosition, _endPosition, _elapsed / duration));
  water->GenerateWave(Owner().Position(), width, velocity);
}

void WavesRandomGeneration::Describe(engine::Type<WavesRandomGeneration>& type) {
  type.Base<Reusable::RandomGeneration>()
      .Field("water", &WavesRandomGeneration::water, engine::Required)
      .Field("water2", &WavesRandomGeneration::water2);
}
ENGINE_COMPONENT(WavesRandomGeneration);

// Created objects without a WaterWave are left alone, and without a second water there is no twin.
// The twin is a copy of an object known to have the component, so its own lookup isn't tested. It
// inherits the first water from the copy and has to be given water2.
void WavesRandomGeneration::Handle(engine::Object& created) {
  const auto wave = created.Get<WaterWave>();
  if (!wave) return;
  wave->water = water;
  if (!water2) return;
  const auto twin = engine::Instantiate(created, {.parent = created.Parent()});
  const auto weaker = twin->Get<WaterWave>();
  weaker->water = water2;
  weaker->SetWeaker();
}

// ---- Bubbles ----

void PoolingWaterBubbles::Describe(engine::Type<PoolingWaterBubbles>& type) {
  type.Field("water", &PoolingWaterBubbles::water)
      .Field("prefab", &PoolingWaterBubbles::prefab, engine::Required)
      .Field("rectangle", &PoolingWaterBubbles::rectangle)
      .Field("frequency", &PoolingWaterBubbles::frequency)
      .Field("bubbleSpawnRate", &PoolingWaterBubbles::bubbleSpawnRate)
      .Field("sleeping", &PoolingWaterBubbles::sleeping)
      .Field("minDistance", &PoolingWaterBubbles::minDistance)
      .Action("InitializeBubbles", &PoolingWaterBubbles::InitializeBubbles)
      .Action("DisablePooling", &PoolingWaterBubbles::DisablePooling);
}
ENGINE_COMPONENT(PoolingWaterBubbles);

void PoolingWaterBubbles::OnStart() {
  SceneTransition::onBoatsLoaded.AddListener(this, &PoolingWaterBubbles::InitializeBubbles);
  SceneTransition::OnSceneLoadStart.AddListener(this, &PoolingWaterBubbles::DisablePooling);
}

void PoolingWaterBubbles::OnDestroy() {
  SceneTransition::onBoatsLoaded.RemoveListener(this, &PoolingWaterBubbles::InitializeBubbles);
  SceneTransition::OnSceneLoadStart.RemoveListener(this, &PoolingWaterBubbles::DisablePooling);
}

void PoolingWaterBubbles::InitializeBubbles() {
  // The floor of 1 avoids a division by zero: 50 gives 0.02 seconds, while 0 gives a full second.
  _interval = 1.f / static_cast<float>(std::max(frequency, 1));
  // The parent and the list are static and outlast a scene, while the objects in them may not.
  // Whichever emitter first finds the parent gone makes a new one and drops the old refs; the
  // others then join that pool.
  if (!_parent) {
    _parent = engine::CreateObject("Bubbles");
    _bubbles.clear();
  }
  // The boat's water takes precedence over the one set on this component.
  if (BoatFloat::instance) water = BoatFloat::instance->water;
  _lastPosition = Owner().Position();
  if (water) _posZ = water->Owner().Position().z - 0.1f;
  _canPool = bool(water);
}

void PoolingWaterBubbles::OnFrame() {
  if (!_canPool || !water) return;
  _elapsed += engine::DeltaTime();
  // At most one burst comes out per frame and the surplus time is dropped, so frequency is an
  // upper limit. At 60 frames a second and an interval of 0.02, every second frame emits, which
  // makes 30 bursts a second.
  if (_elapsed < _interval) return;
  _elapsed = 0;
  const engine::Vec3 position = Owner().Position();
  if (sleeping) {
    // The last position moves on only when the test passes, so slow movement adds up: at 0.015 a
    // check, the second check sees 0.03 and emits.
    if (engine::Distance(position, _lastPosition) < minDistance) return;
    _lastPosition = position;
  }
  const auto peak = water->GetWaterPeak(position.x);
  // The bottom of the box must be under water. With the emitter at y 2 and a box 1 high, the
  // surface has to be above 1.5.
  if (!peak || *peak <= position.y - rectangle.y / 2) return;
  for (int i = 0; i < bubbleSpawnRate; ++i) Spawn();
}

void PoolingWaterBubbles::Spawn() {
  const engine::Vec3 local{engine::RandomRange(-rectangle.x / 2, rectangle.x / 2),
                           engine::RandomRange(-rectangle.y / 2, rectangle.y / 2), 0};
  const engine::Vec3 offset = Owner().Rotation() * local;
  const engine::Vec3 own = Owner().Position();
  engine::Vec3 at{own.x + offset.x, own.y + offset.y, _posZ + offset.z};
  // A point above the surface is moved down to half a box below the emitter. With the emitter at
  // 0, a box 1 high and a surface at 0.2, a bubble meant for 0.4 starts at -0.5.
  if (const auto peak = water->GetWaterPeak(at.x); peak && at.y > *peak) at.y = own.y - rectangle.y / 2;

  // Destroyed bubbles must go first, because the search below dereferences each entry.
  std::erase_if(_bubbles, [](const auto& bubble) { return !bubble; });
  auto free = std::ranges::find_if(_bubbles, [](const auto& bubble) { return !bubble->Owner().IsActiveSelf(); });
  // Position and water are set before activation, so the bubble wakes up in its new place. Reuse
  // is tried before the size check, so a full pool still serves its free bubbles.
  if (free != _bubbles.end()) {
    (*free)->Owner().SetPosition(at);
    (*free)->water = water;
    (*free)->Owner().SetActive(true);
    return;
  }
  if (_bubbles.size() > MaxCount) return;
  const auto copy = engine::Instantiate(*prefab, {_parent, at, engine::FromAngle(0)});
  const auto bubble = copy->Get<WaterBubble>();
  if (!bubble) return;
  bubble->water = water;
  copy->SetActive(true);
  _bubbles.push_back(bubble);
}

void WaterBubble::Describe(engine::Type<WaterBubble>& type) {
  type.Field("water", &WaterBubble::water).Field("startScale", &WaterBubble::startScale);
}
ENGINE_COMPONENT(WaterBubble);

void WaterBubble::OnCreate() {
  _spriteRenderer = Owner().GetInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive);
  Owner().SetLocalScale(startScale);
}

void WaterBubble::OnEnable() {
  // A pooled bubble still carries the flags of its last trip. Growth starts at startScale, so with
  // 0.3 a random target of 0.1 makes the bubble shrink.
  _isUpped = _isOut = false;
  _scaling.Kill();
  _scaling = engine::tween::Scale(Owner(), engine::RandomRange(0.05f, 1.f), _inDuration).OnComplete(this, [this] {
    _isOut = true;
  });
}

void WaterBubble::OnDisable() {
  _scaling.Kill();
  engine::tween::KillAll(Owner());
  // The fade-out leaves the scale at 0, so it is restored here for the next use.
  Owner().SetLocalScale(startScale);
}

void WaterBubble::OnPhysicsStep() {
  const auto peak = water ? water->GetWaterPeak(Owner().Position().x) : std::nullopt;
  if (!peak) return Owner().SetActive(false);
  const float half = _spriteRenderer ? _spriteRenderer->WorldBounds().Size().y / 2 : 0;
  // Half the sprite's height is taken off so that its top stays just under the surface, and is
  // measured anew each step because the scale changes. With a peak of 2 and a sprite 0.4 high, the
  // target is 2 - 0.2 - 0.05 = 1.75.
  const float target = *peak - half + _offset;
  if (!_isUpped) {
    ExtendedMethods::SetPositionY(Owner(), Owner().Position().y + _upForce * engine::DeltaTime());
    if (Owner().Position().y < target) return;
    _isUpped = true;
  }
  ExtendedMethods::SetPositionY(Owner(), target);
  // Shrinking waits until the bubble has both surfaced and finished growing. The exchange clears
  // the flag, so the later steps, which keep it riding the surface, don't start the shrink again.
  if (!std::exchange(_isOut, false)) return;
  _scaling = engine::tween::Scale(Owner(), 0, _outDuration).SetDelay(0.2f).OnComplete(this, [this] {
    Owner().SetActive(false);
  });
}

}  // namespace Water

void OnWaterClick::Describe(engine::Type<OnWaterClick>& type) {
  type.Field("water", &OnWaterClick::water, engine::Required)
      .Field("_yPosOffset", &OnWaterClick::_yPosOffset)
      .Field("_particleSpeed", &OnWaterClick::_particleSpeed)
      .Field("_tapSound", &OnWaterClick::_tapSound);
}
ENGINE_COMPONENT(OnWaterClick);

void OnWaterClick::OnEnable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->AddTargetedDelegate(this, 10, false);
}

void OnWaterClick::OnDisable() {
  if (TouchTargetDispatcher::Instance) TouchTargetDispatcher::Instance->RemoveDelegate(this);
}

void OnWaterClick::TouchClick(engine::Vec2 position, int) {
  _lastPoint = engine::Vec3(position, 0);
  if (!water) return;
  const engine::Vec3 world = engine::ScreenToWorld(position);
  water->GenerateWave(world, 1.5f, 1.2f);
  // The height comes from the current waterline and not from the tap: a line at 1 with the default
  // offset gives 1.5.
  water->InstantiateParticleSystemOnTap(water->waterLineCurrentWorldPos.y + _yPosOffset, world, _particleSpeed);
  if (const auto sounds = Kivo::Common::SoundsPlayer::Instance(); sounds && _tapSound)
    sounds->PlaySoundOneShot(_tapSound);
}

}  // namespace Game::Games::Boats

namespace Kivo::Boats::Specials {

void WaterSoundsPlayer::Describe(engine::Type<WaterSoundsPlayer>& type) {
  type.Field("_audioSource", &WaterSoundsPlayer::_audioSource, engine::Required)
      .Field("_waters", &WaterSoundsPlayer::_waters);
}
ENGINE_COMPONENT(WaterSoundsPlayer);

namespace {
// PlaySoundOneShot is overloaded, so the cast picks the version that takes a volume. Adding and
// removing share this constant and so name the same method.
constexpr auto kPlay = static_cast<void (WaterSoundsPlayer::*)(const engine::Asset<engine::AudioClip>&, float)>(
    &WaterSoundsPlayer::PlaySoundOneShot);
}  // namespace

void WaterSoundsPlayer::OnEnable() {
  for (const auto& water : _waters) {
    // Removing first keeps a water from holding this listener twice, which would double each
    // splash.
    water->OnPlaySplashSound.RemoveListener(this, kPlay);
    water->OnPlaySplashSound.AddListener(this, kPlay);
  }
}

void WaterSoundsPlayer::OnDisable() {
  for (const auto& water : _waters) {
    if (water) water->OnPlaySplashSound.RemoveListener(this, kPlay);
  }
}

void WaterSoundsPlayer::PlaySoundOneShot(const engine::Asset<engine::AudioClip>& clip, float volume) {
  if (clip && _audioSource) _audioSource->PlayOneShot(clip, volume);
}

}  // namespace Kivo::Boats::Specials
