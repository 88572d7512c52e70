#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shapes/rim.h"
#include "engine/render/shapes/spline.h"
#include "engine/render/shapes/stroke.h"

namespace engine {

// A band that runs along a shape's path: the asphalt of a road, a fringe of grass, an outline.
struct ShapeStrip {
  static void Describe(Type<ShapeStrip>& type);

  Asset<Sprite> sprite;  // none for plain colour; one that repeats is fitted a whole number of times, another stretched
  Color color;
  float width = 0;   // units; zero for the sprite's height
  float offset = 0;  // of its middle, to the path's left: up, for a path that runs toward +x
};

// Ground, roads and blobs: a fill, and over it strips in the order given, along a spline in the object's own space.
class ShapeRenderer final : public Renderer {
 public:
  static void Describe(Type<ShapeRenderer>& type);

  void Draw(Painter& painter) override;
  Rect WorldBounds() const override;

  // The spline as it is drawn, for a collider to follow.
  const std::vector<Vec2>& Path() const { return Built().path; }

  void OnFieldsChanged() override { _geometry.reset(); }

  Color color;  // tints everything

 private:
  struct Geometry {
    std::vector<Vec2> path;
    std::vector<Vertex> fill;
    std::vector<uint32_t> fillIndices;
    std::vector<std::vector<StrokePoint>> strips;
    Rect bounds;
  };

  const Geometry& Built() const;
  void BuildFill(Geometry& geometry) const;

  Spline _spline;
  bool _filled = true;
  float _bottom = -10;  // an open path is filled down to this y
  Asset<Sprite> _fill;  // must repeat; none for plain colour
  Color _fillColor;
  std::optional<Color> _bottomColor;  // the fill shades to this at its lowest
  std::vector<ShapeStrip> _strips;

  mutable std::optional<Geometry> _geometry;
  Rim _rim;
};

}  // namespace engine
