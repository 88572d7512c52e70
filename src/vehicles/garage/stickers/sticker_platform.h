#pragma once

#include <deque>

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Kivo::Common::Painting {

// Shows one sticker at a time. When that is taken, it dips out of sight and comes back with the next.
class StickerPlatform final : public engine::Component {
 public:
  static void Describe(engine::Type<StickerPlatform>& type);

  void CreateNextSticker();

  std::string VehicleTag;
  std::string stickerType;  // by which its stickers find it

 private:
  void OnStart() override;

  void Rise(engine::Ref<engine::Object> sticker);

  std::vector<engine::Ref<engine::Object>> stickerPrefabs;
  std::vector<engine::Ref<engine::Object>> _extendedStickerPrefabs;  // in the order of earning
  bool _isFree = false;  // offers the earned stickers first, the newest at the front, and does not shuffle its own
  engine::Ref<engine::Animator> pin;
  float _platformStartYPosition = 0;
  std::deque<engine::Ref<engine::Object>> _stickersPrefabsQueue;
};

}  // namespace Kivo::Common::Painting
