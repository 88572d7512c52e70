/*
 * Adds to the base water body a surface height query, extra waves, a switchable damping and
 * splashes that grow with the speed of impact. An entering object goes through the base handling
 * first; if it is faster than velocityFilter, its vertical speed sets both the splash and the
 * volume sent through OnPlaySplashSound.
 */
#include "boats/water/water_simulation.h"

#include "boats/water/water_splash.h"
#include "engine/audio/play_clip_at.h"

using engine::Vec2;
using engine::Vec3;

void WaterSimulation::Describe(engine::Type<WaterSimulation>& type) {
  type.Base<WaterBody>()
      .Field("minSoundVolume", &WaterSimulation::minSoundVolume)
      .Field("particleSpeedMultiplier", &WaterSimulation::particleSpeedMultiplier)
      .Action("Dumping", &WaterSimulation::Dumping);
}
ENGINE_COMPONENT(WaterSimulation);

void WaterSimulation::OnCreate() {
  WaterBody::OnCreate();
  // Kept as the reference for Dumping, which overwrites damping itself.
  _dc = damping;
}

std::optional<float> WaterSimulation::GetWaterPeak(float worldX) const {
  if (velocities.empty()) return std::nullopt;  // not created yet
  const std::vector<Vec2>& surface = Mesh().surface;
  const Vec2 origin = Owner().Position2D();
  // Written as a negated range test so that a NaN worldX is refused as well.
  if (!(worldX >= origin.x + surface.front().x && worldX <= origin.x + surface.back().x)) return std::nullopt;

  const float x = worldX - origin.x;
  // Finds the first point at or beyond x, which needs the surface sorted by x. Leaving the first
  // and last points out of the search keeps both neighbours valid at the ends: with points at 0, 1
  // and 2, x = 2 gives the pair 1 and 2, and x = 0 gives 0 and 1.
  const auto right =
      std::partition_point(surface.begin() + 1, surface.end() - 1, [x](Vec2 each) { return each.x < x; });
  const auto left = right - 1;
  return origin.y + engine::Lerp(left->y, right->y, engine::InverseLerp(left->x, right->x, x));
}

void WaterSimulation::GenerateWave(Vec3 position, float width, float strength) {
  const float push =
      (waveAmplitude + strength) * std::sin(waveStretch + phase * wavePhaseOffset) * sineWaveVelocityScale;
  const ColumnRange columns = GetVertMinMaxIndex(position, width);
  // Added rather than assigned, so waves that overlap build on each other.
  for (int i = columns.min; i <= columns.max; ++i) velocities[i] += push;
}

void WaterSimulation::InstantiateParticleSystemOnTap(float y, Vec3 position, float speed) {
  if (!particleS) return;
  engine::Object& splash = SplashWithSpeed({position.x, y, 0}, speed);
  splash.SetPosition(Vec3(splash.Position2D(), 0));
}

// Always from the damping at creation: multiplied twice, it would overshoot and the surface would blow up.
void WaterSimulation::Dumping(bool on) {
  // Without this, a call left from an earlier switch-on could set 0.3 after the damping has been
  // restored.
  CancelCall("Dumping");
  damping = on ? _dc * 20 : _dc;
  if (on) CallAfter("Dumping", 0.5f, [this] { damping = 0.3f; });
}

void WaterSimulation::OnObjectEntered(Kivo::Water::FloatingObject& object) {
  constexpr float kLoudestSpeed = 25;
  WaterBody::OnObjectEntered(object);
  const float verticalSpeed = std::abs(object.VerticalSpeed());
  if (verticalSpeed <= velocityFilter) return;

  const float speed = verticalSpeed * particleSpeedMultiplier;
  if (particleS) SortSplash(SplashWithSpeed(OnWaterLine(object.collider->Owner().Position()), speed));
  // With a multiplier of 1 and minSoundVolume at 0.2, a speed of 10 gives 10 / 25 + 0.2 = 0.6, and
  // from 20 upwards the volume stays at 1.
  if (splashSound && canPlaySound)
    OnPlaySplashSound.Dispatch(splashSound, engine::Clamp01(speed / kLoudestSpeed + minSoundVolume));
}

bool WaterSimulation::PlaySoundEffect(Vec3 position) {
  if (canPlaySound) engine::PlayClipAt(splashSound, position);
  return canPlaySound;
}

engine::Object& WaterSimulation::SplashWithSpeed(Vec3 position, float speed) {
  engine::Object& splash = PlaceSplash(position, 2);
  if (const auto tuning = splash.Get<WaterSplash>()) tuning->SetSpeed(speed);
  return splash;
}
