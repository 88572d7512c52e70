#pragma once

#include <optional>
#include <vector>

#include <box2d/b2_body.h>

#include "engine/physics/body.h"
#include "engine/physics/solver/pose.h"
#include "engine/physics/solver/pose_blender.h"

namespace engine::physics {

class ColliderProxy;

// An enabled Body in the solver. It carries poses both ways between the object and Box2D.
class BodyProxy final {
 public:
  explicit BodyProxy(Body& body);
  ~BodyProxy();
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;

  Body& Source() const { return _body; }
  b2Body& Native() const { return *_native; }
  Vec2 Scale() const { return _scale; }  // the object's, which the rigid frame leaves to colliders and anchors
  int Depth() const { return _depth; }   // in the object tree
  // The middle of its colliders' area, in the world. Unlike the centre of mass, which is set freely, it lies within
  // them.
  b2Vec2 Middle() const { return _native->GetWorldPoint(_middle); }

  void Attach(ColliderProxy& collider);
  void Detach(ColliderProxy& collider);

  // From the object to the solver.
  bool WasMoved() const { return _body.Owner().PoseVersion() != _poseVersion; }
  void SyncPose();
  void SyncSettings();
  void BeginStep();

  // From the solver to the object. Parents must go first.
  void EndStep();
  void Show(float blend);
  void AcceptShownPose() { _poseVersion = _body.Owner().PoseVersion(); }

  std::optional<Vec2> goalPosition;  // to be reached in the next step
  std::optional<float> goalAngle;

 private:
  void ApplyMass();
  void ReleaseGuide();
  void HoldFrozenAxes();

  Body& _body;
  b2Body* _native = nullptr;
  b2Joint* _guide = nullptr;  // keeps the frozen axes
  std::vector<ColliderProxy*> _colliders;
  std::optional<BodySettings> _applied;
  bool _massIsStale = true;
  b2Vec2 _middle{0, 0};

  PoseBlender _blender;
  std::uint32_t _poseVersion = 0;
  Vec2 _scale{1};
  int _depth = 0;

  b2Vec2 _positionBeforeStep{0, 0};
  float _angleBeforeStep = 0;
  b2Vec2 _velocityBeforeStep{0, 0};
  float _spinBeforeStep = 0;
};

}  // namespace engine::physics
