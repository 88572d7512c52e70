#pragma once

#include <array>
#include <optional>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/shapes/mesh_renderer.h"
#include "vehicles/painting/raster.h"
#include "vehicles/painting/tool_effects.h"

// A tool button of kind ScatterPro chooses the Scatter mode; the engine itself is never in that one.
enum class DrawMode { Pencil, Brush, Spray, Scatter, ScatterPro, Rail, Sand, Pattern, Paster, Rainbow };

// What a tool shows and sounds like. What is left out is its mode's default.
struct ToolLook {
  engine::Ref<engine::Object> particlePrefab;
  engine::Asset<engine::AudioClip> audioClip;
};

// The painting engine. It follows the first finger over an unseen quad, a hundred pixels to the unit around its object,
// and stamps the tool in hand into a texture. What changed in a frame is uploaded once, when the texture is next drawn.
class Brushwick final : public engine::Component {
 public:
  using Color32 = engine::Color32;
  using Image = engine::Image;
  using MaybeColor = std::optional<Color32>;  // none keeps the paint colour

  static void Describe(engine::Type<Brushwick>& type);

  // The tool and the colour stay as they are.
  void SetPaintTexture(engine::Asset<engine::Texture> tex);
  const engine::Asset<engine::Texture>& GetPaintTexture() const { return _PaintTexture; }
  void Pause() { m_IsPause = true; }
  void Resume() { m_IsPause = false; }
  bool CanPaint() const { return !m_IsPause; }
  DrawMode Mode() const { return m_DrawMode; }

  void SetColor(Color32 color);  // ignored by the paster, whose picture has its own colours
  Color32 GetColor() const { return _PaintColor; }
  void Clear(Color32 color);
  void Clear();  // back to the colours of the last SetPaintTexture

  // Makes what lies around the opaque part of `tex` unpaintable.
  void SetOutAreaFromTex(const Image& tex);
  float GetAlpha(int x, int y) const { return _PaintTexture->Pixels().At(x, y).a; }
  void SetAlpha(int x, int y) { _PaintTexture->Edit({x, y, 1, 1}).At(x, y).a = 0; }

  // --- Tools. A brush picture's alpha says where and how strongly it paints. ---

  void UsePencil(int brushSize, MaybeColor color = {}, const ToolLook& look = {});
  void UseBrush(Image tex, MaybeColor color = {}, const ToolLook& look = {});
  void UseSpray(Image tex, MaybeColor color = {}, const ToolLook& look = {});
  void UseScatter(Image tex, MaybeColor color = {}, const ToolLook& look = {});
  void UseRainbow(Image tex, const ToolLook& look = {});
  void UseRainbow(int brushSize, const ToolLook& look = {});
  // The wipes uncover a picture that is tiled over the whole texture: as a stencil, as a grain, and as it is.
  void UseRail(Image tex, int brushSize, MaybeColor color = {}, const ToolLook& look = {});
  void UseSand(Image tex, int brushSize, MaybeColor color = {}, const ToolLook& look = {});
  void UsePattern(Image tex, int brushSize, MaybeColor color = {}, const ToolLook& look = {});
  // With `autoPaster` a press stamps the picture; without, only Paster does.
  void UsePaster(Image tex, bool autoPaster);
  // One of the above, at the size that tool buttons use.
  void Use(DrawMode mode, Image tex);

  void SetParticle(engine::Ref<engine::Object> particlePrefab);
  void SetAudio(engine::Asset<engine::AudioClip> audioClip);

  // Stamps the paster's picture under a point of the world.
  void Paster(engine::Vec3 pos);

  // A stroke, in pixels of the texture: what a finger does as it comes down and as it moves. Each finger paints a
  // stroke of its own.
  void BeginStroke(engine::Vec2 point, int fingerId = 0);
  void ContinueStroke(engine::Vec2 point, int fingerId = 0);
  // A finger that something else has taken, as an upgrade that it lifts off the vehicle, paints nothing until it lifts.
  void LeaveFinger(int fingerId);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override { TouchPaint(); }

  void CreatePaint();
  void TouchPaint();
  std::optional<engine::Vec2> PointUnder(engine::Vec2 screenPoint) const;
  void PlayEffects(engine::Vec2 screenPoint);
  ToolEffects& Effects() const { return Owner().GetOrAdd<ToolEffects>(); }

  void TakeUp(DrawMode mode, Image brush, const ToolLook& look);
  void UseWipe(DrawMode mode, Image tex, int brushSize, MaybeColor color, const ToolLook& look);
  void ApplyColorToBrush(Color32 color);
  void ApplyColorToWipe();

  void Draw(raster::Point at);  // with the mode's own stamp
  void DrawLine(raster::Point from, raster::Point to);
  void DrawBrush(raster::Point at) { Stamp(m_BrushPixels, at); }
  void DrawRainbowBrush(raster::Point at);
  void DrawSprayBrush(raster::Point at);
  void DrawScatterBrush(raster::Point at);
  void DrawWipe(raster::Point at);
  bool TakeTurn(raster::Point at, float distance, float seconds);
  void Stamp(const Image& block, raster::Point at);

  DrawMode m_DrawMode = DrawMode::Pencil;
  Color32 _PaintColor{255, 0, 0, 255};
  engine::Asset<engine::Texture> _PaintTexture;
  bool _CanParticle = true;
  bool _CanAudio = true;
  int _BrushSize = 5;  // pixels: a longer move is filled by a line, with stamps half as far apart

  engine::Ref<engine::MeshRenderer> _quad;
  Image m_ClearPixels;
  Image m_BrushPixels;
  Image m_WipePixels;  // one tile, which fits a texture of any size
  Image _wipePaint;    // the tile in the paint colour
  Image _scratch;      // the block of a stamp that is coloured afresh each time
  Color32 m_RainbowColor;

  struct Stroke {
    engine::Vec2 at{0};  // where it has got to
    bool broken = true;  // no line leads on from there
    bool left = false;   // its finger is another's, until it lifts
  };
  std::array<Stroke, engine::kMaxFingers> _strokes;  // by finger id
  bool m_IsPause = false;
  bool m_AutoPaster = true;
  float m_LastDrawTime = 0;  // of the last spray or scatter stamp
  engine::Vec2 m_LastDrawPos{0};
};
