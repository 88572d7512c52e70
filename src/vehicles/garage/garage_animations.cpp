/*
 * Moves the layers of the garage for one slide between departments. Slide announces the movement,
 * completes what is left of the last one, starts a linear tween for each layer, waits, announces
 * the end and calls back. The tweens stay in _moves between slides so that the next one can
 * complete them.
 */
#include "vehicles/garage/garage_animations.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/signals/game_signals.h"

namespace Kivo::Common::Painting {
namespace {

engine::Tween Move(const ParalaxLayer& each, float sign, float seconds) {
  engine::Object& layer = *each.layer;
  if (each.paralaxMethod == ParalaxMethod::XPosition) {
    // Next moves the object left: from x = 5 with a step of 2 it ends at 3, and Previous takes it
    // back to 5.
    return engine::tween::MoveX(layer, layer.Position().x - sign * each.step, seconds);
  }
  engine::Renderer& renderer = *layer.Get<engine::Renderer>();
  const engine::Vec2 from = renderer.OwnMaterial().textureOffset;
  // The sign is the reverse of the one for positions, since a growing offset makes the picture
  // seem to move left. With a step of 0.5, Next goes from 0.25 to 0.75.
  return engine::tween::Value(renderer, from, {from.x + sign * each.step, 0}, seconds,
                              [&renderer](engine::Vec2 offset) { renderer.OwnMaterial().textureOffset = offset; });
}

}  // namespace

void ParalaxLayer::Describe(engine::Type<ParalaxLayer>& type) {
  type.Field("layer", &ParalaxLayer::layer, engine::Required)
      .Field("paralaxMethod", &ParalaxLayer::paralaxMethod)
      .Field("step", &ParalaxLayer::step);
}

void GarageAnimations::Describe(engine::Type<GarageAnimations>& type) {
  type.Field("time", &GarageAnimations::time).Field("paralaxLayers", &GarageAnimations::paralaxLayers);
}

engine::Routine GarageAnimations::Slide(GarageAnimation way, engine::Listener<> onComplete) {
  using namespace Utils::Messaging;
  Signals::Get<DepartmentMovementSignal>().Dispatch(way);
  // Each slide starts from where the last one ends, so that one must not be a frame short of it.
  for (const engine::Tween& move : std::exchange(_moves, {})) move.Complete();
  for (const ParalaxLayer& layer : paralaxLayers) {
    _moves.push_back(Move(layer, way == GarageAnimation::Next ? 1 : -1, time).SetEase(engine::Ease::Linear));
  }
  // This wait counts its own time and does not ask the tweens whether they are done.
  co_await engine::Seconds(time);
  Signals::Get<DepartmentMovementWaitSignal>().Dispatch();
  onComplete();
}

ENGINE_COMPONENT(GarageAnimations);

}  // namespace Kivo::Common::Painting
