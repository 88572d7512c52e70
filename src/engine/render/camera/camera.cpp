/*
 * Maps between world, viewport and screen, and chooses which cameras count. The conversions rest
 * on HalfHeightAt, which hides the difference between the two kinds of lens, and on the owner's
 * position and rotation. A pixel reaches the world as a ray that is cut with a plane of constant
 * z. Cameras list themselves from creation to destruction, so Main and All filter out those that
 * are off at the moment of asking.
 */
#include "engine/render/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/type.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/drawing.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Keeps sizes and the near distance above zero, since they are divided by.
constexpr float kTiny = 1e-4f;

// Listed from creation on, so that the creation steps of a new scene already find its camera.
struct CreatedCameras {
  std::vector<Camera*> list;
};

bool IsOn(const Camera& camera) { return camera.IsEnabled() && camera.Owner().IsActive(); }

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.StepOrder(kEngineStepOrder - 1)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background);
}
ENGINE_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  // Compared from left to right: the active scene outweighs not being an overlay, that outweighs
  // the tag, and the lower depth decides last.
  const auto claim = [](const Camera& camera) {
    const Scene& scene = camera.Owner().OwningScene();
    return std::tuple(&scene == &ActiveScene(), !scene.IsOverlay(), camera.HasTag("MainCamera"), -camera.depth);
  };
  Camera* main = nullptr;
  for (Camera* camera : Service<CreatedCameras>().list) {
    // Strictly greater, so among equal claims the camera created first stays.
    if (IsOn(*camera) && !camera->targetTexture && (!main || claim(*camera) > claim(*main))) main = camera;
  }
  return main;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = Service<CreatedCameras>().list;
  std::erase_if(cameras, [](const Camera* camera) { return !IsOn(*camera); });
  const Camera* main = Main().Get();
  // False sorts before true, which puts the main camera behind others of its depth; the stable
  // sort leaves the rest in order of creation.
  std::ranges::stable_sort(cameras, {}, [&](const Camera* camera) { return std::pair(camera->depth, camera == main); });
  return cameras;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : ScreenSize(); }

float Camera::HalfHeightAt(float distance) const {
  if (orthographic) return std::max(orthographicSize, kTiny);
  // Grows with distance: 60 degrees at distance 10 gives 10 * tan(30°), about 5.77. The clamp
  // keeps the tangent positive and finite.
  return distance * std::tan(Radians(Clamp(fieldOfView, 1, 179)) / 2);
}

bool Camera::Draws(const Object& object) const {
  if (drawnOnly.empty()) return true;
  // Climbs from the object to its root, so a listed object brings in all its descendants.
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (std::ranges::any_of(drawnOnly, [&](const Ref<Object>& root) { return root.Get() == at; })) return true;
  }
  return false;
}

Rect Camera::VisibleArea(float z) const {
  const Vec2 size = PixelSize();
  const Vec2 first = ScreenToPlane(size, z);
  Rect area{first, first};
  // A turned camera may see a slanted shape on the plane, so this is the box around all four
  // corners; the fourth is `first`.
  for (Vec2 corner : {Vec2(0), Vec2(size.x, 0), Vec2(0, size.y)}) area = area.Including(Vec2(ScreenToPlane(corner, z)));
  return area;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  // The conjugate of a unit rotation is its inverse, so this is the point as seen from the camera.
  const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  const float halfHeight = HalfHeightAt(seen.z);
  // A perspective view has no height at distance 0, so the centre stands in for a division by
  // zero.
  if (halfHeight == 0) return {0.5f, 0.5f, 0};
  // With a half height of 5 and an aspect of 2, a point 5 units to the right lands at 5 / 10 / 2 +
  // 0.5 = 0.75.
  return {Vec2(seen) / Vec2(Aspect() * halfHeight, halfHeight) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec2 seen = (Vec2(point) * 2.f - 1.f) * Vec2(Aspect(), 1) * HalfHeightAt(point.z);
  return Owner().Position() + Owner().Rotation() * Vec3(seen, point.z);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  // Not from two world points: far from the origin, their difference would be too coarse.
  const Vec2 slope = (pixel / PixelSize() * 2.f - 1.f) * Vec2(Aspect(), 1) * (HalfHeightAt(1) - HalfHeightAt(0));
  // For an orthographic lens the slope is 0, so rays are parallel and differ in their start. For a
  // perspective one they all start at the camera and differ in direction.
  return {ViewportToWorld(Vec3(pixel / PixelSize(), 0)), Owner().Rotation() * Normalized(Vec3(slope, 1))};
}

Asset<Texture> Camera::Photograph(int width, int height, std::optional<PixelRect> part) const {
  return MakeAsset<Texture>(CaptureCamera(*this, width, height, part));
}

View Camera::ViewOf(Vec2 pixelSize) const {
  // At distance 1 a perspective half height is the tangent of half the angle, so the arctangent
  // below recovers the angle, already clamped.
  const Vec2 half = Vec2(pixelSize.x / pixelSize.y, 1) * HalfHeightAt(1);
  // Far stays at least twice near, so the depth range cannot collapse whatever the fields say.
  const float nearest = std::max(nearClip, kTiny), farthest = std::max(farClip, 2 * nearest);
  const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -farthest, farthest)
                                 : glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearest, farthest);
  // The inverse of the camera's placement: the world is shifted by the negated position first,
  // then turned back.
  return {lens * glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position()), pixelSize};
}

void Camera::OnCreate() { Service<CreatedCameras>().list.push_back(this); }

void Camera::OnDestroy() { std::erase(Service<CreatedCameras>().list, this); }

Vec3 ScreenToWorld(Vec2 pixel, float z) {
  const Ref<Camera> main = Camera::Main();
  return main ? main->ScreenToPlane(pixel, z) : Vec3(pixel, z);
}

}  // namespace engine
