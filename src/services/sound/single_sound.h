/*
 * Splits shared data from its use: the two resources hold clips and settings, and each component
 * refers to one of them and has a volume and range of its own. PlaySingleSoundInRange uses the
 * component's values in both, while PlaySingleSoundInRangeByDefault takes fixed values in
 * SingleSound and the asset's in PlayingSingleSoundCategory.
 */
#pragma once

#include "engine/content/type.h"
#include "services/sound/clip_list.h"

// Sounds that many objects share as assets, and the components that play them from an object's place.
namespace Common::Audio {

class PlayingSingleSound final : public engine::Resource {
 public:
  static void Describe(engine::Type<PlayingSingleSound>& type);

  void PlaySingleClip(const engine::Object& place, float volume, float maxDistance) const;

 private:
  Kivo::Common::Audio::Clip audioClip;
};

// Holds settings only. Whoever plays the list keeps the position in it, so playing does not change
// the asset.
class SingleSoundCategory final : public engine::Resource {
 public:
  static void Describe(engine::Type<SingleSoundCategory>& type);

  const Kivo::Common::Audio::ClipList& Sounds() const { return _sounds; }
  bool UseRandom() const { return _useRandom; }
  float Volume() const { return _volume; }
  float MaxDistance() const { return _maxDistance; }

 private:
  Kivo::Common::Audio::ClipList _sounds;
  bool _useRandom = false;
  float _volume = 1;
  float _maxDistance = 70;
};

class SingleSound final : public engine::Component {
 public:
  static void Describe(engine::Type<SingleSound>& type);

  void PlaySingleSoundInRange() { Play(_volume, _maxDistance); }
  // Ignores both fields: the volume is 1 and the range 40, even where _maxDistance is 70.
  void PlaySingleSoundInRangeByDefault() { Play(1, kDefaultRange); }

 private:
  static constexpr float kDefaultRange = 40;

  void Play(float volume, float maxDistance);

  float _volume = 1;
  float _maxDistance = 70;
  engine::Asset<PlayingSingleSound> playingSingleSound;
};

class PlayingSingleSoundCategory final : public engine::Component {
 public:
  static void Describe(engine::Type<PlayingSingleSoundCategory>& type);

  void PlaySingleSoundInRange() { Play(_volume, _maxDistance); }
  void PlaySingleSoundInRangeByDefault();  // with the category's volume and range

 private:
  void Play(float volume, float maxDistance);

  float _volume = 1;
  float _maxDistance = 70;
  engine::Asset<SingleSoundCategory> singleSoundCategory;
  // The next index, used only when the category is not random. Two objects with the same category
  // advance separately.
  int _counter = 0;
};

}  // namespace Common::Audio
