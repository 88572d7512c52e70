/*
 * Checks which contact events are heard, by whom and how often. A ContactLog on one side of a pair
 * writes the events down while colliders are moved, rebuilt, switched off, destroyed or told to
 * ignore each other, and the test compares the list, in order, with what it expects. The last
 * tests look at where bodies come to rest instead.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace engine {

ENGINE_COMPONENT(ContactLog);
ENGINE_COMPONENT(StepHook);

namespace {

using testing::ElementsAre;
using ContactsTest = PhysicsTest;

// Wound counterclockwise, with walls 1 thick and the inner floor at y = 1. Being concave, it can't
// be handled as a single convex shape.
const Polygon kCup{{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}};

TEST_F(ContactsTest, TriggersNoticeEveryKindOfCollider) {
  Object& zone = Place("Zone", {0, 0});
  AddBox(zone, {4, 4}, true);
  auto& log = zone.Add<ContactLog>();
  // The events are expected all the same: a disabled component still hears its object's contacts.
  log.SetEnabled(false);

  for (const std::optional<BodyKind> kind :
       {std::optional<BodyKind>(), {BodyKind::Static}, {BodyKind::Kinematic}, {BodyKind::Dynamic}}) {
    for (const bool isTrigger : {false, true}) {
      Object& visitor = Place("Visitor", {10, 0});
      AddBox(visitor, {1, 1}, isTrigger);
      if (kind) AddBody(visitor, *kind);
      RunSeconds(0.1f);
      log.stays = 0;
      // The zone's edge is at x = 2, so here the visitor overlaps it by half its width, and at 3
      // it is half a unit clear.
      visitor.SetPosition(Vec2(2, 0));
      RunSeconds(0.2f);
      // 0.2 seconds are 10 steps; the first brings the enter event and the other 9 a stay.
      EXPECT_NEAR(log.stays, 9, 1);
      visitor.SetPosition(Vec2(3, 0));
      RunSeconds(0.1f);
      EXPECT_THAT(log.Take(), ElementsAre("enter Visitor", "exit Visitor"));
      Destroy(visitor);
    }
  }
}

TEST_F(ContactsTest, APairFiresOnceThroughRebuildsAndReachesTheBodysObject) {
  AddBox(Place("Zone", {0, 2}), {30, 30}, true);
  Floor();
  Object& carrier = Place("Carrier", {0, 0.1f});
  Body& body = AddBody(carrier);
  Object& cup = Place("Cup", {0, 0}, carrier);
  auto& polygon = cup.Add<PolygonCollider>();
  polygon.SetPoints(kCup);
  auto& heardByCup = cup.Add<ContactLog>();
  auto& heardByCarrier = carrier.Add<ContactLog>();
  RunSeconds(1);

  // New points, a new parent, a mirroring turn and two changes of kind follow, none of which may
  // show up as an exit or a second enter. The triangle is symmetric, so mirroring leaves it lying
  // on its base.
  polygon.SetPoints({{-3, 0}, {3, 0}, {0, 2}});
  RunSeconds(0.1f);
  cup.SetParent(Place("Shelf", {0, 0}, carrier));
  cup.SetLocalEuler({0, 180, 0});
  RunSeconds(0.1f);
  body.kind = BodyKind::Static;
  body.Halt();
  body.kind = BodyKind::Dynamic;
  RunSeconds(0.1f);

  EXPECT_THAT(heardByCup.Take(), ElementsAre("enter Zone", "enter Floor"));
  EXPECT_THAT(heardByCarrier.Take(), ElementsAre("enter Zone", "enter Floor"));
  ASSERT_THAT(heardByCup.lastContacts, testing::SizeIs(2));
  // The normal points from the floor towards the object that hears the event.
  EXPECT_THAT(heardByCup.lastContacts[0].normal, IsNear(Vec2(0, 1), 0.01f));
  EXPECT_NEAR(heardByCup.lastContacts[0].point.y, 0, 0.02f);
}

TEST_F(ContactsTest, SwitchingOffOrDestroyingAColliderEndsItsContacts) {
  auto& log = Floor().Owner().Add<ContactLog>();
  Object& crate = Crate({0, 0.5f}).Owner();
  RunSeconds(0.1f);
  crate.SetActive(false);
  // No time has run since the crate was switched off, so the exit must be heard within SetActive
  // itself.
  EXPECT_THAT(log.Take(), ElementsAre("enter Crate", "exit Crate"));
  crate.SetActive(true);
  RunSeconds(0.1f);
  Destroy(crate);
  RunSeconds(0.1f);
  EXPECT_THAT(log.Take(), ElementsAre("enter Crate", "exit Crate"));
}

TEST_F(ContactsTest, ACollectedStarIsHeardEnteringBeforeLeavingAndOnlyOnce) {
  Object& star = Place("Star", {0, 0});
  AddBox(star, {1, 1}, true);
  // The star goes while its own enter event is being delivered. The car must still hear both
  // events, and once in spite of its two boxes.
  star.Add<ContactLog>().onEnter = [&](Collider&) { DestroyNow(star); };
  Object& car = Place("Car", {0, 0});
  AddBox(car, {1, 1});
  AddBox(car, {2, 2});
  auto& log = car.Add<ContactLog>();
  RunSeconds(0.1f);
  EXPECT_THAT(log.Take(), ElementsAre("enter Star", "exit Star"));
}

TEST_F(ContactsTest, IgnoringTakesHoldOnARestingContactAndCanBeTakenBack) {
  Floor();
  BoxCollider& shelf = AddBox(Place("Shelf", {0, 3}), {4, 1});
  Body& crate = Crate({0, 4});
  RunSeconds(0.5f);
  crate.Get<Collider>()->Ignore(shelf);
  RunSeconds(2);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);

  // Taken back from the other side: ignoring belongs to the pair, whichever collider was asked.
  shelf.Ignore(*crate.Get<Collider>(), false);
  crate.SetPosition({0, 5});
  RunSeconds(2);
  EXPECT_NEAR(crate.Position().y, 4, 0.03f);
}

TEST_F(ContactsTest, AConcavePolygonHoldsWhatFallsIntoIt) {
  Place("Cup", {0, 0}).Add<PolygonCollider>().SetPoints({kCup.rbegin(), kCup.rend()});
  Body& crate = Crate({0, 5});
  RunSeconds(2);
  // The inner floor at 1 plus half the crate's height. A hull around the cup would hold the crate
  // at 3.5.
  EXPECT_THAT(crate.Position(), IsNear(Vec2(0, 1.5f), 0.03f));
}

}  // namespace
}  // namespace engine
