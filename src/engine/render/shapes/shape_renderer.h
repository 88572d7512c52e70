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

  // The spline at its finest, for a collider to follow. What is drawn strays from it by less than a pixel.
  const std::vector<Vec2>& Path() const { return Traced().path; }

  void OnFieldsChanged() override {
    _traced.reset();
    _geometry.reset();
  }

  Color color;  // tints everything

 private:
  struct Trace {
    std::vector<Vec2> path;
    Rect box;     // around the path
    Rect bounds;  // around all that is drawn
  };
  // The pieces drawn for one size of pixel: as few as keep the path within a fraction of one.
  struct Geometry {
    float tolerance = 0;  // units that the pieces may stray from the curve
    std::vector<Vec2> path;
    std::vector<Vertex> fill;
    std::vector<uint32_t> fillIndices;
    std::vector<std::vector<StrokePoint>> strips;
  };

  const Trace& Traced() const;
  const Geometry& BuiltFor(float pixel);
  void BuildFill(Geometry& geometry) const;

  Spline _spline;
  bool _filled = true;
  float _bottom = -10;  // an open path is filled down to this y
  Asset<Sprite> _fill;  // must repeat; none for plain colour
  Color _fillColor;
  std::optional<Color> _bottomColor;  // the fill shades to this at its lowest
  std::vector<ShapeStrip> _strips;

  mutable std::optional<Trace> _traced;
  std::optional<Geometry> _geometry;
  Rim _rim;
};

}  // namespace engine
