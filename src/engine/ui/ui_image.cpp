/*
 * Draws a box's picture or plain colour, in full or in part. Draw chooses by fill and fillAmount
 * between the whole picture, a fan of triangles for the round fills, and the whole picture behind
 * a clip for the straight ones. A texture goes before a sprite in each of them, as it does in
 * NativeSize, on which Area relies to keep the proportions.
 */
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

// Cuts away the hidden share on the side opposite the start. An area 200 wide, filled to 0.25 from
// the left, loses 150 on its right and keeps 50.
Rect FilledPart(Rect area, ImageFill fill, float amount) {
  const Vec2 hidden = area.Size() * (1 - Clamp01(amount));
  if (fill == ImageFill::FromLeft) area.max.x -= hidden.x;
  if (fill == ImageFill::FromRight) area.min.x += hidden.x;
  if (fill == ImageFill::FromBottom) area.max.y -= hidden.y;
  if (fill == ImageFill::FromTop) area.min.y += hidden.y;
  return area;
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
  type.Base<Graphic>()
      .Field("sprite", &UiImage::sprite)
      .Field("texture", &UiImage::texture)
      .Field("fit", &UiImage::fit)
      .Field("borderScale", &UiImage::borderScale)
      .Field("preserveAspect", &UiImage::preserveAspect)
      .Field("fill", &UiImage::fill)
      .Field("fillAmount", &UiImage::fillAmount);
}

Vec2 UiImage::NativeSize() const {
  if (texture) return texture->Size();
  return sprite ? sprite->Size() * kCanvasUnitsPerWorldUnit : Vec2(0);
}

Rect UiImage::Area() const {
  const Rect box = Box().LocalRect();
  const Vec2 native = NativeSize();
  // Without a picture NativeSize is zero; this avoids dividing by it and lets a plain colour fill
  // the box.
  if (!preserveAspect || native.x <= 0 || native.y <= 0) return box;
  // The smaller ratio makes both sides fit: 200 by 100 in a box of 100 by 100 is scaled by 0.5 to
  // 100 by 50, in the middle.
  return Rect::Around(box.Center(), native * std::min(box.Width() / native.x, box.Height() / native.y));
}

void UiImage::Draw(Painter& painter, Color tint) {
  const Paint paint{.texture = texture.Get(), .tint = color * tint};
  const Rect area = Area();
  if (paint.tint.a <= 0 || area.Width() <= 0 || area.Height() <= 0) return;

  if (fill == ImageFill::None || fillAmount >= 1) {
    DrawWhole(painter, paint, area);
  } else if (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise) {
    DrawSector(painter, paint, area);
  } else if (fillAmount > 0) {
    // Clipping uncovers the picture bit by bit; drawing it into the smaller area would squeeze it.
    painter.PushClip(FilledPart(area, fill, fillAmount));
    DrawWhole(painter, paint, area);
    painter.PopClip();
  }
}

void UiImage::DrawWhole(Painter& painter, Paint paint, const Rect& area) const {
  if (sprite && !texture) {
    // With 50 pixels to the world unit and a borderScale of 1, the last argument is 2.
    painter.Picture(paint, *sprite, area, fit, borderScale * kCanvasUnitsPerWorldUnit / sprite->PixelsPerUnit());
  } else {
    painter.Rectangle(paint, area);
  }
}

// A fan from the middle, with a spoke to every corner and every middle of a side.
void UiImage::DrawSector(Painter& painter, Paint paint, const Rect& area) const {
  // The spokes must hit the corners, as a triangle that spanned one would cut it off.
  constexpr float kSpokeAngle = 45;
  Rect uv{{0, 0}, {1, 1}};
  if (sprite && !texture) {
    paint.texture = &sprite->GetTexture();
    // The sprite's own part of its texture, which need not be all of it.
    uv = sprite->Uv();
  }
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  const auto add = [&](Vec2 fraction) {
    // The same fraction places the vertex and its texture point, so the picture does not shift as
    // the sector grows.
    vertices.push_back({.position = {area.min + area.Size() * fraction, 0}, .uv = uv.min + uv.Size() * fraction});
  };
  const auto addSpoke = [&](float angle) {
    const Vec2 direction = Direction(fill == ImageFill::Clockwise ? 90 - angle : 90 + angle);
    // Dividing by the longer component pushes the point out to the box's edge. Clockwise by 45
    // degrees, both components are equal, which gives the fraction (1, 1), the top right corner.
    add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  add(Vec2(0.5f));
  addSpoke(0);
  const float sweep = 360 * fillAmount;
  // Vertex 0 is the middle and vertex 1 the spoke at twelve o'clock. A fillAmount of 0.3 sweeps
  // 108 degrees: spokes at 45, 90 and 108, three triangles. At zero or less no triangle is made.
  for (uint32_t spoke = 1; static_cast<float>(spoke - 1) * kSpokeAngle < sweep; ++spoke) {
    addSpoke(std::min(static_cast<float>(spoke) * kSpokeAngle, sweep));
    indices.insert(indices.end(), {0, spoke, spoke + 1});
  }
  painter.Triangles(paint, vertices, indices);
}

ENGINE_COMPONENT(UiImage);

}  // namespace engine
