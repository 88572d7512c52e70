#pragma once

#include "boats/touch/object_drag.h"

namespace Game::Games::Boats {

// A mouth. It opens for food that a finger holds to it and eats what is let go there; anything else gets a "no".
class HeroEat : public engine::Component {
 public:
  static void Describe(engine::Type<HeroEat>& type);

  static inline engine::Ref<HeroEat> instance;  // the riding hero's

  virtual bool CanEat() const;
  virtual void Mouth(bool open);
  virtual void Eat(ObjectDrag& obj);
  void ResetEating() { _isEating = _isArguing = false; }

  bool isActive = true;
  engine::Ref<ObjectDrag> entered;  // what it has opened for
  engine::Ref<engine::Collider> eatCollider;

 protected:
  void OnCreate() override;
  void OnDisable() override { _isEating = false; }
  void OnFrame() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::Object> mouthPosition;  // a child of the hero
  bool _isEating = false;                     // until a second after it has closed
  bool _isArguing = false;

 private:
  void LetGo();
};

}  // namespace Game::Games::Boats
