#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/service.h"
#include "engine/physics/solver/body_proxy.h"
#include "engine/physics/solver/collider_proxy.h"
#include "engine/physics/solver/contacts.h"
#include "engine/physics/solver/joint_proxy.h"

namespace engine::physics {

// The one physics world, across all scenes. No game code runs while Box2D steps, so nothing can change under it.
class Simulation final : b2ContactFilter, b2ContactListener, b2DestructionListener {
 public:
  Simulation();

  void Step();
  // Carries into the solver what has been done to the objects since.
  void Sync();
  void SyncPoses();
  // Lets `edit` write transforms while they hold the bodies' true poses.
  template <class Edit>
  void EditPoses(Edit edit) {
    const std::optional<float> blend = _shownBlend;
    ShowTruePoses();
    edit();
    TeleportMovedBodies();
    if (blend) ShowBlendedPoses(*blend);
  }

  void ShowTruePoses();
  void ShowBlendedPoses(float blend);

  void Add(BodyProxy& body);
  void Remove(BodyProxy& body);
  std::uint32_t Add(ColliderProxy& collider);  // gives its serial
  void Remove(ColliderProxy& collider) { std::erase(_colliders, &collider); }
  void Add(JointProxy& joint) { _joints.push_back(&joint); }
  void Remove(JointProxy& joint) { std::erase(_joints, &joint); }
  void EndContacts(std::uint32_t colliderSerial) { _contacts.End(colliderSerial); }
  // Changes when a body comes or goes, since colliders may then belong elsewhere.
  std::uint32_t BodiesVersion() const { return _bodiesVersion; }

  b2World& World() { return _world; }
  b2Body& Ground() { return *_ground; }
  // `slot` is emptied when the joint goes, also if that is because one of its bodies does.
  void CreateJoint(b2Joint*& slot, const b2JointDef& definition);
  void DestroyJoint(b2Joint*& slot);

  ColliderTree solids;
  ColliderTree triggers;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold*) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  bool IsSmoothChainEnd(b2Contact& contact, b2Fixture& fixture) const;
  static bool IsBehindFace(const b2Fixture& fixture, b2Fixture& other);
  void TeleportMovedBodies();

  b2World _world;
  b2Body* _ground = nullptr;
  std::vector<BodyProxy*> _bodies;
  std::vector<ColliderProxy*> _colliders;
  std::vector<JointProxy*> _joints;
  Contacts _contacts;
  std::uint32_t _lastSerial = 0;
  std::uint32_t _bodiesVersion = 0;
  std::optional<float> _shownBlend;  // set while the objects stand at blended poses
};

inline Simulation& TheSimulation() { return Service<Simulation>(); }

}  // namespace engine::physics
