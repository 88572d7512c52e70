#include "cars/race/end_of_race.h"

#include "cars/car/car_wheel.h"
#include "framework/prefs/user_preferences.h"
#include "services/sound/music/music_player.h"
#include "tests/support/engine_test.h"

namespace {

using Roadvale::CarWheel;
using Roadvale::EndOfRace;

// The test road's car, rolling fast into a finish line just ahead of it.
class EndOfRaceTest : public EngineTest {
 protected:
  void SetUp() override {
    Load("fixtures/drive");
    _car = CarWheel::instance;
    ASSERT_TRUE(_car);
    const engine::Vec2 at = _car->rb2d->Position();
    // The doubled braces are fmt's way of writing a single one; the lone {} takes the line's x.
    // The box is 40 high, so a car that bounces still meets it.
    _finish =
        Build(
            fmt::format(
                R"({{"name": "Finish", "position": [{}, 0], "children": [{{"name": "HeroPoint", "position": [20, 1]}}],
        "components": [{{"type": "BoxCollider", "size": [1, 40], "isTrigger": true}},
          {{"type": "Roadvale.EndOfRace", "heroPosition": "HeroPoint", "finalMusic": "fixtures/audio/tones/half"}}]}})",
                at.x + 12))
            .Get<EndOfRace>();
    RunFrames(2);
    // The preferences are shared and may already hold finishes, so the tests compare against this
    // count and not against zero.
    _finishes = Kivo::Common::UserPreferences::Instance()->TrackFinishCount();
    EndOfRace::disableComponents.AddListener(_finish, [this] { ++_disabled; });
  }

  void CrossAt(float speed) {
    ASSERT_FALSE(_finish->isFinished);
    ASSERT_TRUE(RunUntil(
        [&] {
          // Once the line is crossed the speed must not be forced any more, or it would overwrite
          // the slowing that the first test checks. At 20 units a second the 12 units take 0.6
          // seconds, well within the limit of 2.
          if (!_finish->isFinished) _car->rb2d->SetVelocity({speed, 0});
          return _finish->isFinished;
        },
        2));
  }
  int Finishes() const { return Kivo::Common::UserPreferences::Instance()->TrackFinishCount() - _finishes; }

  engine::Ref<CarWheel> _car;
  engine::Ref<EndOfRace> _finish;
  int _finishes = 0;
  int _disabled = 0;
};

TEST_F(EndOfRaceTest, TakesTheCarOverOnceAndRollsItOnGently) {
  CrossAt(45);
  // Entering at 45, the car has to be brought down to 30 at most; the 0.01 allows for rounding.
  EXPECT_LE(_car->rb2d->Velocity().x, 30.01f);
  EXPECT_FALSE(_car->IsEnabled()) << "the child no longer drives";
  for (const auto& wheel : _car->wheels) {
    EXPECT_TRUE(wheel->useMotor);
    EXPECT_LT(wheel->motor.speed, 0) << "the motors drive toward +x";
  }
  // Puts the car 8 units back so that its motors can carry it over the line a second time. Both
  // the count and the event must stay at one.
  _car->rb2d->SetPosition(_car->rb2d->Position() - engine::Vec2{8, 0});
  RunSeconds(1);
  EXPECT_EQ(Finishes(), 1) << "crossing again counts nothing";
  EXPECT_EQ(_disabled, 1);
}

TEST_F(EndOfRaceTest, TheExitStopsThePhotoAndTheWayBackToTheGarage) {
  CrossAt(20);
  _finish->MakePhoto();
  EXPECT_TRUE(_finish->IsCallPending("LoadScene"));
  _finish->TapExit();
  EXPECT_FALSE(_finish->IsCallPending("LoadScene"));
  // A second photo after the exit must not schedule the scene change that the exit has just
  // cancelled.
  _finish->MakePhoto();
  EXPECT_FALSE(_finish->IsCallPending("LoadScene")) << "no photo after the exit";
}

TEST_F(EndOfRaceTest, TheTuneFadesAtTheLineAndComesBackAfterTheFanfare) {
  const auto music = Kivo::Common::Audio::MusicPlayer::Instance();
  music->musicSongs = {engine::RequireAsset<engine::AudioClip>("fixtures/audio/tones/long")};
  RunFrames(2);
  const engine::AudioSource& tune = *music->musicPlayer;
  ASSERT_TRUE(tune.IsPlaying());
  CrossAt(20);
  // It fades out under the fanfare, and once that is over it swells again and plays on.
  ASSERT_TRUE(RunUntil([&] { return !tune.IsPlaying(); }, 2));
  // Waits for full volume and not merely for sound, so the swell has to be complete. The extra
  // second after it shows that the tune stays on.
  EXPECT_TRUE(RunUntil([&] { return tune.IsPlaying() && tune.Volume() == 1; }, 2.5f));
  RunSeconds(1);
  EXPECT_TRUE(tune.IsPlaying());
}

}  // namespace
