// The boat constructor's island: a conveyor carries departments of parts past a construction spot, hulls first, then
// masts, propellers and upgrades. A part dragged or tapped onto the spot is mounted and the conveyor moves on; a part
// dragged off the boat falls and the conveyor moves back. Once a hull is on, the island's hero may board it, and the
// finished boat sails off with the hero aboard.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/tween/tween_handle.h"
#include "services/touch/touch_target_dispatcher.h"

class SpeechBubble;
class DragShipSide;
class FoxBoatMove;
namespace Kivo::Common {
class Sound;
}

enum class PartType { Body = 0, Mast = 1, Upgrades = 2, Propellers = 3, None = 4 };

enum class PartName {
  BodyBoat = 0,
  BodyRaceBoat = 1,
  BodySub = 2,
  MastSail = 3,
  MastCabine = 4,
  MastWing = 5,
  Flag = 6,
  Police = 7,
  Balloon = 8,
  AllPropellerMain = 9,
  PropellerMain = 10,
  Wheel = 11,
  None = 12
};

class ConstuctorManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ConstuctorManager>& type);

  static inline engine::Ref<ConstuctorManager> instance;

  void ResetConveer();
  void OnOpenReseter();
  void MoveDepartment(bool next, PartType part);
  void Next();
  void Previous(PartType part);
  void CheckOffSet(PartType part);
  void IslandClose();  // the hero has landed on the boat
  void PlayRandomHeroFunAnimation();

  engine::Ref<engine::Object> constuctor;  // its local x is the department in view
  engine::Ref<engine::Object> hero;
  engine::Ref<engine::Object> heroPos;  // the hero's seat on the finished boat
  engine::Ref<engine::Object> _initHero;
  engine::Ref<SpeechBubble> speechBubble;
  engine::Ref<Kivo::Common::Sound> sound;

  bool isAction = false;  // a part or the hero is in hand, or a part is on its way: new touches wait
  bool canDragHero = false;
  bool canJumpToBoat = false;
  bool resetHard = false;
  bool _cancelAllActions = false;  // the hero is boarding: everything else stops
  bool isPosToUpgrade = false;     // the upgrade area touches the boat
  bool isOnBoat = false;
  bool jumping = false;
  bool departMoving = false;
  bool _goToRight = false;  // the finished boat sails

  // The mount points of the hull on the spot.
  engine::Ref<engine::Object> constructMastPosition;
  engine::Ref<engine::Object> propellerPosition;
  engine::Ref<engine::Object> propellerBigPosition;
  engine::Ref<engine::Object> upgrades;

  engine::Event<> onMove;  // the conveyor moves back: what is not on the spot goes home

 private:
  void OnCreate() override;
  void OnAppPause(bool paused) override;

  float DepartmentOf(PartType part) const;

  engine::Ref<engine::Animator> _heroAnimator;
  std::vector<engine::Ref<DragShipSide>> dragShipSides;
  int _counter = 0;
  float _waitForMove = 3;                 // seconds between boarding and sailing
  float _initOffSetOfConveer = 25.31f;    // the conveyor's x as the island opens, all departments to the right
  float _offSetToChangeConveer = 25.28f;  // from a department to the next
  float _baseScale = 0.8f;
  float _moveDepartmentTime = 1;
  float _bodyPosition = -0.04f;
  float _mastPosition = -25.75f;
  float _propellersPosition = -51;
  float _upgradesPosition = -76.14f;
  engine::Ref<FoxBoatMove> _boatMove;
  float _offSet = 25.31f;  // the department the conveyor was last sent to
  engine::Tween _myTween;
};

// A part on the conveyor, which a finger drags to the construction spot or taps to send it there.
class DragShipSide final : public engine::Component, public ITouchTarget {
 public:
  static void Describe(engine::Type<DragShipSide>& type);

  bool TouchBegan(engine::Vec2 position, int fingerId) override;
  void TouchMoved(engine::Vec2 position, int fingerId) override;
  void TouchEnded(engine::Vec2 position, int fingerId) override;
  void TouchCanceled(engine::Vec2 position, int fingerId) override { TouchEnded(position, fingerId); }
  void TouchClick(engine::Vec2 position, int fingerId) override;

  void BoatAdd();
  void MoveToPosition(engine::Vec3 end, bool next);
  void DropDown();
  void ResetPart();
  void IslandReset();

  PartType partType = PartType::None;
  PartName partName = PartName::None;
  bool isPosToUpgrade = false;  // it touches the boat

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void ReleaseTouch();
  void Nudge();
  void Home(float seconds, bool thenFree);  // back to its conveyor place
  void BounceBack();
  void Freeze();
  ConstuctorManager& Manager() const { return *ConstuctorManager::instance; }

  bool _isPosition = false;  // over the construction spot
  engine::Ref<engine::Object> _parentInit;
  engine::Vec3 _initLocalPosition{0};
  engine::Vec3 _initScale{1};
  bool _isOnPosition = false;  // mounted
  engine::Ref<engine::Body> miniBoatRb;
  float _smoothDragObject = 0.15f;
  float _dropDownYDistance = -6;
  static inline int heldFinger = -1;  // the finger that holds a part, which the parts under it need not answer
  bool _started = false;
  bool _touchBegan = false;
  int _touchId = -1;
};
