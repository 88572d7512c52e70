#pragma once

#include <vector>

#include "engine/engine.h"

namespace Game::Reusable {

// Puts parts of its object to sleep while the camera is far to the left or right.
class ObjectView final : public engine::Component {
 public:
  static void Describe(engine::Type<ObjectView>& type);

  static inline float viewWidth = 25;  // to each side of the camera

  void ActivateAndDisable();  // it stays awake from now on
  engine::ActionEvent& WhenOut() { return CallWhenOut; }
  float Width() const { return width; }

 private:
  void OnFrame() override;

  void SetInView(bool inView);
  template <class Part>
  void Switch(bool wanted, bool on);

  float width = 10;  // added to the view's for this object
  bool disableRenderer = false;
  bool disableCollider2D = false;
  bool disableRigidbody2D = false;
  bool disableAnimator = false;
  bool disableChildren = false;
  engine::ActionEvent CallWhenOut;
  engine::ActionEvent CallWhenIn;

  std::vector<engine::Ref<engine::Object>> _children;  // those that it switched off
  bool _active = true;
};

}  // namespace Game::Reusable
