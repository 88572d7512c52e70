// Fits a selection scene to the screen's shape, on a canvas that is 2048 units wide.
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "services/extended_methods.h"
#include "shell/world_view.h"

namespace Kivo::Game::Games::Common::SceneSelection {

// A marker in the world that knows its x on the canvas.
class ResolutionRelatedPoint final : public engine::Component {
 public:
  static void Describe(engine::Type<ResolutionRelatedPoint>& type) {
    type.Field("_isLeft", &ResolutionRelatedPoint::_isLeft)
        .Field("_referenceCameraSize", &ResolutionRelatedPoint::_referenceCameraSize)
        .Field("_minPixelsPerUnit", &ResolutionRelatedPoint::_minPixelsPerUnit)
        .Field("_maxPixelsPerUnit", &ResolutionRelatedPoint::_maxPixelsPerUnit)
        .Property("ScreenX", &ResolutionRelatedPoint::ScreenX);
  }

  float ScreenX() const { return _screenX; }

 private:
  void OnCreate() override {
    const engine::Camera& camera = *engine::Camera::Main();
    ExtendedMethods::SetPositionY(Owner(), 0);
    // Only a left marker moves to the edge; another keeps its x. The move has to come before
    // ScreenX is worked out from the position.
    if (_isLeft) Owner().SetPosition({shell::View().min.x, shell::View().Center().y, 0});
    // In the camera's space the middle of the view is 0, so a marker to the left of it gets a
    // negative value.
    _screenX = camera.Owner().ToLocal(Owner().Position()).x * CalculatePixelsPerUnit(camera);
  }

  float CalculatePixelsPerUnit(const engine::Camera& camera) const {
    constexpr float kWidestAspect = 21.f / 9;
    // From 21:9 to 4:3 the difference goes from 0 to 1, so it serves as the blend without a
    // division: 95 at 21:9, 108 at 4:3, about 102.2 at 16:9.
    const float density = engine::Lerp(_minPixelsPerUnit, _maxPixelsPerUnit, kWidestAspect - camera.Aspect());
    // A larger camera shows more world on the same pixels: at size 8.5, a reference of 7.5 cuts
    // the density to about 88 percent.
    return density * _referenceCameraSize / camera.orthographicSize;
  }

  bool _isLeft = false;  // it goes to the screen's left edge
  float _referenceCameraSize = 7.5f;
  float _minPixelsPerUnit = 95;  // on the widest screens
  float _maxPixelsPerUnit = 108;
  float _screenX = 0;
};
ENGINE_COMPONENT(ResolutionRelatedPoint);

// Makes its box as long as the way between two markers, and more on a wider screen.
class ResolutionRelatedRect final : public engine::Component {
 public:
  static void Describe(engine::Type<ResolutionRelatedRect>& type) {
    type.Field("_leftBorder", &ResolutionRelatedRect::_leftBorder, engine::Required)
        .Field("_rightBorder", &ResolutionRelatedRect::_rightBorder, engine::Required)
        .Field("_minAspectField", &ResolutionRelatedRect::_minAspectField)
        .Field("_maxAspectField", &ResolutionRelatedRect::_maxAspectField)
        .Field("_referenceResWidth", &ResolutionRelatedRect::_referenceResWidth)
        .Field("_minOffsetMultiplier", &ResolutionRelatedRect::_minOffsetMultiplier)
        .Field("_maxOffsetMultiplier", &ResolutionRelatedRect::_maxOffsetMultiplier);
  }

 private:
  void OnCreate() override {
    constexpr engine::Vec2 kLeft(0, 0.5f);
    engine::RectTransform& box = *Get<engine::RectTransform>();
    // With anchors and pivot at the parent's left middle, the box keeps its left edge and grows to
    // the right when OnStart sets the width.
    box.SetAnchors(kLeft, kLeft);
    box.SetPivot(kLeft);
    box.SetAnchoredPosition({0, 0});
  }

  void OnStart() override {
    // The markers work out ScreenX in OnCreate, so it is read no earlier than OnStart.
    const float width = _rightBorder->ScreenX() - _leftBorder->ScreenX();
    // The anchors coincide, so the size delta is the size itself. Markers at -1000 and 1000 on a
    // 4:3 screen give 2000 + 921.6.
    Get<engine::RectTransform>()->SetSizeDelta({width + CalculateOffset(), 0});
  }

  float CalculateOffset() const {
    // This is 0 at 4:3 and 1 at 21:9. At 16:9 it is about 0.44, for a multiplier of 0.57 and an
    // offset of about 1167.
    const float wideness = engine::InverseLerp(_minAspectField.x / _minAspectField.y,
                                               _maxAspectField.x / _maxAspectField.y, engine::Camera::Main()->Aspect());
    return engine::Lerp(_minOffsetMultiplier, _maxOffsetMultiplier, wideness) * _referenceResWidth;
  }

  engine::Ref<ResolutionRelatedPoint> _leftBorder;
  engine::Ref<ResolutionRelatedPoint> _rightBorder;
  // Aspects are kept as width and height; the height is divided by, so it must not be 0.
  engine::Vec2 _minAspectField{4, 3};
  engine::Vec2 _maxAspectField{21, 9};
  float _referenceResWidth = 2048;
  float _minOffsetMultiplier = 0.45f;
  float _maxOffsetMultiplier = 0.72f;
};
ENGINE_COMPONENT(ResolutionRelatedRect);

// Shares the link to another object and the x move beside it. The other object's place is read
// once, when a derived class calls SetPositionX, and its later moves are not followed. Derived
// classes name this one as Base in Describe, so that _relatedTransform is described along with
// their own fields.
class BaseRelatedPosition : public engine::Component {
 public:
  static void Describe(engine::Type<BaseRelatedPosition>& type) {
    type.Field("_relatedTransform", &BaseRelatedPosition::_relatedTransform, engine::Required);
  }

 protected:
  void SetPositionX(float deltaX) const {
    ExtendedMethods::SetPositionX(Owner(), _relatedTransform->Position().x + deltaX);
  }

 private:
  engine::Ref<engine::Object> _relatedTransform;
};

// Stands a fixed way to the right of another object.
class RelatedPosition final : public BaseRelatedPosition {
 public:
  static void Describe(engine::Type<RelatedPosition>& type) {
    type.Base<BaseRelatedPosition>().Field("_deltaX", &RelatedPosition::_deltaX);
  }

 private:
  // Waits for OnStart so that a related object that places itself in OnCreate, as a left
  // ResolutionRelatedPoint does, has done so.
  void OnStart() override { SetPositionX(_deltaX); }

  float _deltaX = 0;
};
ENGINE_COMPONENT(RelatedPosition);

// Widens the camera on a tablet, and stands half a view to the right of another object.
class CameraRelatedPosition final : public BaseRelatedPosition {
 public:
  static void Describe(engine::Type<CameraRelatedPosition>& type) {
    type.Base<BaseRelatedPosition>()
        .Field("_minCameraSize", &CameraRelatedPosition::_minCameraSize)
        .Field("_maxCameraSize", &CameraRelatedPosition::_maxCameraSize);
  }

 private:
  void OnCreate() override {
    engine::Camera& camera = *engine::Camera::Main();
    // The range takes in 4:3, about 1.33, but not 16:9 or a portrait screen.
    const bool isTablet = camera.Aspect() >= 1.2f && camera.Aspect() <= 1.4f;
    camera.orthographicSize = isTablet ? _maxCameraSize : _minCameraSize;
    // The orthographic size is half the view's height, so this is half its width and needs the
    // size set just above: 4:3 with 8.5 gives about 11.33. If the owner is the camera, the view's
    // left edge falls on the related object's x.
    SetPositionX(camera.Aspect() * camera.orthographicSize);
  }

  float _minCameraSize = 7.5f;
  float _maxCameraSize = 8.5f;
};
ENGINE_COMPONENT(CameraRelatedPosition);

}  // namespace Kivo::Game::Games::Common::SceneSelection
