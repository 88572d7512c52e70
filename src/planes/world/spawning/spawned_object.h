#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/island_type.h"

namespace Kivo::Planes::Environment::Spawning {

class SpawnedChildsCollisionBridge;

enum class SpawnItemType {
  SINGLE_HIT,    // animates at every hit
  MULTIPLE_HIT,  // the same, and leaves after `hitCount` hits
  PHYSICS,       // its parts are knocked about or fade
  ACCELERATION,  // a booster
};

// One thing that a Spawner can put into the sky.
struct SpawnItem {
  static void Describe(engine::Type<SpawnItem>& type);

  SpawnItemType type = SpawnItemType::SINGLE_HIT;
  engine::Ref<engine::Object> item;
  std::string triggerName;  // set on its animator by a hit
  int hitCount = 1;
  float backStateDelay = -1;  // seconds until a knocked part returns; it never does unless this is above 0
  float backStateTime = -1;   // seconds that the return takes
  bool enablePhysics = false;
  bool changeOpacity = false;
  bool move = false;  // drifts the way the plane was heading
  float speed = 1;
  bool isLongObject = false;  // is placed `pastOffset` further along
  float pastOffset = 7;
  IslandType islandType = IslandType::None;  // the only aircraft that meet it; None for all
};

// What the parts of a thing in the sky know of its life in the pool.
class SpawnedObjectBase : public engine::Component {
 public:
  virtual void Init(engine::Object& camera, const Spawning::SpawnItem& item, float awayDistance, std::string playerTag);
  virtual void Spawn(engine::Vec3 position, engine::Quat rotation, engine::Vec3 moveDirection) = 0;
  virtual void Reset();
  virtual void SetAnimationTrigger() = 0;
  virtual void OnChildTriggerEnter2D(SpawnedChildsCollisionBridge& child) = 0;

  const Spawning::SpawnItem& SpawnItem() const { return _item; }
  engine::Ref<engine::Object> GetCamera() const { return _cameraGo; }
  bool IsPlayer(const engine::Object& other) const { return other.HasTag(_playerTag); }
  // While paused, it stays however far the camera goes.
  bool PauseAway() const { return isPauseAway; }
  void SetPauseAway(bool pause) { isPauseAway = pause; }

  engine::Event<SpawnedObjectBase&> OnCollide, OnAway, OnReset;

 protected:
  Spawning::SpawnItem _item;
  engine::Ref<engine::Object> _cameraGo;
  bool isAway = true;
  bool isPauseAway = false;
  float _awayDistance = 0;
  std::string _playerTag;
};

// The spawner adds one to each of its copies.
class SpawnedObject final : public SpawnedObjectBase {
 public:
  void Init(engine::Object& camera, const Spawning::SpawnItem& item, float awayDistance,
            std::string playerTag) override;
  void Spawn(engine::Vec3 position, engine::Quat rotation, engine::Vec3 moveDirection) override;
  void Reset() override;
  void SetAnimationTrigger() override;
  void OnChildTriggerEnter2D(SpawnedChildsCollisionBridge& child) override;

  void OnItemTouched();

 private:
  struct Part {
    engine::Ref<engine::Object> object;
    engine::Vec3 position;
    engine::Quat rotation;
  };

  void OnFrame() override;
  void OnLateFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void TapAction() { OnCollide.Dispatch(*this); }
  void CheckHitCounter();
  void DisableThisObject() { OnAway.Dispatch(*this); }
  void OverTheDelay() { _delayIsOver = true; }
  engine::Routine ChildsMoveBackRoutine();

  int hitCounter = 0;
  float _drift = 0;          // units a second along its own x
  std::vector<Part> _parts;  // of a PHYSICS item, as they began
  std::deque<engine::Ref<SpawnedChildsCollisionBridge>> childsHitted;
  engine::RoutineHandle _childsCollectingRoutine;
  bool _delayIsOver = true;
};

}  // namespace Kivo::Planes::Environment::Spawning
