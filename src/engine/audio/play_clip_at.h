#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

// Plays a clip once from a place in the world, on an object of its own that then removes itself.
void PlayClipAt(const Asset<AudioClip>& clip, Vec3 position);

}  // namespace engine
