#include "engine/render/shapes/shape_renderer.h"

#include <map>

#include "engine/content/type.h"
#include "engine/physics/polygon.h"

namespace engine {
namespace {

float WidthOf(const ShapeStrip& strip) {
  return strip.width > 0 || !strip.sprite ? strip.width : strip.sprite->Size().y;
}

bool CoversPath(const ShapeStrip& strip) { return std::abs(strip.offset) < WidthOf(strip) * 0.501f; }

// How far, in pixels, the drawn pieces may stray from the curve: a far hill needs few. A view that comes so near that
// they would stray by more than half a pixel, or goes so far that they would stray by less than a sixth of one, builds
// them again.
constexpr float kStray = 1.f / 3;
constexpr float kStrayRebuilt[] = {kStray / 2, kStray * 1.5f};

// A whole number, so that the pattern goes on across the joint to the next piece.
float TilesIn(float length, float tileLength) { return std::max(1.f, std::round(length / tileLength)); }

std::vector<StrokePoint> StrokeOf(const ShapeStrip& strip, std::span<const Vec2> path) {
  std::vector<Vec3> points;
  for (Vec2 point : path) points.emplace_back(point, 0);
  std::vector<StrokePoint> stroke = MeasuredStroke(points);
  const float length = stroke.back().along;

  float tiles = 1;
  if (strip.sprite && strip.sprite->GetTexture().Repeats()) {
    tiles = TilesIn(length, strip.sprite->Size().x * WidthOf(strip) / strip.sprite->Size().y);
  }
  for (StrokePoint& point : stroke) {
    point.width = WidthOf(strip);
    point.color = strip.color;
    point.along = InverseLerp(0, length, point.along) * tiles;
  }
  return stroke;
}

// Convex pieces that cover the area. Upright slices where the path never turns back, since a software driver is slow
// with the long, thin triangles that the general way gives.
std::vector<Polygon> FillPieces(const std::vector<Vec2>& path, bool closed, float bottom) {
  std::vector<Polygon> pieces;
  if (!closed && std::ranges::is_sorted(path, {}, [](Vec2 point) { return point.x; })) {
    for (size_t i = 1; i < path.size(); ++i)
      pieces.push_back({path[i - 1], {path[i - 1].x, bottom}, {path[i].x, bottom}, path[i]});
    return pieces;
  }
  Polygon outline = path;
  if (!closed) outline.insert(outline.end(), {{path.back().x, bottom}, {path.front().x, bottom}});
  for (const Polygon& part : Untangle(outline))
    std::ranges::move(SplitConvex(part, part.size()), std::back_inserter(pieces));
  return pieces;
}

}  // namespace

void ShapeStrip::Describe(Type<ShapeStrip>& type) {
  type.Field("sprite", &ShapeStrip::sprite)
      .Field("color", &ShapeStrip::color)
      .Field("width", &ShapeStrip::width)
      .Field("offset", &ShapeStrip::offset);
}

void ShapeRenderer::Describe(Type<ShapeRenderer>& type) {
  type.Base<Renderer>()
      .Field("spline", &ShapeRenderer::_spline)
      .Field("color", &ShapeRenderer::color)
      .Field("filled", &ShapeRenderer::_filled)
      .Field("bottom", &ShapeRenderer::_bottom)
      .Field("fill", &ShapeRenderer::_fill)
      .Field("fillColor", &ShapeRenderer::_fillColor)
      .Field("bottomColor", &ShapeRenderer::_bottomColor)
      .Field("strips", &ShapeRenderer::_strips);
}
ENGINE_COMPONENT(ShapeRenderer);

void ShapeRenderer::Draw(Painter& painter) {
  painter.SetTransform(Owner().WorldMatrix());
  const Geometry& geometry = BuiltFor(painter.PixelSpan(Vec3(Traced().box.Center(), 0)));
  if (geometry.path.size() < 2) return;
  const auto paint = [&](const Asset<Sprite>& sprite) {
    return Paint{.texture = sprite ? &sprite->GetTexture() : nullptr, .material = material.Get(), .tint = color};
  };
  if (std::ranges::any_of(_strips, CoversPath)) {
    painter.Triangles(paint(_fill), geometry.fill, geometry.fillIndices);
  } else {
    _rim.PaintSmooth(painter, paint(_fill), geometry.fill, geometry.fillIndices);
  }
  // Strips spread by a pixel, so that nothing glints between two that touch, or past one that ends on the path.
  for (size_t i = 0; i < geometry.strips.size(); ++i) {
    const ShapeStrip& strip = _strips[i];
    PaintStroke(painter, paint(strip.sprite), geometry.strips[i],
                {.closed = _spline.closed,
                 .levelEnds = _spline.levelEnds,
                 .spread = 1,
                 .shift = strip.offset,
                 .uv = strip.sprite ? strip.sprite->Uv() : kWholeTexture});
  }
}

Rect ShapeRenderer::WorldBounds() const { return Transformed(Traced().bounds, Owner().WorldMatrix()); }

const ShapeRenderer::Trace& ShapeRenderer::Traced() const {
  if (_traced) return *_traced;
  Trace& trace = _traced.emplace(Trace{.path = _spline.Sample()});
  if (trace.path.size() < 2) return trace;

  float reach = 0;
  for (const ShapeStrip& strip : _strips) reach = std::max(reach, std::abs(strip.offset) + WidthOf(strip) / 2);
  trace.box = BoxAround(trace.path);
  trace.bounds = {trace.box.min - reach, trace.box.max + reach};
  if (_filled) trace.bounds = trace.bounds.Including(Vec2(trace.box.min.x, _spline.closed ? trace.box.min.y : _bottom));
  return trace;
}

const ShapeRenderer::Geometry& ShapeRenderer::BuiltFor(float pixel) {
  const float wanted = std::max(Spline::kFinest, pixel * kStray);
  if (_geometry && (_geometry->tolerance == wanted || (_geometry->tolerance >= pixel * kStrayRebuilt[0] &&
                                                       _geometry->tolerance <= pixel * kStrayRebuilt[1]))) {
    return *_geometry;
  }
  Geometry& geometry = _geometry.emplace(Geometry{.tolerance = wanted});
  geometry.path = wanted == Spline::kFinest ? Traced().path : _spline.Sample(wanted);
  if (geometry.path.size() < 2) return geometry;
  for (const ShapeStrip& strip : _strips) geometry.strips.push_back(StrokeOf(strip, geometry.path));
  if (_filled) BuildFill(geometry);
  return geometry;
}

void ShapeRenderer::BuildFill(Geometry& geometry) const {
  // From the finest path, so that the texture and the shading stay where they are whatever the pieces.
  const Rect& box = Traced().box;
  const float lowest = _spline.closed ? box.min.y : _bottom;
  const Vec2 tile = _fill ? _fill->Size() : Vec2(1);

  // Pieces share their vertices, which is how the rim tells the outline from the cuts.
  std::map<std::pair<float, float>, uint32_t> known;
  const auto indexOf = [&](Vec2 point) {
    const auto [found, isNew] = known.try_emplace({point.x, point.y}, static_cast<uint32_t>(geometry.fill.size()));
    if (isNew) {
      // Ground shades from its own surface down, which makes neighbouring pieces agree where they meet.
      const float height = InverseLerp(lowest, _spline.closed ? box.max.y : point.y, point.y);
      const Color shade = Lerp(_bottomColor.value_or(_fillColor), _fillColor, height);
      const Vec2 uv(InverseLerp(box.min.x, box.max.x, point.x) * TilesIn(box.Width(), tile.x),
                    (point.y - lowest) / tile.y);
      geometry.fill.push_back({Vec3(point, 0), uv, ToColor32(shade)});
    }
    return found->second;
  };
  for (const Polygon& piece : FillPieces(geometry.path, _spline.closed, _bottom)) {
    for (size_t i = 2; i < piece.size(); ++i) {
      geometry.fillIndices.insert(geometry.fillIndices.end(),
                                  {indexOf(piece[0]), indexOf(piece[i - 1]), indexOf(piece[i])});
    }
  }
}

}  // namespace engine
