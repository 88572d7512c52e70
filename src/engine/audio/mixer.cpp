/*
 * Joins the playing sources, the listeners and the output. Sources enter through Admit, which also
 * numbers their playbacks; Update then hands these to the output each frame and moves the sources
 * on. The sources advance without an output too, so the game's timing does not depend on one.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/output.h"
#include "engine/render/camera/camera.h"

namespace engine {
namespace {

float CutoffOn(const Ref<Object>& object) {
  // The object may be null, as the ear is when there is neither a listener nor a camera.
  const Ref<AudioLowPassFilter> filter = object ? object->Get<AudioLowPassFilter>() : nullptr;
  return filter && filter->IsEnabled() ? filter->Cutoff() : AudioLowPassFilter::kOpen;
}

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

std::uint64_t Mixer::Admit(AudioSource& source) {
  // A source is listed once however many playbacks it has; a second entry would advance it twice a
  // frame.
  if (std::ranges::find(_playing, Ref(source)) == _playing.end()) _playing.emplace_back(source);
  return ++_lastId;
}

void Mixer::AddListener(AudioListener& listener) { _listeners.emplace_back(listener); }

void Mixer::RemoveListener(AudioListener& listener) {
  // Clears out references whose listener is gone as well.
  std::erase_if(_listeners, [&](const Ref<AudioListener>& each) { return !each || each.Get() == &listener; });
}

bool Mixer::SetOutput(std::unique_ptr<Output> output) {
  _output = std::move(output);
  // A new output has to learn of a pause that began before it.
  SetPaused(_paused);
  return _output != nullptr;
}

void Mixer::SetPaused(bool paused) {
  _paused = paused;
  if (_output) _output->SetPaused(paused);
}

void Mixer::Update() {
  // Must come first: the loops below dereference every entry.
  std::erase_if(_playing, [](const Ref<AudioSource>& each) { return !each || !each->IsPlaying(); });
  if (_output) {
    const Ref<Object> ear = Ear();
    // Sounding before advancing lets a new playback be heard from second 0.
    for (const Ref<AudioSource>& source : _playing) Sound(*source, ear);
    _output->EndFrame();
  }
  if (_paused) return;
  for (const Ref<AudioSource>& source : _playing) source->AdvanceOneFrame();
}

Ref<Object> Mixer::Ear() const {
  if (!_listeners.empty()) return _listeners.back()->Owner();
  const Ref<Camera> camera = Camera::Main();
  return camera ? &camera->Owner() : nullptr;
}

void Mixer::Sound(const AudioSource& source, const Ref<Object>& ear) {
  // With no ear the distance is 0, so sounds play centred and without loss.
  const Vec3 offset = ear ? source.Owner().Position() - ear->Position() : Vec3(0);
  const float distance = glm::length(offset);
  const float gain = source.GainAt(distance);
  // A source out of range is skipped here but still advances, so it returns at the right place.
  if (gain == 0 || source.Speed() == 0) return;

  // An offset of 3 to the side at distance 5 pans by 0.6. The floor of 1 avoids dividing by 0 and
  // brings near sounds gently to the centre.
  const float pan = offset.x / std::max(distance, 1.f) * std::clamp(source.SpatialBlend(), 0.f, 1.f);
  // The stronger muffling wins; the two do not add up.
  const float cutoff = std::min(CutoffOn(source.Owner()), CutoffOn(ear));
  for (const AudioSource::Playback& each : source._playbacks) {
    _output->Sustain(each.id, each.clip, each.seconds,
                     {.gain = gain * each.volumeScale,
                      .speed = source.Speed(),
                      .pan = pan,
                      .cutoff = cutoff,
                      .loop = source.Loops() && !each.isOneShot});
  }
}

}  // namespace engine
