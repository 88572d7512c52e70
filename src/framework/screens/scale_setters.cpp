/*
 * Two small components that set local scales when they are enabled. One remembers the scale its
 * element was created with and lets content switch between that and a second one; the other gives
 * a list of objects one fixed scale, but only in two named scenes.
 */
#include "engine/engine.h"

namespace OrvelCore::Common::Screens {

// Switches an element between its own scale and another.
class ScaleOnClick final : public engine::Component {
 public:
  static void Describe(engine::Type<ScaleOnClick>& type) {
    type.Field("_newScale", &ScaleOnClick::_newScale).Action("RescaleOnClick", &ScaleOnClick::RescaleOnClick);
  }

  void RescaleOnClick(bool isInit) { Owner().SetLocalScale(engine::Vec3(isInit ? _initScale : _newScale, 0)); }

 private:
  // Read once, before OnEnable writes it back, so later rescaling never changes what counts as the
  // element's own scale.
  void OnCreate() override { _initScale = Owner().LocalScale(); }
  void OnEnable() override { RescaleOnClick(true); }

  engine::Vec2 _newScale{0};
  engine::Vec2 _initScale{1};
};
ENGINE_COMPONENT(ScaleOnClick);

// Rescales parts of a screen in the garages of the boats and the planes.
class ScaleResolver final : public engine::Component {
 public:
  static void Describe(engine::Type<ScaleResolver>& type) {
    type.Field("_objectsToRescale", &ScaleResolver::_objectsToRescale).Field("_newScale", &ScaleResolver::_newScale);
  }

 private:
  void OnEnable() override {
    const std::string& scene = engine::ActiveScene().Name();
    if (scene != "GarageBoats" && scene != "PaintingGarageIndoorPlanes") return;
    // Sets the scale outright instead of multiplying it, so enabling again does not compound it.
    // Nothing here restores the earlier scale.
    for (const engine::Ref<engine::Object>& object : _objectsToRescale) object->SetLocalScale(_newScale);
  }

  std::vector<engine::Ref<engine::Object>> _objectsToRescale;
  engine::Vec3 _newScale{1};
};
ENGINE_COMPONENT(ScaleResolver);

}  // namespace OrvelCore::Common::Screens
