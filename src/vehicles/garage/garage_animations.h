#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace Kivo::Common::Painting {

enum class GarageAnimation { Previous, Next };

enum class ParalaxMethod {
  XPosition,      // the object moves
  TextureOffset,  // its renderer's picture moves, and the object stays
};

struct ParalaxLayer {
  static void Describe(engine::Type<ParalaxLayer>& type);

  engine::Ref<engine::Object> layer;
  ParalaxMethod paralaxMethod = ParalaxMethod::XPosition;
  float step = 0;  // for one slide: world units, or widths of the picture
};

// Slides the room past the vehicle, from one department to its neighbour.
class GarageAnimations final : public engine::Component {
 public:
  static void Describe(engine::Type<GarageAnimations>& type);

  void AnimateNext(engine::Listener<> onComplete) { Start(Slide(GarageAnimation::Next, std::move(onComplete))); }
  void AnimatePrevious(engine::Listener<> onComplete) {
    Start(Slide(GarageAnimation::Previous, std::move(onComplete)));
  }

  static inline engine::Ref<GarageAnimations> instance;
  float time = 1;  // seconds for one slide
  std::vector<ParalaxLayer> paralaxLayers;

 private:
  void OnCreate() override { instance = this; }

  engine::Routine Slide(GarageAnimation way, engine::Listener<> onComplete);

  std::vector<engine::Tween> _moves;
};

}  // namespace Kivo::Common::Painting
