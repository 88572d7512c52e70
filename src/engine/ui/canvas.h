#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

class Camera;

enum class CanvasSpace {
  Overlay,  // over every camera; its world is the screen, in pixels
  Camera,   // fills a camera's picture, sorted among the sprites
  World,    // stays where it is put
};

enum class CanvasScaling {
  Expand,  // at least the reference size, and wider or taller as the screen is
  MatchWidth,
  MatchHeight,
  Pixels,  // a unit is a pixel
};

// Lays out and draws the boxes under it, in the order of the tree. A canvas inside another takes its space from the
// outer one and only sorts on its own.
class Canvas final : public Renderer {
 public:
  static void Describe(Type<Canvas>& type);

  float ScaleFactor() const;  // pixels to a unit
  // The camera it is seen through: its own, or else the main one. None for an overlay.
  Ref<Camera> ViewCamera() const;
  Ray ScreenRay(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 worldPoint) const;

  // Fits it to the screen and lays out its boxes now, and not only before the next picture.
  void Rebuild();
  // The topmost tappable graphic under a pixel.
  Ref<Graphic> GraphicAt(Vec2 screenPoint) const;

  void Draw(Painter& painter) override;
  Rect WorldBounds() const override;
  bool IsOverlay() const override { return Outermost().space == CanvasSpace::Overlay; }

  CanvasSpace space = CanvasSpace::Overlay;
  Ref<Camera> camera;
  float planeDistance = 5;  // in front of the camera
  CanvasScaling scaling = CanvasScaling::Expand;
  Vec2 referenceSize{1440, 1080};

 private:
  void OnEnable() override;
  void OnDisable() override;

  const Canvas& Outermost() const;
  void FitScreen();
};

// The enabled ones, front to back.
std::vector<Ref<Canvas>> CanvasesFromFront();

// The runtime's step, once the cameras have moved.
void RebuildCanvases();

}  // namespace engine
