// The boat's hero in the garage.
#include "boats/boat/boat_drag.h"
#include "boats/hero/hero.h"
#include "boats/hero/hero_stalking_eyes.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Game::Games::Boats {

constexpr Hero::Name kLike = "LikeColoring";
constexpr Hero::Name kDontLike = "DontLikeColoring";
constexpr Hero::Name kIsFollowing = "IsFollowingColoring";

void Hero::SetUpColoring() {
  SetTailState(false);
  // Ends a leap still under way, which would otherwise go on moving the hero away from its seat.
  engine::tween::KillAll(Owner());
  RebindHeroAnimator();
  heroAnimation->speed = 1;  // a jump ashore may have been cut short
  // Set after the rebind, so that it is the rebound animator that receives it.
  SetBoolAnimation("IsInColoring", true);
  stalkingEyes->SetEnabled(true);
  ResetActivity();

  headAnimation = Owner().GetOrAdd<HeroHeadAnimation>();
  // A circle that is already there is used as it is; only a new one gets the radius and offset
  // from the fields.
  if (!(_headCollider = Get<engine::CircleCollider>())) {
    _headCollider = Owner().Add<engine::CircleCollider>([this](engine::CircleCollider& head) {
      head.SetRadius(_headRadius);
      head.SetOffset(_headOffset);
      head.SetTrigger(true);
    });
  }

  // A hero left ashore goes back to its seat. One already seated keeps its local position.
  if (!BoatDrag::instance || Owner().Parent() == BoatDrag::instance->HeroPosition()) return;
  Owner().SetParent(BoatDrag::instance->HeroPosition());
  Owner().SetLocalPosition(engine::Vec3(0));
}

void Hero::ExitFromColoring() {
  RebindHeroAnimator();
  stalkingEyes->ResetEyes();
  stalkingEyes->SetEnabled(false);
  ResetActivity();
  // SetUpColoring gets or adds both again on the next visit.
  engine::Destroy(headAnimation);
  engine::Destroy(_headCollider);
}

void Hero::EnableStalking(engine::Ref<engine::Object> target) {
  stalkingEyes->SetTarget(target);
  stalkingEyes->EnableStalking();
  SetBoolAnimation(kIsFollowing, true);
}

void Hero::DisableStalking() {
  stalkingEyes->DisableStalking();
  stalkingEyes->SetTarget({});
  stalkingEyes->ResetEyesPosition(0.5f);
  SetBoolAnimation(kIsFollowing, false);
}

void Hero::PlayAnimOnPaste() {
  if (!IsIn("Follow_Inside") && !IsIn("Follow_Enter")) return;
  const bool likesIt = engine::RandomRange(0, 10) < 9;
  // The number is set before the trigger, so the animator has it when the trigger takes effect.
  if (likesIt) SetIntAnimation("random", engine::RandomRange(0, 4));
  SetAnimationTrigger(likesIt ? kLike : kDontLike);
}

// Painting without a tap lets a running cough or sneeze finish. A tap switches to the other one:
// during a sneeze it gives a cough, during a cough a sneeze. From any other state the choice is
// random.
void Hero::PlayOnPaintAnim(bool tapped) {
  const bool coughs = IsIn("Cough"), sneezes = IsIn("Sneeze");
  if ((coughs || sneezes) && !tapped) return;
  const bool cough = coughs || sneezes ? sneezes : engine::RandomRange(0, 2) == 0;
  PlayAnimation(cough ? "Cough" : "Sneeze");
}

void Hero::ResetColoringTriggerParameters() {
  ResetTriggerParameter(kLike);
  ResetTriggerParameter(kDontLike);
}

}  // namespace Game::Games::Boats
