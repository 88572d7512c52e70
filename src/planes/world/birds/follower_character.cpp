/*
 * Sends a character along a path laid out once from the plane's place and direction, and fades its
 * sound in and out. The parent object travels the path while the child carries the picture and is
 * mirrored to face the way of flight. The end of the path and disabling the component share one
 * clean-up, which hides both objects and fades the sound out. Follow and FadeVolume are separate
 * actions, so Follow alone starts no sound.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "planes/plane_data.h"

namespace Kivo::Planes {

namespace tween = engine::tween;
using engine::Ref;
using engine::Vec3;

// Swoops down from above the plane, flies ahead of it for a stretch, and climbs away.
class FollowerCharacter final : public engine::Component {
 public:
  static void Describe(engine::Type<FollowerCharacter>& type) {
    type.Field("_collider", &FollowerCharacter::_collider)
        .Field("_animator", &FollowerCharacter::_animator)
        .Field("_followerObjectParent", &FollowerCharacter::_followerObjectParent, engine::Required)
        .Field("_followerObject", &FollowerCharacter::_followerObject, engine::Required)
        .Field("_audioSource", &FollowerCharacter::_audioSource, engine::Required)
        .Field("_offsetY", &FollowerCharacter::_offsetY)
        .Field("_flyAwayOffsetY", &FollowerCharacter::_flyAwayOffsetY)
        .Field("_followingDistance", &FollowerCharacter::_followingDistance)
        .Field("_followingTime", &FollowerCharacter::_followingTime)
        .Field("_pathType", &FollowerCharacter::_pathType)
        .Action("Follow", &FollowerCharacter::Follow)
        .Action("FadeVolume", &FollowerCharacter::FadeVolume);
  }

  void Follow() {
    const Vehicles::PlaneBehaviour& plane = *SelectedPlane();
    const Vec3 from(plane.Owner().Position2D(), 0);
    const float side = engine::Sign(plane.Direction().x);
    _followerObjectParent->SetPosition(from + Vec3(0, _offsetY, 0));
    _followerObjectParent->SetActive(true);
    // Mirrors the scale saved at creation, not the present one, so that a second flight to the
    // left does not turn the picture back to the right.
    _followerObject->SetLocalScale(_startScale * Vec3(side, 1, 1));
    _followerObject->SetActive(true);

    const Vec3 ahead = from + Vec3(side * kLead, 0, 0);
    const Vec3 parting = ahead + Vec3(side * _followingDistance, 0, 0);
    // For a plane at (100, 50) flying right, with both vertical offsets 20 and a following
    // distance of 30, the path starts at (100, 70) and runs through (110, 50) and (140, 50) to
    // (160, 70). The points stay fixed even if the plane turns meanwhile.
    const Vec3 gone = parting + Vec3(side, 1, 0) * _flyAwayOffsetY;
    // Ends an earlier flight first, since two tweens would pull the same parent along different
    // paths.
    _follow.Kill();
    _follow = tween::Path(*_followerObjectParent, {ahead, parting, gone}, _followingTime, {.type = _pathType})
                  .SetEase(engine::Ease::Linear)
                  .OnComplete(this, &FollowerCharacter::DisableObject);
  }

  void FadeVolume(float volume) {
    // Volumes outside 0 to 1 are ignored, not clamped: 1.5 changes nothing.
    if (volume < 0 || volume > 1 || !_audioSource) return;
    // FadeVolume(0.8) starts the clip and rises from 0 to 0.8, while FadeVolume(0) sinks from the
    // present volume and then stops the source. Exactly 0.1 neither starts nor stops it.
    if (volume > kSilent) {
      _audioSource->SetVolume(0);
      _audioSource->Play();
    }
    // An earlier fade must not go on driving the same source; a fade-out would also stop the sound
    // that has just started.
    _volume.Kill();
    _volume = tween::Volume(*_audioSource, volume, kFadeSeconds);
    if (volume < kSilent) _volume.OnComplete(_audioSource, &engine::AudioSource::Stop);
  }

 private:
  static constexpr float kLead = 10;
  static constexpr float kSilent = 0.1f;
  static constexpr float kFadeSeconds = 2;

  void OnCreate() override { _startScale = _followerObject->LocalScale(); }
  void OnEnable() override {
    if (_collider) _collider->SetEnabled(true);
    _followerObject->SetActive(false);
  }
  void OnDisable() override { DisableObject(); }

  void DisableObject() {
    _follow.Kill();
    // The objects are checked because this also runs when the component is disabled, not only at
    // the end of a path.
    if (_followerObject) _followerObject->SetActive(false);
    if (_followerObjectParent) _followerObjectParent->SetActive(false);
    FadeVolume(0);
    if (_animator) _animator->Rebind();
  }

  Ref<engine::Collider> _collider;
  Ref<engine::Animator> _animator;
  Ref<engine::Object> _followerObjectParent;  // travels the path
  Ref<engine::Object> _followerObject;        // its picture, facing right
  Ref<engine::AudioSource> _audioSource;
  float _offsetY = 20;
  float _flyAwayOffsetY = 20;
  float _followingDistance = 0;
  float _followingTime = 0;  // seconds for the whole path
  engine::PathType _pathType = engine::PathType::CatmullRom;
  Vec3 _startScale{1};
  engine::Tween _follow, _volume;
};
ENGINE_COMPONENT(FollowerCharacter);

}  // namespace Kivo::Planes
