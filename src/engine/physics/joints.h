#pragma once

#include <memory>

#include "engine/physics/body.h"

// A joint's fields may be changed at any time, and count from the next physics step.
namespace engine {
namespace physics {
class JointProxy;
}

struct Motor {
  static void Describe(Type<Motor>& type);

  float speed = 0;  // degrees a second; negative turns clockwise, which rolls a wheel toward +x
  float maxTorque = 10000;
};

// Holds the nearest body at or above its object. It is slack while either body is switched off or gone.
class Joint : public Component {
 public:
  ~Joint() override;
  static void Describe(Type<Joint>& type);

  Vec2 anchor{0};  // in the coordinates of the joint's own body

 protected:
  Joint();
  void OnEnable() override;

 private:
  friend class physics::JointProxy;

  // Finds the two ends, and makes or retunes the solver's joint.
  virtual void Sync(physics::JointProxy& proxy) = 0;

  void OnDisable() override;

  std::unique_ptr<physics::JointProxy> _proxy;
};

// Pulls the anchor toward a point, as a finger does.
class TargetJoint final : public Joint {
 public:
  static void Describe(Type<TargetJoint>& type);

  Vec2 target{0};
  bool autoTarget = true;  // the target becomes the anchor's position whenever the joint is enabled
  float maxForce = 1000;
  float frequency = 5;  // Hz
  float dampingRatio = 1;

 private:
  void OnEnable() override;
  void Sync(physics::JointProxy& proxy) override;
};

// A joint to a second body or, without one, to the world.
class LinkJoint : public Joint {
 public:
  static void Describe(Type<LinkJoint>& type);

  Ref<Body> connectedBody;
  Vec2 connectedAnchor{0};           // in the connected body's coordinates, or the world's
  bool autoConnectedAnchor = false;  // set it to where `anchor` is each time the two are joined
  bool collideConnected = false;
};

// Sits on the vehicle; the connected body is the wheel, which spins freely and slides on a spring.
class WheelJoint final : public LinkJoint {
 public:
  struct Suspension {
    static void Describe(Type<Suspension>& type);

    float frequency = 2;  // Hz
    float dampingRatio = 0.7f;
    float angle = 90;  // of the line that the wheel slides on, in the vehicle's coordinates
  };

  static void Describe(Type<WheelJoint>& type);

  Suspension suspension;
  bool useMotor = false;
  Motor motor;

 private:
  void Sync(physics::JointProxy& proxy) override;
};

class SpringJoint final : public LinkJoint {
 public:
  static void Describe(Type<SpringJoint>& type);

  float distance = 1;        // between the anchors, at rest
  bool autoDistance = true;  // measure it each time the two are joined
  float frequency = 1;       // Hz; 0 is rigid
  float dampingRatio = 0;

 private:
  void Sync(physics::JointProxy& proxy) override;
};

// A rod or a rope between the anchors.
class DistanceJoint final : public LinkJoint {
 public:
  static void Describe(Type<DistanceJoint>& type);

  float distance = 1;
  bool autoDistance = true;  // measure it each time the two are joined
  bool isRope = false;       // the anchors may come nearer

 private:
  void Sync(physics::JointProxy& proxy) override;
};

// Keeps the two bodies in the relative pose they had when they were joined.
class FixedJoint final : public LinkJoint {
 public:
  FixedJoint() { autoConnectedAnchor = true; }
  static void Describe(Type<FixedJoint>& type);

  float frequency = 0;  // Hz, of the bending; 0 is rigid
  float dampingRatio = 0;

 private:
  void Sync(physics::JointProxy& proxy) override;
};

// Lets its own body swing about the anchor.
class HingeJoint final : public LinkJoint {
 public:
  HingeJoint() { autoConnectedAnchor = true; }
  static void Describe(Type<HingeJoint>& type);

  bool useMotor = false;
  Motor motor;
  bool useLimits = false;
  float lowerAngle = 0;  // from the pose in which the two were joined
  float upperAngle = 0;

 private:
  void Sync(physics::JointProxy& proxy) override;
};

}  // namespace engine
