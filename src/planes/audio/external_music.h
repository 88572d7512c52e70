#pragma once

#include "engine/engine.h"
#include "services/sound/clip_list.h"

namespace Planes::Audio {

// Lets a thing in the sky put on music of its own. A clip that is not there changes nothing.
class ExternalMusic final : public engine::Component {
 public:
  static void Describe(engine::Type<ExternalMusic>& type);

  void PlayMusic(int index) { PlayExternalMusic(Kivo::Common::Audio::ClipAt(_clips, index)); }
  void PlayRandomMusic() { PlayExternalMusic(engine::RandomItem(_clips)); }
  void PlayExternalMusic(const Kivo::Common::Audio::Clip& clip);
  void ContinueMusic();
  void MuteMusic();

 private:
  Kivo::Common::Audio::ClipList _clips;
};

}  // namespace Planes::Audio
