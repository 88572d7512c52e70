/*
 * Opens a mouth for held food, waits for the finger to let go, then eats the food or gives it up.
 * The food waits in entered, and while that is set no other thing is considered. Closing keeps
 * _isEating set for one more second, which holds off the next bite.
 */
#include "boats/hero/hero_eat.h"

#include "boats/hero/hero.h"
#include "boats/hold/drop_to_boat.h"
#include "engine/tween/tween.h"

namespace Game::Games::Boats {

using engine::Ref;

void HeroEat::Describe(engine::Type<HeroEat>& type) {
  type.Field("isActive", &HeroEat::isActive).Field("mouthPosition", &HeroEat::mouthPosition, engine::Required);
}
ENGINE_COMPONENT(HeroEat);

void HeroEat::OnCreate() {
  // A mouth with no Hero above it leaves the shared instance alone.
  if (Owner().GetInParents<Hero>()) instance = this;
  eatCollider = Get<engine::Collider>();
}

void HeroEat::OnTriggerStay(engine::Collider& other) {
  if (!isActive || entered || _isEating || _isArguing) return;
  const Ref<ObjectDrag> thing = other.Get<ObjectDrag>();
  Hero& hero = *Hero::instance;
  if (!thing || !thing->touching || hero.heroAnimation->GetBool("isFearing")) return;

  if (thing->IsEatable()) {
    entered = thing;
    thing->eating = true;
    Mouth(true);
  } else {
    _isArguing = true;
    hero.PlayAnimation(hero.no);
    CallAfter("CalmDown", 1, [this] { _isArguing = false; });
  }
}

void HeroEat::OnTriggerExit(engine::Collider& other) {
  if (!entered) return;
  entered->eating = false;
  if (other.Get<ObjectDrag>() != entered) return;
  entered->SetScale(1, 0.3f);
  LetGo();
}

void HeroEat::OnFrame() {
  // While the hero is under water or in its cake animation, food that has been let go stays in
  // entered and is tried again each frame.
  if (!entered || entered->touching || !CanEat()) return;
  const Ref<DropToBoat> hold = DropToBoat::Instance;
  // What the hold has taken, or is about to take, is not eaten.
  if (entered->isDroppedToBoat || (hold && hold->GetEntered() == entered)) return LetGo();

  CallAfter("Bite", 0.25f, [this] {
    Hero::instance->PlayAnimationFromBeginning(Hero::instance->eat);
    Mouth(false);
  });
  // entered is emptied before eating begins, so the next frame cannot eat the same thing again.
  Eat(*std::exchange(entered, {}));
}

void HeroEat::LetGo() {
  std::exchange(entered, {})->eating = false;
  Mouth(false);
}

bool HeroEat::CanEat() const {
  return !Hero::instance->isUnderWater && !Hero::instance->CheckCurrentAnimatorStateName(0, "Cake");
}

void HeroEat::Mouth(bool open) {
  if (Hero::instance) Hero::instance->SetBoolAnimation("isOpenMouth", open);
  CallAfter("Mouth", open ? 0 : 1, [this, open] { _isEating = open; });
}

// The food becomes the hero's child because the mouth's local position is measured there. Old
// tweens are killed before the new ones start. The jump takes 0.5 seconds and the shrinking 0.7,
// so the longer one destroys the food.
void HeroEat::Eat(ObjectDrag& obj) {
  engine::Object& food = obj.Owner();
  food.SetParent(Hero::instance->Owner());
  obj.Stop();
  obj.SetActive(false);
  engine::tween::KillAll(food);
  engine::tween::LocalJump(food, mouthPosition->LocalPosition(), 1, 1, 0.5f);
  engine::tween::Scale(food, 0.f, 0.7f).OnComplete([&food] { engine::Destroy(food); });
}

}  // namespace Game::Games::Boats
