/*
 * Keeps the playbacks of one source and moves them on by whole frames. Begin is the one way in: it
 * registers the source with the mixer, which reads the list, asks for gain and speed, and calls
 * AdvanceOneFrame. The clip, playing at most once, shares the list with the one-shots and differs
 * by a flag, so replacing it leaves them alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr float kTopSpeed = 4;

// Unlike std::clamp, this turns a NaN into 0.
float UpTo(float limit, float value) { return value > 0 ? std::min(value, limit) : 0; }

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.StepOrder(kEngineStepOrder)
      .Field("clip", &AudioSource::_clip)
      .Field("volume", &AudioSource::_volume)
      .Field("pitch", &AudioSource::_pitch)
      .Field("loop", &AudioSource::_loop)
      .Field("playOnEnable", &AudioSource::_playOnEnable)
      .Field("spatialBlend", &AudioSource::_spatialBlend)
      .Field("minDistance", &AudioSource::_minDistance)
      .Field("maxDistance", &AudioSource::_maxDistance)
      .Property("isPlaying", &AudioSource::IsPlaying)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop)
      .Action("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::Play() {
  StopClip();
  Begin({.clip = _clip});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
  // The comparison turns a negative scale or a NaN into 0; a scale above 1 is kept.
  Begin({.clip = clip, .isOneShot = true, .volumeScale = volumeScale > 0 ? volumeScale : 0});
}

void AudioSource::Stop() { _playbacks.clear(); }

bool AudioSource::IsPlaying() const { return !_playbacks.empty(); }

float AudioSource::Time() const {
  const auto playback = std::ranges::find(_playbacks, false, &Playback::isOneShot);
  return playback == _playbacks.end() ? 0 : static_cast<float>(playback->seconds);
}

void AudioSource::SetClip(const Asset<AudioClip>& clip) {
  if (clip != _clip) StopClip();
  _clip = clip;
}

void AudioSource::SetVolume(float volume) { _volume = UpTo(1, volume); }

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

void AudioSource::Begin(Playback playback) {
  // Not IsActiveAndEnabled(): a creation step may play on a source whose enable step is still to come.
  if (!playback.clip || !IsEnabled() || !Owner().IsActive()) return;
  // Taken after the checks, so a refused playback uses up no id, and the last in the list is the
  // newest.
  playback.id = Service<Mixer>().Admit(*this);
  _playbacks.push_back(std::move(playback));
}

void AudioSource::StopClip() {
  std::erase_if(_playbacks, [](const Playback& each) { return !each.isOneShot; });
}

// Limited here because the pitch is stored as given: 6 plays at 4, while -1 stands still without
// ending.
float AudioSource::Speed() const { return UpTo(kTopSpeed, _pitch); }

float AudioSource::GainAt(float distance) const {
  float carried = 1;
  if (distance >= _maxDistance) {
    carried = 0;
  } else if (distance > _minDistance) {
    // The limits are swapped so that the result falls with distance. From 1 to 70, a distance of
    // 35.5 gives 0.5; with a blend of 0.5 and full volume the gain is 0.75.
    carried = InverseLerp(_maxDistance, _minDistance, distance);
  }
  return UpTo(1, _volume * Lerp(1.f, carried, _spatialBlend));
}

void AudioSource::AdvanceOneFrame() {
  for (Playback& each : _playbacks) {
    each.seconds += kFrameSeconds * Speed();
    // Keeps the overshoot, so a loop does not drift: 2.01 seconds into a clip of 2 becomes 0.01.
    if (_loop && !each.isOneShot) each.seconds = std::fmod(each.seconds, each.clip->Length());
  }
  // Negated so that a NaN ends the playback too, as when a clip of length 0 loops.
  std::erase_if(_playbacks, [](const Playback& each) { return !(each.seconds < each.clip->Length()); });
}

ENGINE_COMPONENT(AudioSource);

}  // namespace engine
