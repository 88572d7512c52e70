/*
 * Lends a fixed set of stars to markers on the road and animates them. When a marker is enabled
 * without a star it asks the pool for a free one, and ShowStar hangs that star under it and starts
 * the endless tweens. The car's touch swaps these for one burst and, after a pause, switches the
 * carrier off. Disabling a star leads to Leave, which frees it for the pool and makes its marker
 * forget it.
 */
#include "cars/track/stars.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace Roadvale::Track {

namespace {
constexpr float kBobHeight = 1;
constexpr float kPulse = 0.3f;  // added to the scale at the top of a pulse
constexpr float kBurst = 0.7f;
constexpr float kBurstSeconds = 0.2f;
constexpr float kGoneAfter = 3;  // seconds from the catch, when the burst is over
}  // namespace

void StarObject::Describe(engine::Type<StarObject>& type) {
  type.Field("_particle", &StarObject::_particle)
      .Field("_gameObjectStar", &StarObject::_gameObjectStar, engine::Required)
      .Field("_transformObject", &StarObject::_transformObject, engine::Required)
      .Field("_transformStar", &StarObject::_transformStar, engine::Required)
      .Field("_soundPlayer", &StarObject::_soundPlayer)
      .Field("_canMove", &StarObject::_canMove)
      .Field("_scale", &StarObject::_scale)
      .Property("IsFree", &StarObject::IsFree)
      .Field("_hasCatch", &StarObject::_hasCatch, engine::ReadOnly)
      .Action("KillTweens", &StarObject::KillTweens);
}
ENGINE_COMPONENT(StarObject);

void StarObject::ShowStar(StarOnRoad& marker) {
  // A marker enabled again may show the star it still holds, so tweens and a waiting "Gone" call
  // from the last showing have to go first; that call would switch the new showing off.
  KillTweens();
  CancelAllCalls();
  _time = engine::RandomRange(0.7f, 1.f);
  _rotateDelta = engine::RandomValue() < 0.5f ? 10.f : -10.f;
  _isFree = false;
  _hasCatch = false;
  _starOnRoad = marker;

  _transformObject->SetParent(&marker.Owner(), engine::Keep::LocalPose);
  _transformObject->SetLocalPosition(engine::Vec3{0});
  _transformStar->SetLocalEuler({0, 0, _rotateDelta});
  // The pulse or the burst may have left the scale larger, and the burst hides the picture, so
  // both are set back here.
  _transformStar->SetLocalScale(_scale);
  _transformObject->SetActive(true);
  _gameObjectStar->SetActive(true);
  _defaultYPosition = Owner().LocalPosition().y;

  using engine::Ease;
  using engine::LoopType;
  if (_canMove) {
    _bob = engine::tween::LocalMoveY(*_transformObject, _defaultYPosition + kBobHeight, 3 * _time)
               .SetEase(Ease::InOutSine)
               .SetLoops(engine::kForever, LoopType::Yoyo);
  }
  _swing = engine::tween::LocalRotate(*_transformStar, {0, 0, -_rotateDelta}, _time)
               .SetEase(Ease::InOutSine)
               .SetLoops(engine::kForever, LoopType::Yoyo);
  _pulse = engine::tween::Scale(*_transformStar, _scale.x + kPulse, 2 * _time)
               .SetEase(Ease::InOutSine)
               .SetLoops(engine::kForever, LoopType::Yoyo);
}

void StarObject::KillTweens() {
  for (const engine::Tween& tween : {_bob, _swing, _pulse, _burst}) tween.Kill();
}

void StarObject::OnTriggerEnter(engine::Collider& other) {
  if (_hasCatch || _isFree || !other.Owner().HasTag("Car")) return;
  _hasCatch = true;
  KillTweens();
  if (_soundPlayer) _soundPlayer->PlaySound();
  if (_particle) _particle->Restart();
  // The burst grows from the size the pulse had reached, so nothing jumps: 1.2 becomes 1.9 across
  // and up. The pulse had to be killed first, as it drives the same scale.
  const float x = _transformStar->LocalScale().x;
  _burst = engine::tween::Scale(*_transformStar, engine::Vec3{x + kBurst, x + kBurst, x}, kBurstSeconds)
               .SetEase(engine::Ease::InSine)
               .OnComplete(this, [this] { _gameObjectStar->SetActive(false); });
  CallAfter("Gone", kGoneAfter, [this] { _transformObject->SetActive(false); });
}

void StarObject::OnDisable() { Leave(); }

void StarObject::Leave() {
  if (_isFree) return;
  // Set before the carrier is switched off, since that can bring OnDisable and so Leave back in;
  // the test above then ends the second call.
  _isFree = true;
  KillTweens();
  if (_transformObject) _transformObject->SetActive(false);
  if (_starOnRoad) _starOnRoad->ClearCurrentStar();
  _starOnRoad = nullptr;
}

void StarsPool::Describe(engine::Type<StarsPool>& type) { type.Field("_starObjects", &StarsPool::_starObjects); }
ENGINE_COMPONENT(StarsPool);

// Nothing is reserved here: the star stays free until ShowStar, so the caller has to show it
// before the pool is asked again. Null when all are out.
engine::Ref<StarObject> StarsPool::GetFreeStar() const {
  for (const auto& star : _starObjects) {
    if (star && star->IsFree()) return star;
  }
  return nullptr;
}

void StarOnRoad::Describe(engine::Type<StarOnRoad>& type) {
  type.Field("_starsPool", &StarOnRoad::_starsPool).Field("_currentStar", &StarOnRoad::_currentStar, engine::ReadOnly);
}
ENGINE_COMPONENT(StarOnRoad);

void StarOnRoad::OnEnable() {
  if (!_starsPool) _starsPool = engine::Find<StarsPool>();
  if (!_currentStar && _starsPool) _currentStar = _starsPool->GetFreeStar();
  if (_currentStar) _currentStar->ShowStar(*this);
}

}  // namespace Roadvale::Track
