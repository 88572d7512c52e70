/*
 * Checks sources, listeners and filters both by the state they report and by the sound they mix.
 * The state cases need no output and follow the frames alone. The mix cases keep a SoundRecorder
 * while frames run, and Hear turns its newest samples into one level for each channel. Levels are
 * mostly compared with an earlier reading, so the cases do not depend on how loud a tone is.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

Asset<AudioClip> Tone(const std::string& name) { return RequireAsset<AudioClip>("fixtures/audio/tones/" + name); }

class AudioTest : public EngineTest {
 protected:
  AudioSource& NewSource() { return CreateObject("Source").Add<AudioSource>(); }

  void Loop(const std::string& tone) {
    source.SetClip(Tone(tone));
    source.SetLoop(true);
    source.Play();
  }

  // The root mean square of the left and the right channel, once gains have settled.
  Vec2 Hear(const SoundRecorder& recorder) {
    RunFrames(6);
    const std::size_t from = recorder.Samples().size();
    RunFrames(6);
    const auto samples = recorder.Samples().subspan(from);
    Vec2 energy(0);
    // Samples are interleaved, left before right, so the loop takes them in pairs.
    for (std::size_t i = 0; i < samples.size(); i += 2) energy += glm::pow(Vec2(samples[i], samples[i + 1]), Vec2(2));
    // The size counts both channels and each has only half of the samples, hence the factor 2 for
    // the mean.
    return glm::sqrt(energy * 2.f / static_cast<float>(samples.size()));
  }

  // Initialised after the EngineTest base, which CreateObject relies on. The object owns the
  // source, and this is only a reference to it.
  AudioSource& source = NewSource();
};

TEST_F(AudioTest, PlayStateFollowsTheFramesWithNoDevice) {
  source.PlayOneShot(Tone("half"));
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.3f);
  source.PlayOneShot(Tone("half"));
  // The half-second tones started at 0 and 0.3, so at 0.75 the second still has 0.05 to go, and at
  // 0.85 both are over.
  RunSeconds(0.45f);
  EXPECT_TRUE(source.IsPlaying()) << "the second one-shot outlasts the first";
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetPitch(2);
  Loop("half");
  // At double pitch 1.1 seconds play 2.2 seconds of sound: four rounds of 0.5 and 0.2 into the
  // fifth. Once looping is off, the remaining 0.3 takes 0.15 seconds.
  RunSeconds(1.1f);
  EXPECT_NEAR(source.Time(), 0.2f, 0.04f);
  source.SetLoop(false);
  RunSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DisablingStopsAndPlayOnEnableRestarts) {
  source.SetPlayOnEnable(true);
  Loop("long");
  RunSeconds(1);
  source.SetEnabled(false);
  // A one-shot on a disabled source is dropped.
  source.PlayOneShot(Tone("half"));
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  EXPECT_TRUE(source.IsPlaying());
  // It starts over, although a second had played before it was disabled.
  EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioTest, TheMixFollowsVolumePlaceFilterPauseAndStop) {
  Object& ear = CreateObject("Ear");
  ear.Add<AudioListener>();
  Loop("high");
  RunSeconds(0.2f);
  const SoundRecorder recorder;
  const Vec2 flat = Hear(recorder);
  // The level is a divisor below, so the case stops here if nothing is heard.
  ASSERT_GT(flat.x, 500);
  EXPECT_NEAR(flat.y / flat.x, 1, 0.01);

  source.SetVolume(0.5f);
  EXPECT_NEAR(Hear(recorder).x / flat.x, 0.5, 0.02);
  source.SetVolume(1);

  source.SetSpatialBlend(1);
  source.SetMaxDistance(41);
  source.Owner().SetPosition(Vec2(0, 31));
  // At 31 of 41 units about a quarter of the way is left, and so is about a quarter of the level.
  EXPECT_NEAR(Hear(recorder).x / flat.x, 0.25, 0.02);
  source.Owner().SetPosition(Vec2(50, 0));
  EXPECT_LT(Hear(recorder).y, 2);
  // The source is now 5 units to the right of the ear, within range again, so the right channel
  // must lead.
  ear.SetPosition(Vec2(45, 0));
  const Vec2 toTheRight = Hear(recorder);
  EXPECT_GT(toTheRight.y, 2 * toTheRight.x);
  // Distance no longer counts from here on, so the later levels can be compared with flat again.
  source.SetSpatialBlend(0);

  auto& filter = ear.Add<AudioLowPassFilter>();
  filter.SetCutoff(1000);
  EXPECT_LT(Hear(recorder).x / flat.x, 0.15);
  filter.SetEnabled(false);

  NotifyPause(true);
  EXPECT_LT(Hear(recorder).x, 2);
  NotifyPause(false);
  EXPECT_NEAR(Hear(recorder).x / flat.x, 1, 0.02);

  // The reference source is dead after this, so it has to be the last step. A looping sound must
  // end with its object.
  DestroyNow(source.Owner());
  EXPECT_LT(Hear(recorder).x, 2);
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapOrAClick) {
  const SoundRecorder recorder;
  Loop("long");
  const float level = Hear(recorder).x;
  const std::size_t from = recorder.Samples().size();
  RunSeconds(8.5f);

  // Each sample of a pure tone follows from the two before it.
  const float turn = 2 * std::cos(glm::radians(360.f) * 440 / SoundRecorder::kRate);
  const auto samples = recorder.Samples();
  float worst = 0;
  for (std::size_t i = from; i < samples.size(); i += 2) {
    const Vec3 three(samples[i], samples[i - 2], samples[i - 4]);
    // For a pure tone, the sample, less turn times the one before, plus the one before that, is
    // zero. A gap or click breaks this and shows as a remainder. Steps of two stay within the left
    // channel.
    worst = std::max(worst, std::abs(glm::dot(three, Vec3(1, -turn, 1))));
  }
  EXPECT_LT(worst, level * 0.05f);
  EXPECT_NEAR(Hear(recorder).x / level, 1, 0.03);
}

TEST_F(AudioTest, AFloodOfSoundsIsLimitedAndGivesItsVoicesBack) {
  const SoundRecorder recorder;
  // A pitch or volume that is not a number must not spread into the mix, which the checks below
  // would show.
  source.SetPitch(NAN);
  source.PlayOneShot(Tone("half"), NAN);
  AudioSource& flood = NewSource();
  for (int i = 0; i < 300; ++i) flood.PlayOneShot(Tone("half"));
  // This outlasts the half-second tones, so their voices should be free again.
  RunSeconds(0.7f);
  const auto clipped = std::ranges::count(recorder.Samples(), INT16_MAX);
  EXPECT_LT(clipped, 100) << "only the attack of the limiter may clip";

  flood.PlayOneShot(Tone("half"));
  // One more sound is audible only if the 300 before it gave their voices back.
  EXPECT_GT(Hear(recorder).x, 100);
}

TEST_F(AudioTest, DamagedDataIsBadContent) {
  EXPECT_THROW(AudioClip("not a sound"), ContentError);
  EXPECT_THROW(AudioClip(std::string(Tone("half")->Encoded().substr(0, 200))), ContentError);
}

}  // namespace
}  // namespace engine
