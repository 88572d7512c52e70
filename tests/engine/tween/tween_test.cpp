/*
 * Checks tweens and sequences by running a known number of frames and comparing where the box
 * stands and which callbacks have noted a word. With sixty frames to a second, positions can be
 * worked out by hand. Much of it concerns lifetime: stale handles, slots used again, and callbacks
 * that restart, kill or destroy what is running them.
 */
#include "engine/tween/tween.h"

#include "engine/content/addressing.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public EngineTest {
 protected:
  // The word is captured by value, as the callback runs long after this call has returned.
  auto Note(std::string word) {
    return [this, word] { notes.push_back(word); };
  }
  float X() const { return box->LocalPosition().x; }
  // Linear, so that the share of time passed is the share of the way covered; the default ease is
  // another.
  Tween SlideTo(float x, float seconds) { return tween::LocalMoveX(*box, x, seconds).SetEase(Ease::Linear); }

  Ref<Object> box = CreateObject("Box");
  std::vector<std::string> notes;
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutAJump) {
  for (int i = 0; i <= static_cast<int>(Ease::Flash); ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(EnumName(ease));
    EXPECT_EQ(Eased(ease, 0), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
    // A thousand small steps, none of which may change the value by more than 0.06.
    for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.06f);
  }
  EXPECT_NEAR(Eased(Ease::InCubic, 0.5f), 0.125f, 1e-5f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  // With an amplitude of 4 a flash ends where it began, at 0, and not at 1 as it does by default.
  EXPECT_EQ(Eased(Ease::Flash, 1, {.amplitude = 4}), 0);
  EXPECT_EQ(Eased(Ease::InOutFlash, 1, {.amplitude = 4, .period = 1}), 0);
  EXPECT_GT(Eased(Ease::Flash, 0.25f, {4, 1}), Eased(Ease::Flash, 0.75f, {4, 1}));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
  tween::LocalMoveX(*box, 12, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("done")).OnKill(Note("kill"));
  box->SetActive(false);
  RunFrames(29);
  // Moved in the last frame before the delay of 30 frames is over, so the tween has to start from
  // 4 and not from 0. It also has to leave y at 7.
  box->SetLocalPosition(Vec2(4, 7));
  RunFrames(31);
  // Half the time with the default ease covers 1 - 0.5 * 0.5 = 0.75 of the way: 4 + 8 * 0.75 = 10.
  EXPECT_NEAR(X(), 10, 1e-3f);
  RunFrames(30);
  EXPECT_EQ(box->LocalPosition(), Vec3(12, 7, 0));
  EXPECT_THAT(notes, ElementsAre("start", "done", "kill"));
}

TEST_F(TweenTest, KillingNeverCompletesAndAStaleHandleTouchesNothing) {
  const Tween first = SlideTo(6, 1).OnComplete(Note("done")).OnKill(Note("kill"));
  RunFrames(30);
  tween::KillAll(box);
  RunFrames();
  EXPECT_NEAR(X(), 3, 1e-3f);
  EXPECT_THAT(notes, ElementsAre("kill"));

  const Tween second = SlideTo(0, 0).OnComplete(Note("instant"));
  // The first tween is gone and the second may have taken its slot, so neither call may reach the
  // second. A tween of no length still waits for the next frame to finish.
  first.SetDelay(9).Kill();
  Tween().Kill();
  EXPECT_TRUE(second.IsPlaying());
  RunFrames();
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(second.IsAlive());
  EXPECT_THAT(notes, ElementsAre("kill", "instant"));
}

TEST_F(TweenTest, TheLaterOfTwoWinsEvenInAReusedSlot) {
  const Tween spent = SlideTo(0, 1);
  SlideTo(100, 1);
  spent.Kill();
  RunFrames();
  // This tween may get the slot of the spent one, which lies before that of the slide to 100. It
  // must still be applied after that slide, as the later made.
  tween::Value(box, -1.f, -1.f, 1, [&](float x) { box->SetLocalPosition(Vec2(x, 0)); });
  RunFrames(5);
  EXPECT_EQ(X(), -1);
}

// As a watch tells a tween that begins in the place of another, which may be made in the same slot.
TEST_F(TweenTest, ATargetListsTheTweensThatPlayAndEachIsTold) {
  const Tween first = SlideTo(6, 1);
  EXPECT_THAT(tween::Playing(box), ElementsAre(first));
  tween::KillAll(box);
  RunFrames();
  const Tween replacing = SlideTo(0, 1);
  EXPECT_NE(replacing, first);
  EXPECT_THAT(tween::Playing(box), ElementsAre(replacing));
  replacing.Pause();
  EXPECT_THAT(tween::Playing(box), IsEmpty());
}

TEST_F(TweenTest, LoopsRestartsAndFollowsItsClock) {
  // KeepAlive lets the tween be restarted after its end. Of the 45 frames, 30 go out to 4 and 15
  // come half the way back, to 2.
  const Tween yoyo = SlideTo(4, 0.5f).SetLoops(2, LoopType::Yoyo).KeepAlive();
  RunFrames(45);
  EXPECT_NEAR(X(), 2, 1e-3f);
  RunFrames(20);
  EXPECT_EQ(X(), 0);

  SetTimeScale(0);
  yoyo.Restart();
  RunFrames(10);
  EXPECT_EQ(X(), 0);
  yoyo.IgnoreTimeScale();
  RunFrames(15);
  EXPECT_NEAR(X(), 2, 1e-3f);
  yoyo.Kill();

  SetTimeScale(1);
  int steps = 0;
  // One second on the physics clock is 50 steps; an update outside a physics step would add
  // nothing to the count.
  tween::After(box, 1, [] {}).SetUpdateLoop(UpdateLoop::PhysicsStep).OnUpdate([&] { steps += theClock.inPhysicsStep; });
  RunSeconds(2);
  EXPECT_EQ(steps, 50);
}

TEST_F(TweenTest, ACompletionMayRestartItsTween) {
  // Declared ahead of the assignment because the callback captures it by reference and uses it
  // later.
  Tween lap;
  lap = SlideTo(1, 0.5f).OnComplete([&] {
    notes.emplace_back("lap");
    lap.SetDelay(1).Restart();
  });
  // 30 frames for the first lap, 60 of delay and 30 of sliding for the second, then 30 into the
  // delay of the third, which already counts as playing.
  RunFrames(30 + 90 + 30);
  EXPECT_THAT(notes, ElementsAre("lap", "lap"));
  EXPECT_TRUE(lap.IsPlaying());
}

TEST_F(TweenTest, ASequenceOrdersItsStepsAndRepeatsThem) {
  // The joined scale lasts a full second, so the interval runs from 1 to 1.5 and the second slide
  // from 1.5 to 2. After 105 frames, or 1.75 seconds, that slide is halfway from 2 to 6.
  Sequence(box)
      .AppendCall(Note("begin"))
      .Append(SlideTo(2, 0.5f))
      .Join(tween::Scale(*box, 3, 1).OnComplete(Note("grown")))
      .AppendInterval(0.5f)
      .Append(SlideTo(6, 0.5f))
      .InsertCall(0.25f, Note("inserted"))
      .SetLoops(2)
      .OnComplete(Note("done"));
  RunFrames(105);
  EXPECT_NEAR(X(), 4, 1e-3f);
  RunFrames(15 + 15);
  // A quarter of a second into the second round the box is halfway from 0 to 2: the round begins
  // from the first start again, not from 6.
  EXPECT_NEAR(X(), 1, 1e-3f);
  RunSeconds(2);
  EXPECT_EQ(X(), 6);
  EXPECT_THAT(notes, ElementsAre("begin", "inserted", "grown", "begin", "inserted", "grown", "done"));
}

TEST_F(TweenTest, ASequenceTakesOneEaseAndPlaysBackInAYoyo) {
  // The ease bends the time of the sequence as a whole. Halfway through, 0.5 * 0.5 = 0.25 of it is
  // done, which is the middle of the first slide.
  Sequence(box).Append(SlideTo(1, 0.5f)).Append(SlideTo(5, 0.5f)).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  RunFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  RunFrames(30);
  EXPECT_NEAR(X(), 5, 1e-3f);
  RunFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  RunFrames(30);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ACallbackMayDestroyItsTargetOrKillItsSequence) {
  // Destroying the target ends its tweens in silence: neither completion nor kill is told, for
  // this tween or for the other one on the box.
  SlideTo(1, 0).OnUpdate([&] { DestroyNow(box); }).OnComplete(Note("done")).OnKill(Note("kill"));
  SlideTo(2, 0).OnComplete(Note("other"));
  Object& owner = CreateObject("Owner");
  // The step that moves the box is lost with it, and the sequence ends there, though its owner
  // lives on.
  Sequence(owner).AppendInterval(0.1f).Append(SlideTo(3, 0.1f)).AppendCall(Note("after a lost step"));
  const Sequence killed(owner);
  // The handle is captured by value, and the kill has to keep the next call of the same moment
  // from running.
  killed.AppendCall([killed] { killed.Kill(); }).AppendCall(Note("after the kill"));
  RunSeconds(1);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FALSE(tween::IsTweening(owner));
}

TEST_F(TweenTest, ACallbackMayUnloadItsScene) {
  const Ref<Scene> scene = Load("fixtures/animation/puppet");
  const Ref<Object> head = FindObject("Head");
  tween::Scale(*head, 2, 1).SetLoops(kForever).OnKill(Note("kill"));
  Sequence(head).AppendCall([&] { UnloadSceneNow(scene); }).Append(tween::MoveY(*head, 3, 5)).OnComplete(Note("done"));
  RunSeconds(6);
  EXPECT_FALSE(head);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenTest, RotatesTheShortWayOrPastAFullTurn) {
  box->SetLocalAngle(350);
  // From 350 to 30 the short way is 40 degrees forward, so halfway is 370, which reads as 10.
  // Past360 below goes the full 360 from 30 to 390, with 210 at its middle.
  tween::LocalRotate(*box, 30, 1).SetEase(Ease::Linear);
  RunFrames(30);
  EXPECT_NEAR(box->LocalAngle(), 10, 0.01f);
  RunFrames(30);
  tween::LocalRotate(*box, 390, 1, RotateMode::Past360).SetEase(Ease::Linear);
  RunFrames(30);
  EXPECT_NEAR(box->LocalAngle(), 210, 0.01f);
}

TEST_F(TweenTest, JumpsPunchesAndShakesComeToRestExactly) {
  tween::Jump(*box, {4, 2, 0}, 3, 1, 1);
  RunFrames(30);
  // Halfway, the rise from 0 to 2 gives 1 and the jump its full height of 3.
  EXPECT_NEAR(box->Position().y, 4, 1e-3f);
  RunFrames(30);

  tween::PunchScale(*box, Vec3(0.5f), 1);
  tween::ShakePosition(*box, {1, 0, 0}, 1);
  float smallest = 1, largest = 1, farthest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    smallest = std::min(smallest, box->LocalScale().x);
    largest = std::max(largest, box->LocalScale().x);
    farthest = std::max(farthest, std::abs(X() - 4));
    EXPECT_EQ(box->Position().y, 2);
  }
  EXPECT_NEAR(largest, 1.5f, 0.02f);
  EXPECT_LT(smallest, 0.7f);
  EXPECT_GT(farthest, 0.2f);
  // Compared exactly, as any remainder would add up over repeated punches and shakes.
  EXPECT_EQ(box->LocalScale(), Vec3(1));
  EXPECT_EQ(box->Position(), Vec3(4, 2, 0));
}

TEST_F(TweenTest, APathIsTravelledEvenlyFacingForwardAndUpright) {
  // The points lie at uneven distances, so giving each stretch the same time would change the
  // speed. The curve is about 10.5 long, a sixtieth of which is covered in each frame.
  tween::Path(*box, {{-2, 1, 0}, {-5, 0, 0}, {-10, 0, 0}}, 1, {.faceAlong = true, .resolution = 20})
      .SetEase(Ease::Linear);
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = box->Position();
    RunFrames();
    EXPECT_NEAR(Distance(before, box->Position()), 10.5f / 60, 0.01f);
    EXPECT_GT(glm::dot(box->Right(), Normalized(box->Position() - before)), 0.98f);
    // The path runs towards negative x. Facing it by a plain half turn about z would put the box
    // upside down.
    EXPECT_GT(box->Up().y, 0);
  }
  EXPECT_EQ(box->Position(), Vec3(-10, 0, 0));
}

}  // namespace
}  // namespace engine
