#include "engine/render/renderer.h"
#include "planes/plane_data.h"

namespace Kivo::Planes {

// Tints the sky by the plane's height, from day at the ground to space at its upper bound.
class PlaneSkyView final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneSkyView>& type) {
    type.Field("mSkyImage", &PlaneSkyView::mSkyImage, engine::Required)
        .Field("mTopGradient", &PlaneSkyView::mTopGradient)
        .Field("mBottomGradient", &PlaneSkyView::mBottomGradient);
  }

 private:
  void OnFrame() override {
    const auto plane = SelectedPlane();
    if (!plane) return;
    const float ratio = plane->Owner().Position().y / plane->MaxY();
    engine::Material& sky = mSkyImage->OwnMaterial();  // so that the tint ends with the scene
    sky.SetColor("_Color2", mTopGradient.Evaluate(ratio));
    sky.SetColor("_Color", mBottomGradient.Evaluate(ratio));
  }

  engine::Ref<engine::Renderer> mSkyImage;
  engine::Gradient mTopGradient;
  engine::Gradient mBottomGradient;
};
ENGINE_COMPONENT(PlaneSkyView);

}  // namespace Kivo::Planes
