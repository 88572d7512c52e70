#pragma once

#include <span>

#include "boats/boat/boat_drag.h"
#include "boats/camera/link_position_camera.h"
#include "boats/finish/sticker_chest.h"

namespace Game::Games::Boats {

// The trigger before the finish pier. It takes the boat over and plays the end of the ride: the glide to the pier, the
// hero's jump, the fireworks, the chest if a sticker is due, the photo, and the way back to the garage.
class Finish final : public engine::Component {
 public:
  static void Describe(engine::Type<Finish>& type);

  static inline engine::Event<> onFinish;
  static inline bool isFinish = false;

  // What the camera shows ashore, and the photo cut from its middle: the pier, the chest with its sticker and its
  // palette and what `resting` holds (the hero ashore and the moored boat) whole, with none of them nor of the port's
  // landmarks in view under the buttons. A landmark that the view would cut is taken in whole, or left out of view
  // where the view may move away from it; one wider than all that the finish shows is a backdrop, and may run off.
  Reusable::LinkPos::LinkPositionCamera::View Framing(std::span<const engine::Rect> resting) const;

 private:
  void OnCreate() override { isFinish = false; }
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetBoatOnFinish(BoatDrag& boat);
  engine::Routine MoveToFinishPoint(engine::Ref<BoatDrag> boat);
  engine::Routine Celebrate(engine::Ref<BoatDrag> boat);
  engine::Routine HeroJumpOut(engine::Ref<BoatDrag> boat);
  void GlideCameraAshore();
  std::vector<engine::Rect> Resting() const;
  void FrameAshore(bool glide);
  engine::Routine TakePhoto(engine::Ref<BoatDrag> boat);

  engine::Ref<engine::Object> _boatPosition;
  engine::Ref<engine::Object> _heroPosition;
  engine::Ref<engine::Object> _cameraPosition;
  engine::Curve _boatMoveCurve;
  engine::ActionEvent _onFinish;
  engine::Ref<StickerChest> _chest;
  // The view ashore that the camera changes as little as it must: its size, and its middle from the hero ashore.
  float _photoZoom = 5;
  engine::Vec2 _photoOffset{0};
  std::vector<engine::Ref<engine::Object>> _framed;     // whose sprites the view shows whole
  std::vector<engine::Ref<engine::Object>> _landmarks;  // whose sprites it shows whole or not at all
  float _buttons = 0;  // the side of the squares in the screen's top corners where the buttons stand, by its height
  std::optional<engine::Vec2> _framedScreen;  // the screen's size when the view ashore was framed

  bool _awaitingSticker = false;
};

}  // namespace Game::Games::Boats
