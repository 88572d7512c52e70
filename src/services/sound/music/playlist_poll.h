#pragma once

#include <functional>

#include "engine/audio/audio_source.h"

namespace Kivo::Common::Audio {

// Calls `playNext` whenever it finds the source silent, looking at once and then every `interval` seconds. A track
// that does not start is skipped in the same step, but each is tried only once in it.
inline engine::Routine PollPlaylist(engine::Ref<engine::AudioSource> source, std::size_t trackCount, float interval,
                                    std::function<void()> playNext) {
  while (source) {
    for (std::size_t tried = 0; tried < trackCount && !source->IsPlaying(); ++tried) playNext();
    co_await engine::Seconds(interval);
  }
}

}  // namespace Kivo::Common::Audio
