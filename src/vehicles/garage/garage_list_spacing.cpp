#include "engine/render/camera/camera.h"
#include "engine/ui/layout/layout_groups.h"

namespace Kivo::Common::Painting {

// Spreads the row on its object to suit the shape of the screen.
class GarageListSpacing final : public engine::Component {
 public:
  static void Describe(engine::Type<GarageListSpacing>& type) {
    type.Field("tall", &GarageListSpacing::tall)
        .Field("middle", &GarageListSpacing::middle)
        .Field("wide", &GarageListSpacing::wide);
  }

 private:
  void OnCreate() override {
    const float aspect = engine::Camera::Main()->Aspect();
    Get<engine::LineLayout>()->spacing = aspect < 1.5f ? tall : aspect < 1.85f ? middle : wide;
  }

  float tall = 0, middle = 0, wide = 0;
};
ENGINE_COMPONENT(GarageListSpacing);

}  // namespace Kivo::Common::Painting
