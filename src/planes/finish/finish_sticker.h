#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Kivo::Planes::Controllers {

class HeroPlanes;

// The sticker that some flights earn. It pops up by the pilot and flies to the painting icon when it is tapped, or
// after a while. Its object has the glow's animator, a collider and a TapGesture bound to OnStickerTap.
class FinishSticker final : public engine::Component {
 public:
  static void Describe(engine::Type<FinishSticker>& type);

  engine::Routine ShowSticker();
  void OnStickerTap();
  void DisableSticker();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Pop();
  void Take();
  void GetSticker();
  void SetTappable(bool tappable);

  engine::Ref<engine::Object> _paintingIsland;  // the icon, with an animator of its own
  engine::Ref<engine::Object> _star;
  engine::Ref<engine::Object> _lightParticles;
  engine::Ref<HeroPlanes> _heroPlanes;
  engine::Ref<engine::Object> _sticker;
};

}  // namespace Kivo::Planes::Controllers
