#pragma once

#include "boats/boat/boat_drag.h"
#include "boats/finish/sticker_chest.h"

namespace Game::Games::Boats {

// The trigger before the finish pier. It takes the boat over and plays the end of the ride: the glide to the pier, the
// hero's jump, the fireworks, the chest if a sticker is due, the photo, and the way back to the garage.
class Finish final : public engine::Component {
 public:
  static void Describe(engine::Type<Finish>& type);

  static inline engine::Event<> onFinish;
  static inline bool isFinish = false;

 private:
  void OnCreate() override { isFinish = false; }
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetBoatOnFinish(BoatDrag& boat);
  engine::Routine MoveToFinishPoint(engine::Ref<BoatDrag> boat);
  engine::Routine Celebrate(engine::Ref<BoatDrag> boat);
  engine::Routine HeroJumpOut(engine::Ref<BoatDrag> boat);
  void GlideCameraAshore(const BoatDrag& boat);
  engine::Vec3 PhotoView(float& size);
  engine::Routine TakePhoto(engine::Ref<BoatDrag> boat);

  engine::Ref<engine::Object> _boatPosition;
  engine::Ref<engine::Object> _heroPosition;
  engine::Ref<engine::Object> _cameraPosition;
  engine::Curve _boatMoveCurve;
  engine::ActionEvent _onFinish;
  engine::Ref<StickerChest> _chest;
  float _photoZoom = 5;          // the camera's size once the hero is ashore
  engine::Vec3 _photoOffset{0};  // from the hero to what the camera then follows, so that the boat is in the picture
  // What the photo shows whole with the moored boat, in x from the port's origin: the camera moves aside from the hero,
  // or stands back, as little as it must at the shape of the screen and of the photo.
  engine::Vec2 _frame{0};
  std::optional<engine::Vec2> _framedScreen;  // the screen's size when the view ashore was framed

  bool _awaitingSticker = false;
};

}  // namespace Game::Games::Boats
