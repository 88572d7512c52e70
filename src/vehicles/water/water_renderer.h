#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes/stroke.h"
#include "vehicles/water/water_mesh.h"

namespace Kivo::Water {

// Paints a water mesh. A see-through one in front of what floats and a solid one behind it give the water depth.
class WaterRenderer final : public engine::Renderer {
 public:
  static void Describe(engine::Type<WaterRenderer>& type) {
    type.Base<Renderer>()
        .Field("_mesh", &WaterRenderer::_mesh, engine::Required)
        .Field("_fill", &WaterRenderer::_fill)
        .Field("_ground", &WaterRenderer::_ground)
        .Field("_lift", &WaterRenderer::_lift)
        .Field("_waveScale", &WaterRenderer::_waveScale)
        .Field("_lineColor", &WaterRenderer::_lineColor)
        .Field("_lineWidth", &WaterRenderer::_lineWidth)
        .Field("color", &WaterRenderer::color);
  }

  engine::Rect WorldBounds() const override {
    return _mesh ? BoundsBetween(_mesh->left, _mesh->right) : engine::Rect{};
  }

  void Draw(engine::Painter& painter) override {
    if (!_mesh) return;
    std::vector<engine::StrokePoint> line;
    for (const engine::Vec2& column : ColumnsInSight(painter.CurrentView())) {
      const float height = _mesh->top + _lift + (column.y - _mesh->top) * _waveScale;
      line.push_back({.position = {column.x, height, 0}, .width = _lineWidth, .color = _lineColor});
    }
    TrimToBanks(line);
    if (line.size() < 2) return;
    painter.SetTransform(_mesh->Owner().WorldMatrix());
    PaintFill(painter, line);
    if (_lineWidth > 0) engine::PaintStroke(painter, {.tint = color}, line, {.roundCaps = true});
  }

  engine::Color color;  // tints all of it

 private:
  void OnStart() override {
    if (!_ground || !_mesh) return;
    engine::Polygon points = _ground->WorldOutline();
    for (engine::Vec2& point : points) point = _mesh->Owner().ToLocal(engine::Vec3(point, 0));
    const auto x = [](engine::Vec2 point) { return point.x; };
    std::ranges::sort(points, {}, x);
    points.erase(std::ranges::unique(points, {}, x).begin(), points.end());
    _bed = engine::Curve::Through(points);
  }

  engine::Rect BoundsBetween(float left, float right) const {
    constexpr float kHighestWave = 3;
    return engine::Transformed(
        {{left - _lineWidth, _mesh->bottom}, {right + _lineWidth, _mesh->top + _lift + kHighestWave}},
        _mesh->Owner().WorldMatrix());
  }

  // A sea is far wider than the screen.
  std::span<const engine::Vec2> ColumnsInSight(const engine::View& view) const {
    constexpr std::size_t kStride = 16;
    std::span<const engine::Vec2> columns = _mesh->surface;
    const auto isHidden = [&](std::span<const engine::Vec2> run) {
      return !view.Sees(BoundsBetween(run.front().x, run.back().x), Depth());
    };
    while (columns.size() > kStride && isHidden(columns.first(kStride + 1))) columns = columns.subspan(kStride);
    while (columns.size() > kStride && isHidden(columns.last(kStride + 1)))
      columns = columns.first(columns.size() - kStride);
    return columns;
  }

  // Ends the surface where it meets the bed.
  void TrimToBanks(std::vector<engine::StrokePoint>& line) const {
    if (_bed.keys.empty()) return;
    const auto depthAt = [this](const engine::StrokePoint& point) {
      return point.position.y - _bed.Evaluate(point.position.x);
    };
    for (int end = 0; end < 2; ++end) {
      while (line.size() >= 2 && depthAt(line[line.size() - 2]) <= 0) line.pop_back();
      if (line.size() < 2) return;
      const engine::StrokePoint& wet = line[line.size() - 2];
      const float bank = engine::InverseLerp(depthAt(wet), std::min(depthAt(line.back()), 0.f), 0);
      line.back().position = engine::Lerp(wet.position, line.back().position, bank);
      std::ranges::reverse(line);
    }
  }

  // One row of vertices for each colour of the fill, so that its bands follow the waves.
  void PaintFill(engine::Painter& painter, std::span<const engine::StrokePoint> line) const {
    const auto rows = static_cast<uint32_t>(_fill.keys.size());
    std::vector<engine::Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const engine::StrokePoint& point : line) {
      const engine::Vec3 surface = point.position;
      const float floor = std::min(_bed.keys.empty() ? _mesh->bottom : _bed.Evaluate(surface.x), surface.y);
      const auto first = static_cast<uint32_t>(vertices.size());
      for (const auto& key : _fill.keys) {
        const float y = std::max(engine::Lerp(surface.y, _mesh->bottom, key.time), floor);
        const engine::Color shade = _fill.Evaluate(engine::InverseLerp(surface.y, _mesh->bottom, y));
        vertices.push_back({.position = {surface.x, y, 0}, .color = engine::ToColor32(shade)});
      }
      for (uint32_t at = first; first > 0 && at + 1 < first + rows; ++at) {
        indices.insert(indices.end(), {at - rows, at - rows + 1, at, at, at - rows + 1, at + 1});
      }
    }
    painter.Triangles({.tint = color}, vertices, indices);
  }

  engine::Ref<WaterMesh> _mesh;
  engine::Gradient _fill;                      // with keys from the surface, at 0, to the bottom edge, at 1
  engine::Ref<engine::ChainCollider> _ground;  // whose dip the water fills; without one the water is a box
  engine::Curve _bed;                          // its height at each x of the mesh
  float _lift = 0;
  float _waveScale = 1;  // negative puts crests where the mesh has troughs
  engine::Color _lineColor;
  float _lineWidth = 0.1f;
};

}  // namespace Kivo::Water
