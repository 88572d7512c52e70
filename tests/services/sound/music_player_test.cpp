/*
 * Checks three music players: a playlist with fades, one that picks music by island, and a simple
 * one that repeats after a delay. Tests hand over clips or JSON, run the engine for a measured
 * time and look at the clip, the volume and whether the source plays. Short fixture tones keep a
 * change of track within a second.
 */
#include "services/sound/music/music_player.h"

#include "services/island_type.h"
#include "tests/services/sound/sound_test.h"

namespace Kivo::Common::Audio {
namespace {

class MusicPlayerTest : public SoundTest {
 protected:
  void Begin(ClipList songs) {
    player->musicSongs = std::move(songs);
    // The songs have to be set before the player's first frames, in which it starts the playlist.
    RunFrames();
  }

  engine::Ref<MusicPlayer> player = MusicPlayer::Instance();
  engine::AudioSource& source = *player->musicPlayer;
};

TEST_F(MusicPlayerTest, PlaysInOrderSkippingMissingTracksEvenWhenMuted) {
  const ClipList tracks{Tone("half"), Tone("half_2"), Tone("half_3")};
  Begin({tracks[0], nullptr, tracks[1], tracks[2]});
  player->MuteMusic();
  // Takes whichever track plays first as the starting point. The index counts without the missing
  // entry, so five changes modulo 3 pass the end of the list and the gap.
  auto index = std::ranges::find(tracks, source.Clip()) - tracks.begin();
  for (int played = 0; played < 5; ++played) {
    const Clip last = source.Clip();
    ASSERT_TRUE(RunUntil([&] { return source.Clip() != last; }, 0.7f));
    EXPECT_EQ(source.Clip(), tracks[++index % 3]);
  }
  EXPECT_EQ(source.Volume(), 0);
}

// Looking for a playable track must give up after a full round, or the frames run here would not
// return.
TEST_F(MusicPlayerTest, APlaylistThatCannotPlayDoesNotHang) {
  Begin({nullptr, nullptr});
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MusicPlayerTest, SwitchesAfterTheFadeAndASecondRequestCancelsBoth) {
  Begin({Tone("long")});
  player->SwitchToExternalMusic(Tone("half"), 1);
  RunSeconds(0.5f);
  // Comes half way through the fade. It drops the pending switch without starting its own, and the
  // volume climbs back to 1.
  player->SwitchToExternalMusic(Tone("half_2"), 1);
  RunSeconds(1.1f);
  EXPECT_EQ(source.Clip(), Tone("long"));
  EXPECT_EQ(source.Volume(), 1);

  player->SwitchToExternalMusic(Tone("half"), 1);
  // The clip is swapped when the fade of 1 s is over, so at 0.9 s the old one still plays.
  RunSeconds(0.9f);
  EXPECT_EQ(source.Clip(), Tone("long"));
  RunSeconds(2);
  EXPECT_EQ(source.Clip(), Tone("half")) << "it loops, and the playlist waits";
  EXPECT_EQ(source.Volume(), 1);

  source.SetVolume(0);
  player->SwitchToOriginalMusic(1);
  // No frame runs between the call and this check, although a fade of 1 s was asked for. Looping
  // must be off again so that the playlist can move on.
  EXPECT_EQ(source.Clip(), Tone("long")) << "a silent source swaps at once";
  EXPECT_FALSE(source.Loops());
}

TEST_F(MusicPlayerTest, FadingOutIsFinal) {
  Begin({Tone("half")});
  player->MusicFadeOut();
  RunSeconds(1.6f);
  // RunUntil gives false when its time runs out, so this watches for two whole seconds that the
  // playlist does not start again.
  EXPECT_FALSE(RunUntil([&] { return source.IsPlaying(); }, 2));
}

// Tells the player which island is open, so that it has to pass over the first entry of its music
// data and take the second.
struct PirateRecord final : engine::Component, IIslandRecord {
  IslandType Island() const override { return IslandType::BoatPirate; }
};
ENGINE_COMPONENT(PirateRecord);

TEST_F(SoundTest, TheIslandPlayerTakesItsIslandsMusicAndLetsItGo) {
  engine::CreateObject("Record").Add<PirateRecord>();
  engine::Object& music = BuildWith(R"({"type": "Kivo.Common.Audio.MusicPlayerByIslandType", "_musicData": [
      {"_islandType": "BoatStandart", "_musicContainer": "elsewhere"},
      {"_islandType": "BoatPirate", "_musicContainer": "fixtures/audio/island_music"}]})");
  ASSERT_TRUE(RunUntil([&] { return music.Get<engine::AudioSource>()->IsPlaying(); }));
  EXPECT_EQ(music.Get<engine::AudioSource>()->Clip(), Tone("long"));
  ASSERT_TRUE(engine::FindObject("Music(Clone)"));
  engine::Destroy(music);
  RunFrames(2);
  EXPECT_FALSE(engine::FindObject("Music(Clone)"));
}

TEST_F(SoundTest, TheSimplePlayerWaitsRepeatsAndStops) {
  engine::Object& music = BuildWith(R"({"type": "AudioSource"}, {"type": "OrvelCore.Utils.Sounds.MusicPlayer",
      "_musicClips": ["~half"], "_musicPlayer": ".", "_delayBeforeStartPlaying": 2})");
  const auto playing = [&] { return music.Get<engine::AudioSource>()->IsPlaying(); };
  EXPECT_FALSE(RunUntil(playing, 1.9f));
  // Now 3.2 s in, about 1.2 s after the start. The tone is shorter than that, so it must have been
  // repeated.
  RunSeconds(1.3f);
  EXPECT_TRUE(playing());
  engine::BoundAction(music, "StopPlaying", {}).Invoke();
  RunSeconds(1.6f);
  EXPECT_FALSE(RunUntil(playing, 1));
}

}  // namespace
}  // namespace Kivo::Common::Audio
