// Sounds that follow where the boat, or another target, is: louder as it comes to a place, lower in pitch as it sinks,
// quieter as it rises.
#include "boats/boat/boat_drag.h"
#include "engine/audio/audio_source.h"

using Game::Games::Boats::BoatDrag;

namespace {

// What the three share: a sound of their own and the thing they listen for, the boat where no target is named.
class DistanceSound : public engine::Component {
 protected:
  // Whether there is a target, taking the boat when none is named.
  bool FindTarget() {
    if (!target && BoatDrag::instance) target = BoatDrag::instance->Owner();
    return static_cast<bool>(target);
  }

  // How far the target is from `place` across the water, or how high above it.
  float Offset(const engine::Object& place, bool horizontal) const {
    const engine::Vec3 a = target->Position(), b = place.Position();
    return horizontal ? a.x - b.x : a.y - b.y;
  }

  // `multiplier / distance` within [low, high]: the high end once the distance is none.
  static float Nearer(float multiplier, float distance, float low, float high) {
    return distance == 0 ? high : std::clamp(multiplier / distance, low, high);
  }

  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Object> target;
};

}  // namespace

// A sound that grows louder as the target comes to a place.
class AddVolumeOverDistance final : public DistanceSound {
 public:
  static void Describe(engine::Type<AddVolumeOverDistance>& type) {
    type.Field("source", &AddVolumeOverDistance::source, engine::Required)
        .Field("startVolume", &AddVolumeOverDistance::startVolume)
        .Field("maxVolume", &AddVolumeOverDistance::maxVolume)
        .Field("volumeMultiplier", &AddVolumeOverDistance::volumeMultiplier)
        .Field("target", &AddVolumeOverDistance::target)
        .Field("maxVolumePosition", &AddVolumeOverDistance::maxVolumePosition, engine::Required)
        .Field("horizontalDistance", &AddVolumeOverDistance::horizontalDistance)
        .Action("SetTargetIsNull", &AddVolumeOverDistance::SetTargetIsNull);
  }

  void SetTargetIsNull(bool value) { targetIsNull = value; }

 private:
  void OnStart() override {
    source->SetVolume(startVolume);
    source->SetPlayOnEnable(true);
  }
  void OnFrame() override {
    if (!targetIsNull || !FindTarget()) return;
    distance = std::abs(Offset(*maxVolumePosition, horizontalDistance));
    source->SetVolume(Nearer(volumeMultiplier, distance, startVolume, maxVolume));
  }

  float startVolume = 0.2f;
  float maxVolume = 0.7f;
  float volumeMultiplier = 2;
  bool targetIsNull = false;  // only content switches it on
  engine::Ref<engine::Object> maxVolumePosition;
  float distance = 0;
  bool horizontalDistance = true;
};
ENGINE_COMPONENT(AddVolumeOverDistance);

// A sound whose pitch falls as the target sinks below a height.
class AddPitchOverDistance final : public DistanceSound {
 public:
  static void Describe(engine::Type<AddPitchOverDistance>& type) {
    type.Field("source", &AddPitchOverDistance::source, engine::Required)
        .Field("startPitch", &AddPitchOverDistance::startPitch)
        .Field("maxPitch", &AddPitchOverDistance::maxPitch)
        .Field("pitchMultiplier", &AddPitchOverDistance::pitchMultiplier)
        .Field("target", &AddPitchOverDistance::target)
        .Field("maxSoundPosition", &AddPitchOverDistance::maxSoundPosition, engine::Required)
        .Field("horizontalDistance", &AddPitchOverDistance::horizontalDistance);
  }

 private:
  void OnStart() override {
    source->SetPitch(startPitch);
    FindTarget();
  }
  void OnFrame() override {
    if (!target) return;
    // Across the water only the gap counts; upright, the pitch stays high until the target is below the place.
    const float offset = Offset(*maxSoundPosition, horizontalDistance);
    distance = horizontalDistance ? std::abs(offset) : offset;
    source->SetPitch(distance >= 0 ? maxPitch : Nearer(pitchMultiplier, -distance, startPitch, maxPitch));
  }

  float startPitch = 0.2f;
  float maxPitch = 0.7f;
  float pitchMultiplier = 2;
  engine::Ref<engine::Object> maxSoundPosition;
  float distance = 0;
  bool horizontalDistance = true;
};
ENGINE_COMPONENT(AddPitchOverDistance);

// A sound that grows quieter as the target comes up to a height.
class ReduceVolumeOverDistance final : public DistanceSound {
 public:
  static void Describe(engine::Type<ReduceVolumeOverDistance>& type) {
    type.Field("_source", &ReduceVolumeOverDistance::source, engine::Required)
        .Field("_minVolume", &ReduceVolumeOverDistance::_minVolume)
        .Field("_maxVolume", &ReduceVolumeOverDistance::_maxVolume)
        .Field("_target", &ReduceVolumeOverDistance::target)
        .Field("_topPoint", &ReduceVolumeOverDistance::_topPoint);
  }

  static constexpr float _multiplier = 0.8f;

 private:
  void OnStart() override {
    source->SetVolume(_maxVolume);
    if (FindTarget()) _maxDistance = std::abs(_topPoint - target->Position().y);
  }
  void OnFrame() override {
    if (!target) return;
    _distance = std::abs(target->Position().y - _topPoint);
    source->SetVolume(_distance >= _maxDistance
                          ? _maxVolume
                          : std::clamp(_distance / _maxDistance * _multiplier, _minVolume, _maxVolume));
  }

  float _minVolume = 0.3f;
  float _maxVolume = 1;
  float _distance = 0;
  float _topPoint = 15;  // the height at which it is quietest
  float _maxDistance = 0;
};
ENGINE_COMPONENT(ReduceVolumeOverDistance);
