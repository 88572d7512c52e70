#pragma once

#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

template <class T>
class Type;

enum class ClearMode { Background, Nothing };

// Looks along its object's +z, which it usually does from z = -10. Screen points are pixels and viewport points are
// fractions, both from the bottom left; the z of either is the distance in front of the camera.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The active scene's camera, or else another that draws on the screen. Among several, one tagged "MainCamera".
  static Ref<Camera> Main();
  // The enabled ones, in the order of drawing: by depth, and the main one last among equals.
  static std::vector<Camera*> All();

  Vec2 PixelSize() const;  // of its target texture, or of the screen
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  float HalfHeightAt(float distance) const;
  // What it sees of the plane at that z.
  Rect VisibleArea(float z = 0) const;
  // Whether it draws the object, as far as `drawnOnly` goes: what it leaves undrawn no finger should find either.
  bool Draws(const Object& object) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }
  Ray ScreenRay(Vec2 pixel) const;
  // The point of the plane at that z which lies under a pixel.
  Vec3 ScreenToPlane(Vec2 pixel, float z = 0) const { return ScreenRay(pixel).AtDepth(z); }

  // Draws at once into a new texture, keeping the view's height; or only a part of the screen, in its pixels, which
  // costs only what that part holds. Plain background in a run that does not draw.
  Asset<Texture> Photograph(int width, int height, std::optional<PixelRect> part = {}) const;

  View ViewOf(Vec2 pixelSize) const;

  bool orthographic = true;
  float orthographicSize = 5;  // half the height, in units
  float fieldOfView = 60;      // degrees from bottom to top
  float nearClip = 0.3f;       // an orthographic camera sees behind itself too
  float farClip = 1000;
  float depth = 0;  // a camera with a greater one draws later
  LayerMask cullingMask = LayerMask::All();
  // When it names any, the camera draws only what lies under these objects, as when one game in a busy world is
  // framed alone. Visibility goes on as if it drew everything, so nothing out there notices.
  std::vector<Ref<Object>> drawnOnly;
  ClearMode clear = ClearMode::Background;
  Color background{0.831f, 0.953f, 1};
  Asset<Texture> targetTexture;  // drawn into instead of the screen; its pixels stay on the graphics card

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

// The point of the plane at that z which lies under a pixel, as the main camera sees it: the way from a finger into
// the world. With no camera to look through, the pixel is taken for the point.
Vec3 ScreenToWorld(Vec2 pixel, float z = 0);

}  // namespace engine
