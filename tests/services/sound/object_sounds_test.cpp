/*
 * Covers sounds that objects play, either on the one plain source of the SoundsPlayer or on pooled
 * sources that can overlap. Tests start tones, then look at which pooled objects still sound and
 * whether the plain source does. The two ways are stopped separately, which is why both are
 * checked.
 */
#include "framework/screens/screen_signals.h"
#include "services/sound/audio_pooling.h"
#include "services/sound/sound.h"
#include "services/sound/sounds_player.h"
#include "tests/services/sound/sound_test.h"

namespace Kivo::Common {
namespace {

using ::Common::Audio::AudioPooling;
using testing::ElementsAre;

class ObjectSoundsTest : public SoundTest {
 protected:
  // The names of the clips that sound on pooled sources.
  static std::vector<std::string> Pooled() {
    std::vector<std::string> names;
    for (const auto& source : AudioPooling::Instance()->Owner().GetAllInChildren<engine::AudioSource>()) {
      // The pool names each object after the clip it plays, so the owner's name tells the clip.
      if (source->IsPlaying()) names.push_back(source->Owner().Name());
    }
    return names;
  }
};

TEST_F(ObjectSoundsTest, ThePoolGrowsOnlyWhenAllAreBusyAndEndsWithItsScene) {
  const auto play = [](const char* tone) {
    SoundsPlayer::Instance()->PlaySoundOneShot(Tone(tone), {3, 4, 0}, 1.7f, 20);
  };
  play("half");
  for (int i = 0; i < 10; ++i) play("long");
  engine::Object& pool = AudioPooling::Instance()->Owner();
  // Eleven sounds at once need eleven sources. After 0.6 s the short one is over, and the next
  // sound takes its place as child 0 instead of adding a twelfth.
  EXPECT_EQ(pool.ChildCount(), 11);
  RunSeconds(0.6f);
  play("half_2");
  EXPECT_EQ(pool.ChildCount(), 11);
  EXPECT_EQ(pool.Child(0).Name(), "half_2");
  EXPECT_EQ(pool.Child(0).Position2D(), engine::Vec2(3, 4));
  // The requested volume of 1.7 is limited to 1.
  EXPECT_EQ(pool.Child(0).Get<engine::AudioSource>()->Volume(), 1);

  // The reference is dead after this line. The next sound must create a new pool rather than use
  // the destroyed one.
  engine::DestroyNow(pool);
  play("half");
  EXPECT_THAT(Pooled(), ElementsAre("half"));
}

TEST_F(ObjectSoundsTest, SoundSkipsWhatIsMissingAndStopsOnlyPlainSounds) {
  std::vector<std::string> lines;
  const engine::LogHook hook([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto& sound = engine::CreateObject("Bell").Add<Sound>();
  // Adds the source if there is none yet, so it can be asked before the first sound.
  const auto plain = [] { return SoundsPlayer::Instance()->Owner().GetOrAdd<engine::AudioSource>().IsPlaying(); };

  sound.clips = {nullptr};
  sound.PlaySoundClip(-1);
  sound.PlaySoundClip(0);
  sound.PlaySoundClip2(1, 1);
  sound.PlayRandomSound(3, 5);
  sound.PlayOneClipUsingAudioPoolingByIndex(0);
  sound.LaunchLoopAudioSource();
  EXPECT_FALSE(plain());
  // Six calls with nothing to play leave three messages, so some of them are skipped silently.
  EXPECT_THAT(lines, ElementsAre("Wrong index for Bell object", "Sound doesn't exist for Bell object",
                                 "AudioSource doesn't exist for Bell object"));

  sound.clips.clear();
  sound.clip = Tone("half");
  // With an empty list the single clip is used, on the plain source. Stopping ends that one, while
  // the pooled copy plays on.
  sound.PlayRandomSound();
  sound.PlaySingleClipUsingAudioPooling();
  EXPECT_TRUE(plain());
  sound.StopSoundClip();
  EXPECT_FALSE(plain());
  EXPECT_THAT(Pooled(), ElementsAre("half"));
}

TEST_F(ObjectSoundsTest, APopupSoundHearsScreensOnlyWhileEnabled) {
  engine::Object& popup = BuildWith(R"({"type": "Kivo.Common.Sound", "clip": "~half"}, {"type": "PopupSound"})");
  auto& plain = SoundsPlayer::Instance()->Owner().GetOrAdd<engine::AudioSource>();
  // The inactive case has to come first, as a tone started by the active one would still be
  // sounding.
  for (const bool active : {false, true}) {
    popup.SetActive(active);
    OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::ScreenShowedSignal>().Dispatch();
    EXPECT_EQ(plain.IsPlaying(), active);
  }
}

}  // namespace
}  // namespace Kivo::Common
