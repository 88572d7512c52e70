// Things in the sky that change the trail of a plane that flies through them.
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "planes/constants_planes.h"
#include "planes/trail/trail_signals.h"

namespace Kivo::Planes::Trail {

using Utils::Messaging::Signals;

// Sends its gradient on every entry of the player and stays active afterwards. Repeated entries do
// no harm to the line, since PlanesTrail takes an equal gradient as more time rather than a new
// colour.
class BlotPlaintTrail final : public engine::Component {
 public:
  static void Describe(engine::Type<BlotPlaintTrail>& type) { type.Field("paintColor", &BlotPlaintTrail::paintColor); }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.HasTag(ConstantsPlanes::player))
      Signals::Get<Utils::Messaging::PlanesTrailColorChangeSignal>().Dispatch(paintColor);
  }

  engine::Gradient paintColor;
};
ENGINE_COMPONENT(BlotPlaintTrail);

// Once for each time that it is enabled.
class ParticleSpriteChange final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticleSpriteChange>& type) {
    type.Field("sprites", &ParticleSpriteChange::sprites, engine::Required)
        .Field("sound", &ParticleSpriteChange::sound)
        .Action("SetParticles", &ParticleSpriteChange::SetParticles);
  }

  // Also open to callers as an action, in which case the collider is neither asked nor switched
  // off. TrailController takes the sprites with or without a sound.
  void SetParticles() { Signals::Get<Utils::Messaging::TrailParticleChangeSignal>().Dispatch(sprites, sound); }

 private:
  // Arms the trigger again after the last pass switched it off, so an object that is reused works
  // once more.
  void OnEnable() override { Get<engine::Collider>()->SetEnabled(true); }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.HasTag(ConstantsPlanes::player)) return;
    SetParticles();
    // Keeps the same pass, or a later one, from restarting the particles and their sounds.
    Get<engine::Collider>()->SetEnabled(false);
  }

  Sprites sprites;
  Kivo::Common::Audio::Clip sound;
};
ENGINE_COMPONENT(ParticleSpriteChange);

}  // namespace Kivo::Planes::Trail
