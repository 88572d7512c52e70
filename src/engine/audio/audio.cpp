/*
 * Connects the runtime to the shared mixer: it chooses where the mix goes, passes on the frame and
 * pause steps, and writes a recording as a WAV file.
 */
#include "engine/audio/audio.h"

#include <fstream>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/audio/output.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

void OpenSpeaker() {
  if (!Service<Mixer>().SetOutput(Output::OpenSpeaker())) LogWarning("There is no sound device");
}

SoundRecorder::SoundRecorder() {
  if (!Service<Mixer>().SetOutput(Output::OpenLoopback(_samples))) throw std::runtime_error("cannot record sound");
}

SoundRecorder::~SoundRecorder() {
  // The output fills _samples, so it must go before they are destroyed, which happens after this
  // body.
  if (Mixer* mixer = ExistingService<Mixer>()) mixer->SetOutput(nullptr);
}

bool SoundRecorder::SaveWav(const std::filesystem::path& file) const {
  constexpr int kSampleBytes = sizeof(std::int16_t);
  constexpr int kHeaderBytes = 36;
  constexpr int kFormatBytes = 16;
  constexpr int kPcm = 1;
  const std::size_t dataBytes = Samples().size_bytes();

  std::ofstream out(file, std::ios::binary);
  const auto put = [&](std::size_t value, int bytes) {
    // Lowest byte first, as WAV demands: 44100 goes out as 44 AC 00 00 in hexadecimal. A negative
    // sample keeps its two's complement in the low bytes.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
  };
  out << "RIFF";
  // Counts what follows this field: 176400 bytes of samples, one second, give 176436.
  put(kHeaderBytes + dataBytes, 4);
  out << "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kRate, 4);
  put(kRate * kChannels * kSampleBytes, 4);
  put(kChannels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  out << "data";
  put(dataBytes, 4);
  for (const std::int16_t sample : _samples) put(sample, kSampleBytes);
  // Flushing first lets a late write error, such as a full disk, show in the result.
  return out.flush().good();
}

void UpdateAudio() { Service<Mixer>().Update(); }
void PauseAudio(bool paused) { Service<Mixer>().SetPaused(paused); }
std::uint64_t NewestPlayback() { return Service<Mixer>().LastId(); }

}  // namespace engine
