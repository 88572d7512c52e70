/*
 * Builds a fully positional source for one clip on a fresh object, and books the object's
 * destruction for the clip's length.
 */
#include "engine/audio/play_clip_at.h"

#include "engine/audio/audio_source.h"

namespace engine {

void PlayClipAt(const Asset<AudioClip>& clip, Vec3 position) {
  if (!clip) return;
  Object& object = CreateObject("One shot");
  object.SetPosition(position);
  auto& source = object.Add<AudioSource>();
  source.SetSpatialBlend(1);
  source.PlayOneShot(clip);
  Destroy(object, clip->Length());
}

}  // namespace engine
