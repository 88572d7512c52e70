// Sounds that follow where the boat, or another target, is: louder as it comes to a place, lower in pitch as it sinks,
// quieter as it rises.
#include "boats/boat/boat_drag.h"
#include "engine/audio/audio_source.h"

using Game::Games::Boats::BoatDrag;

namespace {

engine::Ref<engine::Object> BoatOr(engine::Ref<engine::Object> target) {
  if (target) return target;
  return BoatDrag::instance ? BoatDrag::instance->Owner() : engine::Ref<engine::Object>{};
}

}  // namespace

// A sound that grows louder as the target comes to a place.
class AddVolumeOverDistance final : public engine::Component {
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
    if (!targetIsNull || !(target = BoatOr(target))) return;
    const engine::Vec3 a = target->Position(), b = maxVolumePosition->Position();
    distance = horizontalDistance ? std::abs(a.x - b.x) : std::abs(a.y - b.y);
    source->SetVolume(distance == 0 ? maxVolume : std::clamp(volumeMultiplier / distance, startVolume, maxVolume));
  }

  engine::Ref<engine::AudioSource> source;
  float startVolume = 0.2f;
  float maxVolume = 0.7f;
  float volumeMultiplier = 2;
  engine::Ref<engine::Object> target;
  bool targetIsNull = false;  // only content switches it on
  engine::Ref<engine::Object> maxVolumePosition;
  float distance = 0;
  bool horizontalDistance = true;
};
ENGINE_COMPONENT(AddVolumeOverDistance);

// A sound whose pitch falls as the target sinks below a height.
class AddPitchOverDistance final : public engine::Component {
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
    target = BoatOr(target);
  }
  void OnFrame() override {
    if (!target) return;
    const engine::Vec3 a = target->Position(), b = maxSoundPosition->Position();
    distance = horizontalDistance ? std::abs(a.x - b.x) : a.y - b.y;
    source->SetPitch(distance >= 0 ? maxPitch : std::clamp(pitchMultiplier / std::abs(distance), startPitch, maxPitch));
  }

  engine::Ref<engine::AudioSource> source;
  float startPitch = 0.2f;
  float maxPitch = 0.7f;
  float pitchMultiplier = 2;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Object> maxSoundPosition;
  float distance = 0;
  bool horizontalDistance = true;
};
ENGINE_COMPONENT(AddPitchOverDistance);

// A sound that grows quieter as the target comes up to a height.
class ReduceVolumeOverDistance final : public engine::Component {
 public:
  static void Describe(engine::Type<ReduceVolumeOverDistance>& type) {
    type.Field("_source", &ReduceVolumeOverDistance::_source, engine::Required)
        .Field("_minVolume", &ReduceVolumeOverDistance::_minVolume)
        .Field("_maxVolume", &ReduceVolumeOverDistance::_maxVolume)
        .Field("_target", &ReduceVolumeOverDistance::_target)
        .Field("_topPoint", &ReduceVolumeOverDistance::_topPoint);
  }

  static constexpr float _multiplier = 0.8f;

 private:
  void OnStart() override {
    _source->SetVolume(_maxVolume);
    if ((_target = BoatOr(_target))) _maxDistance = std::abs(_topPoint - _target->Position().y);
  }
  void OnFrame() override {
    if (!_target) return;
    _distance = std::abs(_target->Position().y - _topPoint);
    _source->SetVolume(_distance >= _maxDistance
                           ? _maxVolume
                           : std::clamp(_distance / _maxDistance * _multiplier, _minVolume, _maxVolume));
  }

  engine::Ref<engine::AudioSource> _source;
  float _minVolume = 0.3f;
  float _maxVolume = 1;
  engine::Ref<engine::Object> _target;
  float _distance = 0;
  float _topPoint = 15;  // the height at which it is quietest
  float _maxDistance = 0;
};
ENGINE_COMPONENT(ReduceVolumeOverDistance);
