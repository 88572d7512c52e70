/*
 * Feeds a platform with stickers from a queue that never runs out. CreateNextSticker builds the
 * next one hidden and lowers the platform; Rise then shows it and brings the platform back up.
 * OnStart makes the first call, and each sticker makes the next one as its drag begins.
 */
#include "vehicles/garage/stickers/sticker_platform.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/prefs/user_preferences.h"
#include "vehicles/garage/stickers/dragable_sticker.h"

namespace Kivo::Common::Painting {
namespace {

constexpr float kDip = 500;  // canvas units
constexpr float kDipSeconds = 0.3f;

}  // namespace

void StickerPlatform::Describe(engine::Type<StickerPlatform>& type) {
  type.Field("stickerType", &StickerPlatform::stickerType, engine::Required)
      .Field("stickerPrefabs", &StickerPlatform::stickerPrefabs)
      .Field("_extendedStickerPrefabs", &StickerPlatform::_extendedStickerPrefabs)
      .Field("_isFree", &StickerPlatform::_isFree)
      .Field("pin", &StickerPlatform::pin, engine::Required);
}

void StickerPlatform::OnStart() {
  if (!_isFree) engine::Random::Shared().Shuffle(stickerPrefabs);
  _stickersPrefabsQueue.assign(stickerPrefabs.begin(), stickerPrefabs.end());
  const int earned = _isFree ? UserPreferences::Instance()->EarnedStickersAmout() : 0;
  // Pushing to the front one by one reverses the order: with own stickers A, B and two earned, E0
  // and E1, the queue is E1, E0, A, B. The second bound covers a count greater than the list.
  for (int i = 0; i < earned && i < std::ssize(_extendedStickerPrefabs); ++i) {
    _stickersPrefabsQueue.push_front(_extendedStickerPrefabs[i]);
  }
  CreateNextSticker();
}

void StickerPlatform::CreateNextSticker() {
  if (_stickersPrefabsQueue.empty()) return;
  // The front prefab moves to the back, so A, B, C becomes B, C, A and back() is the A to show
  // now.
  _stickersPrefabsQueue.push_back(_stickersPrefabsQueue.front());
  _stickersPrefabsQueue.pop_front();

  const engine::Ref<engine::Object> sticker = engine::Instantiate(_stickersPrefabsQueue.back(), {.parent = Owner()});
  DragableSticker& dragable = *sticker->Get<DragableSticker>();
  dragable.VehicleTag = VehicleTag;
  dragable.type = stickerType;
  sticker->SetActive(false);
  sticker->Get<engine::Collider>()->SetEnabled(false);

  pin->Play(fmt::format("pinFall{}", engine::RandomRange(1, 5)));
  // Read anew on each call, so the platform must be at rest by then. The sticker's collider, off
  // until Rise is over, keeps the next drag from coming too early.
  _platformStartYPosition = Owner().LocalPosition().y;
  engine::tween::LocalMoveY(Owner(), _platformStartYPosition - kDip, kDipSeconds).OnComplete(this, [this, sticker] {
    Rise(sticker);
  });
}

void StickerPlatform::Rise(engine::Ref<engine::Object> sticker) {
  sticker->SetActive(true);
  pin->Play("pinAppear");
  engine::tween::LocalMoveY(Owner(), _platformStartYPosition, kDipSeconds).OnComplete(sticker, [sticker] {
    sticker->Get<engine::Collider>()->SetEnabled(true);
  });
}

ENGINE_COMPONENT(StickerPlatform);

}  // namespace Kivo::Common::Painting
