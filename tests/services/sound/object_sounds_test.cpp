#include "engine/physics/collider.h"
#include "framework/screens/screen_signals.h"
#include "services/sound/audio_pooling.h"
#include "services/sound/sound.h"
#include "services/sound/sounds_player.h"
#include "tests/services/sound/sound_test.h"

namespace Kivo::Common {
namespace {

using ::Common::Audio::AudioPooling;
using testing::ElementsAre;

// A button, in effect: `press` is bound by content to actions of the components beside it.
struct SoundButton final : engine::Component {
  static void Describe(engine::Type<SoundButton>& type) { type.Field("press", &SoundButton::press); }
  engine::ActionEvent press;
};
ENGINE_COMPONENT(SoundButton);

class ObjectSoundsTest : public SoundTest {
 protected:
  // The component, with a button for each argument to the action.
  engine::Object& BuildBound(std::string component, std::string_view action,
                             const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
      component += fmt::format(R"(, {{"type": "{}", "press": [{{"target": ".", "action": "{}", "argument": {}}}]}})",
                               engine::DottedName(typeid(SoundButton)), action, argument);
    }
    return BuildWith(component);
  }
  static void Press(engine::Object& object, int button) { object.GetAll<SoundButton>()[button]->press.Dispatch(); }

  // The names of the clips that sound on pooled sources.
  static std::vector<std::string> Pooled() {
    std::vector<std::string> names;
    for (const auto& source : AudioPooling::Instance()->Owner().GetAllInChildren<engine::AudioSource>()) {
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
  EXPECT_EQ(pool.ChildCount(), 11);
  RunSeconds(0.6f);
  play("half_2");
  EXPECT_EQ(pool.ChildCount(), 11);
  EXPECT_EQ(pool.Child(0).Name(), "half_2");
  EXPECT_EQ(pool.Child(0).Position2D(), engine::Vec2(3, 4));
  EXPECT_EQ(pool.Child(0).Get<engine::AudioSource>()->Volume(), 1);

  engine::DestroyNow(pool);
  play("half");
  EXPECT_THAT(Pooled(), ElementsAre("half"));
}

TEST_F(ObjectSoundsTest, SoundSkipsWhatIsMissingAndStopsOnlyPlainSounds) {
  std::vector<std::string> lines;
  const engine::LogHook hook([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto& sound = engine::CreateObject("Bell").Add<Sound>();
  const auto plain = [] { return SoundsPlayer::Instance()->Owner().GetOrAdd<engine::AudioSource>().IsPlaying(); };

  sound.clips = {nullptr};
  sound.PlaySoundClip(-1);
  sound.PlaySoundClip(0);
  sound.PlaySoundClip2(1, 1);
  sound.PlayRandomSound(3, 5);
  sound.PlayOneClipUsingAudioPoolingByIndex(0);
  sound.LaunchLoopAudioSource();
  EXPECT_FALSE(plain());
  EXPECT_THAT(lines, ElementsAre("Wrong index for Bell object", "Sound doesn't exist for Bell object",
                                 "AudioSource doesn't exist for Bell object"));

  sound.clips.clear();
  sound.clip = Tone("half");
  sound.PlayRandomSound();
  sound.PlaySingleClipUsingAudioPooling();
  EXPECT_TRUE(plain());
  sound.StopSoundClip();
  EXPECT_FALSE(plain());
  EXPECT_THAT(Pooled(), ElementsAre("half"));
}

TEST_F(ObjectSoundsTest, ADelayedCategoryDropsItsRepeatsAndYieldsToAnother) {
  engine::Object& thing = BuildBound(R"({"type": "Common.Audio.PassiveObjectSound", "audioClipCategories": [
      {"useDelay": true, "delay": 1, "audioClips": ["~half", "~half_2"]},
      {"useDelay": true, "delay": 1, "audioClips": ["~half_3"]}]})",
                                     "PlaySound", {"0", "1"});
  for (const char* expected : {"half", "half_2", "half"}) {
    Press(thing, 0);
    Press(thing, 0);
    RunSeconds(1.1f);
    EXPECT_THAT(Pooled(), ElementsAre(expected));
  }
  Press(thing, 0);
  Press(thing, 1);
  RunSeconds(1.1f);
  EXPECT_THAT(Pooled(), ElementsAre("half_3"));
}

TEST_F(ObjectSoundsTest, AHeroPlaysItsSetsByName) {
  engine::Object& hero =
      BuildBound(R"({"type": "Kivo.Common.Audio.HeroSounds", "_sounds": [{"name": "Hum", "clips": ["~half"]}]})",
                 "PlaySoundWithLoop", {R"("Hum")", R"("hum")", R"("")"});
  for (int button : {0, 1, 2}) Press(hero, button);
  RunSeconds(1);
  EXPECT_TRUE(hero.Get<engine::AudioSource>()->IsPlaying());
  EXPECT_THAT(TakeErrors(), ElementsAre("hum not found", "Sound string is empty"));
}

TEST_F(ObjectSoundsTest, APopupSoundHearsScreensOnlyWhileEnabled) {
  engine::Object& popup = BuildWith(R"({"type": "Kivo.Common.Sound", "clip": "~half"}, {"type": "PopupSound"})");
  auto& plain = SoundsPlayer::Instance()->Owner().GetOrAdd<engine::AudioSource>();
  for (const bool active : {false, true}) {
    popup.SetActive(active);
    OrvelCore::Utils::Signals::Get<OrvelCore::UI::ScreensSignals::ScreenShowedSignal>().Dispatch();
    EXPECT_EQ(plain.IsPlaying(), active);
  }
}

TEST_F(ObjectSoundsTest, AZoneSoundsWhileThePlayerIsInside) {
  engine::Object& zone = BuildWith(
      R"({"type": "AudioSource", "clip": "~long", "loop": true}, {"type": "SoundPlayOnTrigger", "audioSource": "."})");
  engine::AudioSource& source = *zone.Get<engine::AudioSource>();
  engine::Object& player = BuildWith(R"({"type": "CircleCollider"})");
  const auto cross = [&](auto notification, float seconds) {
    zone.Send(notification, *player.Get<engine::Collider>());
    RunSeconds(seconds);
  };
  RunFrames();
  cross(&engine::Component::OnTriggerEnter, 1.1f);
  EXPECT_EQ(source.Volume(), 0);

  player.SetTag("Player");
  for (int visit = 0; visit < 2; ++visit) {
    cross(&engine::Component::OnTriggerEnter, 1.1f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 1);
    cross(&engine::Component::OnTriggerExit, 0.6f);
    EXPECT_FALSE(source.IsEnabled());
  }
}

TEST_F(ObjectSoundsTest, ALoopingEffectSoundsOnceInEachCycle) {
  for (const std::string when : {R"("startSoundTime": 0.1)", R"("particlesNeedForPlaySound": 2)"}) {
    engine::Object& effect = BuildWith(R"({"type": "ParticleSystem", "startLifetime": 0.2, "rateOverTime": 20},
        {"type": "Roadvale.ParticlesSound", "audioClip": ["~half"], )" +
                                       when + "}");
    const auto playing = [&] { return effect.Get<engine::AudioSource>()->IsPlaying(); };
    for (int cycle = 0; cycle < 3; ++cycle) {
      ASSERT_TRUE(RunUntil(playing, 1)) << when;
      RunSeconds(0.55f);
      EXPECT_FALSE(RunUntil(playing, 0.4f)) << when;
    }
  }
}

}  // namespace
}  // namespace Kivo::Common
