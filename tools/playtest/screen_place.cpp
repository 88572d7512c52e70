#include "screen_place.h"

#include "engine/physics/collider.h"
#include "engine/render/camera/camera.h"

namespace playtest {
namespace {

using engine::Vec3;

Vec3 AimOf(engine::Object& object) {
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
  const auto camera = engine::Camera::Main();
  if (!camera) return {};
  const Vec3 point = camera->WorldToScreen(AimOf(object));
  return At(point, camera->orthographic || point.z > 0);
}

}  // namespace playtest
