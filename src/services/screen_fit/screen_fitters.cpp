// Components that fit a scene to the screen it finds itself on.

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/rect_transform.h"
#include "services/extended_methods.h"

// Keeps panels clear of notches and system bars.
class UISafeAreaResizer final : public engine::Component {
 public:
  static void Describe(engine::Type<UISafeAreaResizer>& type) { type.Field("panels", &UISafeAreaResizer::panels); }

 private:
  void OnFrame() override {
    const engine::Rect pixels = engine::CurrentDevice().SafeArea();
    const engine::Rect area{pixels.min / engine::ScreenSize(), pixels.max / engine::ScreenSize()};
    if (std::exchange(_lastSafeArea, area) == area) return;
    for (const auto& panel : panels) panel->SetAnchors(area.min, area.max);
  }

  std::vector<engine::Ref<engine::RectTransform>> panels;
  engine::Rect _lastSafeArea;  // in fractions of the screen
};
ENGINE_COMPONENT(UISafeAreaResizer);

// Shows more height on a tablet, whose screen is narrower.
class CameraDimension final : public engine::Component {
 public:
  enum class CameraDimenstion { Phone, Tablet };

  static void Describe(engine::Type<CameraDimension>& type) {
    type.Field("_minCameraSize", &CameraDimension::_minCameraSize)
        .Field("_maxCameraSize", &CameraDimension::_maxCameraSize)
        .Field("_cameraDimenstion", &CameraDimension::_cameraDimenstion, engine::ReadOnly)
        .Action("UpdateCameraSize", &CameraDimension::UpdateCameraSize);
  }

  void UpdateCameraSize() {
    engine::Camera& camera = *Get<engine::Camera>();
    const bool tablet = ExtendedMethods::isNearlyEqual(camera.Aspect(), 1.3f, 0.1f);
    camera.orthographicSize = tablet ? _maxCameraSize : _minCameraSize;
    _cameraDimenstion = tablet ? CameraDimenstion::Tablet : CameraDimenstion::Phone;
  }

 private:
  void OnCreate() override { UpdateCameraSize(); }

  float _minCameraSize = 7.5f;
  float _maxCameraSize = 8.5f;
  CameraDimenstion _cameraDimenstion = CameraDimenstion::Phone;
};
ENGINE_COMPONENT(CameraDimension);

// Gives its object's box the width for the screen's shape; on a very narrow or wide screen it keeps its own.
class ColliderSize final : public engine::Component {
 public:
  static void Describe(engine::Type<ColliderSize>& type) {
    type.Field("XSize4x3", &ColliderSize::XSize4x3, engine::Required)
        .Field("XSize16x9", &ColliderSize::XSize16x9, engine::Required);
  }

 private:
  void OnStart() override {
    const float aspect = engine::ScreenAspect();
    if (aspect < 1.3f || aspect > 2.3f) return;
    engine::BoxCollider& box = *Get<engine::BoxCollider>();
    box.SetSize({aspect <= 1.73f ? XSize4x3 : XSize16x9, box.Size().y});
  }

  float XSize4x3 = 0;
  float XSize16x9 = 0;
};
ENGINE_COMPONENT(ColliderSize);

class ScreenSleepBlocker final : public engine::Component {
  void OnCreate() override { engine::CurrentDevice().KeepScreenAwake(true); }
};
ENGINE_COMPONENT(ScreenSleepBlocker);
