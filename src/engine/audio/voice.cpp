#define AL_ALEXT_PROTOTYPES
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include <AL/efx.h>

#include "engine/audio/vorbis_decoder.h"

namespace engine {
namespace {

// Two seconds ahead, so that music plays on while a scene loads.
constexpr int kChunkCount = 8;
constexpr float kChunkSeconds = 0.25f;

// Radians. OpenAL's speakers stand at 30 degrees, and no sound should be in one ear alone.
constexpr float kWidestPan = 0.4f;

constexpr float kFilterReference = 5000;  // Hz

// OpenAL's filter is set by its gain at one frequency: this is what a two-pole low-pass leaves there.
float GainAtFilterReference(float cutoff) {
  const float ratio = kFilterReference / std::max(1.f, cutoff);
  return 1 / std::hypot(1.f, ratio * ratio);
}

}  // namespace

bool SampleBuffer::Fill(VorbisDecoder& decoder, float seconds) {
  const std::vector<std::int16_t> samples = decoder.Read(seconds);
  if (samples.empty()) return false;
  alBufferData(_name, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), decoder.Rate());
  return true;
}

Voice::Voice(Asset<AudioClip> clip, const SampleBuffer* whole, double seconds, const VoiceSettings& settings)
    : _clip(std::move(clip)), _chunks(whole ? 0 : kChunkCount) {
  alGenSources(1, &_source);
  alGenFilters(1, &_filter);
  alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  if (whole) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole->Name()));
    alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(seconds));
  } else {
    _decoder = std::make_unique<VorbisDecoder>(_clip->Encoded());
    _decoder->Seek(seconds);
  }
  Update(settings);
  if (whole) alSourcePlay(_source);
}

Voice::~Voice() {
  alDeleteSources(1, &_source);
  alDeleteFilters(1, &_filter);
}

void Voice::Update(const VoiceSettings& settings) {
  Apply(settings);
  if (_decoder) Stream(settings.loop);
}

void Voice::Apply(const VoiceSettings& settings) {
  alSourcef(_source, AL_GAIN, settings.gain);
  alSourcef(_source, AL_PITCH, settings.speed);
  alSourcei(_source, AL_LOOPING, settings.loop && !_decoder);
  alSource3f(_source, AL_POSITION, std::sin(settings.pan * kWidestPan), 0, -std::cos(settings.pan * kWidestPan));
  alFilterf(_filter, AL_LOWPASS_GAINHF, GainAtFilterReference(settings.cutoff));
  alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

// Decodes at most one chunk a frame, so that no frame pays for the whole lead.
void Voice::Stream(bool loop) {
  for (ALuint spent = 0; Query(AL_BUFFERS_PROCESSED) > 0;) alSourceUnqueueBuffers(_source, 1, &spent);
  if (Query(AL_BUFFERS_QUEUED) == kChunkCount) return;

  SampleBuffer& chunk = _chunks[_nextChunk];
  if (!chunk.Fill(*_decoder, kChunkSeconds)) {
    if (!loop) return;
    _decoder->Seek(0);
    if (!chunk.Fill(*_decoder, kChunkSeconds)) return;
  }
  const ALuint name = chunk.Name();
  alSourceQueueBuffers(_source, 1, &name);
  _nextChunk = (_nextChunk + 1) % _chunks.size();
  if (Query(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(_source);  // at the start, or after running dry
}

int Voice::Query(ALenum property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

}  // namespace engine
