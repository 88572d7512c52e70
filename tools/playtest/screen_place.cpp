/*
 * Finds the pixel at which an object would be touched, and whether that pixel can be seen. AimOf
 * picks a point in the world, PlaceOf projects it through the object's canvas or else the main
 * camera, and At tests the result against the screen.
 */
#include "screen_place.h"

#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace playtest {
namespace {

using engine::Vec3;

Vec3 AimOf(engine::Object& object) {
  if (const auto box = object.Get<engine::RectTransform>()) return object.ToWorld(Vec3(box->LocalRect().Center(), 0));
  // Disabled colliders are passed over. The depth is the object's own, not that of the collider's
  // bounds.
  for (const auto& collider : object.GetAll<engine::Collider>()) {
    if (collider->IsEnabled()) return {collider->WorldBounds().Center(), object.Position().z};
  }
  return object.Position();
}

ScreenPlace At(engine::Vec2 pixels, bool inFront) {
  return {pixels, inFront && engine::Rect{.max = engine::ScreenSize()}.Contains(pixels)};
}

}  // namespace

ScreenPlace PlaceOf(engine::Object& object) {
  if (const auto canvas = object.GetInParents<engine::Canvas>()) return At(canvas->WorldToScreen(AimOf(object)), true);
  const auto camera = engine::Camera::Main();
  if (!camera) return {};
  // A perspective camera can also project a point behind it onto the screen, so its depth must be
  // above 0. An orthographic one is spared that test.
  const Vec3 point = camera->WorldToScreen(AimOf(object));
  // What the camera leaves undrawn is not seen, wherever it is.
  return At(point, (camera->orthographic || point.z > 0) && camera->Draws(object));
}

}  // namespace playtest
