#pragma once

#include "engine/engine.h"

namespace Kivo::Planes::Environment::Spawning {

// Something that drifts through the sky in a straight line, until it is too far from the camera.
class PassingObject : public engine::Component {
 public:
  static void Describe(engine::Type<PassingObject>& type);

  void Init(engine::Object& camera, float awayDistance);
  // Places and activates it. The direction is along its own axes.
  void Spawn(engine::Vec3 position, engine::Vec3 direction = engine::Vec3(0), float speed = 0);
  void AllowMove(bool allow) { _isMoveAllowed = allow; }

  engine::Listener<> OnAway;

 private:
  virtual float DistanceFrom(const engine::Object& camera) const;  // ignores depth

  void OnFrame() final;
  void OnLateFrame() final;

  engine::Ref<engine::Object> _cameraGo;
  bool _isAway = true;
  float _awayDistance = 0;
  engine::Vec3 _velocity{0};
  bool _isMoveAllowed = false;
  engine::ActionEvent _onAway;
};

}  // namespace Kivo::Planes::Environment::Spawning
