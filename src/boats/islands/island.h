#pragma once

#include "boats/camera/link_position_island.h"
#include "boats/islands/island_rope.h"
#include "engine/physics/collider.h"

namespace Game::Games::Boats {

// An island of the route. Closed, it lies small on the horizon; open, it fills the view with the boat tied to it.
// A flash hides each change.
class Island final : public engine::Component {
 public:
  static void Describe(engine::Type<Island>& type);

  static inline engine::Ref<Island> opened;  // from the start of its opening to the start of its closing
  static inline engine::Event<> onOpenAction;
  static inline engine::Event<> onCloseAction;

  void Open();                            // unless any island is open
  void Close();                           // if it is the open one
  void Close(engine::Listener<> action);  // `action` runs once, after the next close
  static void CloseIsland();

  // With too many loose objects about, sinks one of them.
  void CheckObjectsCount();
  bool IsMiniGame() const;

  engine::ActionEvent onOpen;
  engine::ActionEvent onClose;
  engine::ActionEvent onOpenComplete;
  engine::ActionEvent onCloseComplete;
  engine::Ref<engine::Object> objects;  // the parent of its loose objects

 private:
  void OnCreate() override;
  void OnFrame() override;

  void ComeForward();
  void GoBack();
  void FrameView(bool glide);
  void SetDrifting(bool drifting);

  float _farScale = 0.5f;
  engine::Vec3 _onOpenOffset{0, 0.5f, 0};
  engine::Ref<engine::Object> _cameraPosition;
  engine::Ref<engine::Object> _boatPosition;
  engine::Ref<IslandRope> _rope;
  float _islandOpenCameraZoomValue = 6.5f;  // the camera's size as the opening begins, and as it ends
  float _cameraZoomValue = 5;
  float _cameraZoomDuration = 0.5f;
  // The x from and to, from the island's origin, that the open view shows whole, with the moored boat, at any shape
  // of the screen: the camera moves aside from `_cameraPosition`, or stands back. None while the two are equal.
  engine::Vec2 _frame{0};
  std::optional<engine::Vec2> _framedScreen;  // the screen's size when the open view was framed
  int objectsMaxCount = 10;

  engine::Ref<engine::Collider> _collider;
  engine::Ref<Reusable::LinkPos::LinkPositionIsland> _link;
  engine::Vec3 _initialScale{1};
  engine::Listener<> _action;
};

}  // namespace Game::Games::Boats
