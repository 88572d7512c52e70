#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Kivo::Common::Audio {

using Clip = engine::Asset<engine::AudioClip>;

// Entries may be missing. Playing a missing clip does nothing, so most callers need not check what these give.
using ClipList = std::vector<Clip>;

inline bool HasIndex(const ClipList& clips, int index) { return index >= 0 && index < std::ssize(clips); }
inline Clip ClipAt(const ClipList& clips, int index) { return HasIndex(clips, index) ? clips[index] : nullptr; }
inline int IndexOrFirst(const ClipList& clips, int index) { return HasIndex(clips, index) ? index : 0; }

// The clip at the counter, which moves on and wraps.
inline Clip NextClip(const ClipList& clips, int& counter) {
  return ClipAt(clips, std::exchange(counter, IndexOrFirst(clips, counter + 1)));
}

}  // namespace Kivo::Common::Audio
