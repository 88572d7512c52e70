/*
 * Runs one action at a time: OnFrame starts what SelectNextAction returns whenever no routine is
 * running, and a changed target or disabling stops the current one.
 */
#include "planes/world/entities/creature.h"

namespace Kivo::Planes::Environment {

engine::Vec2 WanderPoint(engine::Vec2 centre, float radius) {
  const float angle = engine::RandomRange(0.f, 360.f);
  return centre + engine::Direction(angle) * engine::RandomRange(radius / 10, radius);
}

void Creature::SetTarget(engine::Ref<engine::Object> target) {
  // The exchange stores the target and yields the old one, so setting the same target again
  // interrupts nothing.
  if (std::exchange(_target, target) != target) StopAction();
}

void Creature::OnFrame() {
  if (!_actionCoroutine.IsRunning()) _actionCoroutine = Start(SelectNextAction());
}

void Creature::OnDisable() {
  StopAction();
  DropTarget();
}

engine::Routine Creature::SteerFor(engine::Ref<Mover> mover, engine::Vec2 point, float speed) {
  float wayLeft = engine::Distance(Owner().Position2D(), point);
  do {
    if (mover) mover->HeadFor(point);
    co_await engine::NextFrame();
    // Counts time rather than real position: 12 units at speed 4 end after about three seconds,
    // wherever the creature is by then.
    wayLeft -= speed * engine::DeltaTime();
  } while (wayLeft > 0);
}

}  // namespace Kivo::Planes::Environment
