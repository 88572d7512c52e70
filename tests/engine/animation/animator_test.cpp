/*
 * Drives an Animator on a puppet loaded from the fixtures and compares the transform of its Head
 * with worked-out numbers. A case sets parameters or plays a state, runs frames, and then reads
 * the head, the fields the clip keys, or the words collected in heard. PuppetWitness supplies
 * those words, both from state changes and from actions that clip events call by name. A frame is
 * a sixtieth of a second, so frame counts convert directly into state times. Further cases cover
 * the order within a frame, idle motions, constraints and content that must be refused.
 */
#include "engine/animation/animator.h"

#include "engine/animation/constraint.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// It stands outside the fixture so that PuppetWitness can reach it. It outlives each case, which
// is why the fixture's constructor clears it.
std::vector<std::string> heard;

class PuppetWitness final : public StateBehaviour {
 public:
  // The names given here are what content uses to call the private methods.
  static void Describe(Type<PuppetWitness>& type) {
    type.Base<StateBehaviour>().Action("Say", &PuppetWitness::Say).Action("Vanish", &PuppetWitness::Vanish);
  }

 private:
  void Say(std::string_view word) { heard.emplace_back(word); }
  // This destroys the witness's own object, and the animator with it, while the animator is still
  // delivering the event.
  void Vanish() { DestroyNow(Owner()); }
  void OnStateEnter(Animator&) override { Say("enter"); }
  void OnStateExit(Animator&) override { Say("exit"); }
};
ENGINE_COMPONENT(PuppetWitness);

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    heard.clear();
    Load("fixtures/animation/puppet");
    animator = Find<Animator>();
    // With only Nod listed, entering and leaving other states adds nothing to heard, so the Drum
    // case sees just the words of its events.
    animator->Owner().Add<PuppetWitness>().states = {"Nod"};
    head = FindObject("Head");
  }

  float HeadY() const { return head->LocalPosition().y; }
  // The pose of the fixture before any state keys it. Scale, angle and the inactive child all
  // differ from what Nod sets, so a property that is not put back is noticed.
  void ExpectRestPose() const {
    EXPECT_EQ(head->LocalPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(head->LocalScale().x, 0.5f);
    EXPECT_NEAR(head->LocalAngle(), 350, 1e-3f);
    EXPECT_FALSE(head->Child(0).IsActiveSelf());
  }

  Ref<Animator> animator;
  Ref<Object> head;
};

TEST_F(AnimatorTest, ATriggeredStateKeysFromTheRestPoseAndReturnsToIt) {
  animator->SetTrigger("Nod");
  // A set trigger reads as true until a transition uses it up, and after the frames below it reads
  // as false.
  EXPECT_TRUE(animator->GetBool("Nod"));
  RunFrames(30);
  EXPECT_FALSE(animator->GetBool("Nod"));
  EXPECT_NEAR(animator->State().time, 0.5f, 1e-4f);
  EXPECT_NEAR(HeadY(), 5.5f, 1e-3f);
  EXPECT_EQ(head->LocalScale().x, 1);
  EXPECT_NEAR(head->LocalAngle(), 20, 1e-3f);
  EXPECT_TRUE(head->Child(0).IsActiveSelf());

  // With the 30 frames before, this makes 61, one more than a full second, by which time Nod has
  // ended and the calm state is back.
  RunFrames(31);
  EXPECT_TRUE(animator->IsInTag("Calm"));
  ExpectRestPose();
  EXPECT_THAT(heard, ElementsAre("enter", "exit"));

  head->SetLocalPosition(Vec2(0, 9));
  RunFrames();
  EXPECT_EQ(HeadY(), 9) << "what no state keys belongs to other code";
}

// Records the height of its object at both steps of a frame, which shows on which side of them the
// animator writes.
struct PoseReader final : Component {
  void OnFrame() override { atFrame = Owner().LocalPosition().y; }
  void OnLateFrame() override { atLate = Owner().LocalPosition().y; }
  float atFrame = 0;
  float atLate = 0;
};
ENGINE_COMPONENT(PoseReader);

TEST_F(AnimatorTest, KeysThePoseAfterTheFrameStepsAndBeforeTheLateOnes) {
  const auto& reader = head->Add<PoseReader>();
  animator->SetTrigger("Nod");
  // One frame runs first so that atLate already holds an animated height when the loop starts
  // comparing.
  RunFrames();
  for (int frame = 0; frame < 20; ++frame) {
    const float shown = reader.atLate;
    RunFrames();
    // The frame step still sees the height the last frame ended with, and the late step of the
    // same frame sees a new one.
    EXPECT_EQ(reader.atFrame, shown) << frame;
    EXPECT_NE(reader.atLate, shown) << frame;
  }
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeStaysSmooth) {
  animator->SetInt("Style", 2);
  animator->SetTrigger("Nod");
  RunFrames(15);
  EXPECT_TRUE(animator->IsInState("Duck"));
  // At 4 the head is halfway between its rest height of 5 and the 3 that Duck gives, so the fade
  // into Duck is still under way when the next one starts.
  EXPECT_NEAR(HeadY(), 4, 1e-3f);

  animator->CrossFade("Idle", 0.5f);
  for (int frame = 0; frame < 32; ++frame) {
    const float before = HeadY();
    RunFrames();
    // Going from 4 to 5 within 30 frames takes about 0.033 a frame. A fade that started from a
    // full pose instead of the mixed one would jump far past 0.06.
    EXPECT_NEAR(HeadY(), before, 0.06f);
  }
  ExpectRestPose();
}

TEST_F(AnimatorTest, BlendsAndLayersMixByWeight) {
  animator->SetBool("IsLeaning", true);
  // The values fit a line through -1, 0 and 3 at bends of 0, 0.5 and 1. Halfway along the second
  // stretch, 0.75 gives 1.5, and bends of -1 and 2 are held at the ends.
  for (const auto& [bend, x] : {std::pair(-1.f, -1.f), {0.25f, -0.5f}, {0.5f, 0.f}, {0.75f, 1.5f}, {2.f, 3.f}}) {
    animator->SetFloat("Bend", bend);
    RunFrames();
    EXPECT_FLOAT_EQ(head->LocalPosition().x, x);
  }

  animator->Play("Duck");
  animator->SetLayerWeight(animator->FindLayer("Lift"), 0.5f);
  animator->SetLayerWeight(animator->FindLayer("Bounce"), 0.25f);
  // Looking up a layer that does not exist and weighting the result must do no harm, and the
  // height below must not change by it.
  animator->SetLayerWeight(animator->FindLayer("Missing"), 1);
  RunFrames();
  // Lift at half weight gives the mean of Duck's -2 and its own 4, which is 1. Bounce adds its
  // quarter on top, so the head stands at 6.25.
  EXPECT_FLOAT_EQ(HeadY(), 5 + (-2 + 4) / 2.f + 0.25f);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAndMayDestroyTheObject) {
  animator->SetFloat("Tempo", 2);
  animator->Play("Drum");
  RunFrames(35);
  // Only the number of each word is checked, not their order. Three ticks to two tocks mean that
  // the third round had begun.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("tick", "tock", "tick", "tock", "tick"));

  heard.clear();
  animator->PlayFrom("Vanish", 0.45f);
  RunFrames(5);
  // The Ref turns false once its animator is destroyed, so this is a valid question to ask after
  // the event.
  EXPECT_FALSE(animator);
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(AnimatorTest, KeysFieldsAndSpritesAndRebindPutsThemBack) {
  const Ref<SpriteRenderer> face = head->Get<SpriteRenderer>();
  animator->SetFloat("Bend", 1);
  animator->PlayFrom("Blush", 0.75f);
  // A step of no time applies the pose at the point PlayFrom chose without moving past it.
  animator->Step(0);
  EXPECT_FLOAT_EQ(face->color.a, 0.25f);
  EXPECT_EQ(face->sprite->Name(), "heart");

  animator->Rebind();
  EXPECT_EQ(face->color.a, 1);
  EXPECT_EQ(face->sprite->Name(), "dot");
  // The parameter was set to 1 above, so Rebind puts back parameters as well as the keyed fields
  // and the state.
  EXPECT_EQ(animator->GetFloat("Bend"), 0.5f);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, DeactivatingRebindsUnlessTheStateIsKept) {
  Object& puppet = animator->Owner();
  animator->Play("Nod");
  RunFrames(30);
  // Disabling the component only halts its time, even with keepState still off. Of the 105 frames
  // run here, 30 + 15 count, so Nod stands at 0.75 seconds and the head at 5.75.
  animator->SetEnabled(false);
  RunFrames(60);
  animator->SetEnabled(true);
  animator->keepState = true;
  puppet.SetActive(false);
  puppet.SetActive(true);
  RunFrames(15);
  EXPECT_NEAR(HeadY(), 5.75f, 1e-3f);

  animator->keepState = false;
  puppet.SetActive(false);
  // No frame runs in between, so the rest pose must be back as soon as SetActive returns.
  ExpectRestPose();

  puppet.SetActive(true);
  animator->Play("Leave");
  RunFrames(40);
  EXPECT_FALSE(puppet.IsActiveSelf());
}

TEST_F(AnimatorTest, IdleMotionsAddToEachOtherAndToOtherMovement) {
  Object& tree = *FindObject("Tree");
  tree.SetActive(false);
  EXPECT_NEAR(tree.Position().y, 1, 1e-4f);
  tree.SetActive(true);

  float highest = 0, steepest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // Other code moves the tree while its idle motions run. Over 600 frames this adds 6 to x,
    // which must survive beside the motions.
    tree.Move({0.01f, 0, 0});
    RunFrames();
    highest = std::max(highest, tree.Position().y);
    // Angles run up to 360, so a small lean the other way would read as a large one without the
    // difference from 0.
    steepest = std::max(steepest, DeltaAngle(0, tree.Angle()));
  }
  EXPECT_NEAR(highest, 1.5f, 0.01f);
  EXPECT_NEAR(steepest, 10, 0.05f);
  tree.SetActive(false);
  // Deactivating takes the idle motions out again and leaves what Move did: y is back at 1, and x
  // has kept its 6.
  EXPECT_NEAR(Distance(tree.Position(), {9, 1, 0}), 0, 1e-3f);
  EXPECT_NEAR(tree.LocalScale().y, 1, 1e-3f);
}

TEST_F(AnimatorTest, AConstraintFollowsThisFramesPoseUntilItsSourceIsGone) {
  auto& follower = CreateObject("Follower").Add<ParentConstraint>();
  follower.AddSource(head);
  follower.offset = {2, 0, 0};
  animator->Play("Nod");
  RunFrames();
  // The offset turns with the source: two units along the head's angle of 20 degrees, measured
  // from where the head stands in this same frame.
  const Vec2 expected = head->Position2D() + Direction(20) * 2.f;
  EXPECT_NEAR(Distance(follower.Owner().Position2D(), expected), 0, 1e-4f);
  EXPECT_NEAR(follower.Owner().Angle(), 20, 1e-3f);

  DestroyNow(head);
  RunFrames(2);
  // Without its source the follower stays at its last place and does not fall back to the origin.
  EXPECT_NEAR(Distance(follower.Owner().Position2D(), expected), 0, 1e-4f);
}

TEST_F(AnimatorTest, ContentThatFindsNoTargetIsRefused) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("clip": {"tracks": [{"part": "Tail", "property": "scale.x", "curve": 1}]})", "no such part"},
      {R"("clip": {"tracks": [{"property": "scale", "curve": 1}]})", "no such property"},
      {R"("clip": {"tracks": [{"property": "Animator:pace", "curve": 1}]})", "no such field"},
      {R"("clip": {"events": [{"action": "Wag"}]})", "Wag"},
      {R"("transitions": [{"to": "Nowhere"}])", "no state 'Nowhere'"},
  };
  for (const auto& [state, problem] : cases) {
    // Each case is spliced into the only state of an otherwise valid animator, so the refusal can
    // come only from the fragment.
    const std::string json = R"({"name": "Dog", "components": [{"type": "Animator", "controller": )"
                             R"({"layers": [{"states": [{"name": "Idle", )" +
                             state + "}]}]}}]}";
    EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace engine
