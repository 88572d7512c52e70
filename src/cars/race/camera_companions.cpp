// What keeps scene parts in step with the track camera and the car.
#include "cars/race/follow_point.h"
#include "cars/track/track_car.h"
#include "engine/engine.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Roadvale {

// Zooms the track camera and its sky together, for set pieces that want a wider look.
class CameraScale final : public engine::Component {
 public:
  static void Describe(engine::Type<CameraScale>& type) {
    type.Field("_camera", &CameraScale::_camera)
        .Field("_skyTransform", &CameraScale::_skyTransform)
        .Field("_fieldOfView", &CameraScale::_fieldOfView)
        .Field("_skyWidth", &CameraScale::_skyWidth)
        .Field("_skyHeight", &CameraScale::_skyHeight)
        .Action("ZoomIn", &CameraScale::ZoomIn)
        .Action("ZoomOut", &CameraScale::ZoomOut);
  }

  void ZoomIn() { Zoom(_fieldOfView, {_skyWidth, _skyHeight}); }
  void ZoomOut() { Zoom(_initFieldOfView, {_initSkyWidth, _initSkyHeight}); }

 private:
  static constexpr float kSeconds = 2;

  void OnStart() override {
    if (!_camera) _camera = engine::Camera::Main();
    // ZoomOut returns to this angle, so it has to be read before the first zoom changes it.
    if (_camera) _initFieldOfView = _camera->fieldOfView;
    _initSkyWidth = _skyWidth;
    _initSkyHeight = _skyHeight;
  }

  void Zoom(float fieldOfView, engine::Vec2 sky) {
    if (_cameraTween.IsAlive()) {
      for (const engine::Tween& tween : {_cameraTween, _skyX, _skyY}) tween.Kill();
    }
    // Starts from the angle of the moment: a ZoomOut called while the camera is at 90 on its way
    // to 115 turns back from 90. The length is 2 seconds however far there is to go.
    if (_camera) _cameraTween = engine::tween::Field(_camera, _camera->fieldOfView, fieldOfView, kSeconds);
    // The sky is optional; without one only the camera zooms.
    if (!_skyTransform) return;
    _skyX = engine::tween::ScaleX(*_skyTransform, sky.x, kSeconds);
    _skyY = engine::tween::ScaleY(*_skyTransform, sky.y, kSeconds);
  }

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Object> _skyTransform;
  float _fieldOfView = 115;  // degrees
  float _skyWidth = 23000, _skyHeight = 8000;
  float _initFieldOfView = 0, _initSkyWidth = 0, _initSkyHeight = 0;
  engine::Tween _cameraTween, _skyX, _skyY;
};
ENGINE_COMPONENT(CameraScale);

// Fades the sky's gradient to other colours, and gives the old ones back when it goes.
class SkyView final : public engine::Component {
 public:
  // Scene events know the fade as "ColorTo", but that name is bound to FadeTo, which takes just a
  // time; the overload with explicit colours is for code.
  static void Describe(engine::Type<SkyView>& type) {
    type.Field("sprite", &SkyView::sprite, engine::Required)
        .Field("toTopColor", &SkyView::toTopColor)
        .Field("toBottomColor", &SkyView::toBottomColor)
        .Action("ColorTo", &SkyView::FadeTo);
  }

  // To `toTopColor` and `toBottomColor`, for scene events.
  void FadeTo(float time) { ColorTo(toTopColor, toBottomColor, time); }

  // Takes twice `time`.
  void ColorTo(engine::Color top, engine::Color bottom, float time) {
    if (!sprite->material) return;
    // Stopped before the colours are read, so the new fade sets out from the blend on screen and
    // no older fade keeps writing over it.
    _fade.Kill();
    engine::Material& material = sprite->OwnMaterial();
    // "_Color2" holds the top of the gradient and "_Color" the bottom.
    const engine::Color fromTop = material.GetColor("_Color2"), fromBottom = material.GetColor("_Color");
    // A time of 1.5 therefore fades for 3 seconds. The four colours are captured by value, since
    // the arguments and locals are gone when the later steps run.
    _fade = engine::tween::Value(this, 0.f, 1.f, 2 * time, [this, fromTop, fromBottom, top, bottom](float v) {
      // Asked for again at each step, so the callback holds no reference to a material that might
      // have been replaced.
      engine::Material& own = sprite->OwnMaterial();
      own.SetColor("_Color2", engine::Lerp(fromTop, top, v));
      own.SetColor("_Color", engine::Lerp(fromBottom, bottom, v));
    });
  }

 private:
  // The colours must be remembered before a fade alters them, as OnDestroy gives back whatever was
  // read here.
  void OnStart() override {
    if (!sprite->material) return;
    startColor1 = sprite->material->GetColor("_Color");
    startColor2 = sprite->material->GetColor("_Color2");
    _remembered = true;
  }
  void OnDestroy() override {
    // Without _remembered, a component destroyed before it started, or one that had no material
    // then, would write colours it never read. The sprite may also be gone by now.
    if (!_remembered || !sprite) return;
    sprite->OwnMaterial().SetColor("_Color", startColor1);
    sprite->OwnMaterial().SetColor("_Color2", startColor2);
  }

  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Color toTopColor{1}, toBottomColor{1};
  // The first is the bottom colour and the second the top, following the material's "_Color" and
  // "_Color2".
  engine::Color startColor1, startColor2;
  bool _remembered = false;
  engine::Tween _fade;
};
ENGINE_COMPONENT(SkyView);

ENGINE_COMPONENT(FollowPoint);

}  // namespace Roadvale

// Keeps its x over the car's, within two limits of its parent's space.
class FollowGameObject final : public engine::Component {
 public:
  static void Describe(engine::Type<FollowGameObject>& type) {
    type.Field("leftHLimit", &FollowGameObject::leftHLimit).Field("rightHLimit", &FollowGameObject::rightHLimit);
  }

 private:
  // The limits are turned into world positions once, here. Under an unturned, unscaled parent at x
  // 100, the defaults become 90 and 110, and they stay there if the parent moves later.
  void OnCreate() override {
    const engine::Vec3 local = Owner().LocalPosition();
    const engine::Ref<engine::Object> parent = Owner().Parent();
    const auto world = [&](float x) {
      return parent ? parent->ToWorld({x, local.y, local.z}) : engine::Vec3{x, local.y, local.z};
    };
    _leftBorder = world(leftHLimit);
    _rightBorder = world(rightHLimit);
  }
  void OnFrame() override {
    // The car may appear after this object does, so it is looked up each frame until found.
    if (!_target) _target = Roadvale::TrackCar::Car();
    if (!_target) return;
    const engine::Vec3 at = Owner().Position();
    // With those borders a car at 130 leaves the object at 110. std::clamp needs the left border
    // to be no greater than the right, in the world as well as in the fields. Height and depth are
    // kept.
    Owner().SetPosition(engine::Vec3{std::clamp(_target->Position().x, _leftBorder.x, _rightBorder.x), at.y, at.z});
  }

  float leftHLimit = -10, rightHLimit = 10;
  engine::Vec3 _leftBorder{0}, _rightBorder{0};
  engine::Ref<engine::Object> _target;
};
ENGINE_COMPONENT(FollowGameObject);
