#pragma once

#include "engine/engine.h"
#include "engine/physics/joints.h"
#include "engine/render/sorting.h"
#include "services/touch/drag_touchable.h"

class BoatsAnimation;
class WaterSimulation;

namespace Game::Games::Boats {

class BoatRotation;
class IBoatPart;

// The boat as a thing to hold. A target joint pulls it after the finger, or along a scripted way; left alone, it rights
// itself.
class BoatDrag final : public engine::Component, public Reusable::Touchable::IDragTouchable {
 public:
  static void Describe(engine::Type<BoatDrag>& type);

  static inline engine::Ref<BoatDrag> instance;  // the ridden boat, from its first Run

  // --- The ride ---
  void BoatInitialize(engine::Vec3 position);
  // Out of the boathouse. `onComplete` follows after a second, and the child gets the boat after one more.
  void Run(engine::Vec2 to, engine::Listener<> onComplete);
  void Finish();

  // Takes the boat from the child and pulls it to a point, at that point's height all the way unless `byY`.
  // `enableDelay` seconds after the move the child has it back; a curve without keys is linear.
  void JointMove(engine::Vec2 to, float duration, float enableDelay, bool byY, bool jointEnabled,
                 engine::Curve curve = {});
  void JointMove();  // ends such a move and lets go
  void StopBoatMove();

  void SetTouchable(bool value) { isTouchable = value; }
  void SetIsDraggingBool(bool value) { isDraging = value; }
  bool IsFree() const { return isTouchable && !isDraging; }  // it may be grabbed or sailed

  void LinkCamera(bool fade);
  void ChangeFrequency(float frequency) { joint->frequency = frequency; }
  void ResetFrequency() { ChangeFrequency(kJointFrequency); }
  void DestroyGull();
  engine::Ref<engine::Object> HeroPosition() const { return heroPosition; }

  void OnTouchBegan(engine::Vec2 point, int touchId) override;
  void OnTouchMoved(engine::Vec2 point, int touchId) override;
  void OnTouchEnded(engine::Vec2 point, int touchId) override;
  void OnClick() override { _onClick.Dispatch(); }
  bool IsEnabled() const override { return Component::IsEnabled(); }

  static constexpr float kJointFrequency = 10;  // Hz

  bool hasMotor = false;
  float yPosition = -1;  // the height at which it rests on the water
  engine::Ref<engine::Object> ropePosition;
  engine::Ref<engine::Object> birdPlace;
  engine::Ref<engine::Object> bubbles;  // the emitter of its trail under water

  // Found at creation.
  engine::Ref<engine::Body> rigid;
  engine::Ref<engine::TargetJoint> joint;
  engine::Ref<engine::SortingGroup> sortingGroup;
  engine::Ref<BoatsAnimation> boatAnimation;

  bool isBoatSelected = false;  // from Run to Finish
  bool isTouchable = false;
  bool isDraging = false;
  bool isUnderWater = false;
  bool onSand = false;
  engine::Event<> onDragEnd;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void ResetRigidbody();
  void ResetComponents();
  void TellParts(void (IBoatPart::*step)());
  void SetWater();
  void OnBoatPause(bool paused);
  void Tilt();
  engine::Routine HandOver(engine::Listener<> onArrival);
  engine::Routine PullTo(engine::Vec2 to, float duration, float enableDelay, bool byY, bool jointEnabled,
                         engine::Curve curve);

  engine::Vec2 _speed{0.13f};  // the share of the way to the finger that the joint's target goes at each move
  float AngularMax = 15;       // degrees of free tilt
  float AngularFactor = 0.25f;
  engine::Ref<engine::Object> _centerOfMass;
  engine::Ref<engine::Object> heroPosition;
  engine::ActionEvent _onClick;

  engine::Ref<BoatRotation> boatRotation;
  engine::Ref<WaterSimulation> _water;
  engine::RoutineHandle jointMoveCoroutine;
  engine::Vec2 _offset{0};  // from the finger to the boat
  int _touchId = -1;
};

}  // namespace Game::Games::Boats
