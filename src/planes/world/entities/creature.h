#pragma once

#include "planes/world/entities/flying_entity.h"

namespace Kivo::Planes::Environment {

// A random point from a tenth of the radius to the whole of it away from the centre.
engine::Vec2 WanderPoint(engine::Vec2 centre, float radius);

// A creature does one thing at a time. What it does next depends on its target, and a new target interrupts it.
class Creature : public engine::Component {
 public:
  engine::Ref<engine::Object> Target() const { return _target; }
  void SetTarget(engine::Ref<engine::Object> target);
  void DropTarget() { _target = nullptr; }  // without interrupting: the action notices by itself

 protected:
  void OnFrame() override;
  void OnDisable() override;
  void StopAction() { _actionCoroutine.Stop(); }

  // Steers for the point for as long as a straight flight at that speed would take. The mover may be missing.
  engine::Routine SteerFor(engine::Ref<Mover> mover, engine::Vec2 point, float speed);

 private:
  virtual engine::Routine SelectNextAction() = 0;

  engine::Ref<engine::Object> _target;
  engine::RoutineHandle _actionCoroutine;
};

}  // namespace Kivo::Planes::Environment
