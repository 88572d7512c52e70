// The islands' and props' own sounds: one-shots for animation events, music that steps back while the boat is at an
// island, sounds with particles or inside a zone, and the buoy's bell.
#include "boats/constants_boat.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "services/scenery/particle_watcher.h"
#include "services/sound/music/music_player.h"
#include "services/sound/sound.h"
#include "services/sound/sounds_player.h"

using Kivo::Common::Audio::Clip;
using Kivo::Common::Audio::ClipList;

namespace {

// The one filter the triggers below share: a collider without the boat's tag leaves their state as
// it was.
bool IsBoat(const engine::Collider& other) { return other.HasTag(ConstantsBoat::boatTag); }

}  // namespace

// One-shots that an island's animation calls for.
class IslandSound final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandSound>& type) {
    type.Field("clip", &IslandSound::clip)
        .Field("clips", &IslandSound::clips)
        .Field("soundVolume", &IslandSound::soundVolume)
        .Action("PlaySound", &IslandSound::PlaySound)
        .Action("PlaySoundClip", &IslandSound::PlaySoundClip)
        .Action("PlayRandomSound", &IslandSound::PlayRandomSound)
        .Action("SetVolume", &IslandSound::SetVolume);
  }

  // The three play actions all end in Play, so a missing clip or a missing player means silence in
  // each case.
  void PlaySound() { Play(clip); }
  void PlaySoundClip(int i) { Play(Kivo::Common::Audio::ClipAt(clips, i)); }
  // With an empty list the single clip stands in. Otherwise the size is the upper bound of the
  // draw and has to be exclusive: three clips give 0, 1 or 2.
  void PlayRandomSound() { Play(clips.empty() ? clip : clips[engine::RandomRange(0, static_cast<int>(clips.size()))]); }
  void SetVolume(float volume) { soundVolume = volume; }

 private:
  // Reads soundVolume at the moment of playing, so a SetVolume call counts from the next one-shot
  // on.
  void Play(const Clip& which) const {
    if (!which) return;
    if (const auto player = Kivo::Common::SoundsPlayer::Instance()) player->PlaySoundOneShot(which, soundVolume);
  }

  Clip clip;
  ClipList clips;
  float soundVolume = 0.5f;
};
ENGINE_COMPONENT(IslandSound);

// Lets the island's own sounds be heard: the music steps back while the boat is there.
class IslandMusicPlayer final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandMusicPlayer>& type) {
    type.Field("transitionDuration", &IslandMusicPlayer::transitionDuration)
        .Field("normalVolume", &IslandMusicPlayer::normalVolume)
        .Field("onBoatVolume", &IslandMusicPlayer::onBoatVolume)
        .Action("BoatEnter", &IslandMusicPlayer::BoatEnter)
        .Action("BoatExit", &IslandMusicPlayer::BoatExit);
  }

  void BoatEnter() { FadeTo(onBoatVolume); }
  void BoatExit() { FadeTo(normalVolume); }

 private:
  // Both directions run through here. The old fade is killed before the new one starts, or the two
  // would pull the volume towards different targets when the boat leaves before the music has
  // finished stepping back. Without a music player nothing is touched, the old tween included.
  void FadeTo(float volume) {
    const auto music = Kivo::Common::Audio::MusicPlayer::Instance();
    if (!music || !music->musicPlayer) return;
    _tweener.Kill();
    // With the defaults, an arriving boat takes the music to 0.5 in one second, changing slowly at
    // both ends of the fade.
    _tweener = engine::tween::Volume(*music->musicPlayer, volume, transitionDuration).SetEase(engine::Ease::InOutSine);
  }
  // The music is the scene's, and a fade that this island began must not outlive it.
  void OnDisable() override {
    if (_tweener.IsAlive()) BoatExit();
  }

  float transitionDuration = 1;  // seconds
  float normalVolume = 1;
  float onBoatVolume = 0.5f;
  // One handle for both directions, which is how a new fade finds and ends the last one.
  engine::Tween _tweener;
};
ENGINE_COMPONENT(IslandMusicPlayer);

// A sound for every particle born or gone while the boat is near.
class ParticlesSoundOnBirthDeath final : public ParticleSystemBirthDeathController {
 public:
  static void Describe(engine::Type<ParticlesSoundOnBirthDeath>& type) {
    type.Base<ParticleSystemBirthDeathController>()
        .Field("_volumeBirth", &ParticlesSoundOnBirthDeath::_volumeBirth)
        .Field("_birthSoundClips", &ParticlesSoundOnBirthDeath::_birthSoundClips)
        .Field("_volumeDeath", &ParticlesSoundOnBirthDeath::_volumeDeath)
        .Field("_deathSoundClips", &ParticlesSoundOnBirthDeath::_deathSoundClips);
  }

 private:
  void OnCreate() override { _audioSource = Get<engine::AudioSource>(); }
  // Or-ing lets the boat switch listening on, while another collider leaves the flag unchanged.
  void OnTriggerEnter(engine::Collider& other) override { _listening |= IsBoat(other); }
  // The mirror of the line above: the flag is cleared when it is the boat that leaves, and kept
  // otherwise.
  void OnTriggerExit(engine::Collider& other) override { _listening &= !IsBoat(other); }

  // Compares the particle count with that of the step before. It sees the net change alone: going
  // from 4 to 7 gives one birth sound, not three, and one birth with one death in the same step
  // gives silence.
  void OnPhysicsStep() override {
    const auto system = Get<engine::ParticleSystem>();
    // Taken before the base's step, so that the comparison below is against the earlier count even
    // if that step refreshes _numberOfParticles.
    const int before = _numberOfParticles;
    ParticleSystemBirthDeathController::OnPhysicsStep();
    // This check stands after the base's step, so the base keeps running while the boat is away
    // and is not held up by the missing listener.
    if (!_listening || !system) return;
    if (system->Count() > before) OnBirth();
    if (system->Count() < before) OnDeath();
  }

  void OnBirth() { PlayOneOf(_birthSoundClips, _volumeBirth); }
  void OnDeath() { PlayOneOf(_deathSoundClips, _volumeDeath); }
  // Births and deaths differ in list and volume and share the rest. A disabled audio source mutes
  // both, and the check for an empty list keeps the index below valid.
  void PlayOneOf(const ClipList& clips, float volume) {
    if (!_audioSource || !_audioSource->IsEnabled() || clips.empty()) return;
    // A list may hold an empty slot; drawing it means silence this time, with no second draw.
    if (const Clip& clip = clips[engine::RandomRange(0, static_cast<int>(clips.size()))]) {
      _audioSource->PlayOneShot(clip, volume);
    }
  }

  float _volumeBirth = 0.5f;
  ClipList _birthSoundClips;
  float _volumeDeath = 0.5f;
  ClipList _deathSoundClips;
  engine::Ref<engine::AudioSource> _audioSource;
  bool _listening = false;
};
ENGINE_COMPONENT(ParticlesSoundOnBirthDeath);

// A sound for each particle that vanishes while the boat is in the trigger: bubbles that pop on the hull.
class ParticlesOnCollisionSound final : public engine::Component {
 public:
  static void Describe(engine::Type<ParticlesOnCollisionSound>& type) {
    type.Field("played", &ParticlesOnCollisionSound::_played, engine::ReadOnly);
  }

 private:
  void OnCreate() override {
    // Both lookups may come back empty: without particles OnFrame does nothing, and without a
    // sound it still follows the count.
    _particleSystem = Get<engine::ParticleSystem>();
    _sound = Get<Kivo::Common::Sound>();
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (!IsBoat(other)) return;
    _canPlaySound = true;
    // A fresh baseline for OnFrame, which stands still while the boat is away. Without it, bubbles
    // that vanished in the meantime would all pop at once on arrival: with 10 remembered and 4
    // left, six sounds for nothing.
    if (_particleSystem) _currentNumberOfParticles = _particleSystem->Count();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (IsBoat(other)) _canPlaySound = false;
  }
  void OnFrame() override {
    if (!_canPlaySound || !_particleSystem) return;
    const int count = _particleSystem->Count();
    // The sign is dropped here, so the test below has to tell loss from growth. From 10 to 7 gives
    // 3 and three sounds; from 7 to 10 also gives 3 but plays nothing.
    _numberOfDiedParticles = std::abs(_currentNumberOfParticles - count);
    if (count < _currentNumberOfParticles && _sound) {
      for (int i = 0; i < _numberOfDiedParticles; ++i) _sound->PlaySound();
      // Counts the sounds asked for, so it stands still when there is no Sound on the object.
      _played += _numberOfDiedParticles;
    }
    // Stored after growth as well as loss; otherwise new bubbles would hide later deaths from the
    // comparison.
    _currentNumberOfParticles = count;
  }

  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<Kivo::Common::Sound> _sound;
  int _currentNumberOfParticles = 0;
  int _numberOfDiedParticles = 0;
  bool _canPlaySound = false;
  int _played = 0;
};
ENGINE_COMPONENT(ParticlesOnCollisionSound);

// A loop that fades in while the boat is inside, and out, twice as fast, once it has left.
class OnTriggerSoundController final : public engine::Component {
 public:
  static void Describe(engine::Type<OnTriggerSoundController>& type) {
    type.Field("_source", &OnTriggerSoundController::_source).Field("_duration", &OnTriggerSoundController::_duration);
  }

 private:
  // Brings the source to its resting state, silent and disabled, from which OnTriggerEnter can
  // start it.
  void OnStart() override {
    // Without a source there is nothing to fade, so the component turns itself off, and the
    // triggers check IsEnabled.
    if (!_source) return SetEnabled(false);
    // From here on, enabling the source is what starts the loop, which is why no method calls for
    // it to play.
    _source->SetPlayOnEnable(true);
    // Zero before the first start, so that the loop fades in rather than bursting in at the volume
    // it was set up with.
    _source->SetVolume(0);
    _source->SetEnabled(false);
  }
  void OnTriggerEnter(engine::Collider& other) override {
    if (!IsBoat(other) || !IsEnabled() || !_source) return;
    // If the boat returns during the fade-out, the source is still enabled and the loop runs on;
    // otherwise this starts it.
    _source->SetEnabled(true);
    // The old fade-out must end here without running its completion step, which would disable the
    // source under the returned boat.
    _volumeTween.Kill();
    _volumeTween = engine::tween::Volume(*_source, 1, _duration);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (!IsBoat(other) || !IsEnabled() || !_source) return;
    _volumeTween.Kill();
    // Half of _duration: with the default of 1 the loop is gone in 0.5 seconds. The source is
    // disabled on completion and not at once, as that would cut the sound off before the fade
    // could be heard.
    _volumeTween = engine::tween::Volume(*_source, 0, _duration * 0.5f).OnComplete(this, [this] {
      if (_source) _source->SetEnabled(false);
    });
  }

  engine::Ref<engine::AudioSource> _source;
  float _duration = 1;  // seconds
  engine::Tween _volumeTween;
};
ENGINE_COMPONENT(OnTriggerSoundController);

// A buoy's bell: it rings for a boat, and not again for a few seconds.
class BuoySound final : public engine::Component {
 public:
  static void Describe(engine::Type<BuoySound>& type) {
    type.Field("_ResetDelay", &BuoySound::_ResetDelay)
        .Field("isPlaybackAllowed", &BuoySound::isPlaybackAllowed, engine::ReadOnly)
        .Field("rings", &BuoySound::_rings, engine::ReadOnly);
  }

 private:
  void OnStart() override { _buoySound = Get<Kivo::Common::Sound>(); }
  void OnTriggerEnter(engine::Collider& other) override {
    // A boat that comes during the pause is ignored and does not lengthen it. With a delay of 5,
    // an entry 3 seconds after a ring stays silent and the bell is free 2 seconds later.
    if (!IsBoat(other) || !isPlaybackAllowed) return;
    if (_buoySound) _buoySound->PlaySound();
    // The swing is optional: a buoy without a child named "Bell" still sounds and counts the ring.
    if (const auto bell = Owner().FindChild("Bell")) engine::tween::PunchRotation(*bell, {0, 0, 18}, 1.2f);
    ++_rings;
    // Closed before the timer is set, so a second collider of the boat entering right afterwards
    // cannot ring the bell twice.
    isPlaybackAllowed = false;
    // Allows the next ring but does not ring by itself: a boat that waited inside has to leave and
    // enter again.
    CallAfter("allow", _ResetDelay, [this] { isPlaybackAllowed = true; });
  }

  engine::Ref<Kivo::Common::Sound> _buoySound;
  float _ResetDelay = 5;  // seconds
  bool isPlaybackAllowed = true;
  int _rings = 0;
};
ENGINE_COMPONENT(BuoySound);

namespace Game::Games::Boats {

// The jelly island's sounds, for its animations to call.
class JellyDanceAudio final : public engine::Component {
 public:
  // The animations go by the quoted names, so these strings, with their spelling, have to stay in
  // step with the animation data even if a method is renamed.
  static void Describe(engine::Type<JellyDanceAudio>& type) {
    type.Field("_jellyBig", &JellyDanceAudio::_jellyBig)
        .Field("_jellySmall", &JellyDanceAudio::_jellySmall)
        .Field("_orangeMonster", &JellyDanceAudio::_orangeMonster)
        .Field("_purpleMonster", &JellyDanceAudio::_purpleMonster)
        .Field("_flyingCandle", &JellyDanceAudio::_flyingCandle)
        .Field("_platform", &JellyDanceAudio::_platform)
        .Action("PlayOrangeMonstrWings", &JellyDanceAudio::PlayOrangeMonstrWings)
        .Action("PlayPurpleMonstrWings", &JellyDanceAudio::PlayPurpleMonstrWings)
        .Action("PlayFlyingCandleWings", &JellyDanceAudio::PlayFlyingCandleWings)
        .Action("PlayRandomPlatformSound", &JellyDanceAudio::PlayRandomPlatformSound)
        .Action("PlayBigJellyIdle", &JellyDanceAudio::PlayBigJellyIdle)
        .Action("PlayBigJellyHands", &JellyDanceAudio::PlayBigJellyHands)
        .Action("PlaySmallJellyIdle", &JellyDanceAudio::PlaySmallJellyIdle)
        .Action("PlaySmallJellyHello", &JellyDanceAudio::PlaySmallJellyHello);
  }

  // The wings and the platform leave the choice to their Sound, while the jellies below pick by
  // id.
  void PlayOrangeMonstrWings() { Own(_orangeMonster); }
  void PlayPurpleMonstrWings() { Own(_purpleMonster); }
  void PlayFlyingCandleWings() { Own(_flyingCandle); }
  void PlayRandomPlatformSound() {
    if (_platform) _platform->PlayRandomSoundByOwnAudioSource();
  }
  // Both jellies keep to one scheme, 1 for the idle and 0 for the gesture. The ids go straight to
  // the Sound, so its entries must be set up in that order.
  void PlayBigJellyIdle() { ById(_jellyBig, 1); }
  void PlayBigJellyHands() { ById(_jellyBig, 0); }
  void PlaySmallJellyIdle() { ById(_jellySmall, 1); }
  void PlaySmallJellyHello() { ById(_jellySmall, 0); }

 private:
  using SoundRef = engine::Ref<Kivo::Common::Sound>;
  // An unassigned slot is skipped, so an island can do without one of its figures.
  static void Own(const SoundRef& sound) {
    if (sound) sound->PlaySoundByOwnAudioSource();
  }
  static void ById(const SoundRef& sound, int id) {
    if (sound) sound->PlaySoundByOwnAudioSourceById(id);
  }

  SoundRef _jellyBig, _jellySmall, _orangeMonster, _purpleMonster, _flyingCandle, _platform;
};
ENGINE_COMPONENT(JellyDanceAudio);

// The statues' island's sounds, for its animations to call.
class EasterIslandAudio final : public engine::Component {
 public:
  static void Describe(engine::Type<EasterIslandAudio>& type) {
    type.Field("_monkey", &EasterIslandAudio::_monkey)
        .Field("_frontStatue", &EasterIslandAudio::_frontStatue)
        .Field("_backStatue", &EasterIslandAudio::_backStatue)
        .Action("PlayFrontStatueIdle", &EasterIslandAudio::PlayFrontStatueIdle)
        .Action("PlayFrontStatueLeft", &EasterIslandAudio::PlayFrontStatueLeft)
        .Action("PlayBackStatueRandomHappy", &EasterIslandAudio::PlayBackStatueRandomHappy)
        .Action("PlayMonkeyHello", &EasterIslandAudio::PlayMonkeyHello)
        .Action("PlayMonkeyIdle", &EasterIslandAudio::PlayMonkeyIdle)
        .Action("PlayMonkeyJumpDown", &EasterIslandAudio::PlayMonkeyJumpDown)
        .Action("PlayMonkeyJumpUp", &EasterIslandAudio::PlayMonkeyJumpUp);
  }

  // Here the idle is id 0, unlike the jellies, where it is 1; the numbers cannot be carried over
  // from one island to the other.
  void PlayFrontStatueIdle() { ById(_frontStatue, 0); }
  void PlayFrontStatueLeft() { ById(_frontStatue, 1); }
  void PlayBackStatueRandomHappy() {
    if (_backStatue) _backStatue->PlayRandomSoundByOwnAudioSource();
  }
  // The monkey uses ids 0 to 3, so its Sound has to offer four entries in the order hello, idle,
  // jump down, jump up.
  void PlayMonkeyHello() { ById(_monkey, 0); }
  void PlayMonkeyIdle() { ById(_monkey, 1); }
  void PlayMonkeyJumpDown() { ById(_monkey, 2); }
  void PlayMonkeyJumpUp() { ById(_monkey, 3); }

 private:
  using SoundRef = engine::Ref<Kivo::Common::Sound>;
  // The same guard as the jellies have: an empty slot makes the call do nothing.
  static void ById(const SoundRef& sound, int id) {
    if (sound) sound->PlaySoundByOwnAudioSourceById(id);
  }

  SoundRef _monkey, _frontStatue, _backStatue;
};
ENGINE_COMPONENT(EasterIslandAudio);

}  // namespace Game::Games::Boats
