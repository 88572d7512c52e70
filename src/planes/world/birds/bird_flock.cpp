/*
 * Turns a group of birds into followers when the plane enters the flock's trigger circle. The
 * trigger then stays off until each bird has wandered again, so a flock on its way home cannot be
 * caught twice. Followers are matched to the child objects of the plane's anchor point, and a
 * landing clears the targets.
 */
#include "planes/world/birds/bird_flock.h"

#include "engine/physics/collider.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_controller.h"
#include "planes/vehicle/plane_landing_controller.h"
#include "planes/world/birds/bird.h"

namespace Kivo::Planes::Birds {

using engine::CircleCollider;
using engine::Ref;

void BirdFlock::Describe(engine::Type<BirdFlock>& type) {
  type.Field("_flockRadius", &BirdFlock::_flockRadius)
      .Field("birdAIs", &BirdFlock::birdAIs, engine::Required)
      .Field("_playerTag", &BirdFlock::_playerTag)
      .Field("_cameraMaxYPosition", &BirdFlock::_cameraMaxYPosition);
}
ENGINE_COMPONENT(BirdFlock);

void BirdFlock::Init(engine::Object& camera, float awayDistance, const engine::Listener<BirdFlock&>& onAway) {
  for (const Ref<Bird>& bird : birdAIs) {
    bird->Init(camera, awayDistance);
    // The birds share one listener and report separately, so a flock of four can call it four
    // times with the same flock.
    bird->OnAway = onAway;
  }
}

void BirdFlock::FlyAwayImmediately() {
  for (const Ref<Bird>& bird : birdAIs) bird->DropTarget();
}

void BirdFlock::ResetTarget() {
  for (const Ref<Bird>& bird : birdAIs) bird->SetTarget(nullptr);
}

engine::Vec2 BirdFlock::GetPosition() const { return Environment::WanderPoint(Owner().Position2D(), _flockRadius); }

void BirdFlock::OnBirdAtHome() {
  // If two of three birds are back and the third still follows, the trigger stays off; the third
  // one's report turns it on.
  const bool allAtHome = std::ranges::all_of(birdAIs, [](const Ref<Bird>& bird) { return bird->IsAtHome(); });
  if (allAtHome) Get<CircleCollider>()->SetEnabled(true);
}

void BirdFlock::OnCreate() {
  // The same radius goes into the choice of wander points, so the trigger and the wandering area
  // change together.
  Get<CircleCollider>()->SetRadius(_flockRadius);
  for (const Ref<Bird>& bird : birdAIs) bird->SetFlock(*this);
}

void BirdFlock::OnEnable() { Get<CircleCollider>()->SetEnabled(true); }

void BirdFlock::OnStart() { Vehicles::PlaneLandingController::onLanding.AddListener(this, &BirdFlock::ResetTarget); }

void BirdFlock::OnTriggerEnter(engine::Collider& other) {
  if (!other.HasTag(_playerTag)) return;
  Get<CircleCollider>()->SetEnabled(false);
  // The collider that entered serves only for the tag check; the plane is the selected one, which
  // must have a PlaneController.
  Vehicles::PlaneController& plane = *SelectedPlane()->Get<Vehicles::PlaneController>();
  plane.currentBirdFlock = this;
  if (!plane.anchorPoint) return;
  // With five birds and three anchor children, birds 0 to 2 follow and the other two go on
  // wandering.
  const int followers = std::min(plane.anchorPoint->ChildCount(), static_cast<int>(birdAIs.size()));
  for (int i = 0; i < followers; ++i) birdAIs[i]->Follow(plane.anchorPoint->Child(i), i);
}

}  // namespace Kivo::Planes::Birds
