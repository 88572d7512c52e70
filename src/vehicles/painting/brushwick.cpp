// The surface and the finger on it. The tools are in brushwick_tools.cpp.
#include "vehicles/painting/brushwick.h"

#include "engine/input/input.h"
#include "engine/render/camera/camera.h"

namespace {

using engine::Vec2;

constexpr float kPixelsPerUnit = 100;

}  // namespace

void Brushwick::Describe(engine::Type<Brushwick>& type) {
  type.StepOrder(-30)  // before the departments, which hand it their tools
      .Field("_PaintColor", &Brushwick::_PaintColor)
      .Field("_CanParticle", &Brushwick::_CanParticle)
      .Field("_CanAudio", &Brushwick::_CanAudio)
      .Property("_DrawMode", &Brushwick::Mode)
      .Property("_CanPaint", &Brushwick::CanPaint)
      .Action("Pause", &Brushwick::Pause)
      .Action("Resume", &Brushwick::Resume);
}

void Brushwick::OnCreate() {
  // The body's own sprite shows the texture, under its windows and lamps; the quad is only there to be hit.
  _quad = Owner().Add<engine::MeshRenderer>([](engine::MeshRenderer& quad) { quad.SetEnabled(false); });
  // _quad has to exist by now, as its mesh is sized from the texture. The single pixel gives the
  // other methods a texture to work on until SetPaintTexture is called with another.
  SetPaintTexture(engine::MakeAsset<engine::Texture>(1, 1));
  UsePencil(_BrushSize);
}

void Brushwick::OnDisable() {
  // Otherwise the first move after waking would draw a line from where the finger was before.
  for (Stroke& stroke : _strokes) stroke.broken = true;
  Effects().Stop();
}

void Brushwick::SetPaintTexture(engine::Asset<engine::Texture> tex) {
  _PaintTexture = std::move(tex);
  // Taken before any stroke, since Clear() restores the colours from this copy.
  m_ClearPixels = _PaintTexture->Pixels();
  CreatePaint();
}

void Brushwick::CreatePaint() {
  _quad->mesh = engine::Mesh::Quad(engine::Rect::Around(Vec2(0), _PaintTexture->Size() / kPixelsPerUnit));
}

std::optional<Vec2> Brushwick::PointUnder(Vec2 screenPoint) const {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const std::optional<Vec2> uv = camera ? _quad->UvAt(camera->ScreenRay(screenPoint)) : std::nullopt;
  // A hit at (0.5, 0.25) on a texture of 512 by 256 is pixel (256, 64); no camera or a miss gives
  // none.
  return uv ? std::optional(*uv * _PaintTexture->Size()) : std::nullopt;
}

void Brushwick::TouchPaint() {
  if (m_IsPause) return;
  bool painting = false;
  for (int id = 0; id < engine::kMaxFingers; ++id) {
    const engine::Touch* touch = engine::FindTouch(id);
    Stroke& stroke = _strokes[static_cast<size_t>(id)];
    if (!touch || touch->IsLifted()) {
      stroke.left = false;
      continue;
    }
    if (stroke.left) continue;
    // Set before the stationary check, so a finger that is held still keeps the effects from being
    // stopped below.
    painting = true;
    if (touch->phase == engine::TouchPhase::Stationary) continue;
    const std::optional<Vec2> point = PointUnder(touch->position);
    if (!point) {
      // A finger that slides off and back on starts afresh, with no line across the gap.
      stroke.broken = true;
    } else if (touch->phase == engine::TouchPhase::Began) {
      BeginStroke(*point, id);
    } else {
      PlayEffects(touch->position);
      ContinueStroke(*point, id);
    }
  }
  if (!painting) Effects().Stop();
}

void Brushwick::LeaveFinger(int fingerId) {
  Stroke& stroke = _strokes.at(static_cast<size_t>(fingerId));
  stroke.left = stroke.broken = true;
}

void Brushwick::PlayEffects(Vec2 screenPoint) {
  if (m_DrawMode == DrawMode::Paster) return;
  if (_CanParticle) Effects().PlayParticlesAt(engine::ScreenToWorld(screenPoint));
  if (_CanAudio) Effects().PlayAudio();
}

void Brushwick::BeginStroke(Vec2 point, int fingerId) {
  Stroke& stroke = _strokes.at(static_cast<size_t>(fingerId));
  stroke.at = point;
  stroke.broken = false;
  // A spray press stamps directly, past the spacing check in DrawSprayBrush, so a quick second tap
  // is not swallowed. The paster has to be caught here because Draw does nothing for it.
  if (m_DrawMode == DrawMode::Spray || (m_DrawMode == DrawMode::Paster && m_AutoPaster)) {
    DrawBrush(point);
  } else {
    Draw(point);
  }
}

void Brushwick::ContinueStroke(Vec2 point, int fingerId) {
  Stroke& stroke = _strokes.at(static_cast<size_t>(fingerId));
  // A broken stroke takes the new point as its own start: the distance is 0 and no line follows.
  const Vec2 last = std::exchange(stroke.broken, false) ? point : stroke.at;
  stroke.at = point;
  Draw(point);
  if (engine::Distance(last, point) > static_cast<float>(_BrushSize)) DrawLine(last, point);
}

void Brushwick::DrawLine(raster::Point from, raster::Point to) {
  // At a brush size of 5 a move of 12 pixels is filled with stamps 5 / 2 + 1 = 3 apart. The 1
  // keeps the spacing above zero for sizes 0 and 1.
  raster::WalkLine(from, to, _BrushSize / 2 + 1, [this](raster::Point at) { Draw(at); });
}

void Brushwick::Paster(engine::Vec3 pos) {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (m_DrawMode != DrawMode::Paster || !camera) return;
  if (const std::optional<Vec2> point = PointUnder(camera->WorldToScreen(pos))) DrawBrush(*point);
}

void Brushwick::Stamp(const Image& block, raster::Point at) {
  raster::Stamp(_PaintTexture->Edit(raster::Footprint(block, at)), block, at);
}

void Brushwick::Clear(Color32 color) {
  for (Color32& pixel : _PaintTexture->Edit(_PaintTexture->Area()).pixels) {
    // Alpha marks what may be painted, so it stays, and 0 stays unpaintable; the alpha of `color`
    // is not used.
    if (pixel.a != 0) pixel = {color.r, color.g, color.b, pixel.a};
  }
}

void Brushwick::Clear() {
  const Color32* first = m_ClearPixels.pixels.data();
  for (Color32& pixel : _PaintTexture->Edit(_PaintTexture->Area()).pixels) {
    if (pixel.a != 0) pixel = {first->r, first->g, first->b, pixel.a};
    // Advances for skipped pixels as well, to stay on the same pixel in both pictures.
    ++first;
  }
}

void Brushwick::SetOutAreaFromTex(const Image& tex) {
  // CutOutside reads both pictures at the same coordinates. On a mismatch nothing is cut.
  if (tex.Area() != _PaintTexture->Area()) {
    return engine::LogWarning("The texture's rect must be the same with the paint texture!");
  }
  raster::CutOutside(_PaintTexture->Edit(tex.Area()), tex);
}

ENGINE_COMPONENT(Brushwick);
