#include "engine/render/renderer.h"
#include "planes/plane_data.h"
#include "services/island_type.h"

namespace Kivo::Planes {

// Tints the sky by the plane's height, from day at the ground to space at its upper bound. An island may have a sky
// of its own.
class PlaneSkyView final : public engine::Component {
 public:
  struct IslandSky {
    static void Describe(engine::Type<IslandSky>& type) {
      type.Field("islandType", &IslandSky::islandType, engine::Required)
          .Field("top", &IslandSky::top, engine::Required)
          .Field("bottom", &IslandSky::bottom, engine::Required);
    }
    IslandType islandType = IslandType::None;
    engine::Gradient top;
    engine::Gradient bottom;
  };

  static void Describe(engine::Type<PlaneSkyView>& type) {
    type.Field("mSkyImage", &PlaneSkyView::mSkyImage, engine::Required)
        .Field("mTopGradient", &PlaneSkyView::mTopGradient)
        .Field("mBottomGradient", &PlaneSkyView::mBottomGradient)
        .Field("_islandSkies", &PlaneSkyView::_islandSkies);
  }

 private:
  void OnCreate() override {
    const engine::Ref<IIslandRecord> record = engine::Find<IIslandRecord>();
    if (!record) return;
    for (const IslandSky& sky : _islandSkies) {
      if (sky.islandType != record->Island()) continue;
      mTopGradient = sky.top;
      mBottomGradient = sky.bottom;
    }
  }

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
  std::vector<IslandSky> _islandSkies;
};
ENGINE_COMPONENT(PlaneSkyView);

}  // namespace Kivo::Planes
