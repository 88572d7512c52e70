/*
 * Keeps OpenAL voices in step with the playbacks named each frame. Sustain makes or updates the
 * voice for an id; EndFrame, due after the frame's Sustain calls, drops voices no longer named and
 * renders the frame when recording. Short clips share one decoded buffer, longer ones stream.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/output.h"

#include <cmath>

#include <AL/alext.h>

#include "engine/audio/audio.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr std::size_t kMostVoices = 64;  // further sounds wait, unheard, for a free one
constexpr int kFadeOutFrames = 4;
constexpr float kStreamFromSeconds = 3.5f;
constexpr float kMasterGain = 1.4f;  // makes up for what a mono sound loses between two speakers

// Every mix goes through the limiter, for when wild tapping piles sounds up.
std::unique_ptr<Output> Open(ALCdevice* device, std::vector<ALCint> attributes, std::vector<std::int16_t>* recording) {
  if (!device) return nullptr;
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
    return std::make_unique<Output>(device, context, recording);
  }
  // No Output exists yet to close the device, so it is closed here.
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace

std::unique_ptr<Output> Output::OpenSpeaker() { return Open(alcOpenDevice(nullptr), {}, nullptr); }

std::unique_ptr<Output> Output::OpenLoopback(std::vector<std::int16_t>& recording) {
  return Open(alcLoopbackOpenDeviceSOFT(nullptr),
              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY,
               SoundRecorder::kRate},
              &recording);
}

Output::Output(ALCdevice* device, ALCcontext* context, std::vector<std::int16_t>* recording)
    : _device(device), _context(context), _recording(recording) {
  alcMakeContextCurrent(_context);
  alDistanceModel(AL_NONE);  // the mixer has blended flat and positional gain already
  alListenerf(AL_GAIN, kMasterGain);
}

Output::~Output() {
  // The output that replaces this one has made its own context current already.
  ALCcontext* const current = alcGetCurrentContext();
  alcMakeContextCurrent(_context);
  // Voices go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
  // Both deletions need this context current.
  _voices.clear();
  _decoded.clear();
  alcMakeContextCurrent(current == _context ? nullptr : current);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

void Output::Sustain(std::uint64_t id, const Asset<AudioClip>& clip, double seconds, const VoiceSettings& settings) {
  if (const auto held = _voices.find(id); held != _voices.end()) {
    held->second.voice->Update(settings);
    held->second.framesUnheard = 0;
  } else if (_voices.size() < kMostVoices) {
    // A clip of exactly 3.5 seconds streams. The pointer stays good while the voice lives: map
    // nodes don't move, and the voice holds the clip, so its key can't expire.
    const SampleBuffer* whole = clip->Length() < kStreamFromSeconds ? &Decoded(clip) : nullptr;
    _voices[id].voice = std::make_unique<Voice>(clip, whole, seconds, settings);
  }
}

void Output::EndFrame() {
  for (auto& [id, held] : _voices) {
    // Sustain sets 0 and the same frame's EndFrame makes it 1. The first frame without Sustain
    // finds 1 and mutes, leaving 2; the fourth leaves 5, above 4, and the voice is erased.
    if (held.framesUnheard++ == 1) held.voice->Silence();
  }
  std::erase_if(_voices, [](const auto& each) { return each.second.framesUnheard > kFadeOutFrames; });
  // Runs after the voices are erased, as one may have held the last reference to its clip.
  std::erase_if(_decoded, [](const auto& each) { return each.first.expired(); });
  if (_recording) Record();
}

void Output::SetPaused(bool paused) {
  _paused = paused;
  if (_recording) return;
  paused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
}

const SampleBuffer& Output::Decoded(const Asset<AudioClip>& clip) {
  const auto [place, isNew] = _decoded.try_emplace(clip.Shared());
  if (isNew) {
    VorbisDecoder decoder(clip->Encoded());
    place->second.Fill(decoder, clip->Length());
  }
  return place->second;
}

void Output::Record() {
  const auto length = static_cast<ALCsizei>(std::lround(SoundRecorder::kRate * kFrameSeconds));
  const std::size_t start = _recording->size();
  // New samples are zero, so a paused frame is recorded as silence and the recording keeps time.
  _recording->resize(start + length * SoundRecorder::kChannels);
  if (!_paused) alcRenderSamplesSOFT(_device, &(*_recording)[start], length);
}

}  // namespace engine
