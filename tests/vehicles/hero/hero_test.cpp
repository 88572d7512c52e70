/*
 * Checks a hero's voice, face, eyes and head, on a hero from a loaded scene and on parts built in
 * the tests. The fixture loads that scene afresh for each test and keeps the hero's sound, audio
 * source and animator, so a test can start a state or a sound and then look at the source or the
 * face. Small components defined here count the tickles, name the department or decide whether the
 * eyes watch.
 */
#include "tests/support/engine_test.h"
#include "vehicles/hero/eye.h"
#include "vehicles/hero/hero_eyes.h"
#include "vehicles/hero/hero_head_animation.h"
#include "vehicles/hero/hero_sound.h"

namespace {

using namespace engine;

class HeroTest : public EngineTest {
 protected:
  void SetUp() override {
    Load("fixtures/hero/every_move");
    _hero = FindObject("Hero");
    _voice = _hero->Get<HeroSound>();
    _source = _hero->Get<AudioSource>();
    _animator = _hero->Get<Animator>();
  }

  Ref<Object> _hero;
  Ref<HeroSound> _voice;
  Ref<AudioSource> _source;
  Ref<Animator> _animator;
};

TEST_F(HeroTest, AMoveSpeaksAndCutsOffTheLastSound) {
  _voice->PlayRandomLongJoy();
  _animator->Play("wave");
  RunSeconds(0.3f);

  EXPECT_TRUE(_source->IsPlaying());
  EXPECT_THAT(_voice->hi, testing::Contains(_source->Clip()));
}

TEST_F(HeroTest, NothingToPlayLeavesTheSoundAlone) {
  // Clip 1 plays first, so that each later call has something to disturb: an empty list, an index
  // of -1, an index one past the last and a call without a clip must all leave it playing.
  _voice->PlaySoundClipIndex(1);
  _voice->PlayRandomSound({});
  _voice->PlaySoundClipIndex(-1);
  _voice->PlaySoundClipIndex(static_cast<int>(_voice->clips.size()));
  _voice->PlaySoundClip();

  EXPECT_TRUE(_source->IsPlaying());
  EXPECT_EQ(_source->Clip(), _voice->clips[1]);
}

TEST_F(HeroTest, ASoundOfAStateNeedsTheRidingHeroInThatState) {
  // The state is right here, but no riding hero is set, so nothing sounds. Below, the riding hero
  // is set, and first the state is wrong, then both fit.
  _animator->Play("OpenMouth");
  _voice->PlayRandomOpenMouth();
  EXPECT_FALSE(_source->IsPlaying());

  HeroSound::ridingHeroAnimator = _animator;
  _voice->PlayRandomBoring();
  EXPECT_FALSE(_source->IsPlaying());

  _voice->PlayRandomOpenMouth();
  EXPECT_TRUE(_source->IsPlaying());
}

TEST_F(HeroTest, AnInterruptedMoveLeavesNothingOnTheFace) {
  const Ref<Object> head = _hero->FindChild("Rig/Hips/Body/Head");
  _animator->Play("creamed");
  RunSeconds(0.5f);
  ASSERT_TRUE(head->FindChild("Cream")->IsActive());
  ASSERT_FALSE(head->FindChild("Face/EyeNear/OpenNear")->IsActive());

  // The new state cuts the old one short, so what "creamed" switched on or off has to be put back
  // without its end being reached.
  _animator->Play("idle");
  RunFrames();
  EXPECT_FALSE(head->FindChild("Cream")->IsActive());
  EXPECT_TRUE(head->FindChild("Face/EyeNear/OpenNear")->IsActive());
}

TEST_F(HeroTest, APupilFollowsWithinItsRadiusWhileTheHeroMovesAndComesBack) {
  const Ref<Object> gaze = _hero->FindChild("Rig/Hips/Body/Head/Face/EyeNear/OpenNear/GazeNear");
  const Eye eye{.eyeParent = gaze, .eye = gaze->FindChild("PupilNear"), .radiusOfMovement = 0.05f};
  _animator->Play("watch");
  // The target is some 50 units to the left, far beyond the radius of 0.05, so the pupil settles
  // at x = -0.05. Follow() is called anew on each frame, and the target's depth of -10 must not
  // reach the pupil's z.
  for (int frame = 0; frame < 90; ++frame) {
    eye.Follow({-50, 2, -10}, 5);
    RunFrames();
  }
  EXPECT_NEAR(eye.eye->LocalPosition().x, -0.05f, 0.003f);
  EXPECT_EQ(eye.eye->LocalPosition().z, 0);

  eye.Recenter(0.5f);
  RunSeconds(0.6f);
  EXPECT_EQ(eye.eye->LocalPosition(), Vec3(0));
}

// Eyes that watch whenever the test says so.
struct WatchingEyes final : HeroEyes {
  static void Describe(Type<WatchingEyes>& type) { type.Base<HeroEyes>(); }
  bool Watching() const override { return watching; }
  bool watching = true;
};
ENGINE_COMPONENT(WatchingEyes);

TEST_F(HeroTest, TheHerosEyesFollowTheirTargetOnlyWhileSwitchedOnAndWatching) {
  Object& face = Build(R"({"name": "Face", "components": [{"type": "WatchingEyes",
      "eyes": [{"eyeParent": "Gaze", "eye": "Gaze/Pupil", "radiusOfMovement": 0.05}]}],
      "children": [{"name": "Gaze", "children": [{"name": "Pupil"}]}]})");
  const Ref<WatchingEyes> eyes = face.Get<WatchingEyes>();
  const Ref<Object> pupil = face.FindChild("Gaze/Pupil");
  Object& sticker = CreateObject("Sticker");
  sticker.SetPosition({-50, 2, 0});
  eyes->SetTarget(sticker);
  RunSeconds(1);
  EXPECT_EQ(pupil->LocalPosition(), Vec3(0)) << "they start switched off";

  eyes->SetEnabled(true);
  eyes->watching = false;
  RunSeconds(1);
  EXPECT_EQ(pupil->LocalPosition(), Vec3(0)) << "and stay put while they do not watch";

  eyes->watching = true;
  RunSeconds(1.5f);
  EXPECT_NEAR(pupil->LocalPosition().x, -0.05f, 0.003f);

  eyes->ResetEyes();
  EXPECT_EQ(pupil->LocalPosition(), Vec3(0));
}

struct TickleCounter final : Component, ITicklishHero {
  // Counts each answer, and separately the ones that came from a tap, as a brush passes false.
  void PlayOnPaintAnim(bool tapped) override { ++count, taps += tapped; }
  int count = 0, taps = 0;
};
ENGINE_COMPONENT(TickleCounter);

struct FakeGarage final : Component, IDepartmentDisplay {
  int CurrentDepartmentIndex() const override { return department; }
  int department = 1;
};
ENGINE_COMPONENT(FakeGarage);

TEST_F(HeroTest, TheHeadAnswersATapInEveryDepartmentAndABrushOnlyWhereTheChildPaints) {
  auto& tickles = _hero->Add<TickleCounter>();
  auto& head = _hero->Add<HeroHeadAnimation>();
  head.OnPointerClick({});
  EXPECT_EQ(tickles.count, 0) << "outside a garage";

  auto& garage = CreateObject("Garage").Add<FakeGarage>();
  HeroHeadAnimation::garage = &garage;
  head.OnPointerClick({});
  head.OnPointerEnter({});
  EXPECT_EQ(tickles.count, 1) << "among the wheels, a tap and no brush";
  EXPECT_EQ(tickles.taps, 1);

  // In department 0 both the tap and the brush count: 1 + 2 = 3 answers, and 1 + 1 = 2 taps.
  garage.department = 0;
  head.OnPointerClick({});
  head.OnPointerEnter({});
  EXPECT_EQ(tickles.count, 3);
  EXPECT_EQ(tickles.taps, 2) << "a brush that passes over the head is no tap";

  head.DisableHeadAnimation();
  head.OnPointerClick({});
  head.OnPointerEnter({});
  EXPECT_EQ(tickles.count, 3);
}

}  // namespace
