#pragma once

#include "engine/engine.h"

namespace Kivo::Common::Painting {

// Put on the vehicle by the sponge, to report a finger that rubs the vehicle's collider.
class SpongeTrigger final : public engine::Component {
 public:
  void SetActive(bool value) { _isActive = value; }  // whether the sponge is the chosen tool
  void StartRub();
  void StopRub();

  engine::Event<> OnSpongeStart, OnSpongeRub, OnSpongeStop;
  engine::Event<> OnMouseDowned;  // whatever the tool

 private:
  void OnPress() override;
  void OnHover() override;
  void OnHoverExit() override { StopRub(); }
  void OnRelease() override;

  bool _isActive = false;
  bool _isMouseDown = false;
  bool _isStartRub = false;
};

}  // namespace Kivo::Common::Painting
