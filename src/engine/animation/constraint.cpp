/*
 * Makes objects follow a weighted mean of others. UpdateConstraints() calls Apply() on the
 * constraints that OnEnable() put in the roster; Apply() works out one position and rotation, and
 * the subclass's Follow() takes its owner toward them by `weight`.
 */
#include "engine/animation/constraint.h"

#include "engine/core/service.h"
#include "engine/scene/roster.h"

namespace engine {

void ConstraintSource::Describe(Type<ConstraintSource>& type) {
  type.Field("object", &ConstraintSource::object, Required).Field("weight", &ConstraintSource::weight);
}

void Constraint::Describe(Type<Constraint>& type) {
  type.Field("sources", &Constraint::sources).Field("weight", &Constraint::weight).StepOrder(kEngineStepOrder);
}

void Constraint::Apply() {
  Vec3 position(0);
  Quat rotation(1, 0, 0, 0);
  float total = 0;
  for (const ConstraintSource& source : sources) {
    if (!source.object || source.weight <= 0) continue;
    total += source.weight;
    // A running mean: sources at 0 and 4 with weights 1 and 3 give 0 after the first, then 3/4 of
    // the way to 4, which is 3. The first share is always 1, so the starting values never count.
    position = Lerp(position, source.object->Position(), source.weight / total);
    rotation = Slerp(rotation, source.object->Rotation(), source.weight / total);
  }
  if (total > 0 && weight > 0) Follow(position, rotation);
}

void Constraint::OnEnable() { Service<Roster<Constraint>>().Join(*this); }

void PositionConstraint::Describe(Type<PositionConstraint>& type) {
  type.Base<Constraint>().Field("offset", &PositionConstraint::offset);
}

void PositionConstraint::Follow(Vec3 position, Quat) {
  // Below a weight of 1 this closes a share of the remaining gap: at 0.5, a gap of 8 becomes 4,
  // then 2 if nothing else moves.
  Owner().SetPosition(Lerp(Owner().Position(), position + offset, weight));
}

void RotationConstraint::Describe(Type<RotationConstraint>& type) { type.Base<Constraint>(); }

void RotationConstraint::Follow(Vec3, Quat rotation) {
  Owner().SetRotation(Slerp(Owner().Rotation(), rotation, weight));
}

void ParentConstraint::Describe(Type<ParentConstraint>& type) {
  type.Base<Constraint>().Field("offset", &ParentConstraint::offset);
}

void ParentConstraint::Follow(Vec3 position, Quat rotation) {
  // The mean rotation turns the offset, so the owner swings around its sources as they turn.
  Owner().SetPosition(Lerp(Owner().Position(), position + rotation * offset, weight));
  Owner().SetRotation(Slerp(Owner().Rotation(), rotation, weight));
}

ENGINE_COMPONENT(PositionConstraint);
ENGINE_COMPONENT(RotationConstraint);
ENGINE_COMPONENT(ParentConstraint);

void UpdateConstraints() { Service<Roster<Constraint>>().ForEach(&Constraint::Apply); }

}  // namespace engine
