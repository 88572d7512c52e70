#pragma once

#include "engine/render/camera/camera.h"

namespace engine {

// Moves a camera so that it frames a target: its own object's camera, or else the main one. It rests while it is
// disabled or its target is inactive. It jumps to the target when it is enabled, and goes on from wherever its object
// is put.
class FollowRig final : public Component {
 public:
  static void Describe(Type<FollowRig>& type);

  // The next update jumps to the target, undamped.
  void Snap() { _snap = true; }

  Ref<Object> target;
  Vec3 targetOffset{0};             // in the world: the point that is framed, from the target
  float distance = 10;              // from that point, along z
  Vec2 screenPosition{0.5f, 0.5f};  // where the point is held, as a viewport point
  Vec2 deadZone{0};                 // the part of the view within which the point moves freely
  Vec2 softZone{0.8f, 0.8f};        // the part of the view that it never leaves, whatever the damping
  Vec3 damping{1};                  // seconds to catch up, for each axis
  Vec3 offset{0};                   // added to the camera's position after framing, undamped

  // The lens, given to the camera whenever it changes. Zero takes the camera's own at the start.
  float fieldOfView = 0;
  float orthographicSize = 0;

  // Keeps the camera within `confinerArea`, which moves with this object; with `confineView`, all that it sees of the
  // target's plane.
  Ref<Object> confiner;
  Rect confinerArea;
  bool confineView = false;

 private:
  friend void UpdateFollowRigs();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Ref<Camera> DrivenCamera() const;
  void Update(Camera& camera);
  void ApplyLens(Camera& camera);
  void Frame(const Camera& camera, Vec3 point);
  Vec3 Confined(const Camera& camera, Vec3 position, float z) const;

  bool _snap = true;
  Vec3 _framed{0};  // the camera's position before the offset and the confiner
  Vec3 _leftAt{0};  // where the last update left this object
  Vec2 _appliedLens{0};
};

// The runtime's step, after the late steps and the constraints.
void UpdateFollowRigs();

}  // namespace engine
