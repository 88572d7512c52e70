/*
 * Loads a clip by its address and keeps the encoded bytes; a temporary decoder reads the length
 * once, at construction.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_decoder.h"
#include "engine/content/store.h"
#include "engine/core/service.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(std::string_view address) {
  const ContentEntry* entry = Service<ContentStore>().Find(address);
  // An address without an entry, or of another kind, is read as a sound.
  return MakeAsset<AudioClip>(ReadContent(address, entry && entry->kind == "music" ? "music" : "sound"));
}

AudioClip::AudioClip(std::string oggVorbis)
    : _encoded(std::move(oggVorbis)), _length(VorbisDecoder(_encoded).Length()) {}

}  // namespace engine
