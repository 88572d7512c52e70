#pragma once

#include <box2d/b2_joint.h>

#include "engine/physics/joints.h"
#include "engine/physics/solver/pose.h"

namespace engine::physics {

// What Box2D cannot change in a joint once it is made. Points and directions are in the bodies' rigid frames.
struct JointEnds {
  b2Body* own = nullptr;
  b2Body* connected = nullptr;
  b2Vec2 ownAnchor{0, 0};
  b2Vec2 connectedAnchor{0, 0};
  b2Vec2 axis{0, 0};

  float Span() const;  // between the anchors
};

// An enabled Joint in the solver. The solver's joint is dropped whenever its ends change, for the Joint to make anew.
class JointProxy final {
 public:
  explicit JointProxy(Joint& joint);
  ~JointProxy();
  JointProxy(const JointProxy&) = delete;
  JointProxy& operator=(const JointProxy&) = delete;

  void Sync() { _joint.Sync(*this); }

  // Find the ends for this step. False when there is nothing to hold.
  bool Link(LinkJoint& joint, Vec2 axis = Vec2(0));
  bool LinkToWorld();

  const JointEnds& Ends() const { return _ends; }
  bool IsNewlyJoined() const { return _isNewlyJoined; }
  float AngleWhenJoined() const { return _angleWhenJoined; }  // of its own body against the other

  b2Joint* Native() const { return _native; }
  void Create(const b2JointDef& definition);

 private:
  bool Adopt(const JointEnds& ends);

  Joint& _joint;
  b2Joint* _native = nullptr;
  JointEnds _ends;
  bool _isNewlyJoined = false;
  float _angleWhenJoined = 0;
};

}  // namespace engine::physics
