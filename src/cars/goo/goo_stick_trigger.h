#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace Roadvale::Goo {

// What an end of a strand sticks to: a collider whose object's name begins with the value's name.
enum class StickToObjects { FrontWheel, MiddleFrontWheel, MiddleRearWheel, RearWheel, Road };
std::string_view NameOf(StickToObjects target);

// One end of a goo strand: a trigger that waits, armed, for a wheel or the road, and a rest place it goes back to.
class GooStickTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<GooStickTrigger>& type);

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active);
  StickToObjects StickToObject() const { return targetStickObject; }
  void SetStickToObject(StickToObjects target) { targetStickObject = target; }

  // Its current place becomes its rest place.
  void Init();
  // Back to its rest parent, with a puff.
  void ResetParent();
  // Back to what it was made as: parent, place, arming and target.
  void ResetTrigger();
  void ShowParticle();
  void MoveToLastPosition(engine::Listener<> onComplete, float seconds);
  void DestroyObject();

  // A collider of the kind it waits for has come in: (this end, that collider).
  engine::Event<engine::Object&, engine::Collider&> OnEnter;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool _isActive = true;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Object> _unstickParticle;
  StickToObjects targetStickObject = StickToObjects::RearWheel;
  engine::Ref<engine::Object> _tempParent;
  engine::Vec3 _tempLocalPosition{0};
  engine::Ref<engine::Object> _originParent;
  engine::Vec3 _originLocalPosition{0};
  bool _originIsActive = true;
  StickToObjects _originTargetStickObject = StickToObjects::RearWheel;
};

}  // namespace Roadvale::Goo
