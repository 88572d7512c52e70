// How each of Brushwick's tools is taken up, and the stamp that it makes.
#include "engine/content/addressing.h"
#include "vehicles/painting/brushwick.h"

namespace {

using engine::Color32;
using raster::Point;

constexpr int kFineSize = 5;     // the pencil's radius, and the spacing of every brush that draws a solid line
constexpr int kWipeRadius = 20;  // pixels
constexpr Color32 kWhite{255, 255, 255, 255};

struct DefaultLook {
  std::string_view particles, sound;  // addresses
};

DefaultLook DefaultLookOf(DrawMode mode) {
  switch (mode) {
    case DrawMode::Pencil: return {"Brushwick/PencilParticle", "Brushwick/pencil"};
    case DrawMode::Brush:
    case DrawMode::Sand:
    case DrawMode::Rainbow: return {"Brushwick/BrushParticle", "Brushwick/brush"};
    case DrawMode::Spray: return {"Brushwick/SprayParticle", "Brushwick/spray"};
    case DrawMode::Scatter: return {"Brushwick/ScatterParticle", "Brushwick/spray"};
    case DrawMode::Rail: return {"Brushwick/WipeParticle", "Brushwick/spray"};
    case DrawMode::ScatterPro:
    case DrawMode::Pattern:
    case DrawMode::Paster: break;
  }
  return {};
}

// From -reach up to reach - 1, on each axis.
Point Jitter(int reach) {
  const int x = engine::RandomRange(-reach, reach);
  return {x, engine::RandomRange(-reach, reach)};
}

// The colour at `parts` in `whole` of its brightness, with another alpha.
Color32 Scaled(Color32 color, unsigned parts, unsigned whole, std::uint8_t alpha) {
  const auto scale = [&](unsigned channel) {
    // Paint at 240 under a grain of 250 out of 200 comes to 300, and is held at 255 instead of
    // wrapping round to 44.
    return static_cast<std::uint8_t>(std::min(channel * parts / whole, 255u));
  };
  return {scale(color.r), scale(color.g), scale(color.b), alpha};
}

}  // namespace

void Brushwick::TakeUp(DrawMode mode, Image brush, const ToolLook& look) {
  // The mode goes first because SetParticle and SetAudio look up their defaults by it.
  m_DrawMode = mode;
  m_BrushPixels = std::move(brush);
  SetParticle(look.particlePrefab);
  SetAudio(look.audioClip);
}

void Brushwick::UsePencil(int brushSize, MaybeColor color, const ToolLook& look) {
  _BrushSize = brushSize;
  TakeUp(DrawMode::Pencil, raster::Disc(brushSize, color.value_or(_PaintColor)), look);
  // SetColor comes after TakeUp: while the paster is still the mode it would drop the colour.
  SetColor(color.value_or(_PaintColor));
}

void Brushwick::UseBrush(Image tex, MaybeColor color, const ToolLook& look) {
  _BrushSize = kFineSize;
  TakeUp(DrawMode::Brush, std::move(tex), look);
  SetColor(color.value_or(_PaintColor));
}

// _BrushSize stays as the last tool left it, here and in UseScatter; TakeTurn decides which stamps
// of a line are drawn.
void Brushwick::UseSpray(Image tex, MaybeColor color, const ToolLook& look) {
  TakeUp(DrawMode::Spray, std::move(tex), look);
  SetColor(color.value_or(_PaintColor));
}

void Brushwick::UseScatter(Image tex, MaybeColor color, const ToolLook& look) {
  TakeUp(DrawMode::Scatter, std::move(tex), look);
  SetColor(color.value_or(_PaintColor));
}

void Brushwick::UseRainbow(Image tex, const ToolLook& look) {
  _BrushSize = kFineSize;
  TakeUp(DrawMode::Rainbow, std::move(tex), look);
  // The walk of colours starts here and goes on in m_RainbowColor alone, so _PaintColor still
  // holds the chosen colour for the next tool.
  m_RainbowColor = _PaintColor;
  SetColor(_PaintColor);
}

void Brushwick::UseRainbow(int brushSize, const ToolLook& look) {
  UseRainbow(raster::Disc(brushSize, _PaintColor), look);
}

void Brushwick::UseWipe(DrawMode mode, Image tex, int brushSize, MaybeColor color, const ToolLook& look) {
  // Assigned before TakeUp, which passes _PaintColor on to the particles. SetColor could not do it
  // at this point, as it ignores the call while the paster is in hand.
  _PaintColor = color.value_or(_PaintColor);
  _BrushSize = brushSize;
  // Only the alpha of this disc counts, as DrawWipe swaps its colours for those of the tile.
  TakeUp(mode, raster::Disc(brushSize, kWhite), look);
  m_WipePixels = std::move(tex);
  ApplyColorToWipe();
}

void Brushwick::UseRail(Image tex, int brushSize, MaybeColor color, const ToolLook& look) {
  UseWipe(DrawMode::Rail, std::move(tex), brushSize, color, look);
}

void Brushwick::UseSand(Image tex, int brushSize, MaybeColor color, const ToolLook& look) {
  UseWipe(DrawMode::Sand, std::move(tex), brushSize, color, look);
}

void Brushwick::UsePattern(Image tex, int brushSize, MaybeColor color, const ToolLook& look) {
  UseWipe(DrawMode::Pattern, std::move(tex), brushSize, color, look);
}

void Brushwick::UsePaster(Image tex, bool autoPaster) {
  // Goes round TakeUp and SetColor: the picture keeps its colours, _PaintColor waits for the next
  // tool, and PlayEffects does nothing in this mode.
  m_DrawMode = DrawMode::Paster;
  m_AutoPaster = autoPaster;
  m_BrushPixels = std::move(tex);
}

void Brushwick::Use(DrawMode mode, Image tex) {
  switch (mode) {
    case DrawMode::Pencil: return UsePencil(kFineSize);
    case DrawMode::Brush: return UseBrush(std::move(tex));
    case DrawMode::Spray: return UseSpray(std::move(tex));
    case DrawMode::Scatter: return UseScatter(std::move(tex));
    case DrawMode::ScatterPro: return;
    case DrawMode::Rail: return UseRail(std::move(tex), kWipeRadius);
    case DrawMode::Sand: return UseSand(std::move(tex), kWipeRadius);
    case DrawMode::Pattern: return UsePattern(std::move(tex), kWipeRadius);
    case DrawMode::Paster: return UsePaster(std::move(tex), true);
    case DrawMode::Rainbow: return UseRainbow(std::move(tex));
  }
}

void Brushwick::SetParticle(engine::Ref<engine::Object> particlePrefab) {
  const std::string_view fallback = DefaultLookOf(m_DrawMode).particles;
  // Null asks for the mode's default; where the mode has none, null is passed on.
  if (!particlePrefab && !fallback.empty()) particlePrefab = engine::LoadTemplate(fallback);
  Effects().SetParticle(particlePrefab, _PaintColor);
}

void Brushwick::SetAudio(engine::Asset<engine::AudioClip> audioClip) {
  const std::string_view fallback = DefaultLookOf(m_DrawMode).sound;
  if (!audioClip && !fallback.empty()) audioClip = engine::LoadAsset<engine::AudioClip>(fallback);
  Effects().SetAudio(audioClip);
}

void Brushwick::SetColor(Color32 color) {
  if (m_DrawMode == DrawMode::Paster) return;
  _PaintColor = color;
  ApplyColorToBrush(color);
  ApplyColorToWipe();
}

void Brushwick::ApplyColorToBrush(Color32 color) {
  Effects().SetColor(color);
  // Recolouring in place can be repeated freely, since the shape is all in the alpha, which
  // Recolor keeps.
  raster::Recolor(m_BrushPixels, color);
}

void Brushwick::ApplyColorToWipe() {
  constexpr unsigned kPlainGrain = 200;  // the red of a grain that leaves the colour as it is
  // Starts again from the untouched tile, because a sand grain's red is its brightness and would
  // be lost if it were coloured in place. With paint (200, 100, 0), a grain of 100 gives (100, 50,
  // 0) and one of 200 the paint itself. A pattern keeps its own colours.
  _wipePaint = m_WipePixels;
  if (m_DrawMode == DrawMode::Rail) raster::Recolor(_wipePaint, _PaintColor);
  if (m_DrawMode == DrawMode::Sand) {
    for (Color32& grain : _wipePaint.pixels) grain = Scaled(_PaintColor, grain.r, kPlainGrain, grain.a);
  }
}

void Brushwick::Draw(Point at) {
  switch (m_DrawMode) {
    case DrawMode::Pencil:
    case DrawMode::Brush: return DrawBrush(at);
    case DrawMode::Spray: return DrawSprayBrush(at);
    case DrawMode::Scatter: return DrawScatterBrush(at);
    case DrawMode::Rainbow: return DrawRainbowBrush(at);
    case DrawMode::Rail:
    case DrawMode::Sand:
    case DrawMode::Pattern: return DrawWipe(at);
    case DrawMode::ScatterPro:
    case DrawMode::Paster: return;
  }
}

void Brushwick::DrawWipe(Point at) {
  // Without a tile, FillFromTile would take a remainder by zero.
  if (_wipePaint.pixels.empty()) return;
  _scratch = m_BrushPixels;
  raster::FillFromTile(_scratch, _wipePaint, at);
  Stamp(_scratch, at);
}

void Brushwick::DrawRainbowBrush(Point at) {
  // Each channel moves by -5, 0 or 5 and is kept within 50 to 254. The sum is an int, so 252 + 5
  // becomes 254 and does not wrap. From pure red, green and blue leap from 0 to 50 at the first
  // stamp.
  for (std::uint8_t* channel : {&m_RainbowColor.r, &m_RainbowColor.g, &m_RainbowColor.b}) {
    *channel = static_cast<std::uint8_t>(std::clamp(*channel + 5 * engine::RandomRange(-1, 2), 50, 254));
  }
  ApplyColorToBrush(m_RainbowColor);
  DrawBrush(at);
}

// Whether a stamp is far enough from the last one, or long enough after it. If so, it becomes the last.
bool Brushwick::TakeTurn(Point at, float distance, float seconds) {
  // Refused only when both too near and too soon. For the spray, 10 pixels after 0.1 seconds is
  // refused, while 60 pixels after 0.1 or 10 after 0.3 is taken. The fingers share this one
  // record, and so do the spray and the scatter.
  if (engine::Distance(m_LastDrawPos, at) < distance && engine::Time() - m_LastDrawTime < seconds) return false;
  m_LastDrawTime = engine::Time();
  m_LastDrawPos = at;
  return true;
}

void Brushwick::DrawSprayBrush(Point at) {
  if (TakeTurn(at, 50, 0.2f)) DrawBrush(at + Jitter(3));
}

void Brushwick::DrawScatterBrush(Point at) {
  if (!TakeTurn(at, 20, 0.15f)) return;
  const Point offset = Jitter(20);
  // One of 775, 850, 925 or 1000: a channel of 200 becomes 155 at the darkest.
  const unsigned perMille = 700 + 75 * engine::RandomRange(1, 5);
  // Copied from the unscaled brush each time, or the darkening would pile up from stamp to stamp.
  _scratch = m_BrushPixels;
  for (Color32& pixel : _scratch.pixels) pixel = Scaled(pixel, perMille, 1000, pixel.a);
  Stamp(_scratch, at + offset);
}
