/*
 * Extends the water body with two separate ways of disturbing the surface. An object falling
 * through it goes to GenerateWaterWaves, which picks the columns it touches and has Dent set them
 * moving and add sound and splash if the object's flags still allow it. A wheel is handled by
 * OnTriggerStay, which throws up spray according to the speed of its car. In mud, the sound of a
 * fall goes through the shared SoundMudWater instead of being played on the spot.
 */
#include "cars/water/sound_mud_water.h"
#include "engine/audio/play_clip_at.h"
#include "engine/physics/queries.h"
#include "vehicles/water/water_body.h"

using engine::Vec2;
using engine::Vec3;
using Kivo::Water::FloatingObject;

// A pool of water or mud on a track. What falls in dents the surface, and fast wheels throw up spray.
class WaterSimulationCars final : public Kivo::Water::WaterBody {
 public:
  static void Describe(engine::Type<WaterSimulationCars>& type) {
    type.Base<WaterBody>()
        .Field("collisionDetectionMode", &WaterSimulationCars::collisionDetectionMode)
        .Field("collisionVelocityScale", &WaterSimulationCars::collisionVelocityScale)
        .Field("interactionRegion", &WaterSimulationCars::interactionRegion)
        .Field("raycastDistance", &WaterSimulationCars::raycastDistance)
        .Field("isMud", &WaterSimulationCars::isMud)
        .Field("delay", &WaterSimulationCars::delay);
  }

 private:
  enum class CollisionDetectionMode { RaycastBased, BoundsBased };

  static constexpr float kSprayingSpeed = 20;

  void OnTriggerStay(engine::Collider& other) override {
    const engine::Object& wheel = other.Owner();
    if (engine::Time() - lastGen < delay || wheel.Name().find("Wheel") == std::string::npos || !wheel.Parent()) return;
    const engine::Ref<engine::Body> car = wheel.Parent()->Get<engine::Body>();
    if (!car || std::abs(car->Velocity().x) < kSprayingSpeed) return;
    GenerateParticleSystemAndSoundEffect(wheel.Position());
    // Stamped only when spray was made, so slow wheels and other objects do not hold back a fast
    // one.
    lastGen = engine::Time();
  }

  void GenerateWaterWaves(FloatingObject& object) override {
    if (!CanGenerateRipples(object)) return;
    const engine::Rect bounds = object.collider->WorldBounds();
    const ColumnRange columns = GetVertMinMaxIndex(bounds.Center(), bounds.Width());
    const Vec3 position = object.collider->Owner().Position();

    if (collisionDetectionMode == CollisionDetectionMode::BoundsBased) {
      return Dent(object, {columns.min + 1, columns.max}, OnWaterLine(position), position);
    }
    // With min 4 and max 7, columns 5, 6 and 7 are tried. The first one hit sets the object's
    // flags, so the rest are dented without another sound or splash.
    for (int column = columns.min + 1; column <= columns.max; ++column) {
      const Vec2 point = SurfacePoint(column);
      if (IsAt(object, point)) Dent(object, {column, column}, {position.x, point.y, position.z}, {point, 0});
    }
  }

  // While it is falling through the surface.
  bool CanGenerateRipples(const FloatingObject& object) const {
    // Speed is negative on the way down: with a filter of -3, an object at -4 goes on and one at
    // -2 stops here.
    if (object.VerticalSpeed() >= velocityFilter) return false;
    const engine::Rect bounds = object.collider->WorldBounds();
    const float above = bounds.Center().y - waterLineCurrentWorldPos.y;
    // The left side of the second test is how far the object's lower edge is under the water line.
    // With a height of 2 and the centre 0.4 above, that is 1 - 0.4 = 0.6, within the smaller of 2
    // and the default region of 1. Once the centre is under, nothing ripples.
    return above >= 0 && bounds.Height() / 2 - above <= std::min(bounds.Height(), interactionRegion);
  }

  bool IsAt(const FloatingObject& object, Vec2 point) const {
    constexpr float kProbeLength = 0.1f;
    // At the default distance of 0.05 the ray reaches 0.05 to either side of the column. Hits on
    // other objects are passed over, since they say nothing about this one.
    return std::ranges::any_of(
        engine::CastRayAll({{point.x - raycastDistance, point.y}, {1, 0}, kProbeLength}, collisionLayers),
        [&](const engine::RayHit& hit) { return &hit.collider->Owner() == &object.collider->Owner(); });
  }

  void Dent(FloatingObject& object, ColumnRange columns, Vec3 splashAt, Vec3 soundAt) {
    constexpr float kFasterToSplash = 2;
    const float speed = object.VerticalSpeed();
    SetVelocities(columns, speed * collisionVelocityScale);
    if (splashSound && !object.soundPlayed) object.soundPlayed = PlaySoundEffect(soundAt);
    // With a filter of -3 the speed must be below -5. The exchange stands last, so the flag is set
    // only when a splash is really made.
    if (particleS && speed < velocityFilter - kFasterToSplash && !std::exchange(object.particlesMade, true)) {
      InstantiateParticleSystem(splashAt);
    }
  }

  void InstantiateParticleSystem(Vec3 position) override { SortSplash(PlaceSplash(position, 1)); }

  bool PlaySoundEffect(Vec3 position) override {
    if (!isMud) {
      engine::PlayClipAt(splashSound, position);
    } else if (Roadvale::SoundMudWater::instance) {
      Roadvale::SoundMudWater::instance->PlaySplash(splashSound);
    }
    return true;
  }

  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::RaycastBased;
  float collisionVelocityScale = 0.0125f;  // from an object's units a second to the columns' units a step
  float interactionRegion = 1;             // how deep an object may be and still ripple
  float raycastDistance = 0.05f;
  bool isMud = false;
  float delay = 0.1f;  // seconds between two wheel splashes
  float lastGen = 0;
};
ENGINE_COMPONENT(WaterSimulationCars);
