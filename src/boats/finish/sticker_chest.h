#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

// The chest on the finish pier. Opened, it shows a new sticker, which then jumps into the painting icon. Each step
// waits for a tap, and goes on by itself if none comes.
class StickerChest final : public engine::Component {
 public:
  static void Describe(engine::Type<StickerChest>& type);

  // Shows the chest if a sticker is due. Only then is `onComplete` called, once the sticker has arrived.
  void EnabeChest(engine::Listener<> onComplete);
  bool IsOffered() const { return isChestEnabled; }

  void OpenChest();
  void PlayStickerToPaintAnimation();

 private:
  enum class Stage { Closed, Opening, Showing, Delivering };

  void OnStart() override;
  void OnDisable() override { gotStickerEvent.RemoveAllListeners(); }

  engine::Routine AutoPlay();
  void GetSticker();
  void ShowSticker();
  void OnStickerArrived();
  void GotSticker() { gotStickerEvent.Dispatch(); }

  bool canOpen = false;
  engine::Ref<engine::Object> _chestGameObject;  // these three each have an animator
  engine::Ref<engine::Object> _stickerPoint;
  engine::Ref<engine::Object> _paintingPoint;
  engine::Ref<engine::Object> _startStickerPoint;
  int _stickerRenderOrder = -15;  // while it is in the chest
  std::string _chestTrigger = "OpenChest";
  std::string _stickerPlaceTrigger = "GetSticker";
  std::string _paintingTrigger = "GetSticker";
  float _flyToStickerPointTime = 1;
  float _flyToPaintingPointTime = 1;
  engine::ActionEvent _onChestClick;
  engine::ActionEvent _onStickerClick;

  bool isChestEnabled = false;
  Stage _stage = Stage::Closed;
  engine::Ref<engine::Object> _sticker;
  engine::Tween _tweener;
  engine::Event<> gotStickerEvent;
};
