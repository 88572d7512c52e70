#include "engine/core/screen.h"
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
  void OnCreate() override { Fit(); }
  void OnFrame() override { Fit(); }  // a window that narrows must not push the ends of the row out of reach

  void Fit() const {
    const float aspect = engine::ScreenAspect();
    Get<engine::LineLayout>()->spacing = aspect < 1.5f ? tall : aspect < 1.85f ? middle : wide;
  }

  float tall = 0, middle = 0, wide = 0;
};
ENGINE_COMPONENT(GarageListSpacing);

}  // namespace Kivo::Common::Painting
