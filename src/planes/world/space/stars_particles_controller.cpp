/*
 * Drives a particle system from two inputs, the camera's height ratio and the selected plane. Each
 * frame it places, switches and fades the field by the height, then steers the particles if a
 * plane was found. The plane is looked up once, at the start, and that one is followed from then
 * on.
 */
#include "engine/particles/particle_system.h"
#include "planes/camera/plane_camera.h"
#include "planes/plane_data.h"

namespace Kivo::Planes::Environment {

// The star field. It sinks into view and brightens as the camera climbs, and drifts against the plane's travel.
class StarsParticlesController final : public engine::Component {
 public:
  static void Describe(engine::Type<StarsParticlesController>& type) {
    type.Field("planeCamera", &StarsParticlesController::planeCamera, engine::Required)
        .Field("particle", &StarsParticlesController::particle, engine::Required)
        .Field("yToStartMove", &StarsParticlesController::yToStartMove)
        .Field("hidePosition", &StarsParticlesController::hidePosition)
        .Field("showPosition", &StarsParticlesController::showPosition)
        .Field("starsHorizontalSpeed", &StarsParticlesController::starsHorizontalSpeed);
  }

 private:
  void OnCreate() override { particle->Owner().SetActive(false); }
  void OnStart() override { _plane = SelectedPlane(); }

  void OnFrame() override {
    const float height = planeCamera->RatioY();
    const float shown = engine::InverseLerp(yToStartMove, 1, height);
    particle->Owner().SetLocalPosition(engine::Lerp(hidePosition, showPosition, shown));
    // With yToStartMove at 0.4 the field is active above 0.2, while the slide away from
    // hidePosition begins at 0.4.
    particle->Owner().SetActive(height > 1 - 2 * yToStartMove);
    particle->color.a = height;
    if (_plane) Drift();
  }

  void Drift() {
    const float heading = _plane->Direction().x;
    // The exchange stores the new sign and yields the old one, so a turn is noticed for one frame.
    const bool justTurned = std::exchange(_planeLastDirection, engine::Sign(heading)) != engine::Sign(heading);
    const float wanted = _plane->Velocity() * starsHorizontalSpeed;
    particle->velocityX = -heading;
    // velocityX flips at once on a turn, so the speed restarts from 0 rather than carry over into
    // the reverse drift. Otherwise a frame of 0.02 seconds closes 2% of the gap.
    particle->speedModifier = justTurned ? 0 : engine::Lerp(particle->speedModifier, wanted, engine::DeltaTime());
  }

  engine::Ref<PlaneCamera> planeCamera;
  engine::Ref<engine::ParticleSystem> particle;
  float yToStartMove = 0;  // a share of the camera's range of heights
  engine::Vec3 hidePosition{0};
  engine::Vec3 showPosition{0};
  float starsHorizontalSpeed = 5;  // for each unit of the plane's
  engine::Ref<Vehicles::PlaneBehaviour> _plane;
  float _planeLastDirection = 0;
};
ENGINE_COMPONENT(StarsParticlesController);

}  // namespace Kivo::Planes::Environment
