#pragma once

#include <vector>

#include "engine/content/type.h"

namespace engine {

struct ConstraintSource {
  static void Describe(Type<ConstraintSource>& type);

  Ref<Object> object;
  float weight = 1;
};

// While enabled, puts its object at the weighted mean of its sources after every frame's late steps. Without a living
// source it leaves the object alone.
class Constraint : public Component {
 public:
  static void Describe(Type<Constraint>& type);

  void AddSource(Ref<Object> object, float sourceWeight = 1) { sources.push_back({object, sourceWeight}); }
  void Apply();

  std::vector<ConstraintSource> sources;
  float weight = 1;  // how much of the way it goes in a frame

 protected:
  virtual void Follow(Vec3 position, Quat rotation) = 0;

 private:
  void OnEnable() override;
};

class PositionConstraint final : public Constraint {
 public:
  static void Describe(Type<PositionConstraint>& type);

  Vec3 offset{0};  // in the world

 private:
  void Follow(Vec3 position, Quat rotation) override;
};

class RotationConstraint final : public Constraint {
 public:
  static void Describe(Type<RotationConstraint>& type);

 private:
  void Follow(Vec3 position, Quat rotation) override;
};

// Moves and turns like a child of the sources, without taking their scale.
class ParentConstraint final : public Constraint {
 public:
  static void Describe(Type<ParentConstraint>& type);

  Vec3 offset{0};  // along the sources' axes

 private:
  void Follow(Vec3 position, Quat rotation) override;
};

// The runtime's call.
void UpdateConstraints();

}  // namespace engine
