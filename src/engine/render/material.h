#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/render/sprite.h"

namespace engine {

template <class T>
class Type;
struct DrawState;

enum class Shading {
  Plain,         // tinted by "_Color"
  Additive,      // the same, but it adds light
  Gradient,      // from "_Color" at the bottom to "_Color2" at the top
  FourGradient,  // "_ColorBot", "_ColorMidBot", "_ColorMidTop" and "_ColorTop", evenly spaced
};

// How a renderer's triangles are coloured. Renderers that name the same address share one material.
class Material final : public Resource {
 public:
  static void Describe(Type<Material>& type);

  // The colours by the names that Shading gives; an unknown name throws std::invalid_argument.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  // Numbers that the game keeps with a material; one that was never set reads as 0.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { _floats.insert_or_assign(std::string(name), value); }

  // --- For the painter. ---

  // The part of the texture that lines and meshes show.
  Rect Uv() const;
  bool IsGradient() const { return shading == Shading::Gradient || shading == Shading::FourGradient; }
  int Bands() const { return shading == Shading::FourGradient ? 3 : 1; }
  Color ColorAt(float height) const;  // from 0 at the bottom to 1
  void Apply(DrawState& state) const;

  Shading shading = Shading::Plain;
  Color color;  // "_Color"
  // For renderers that have no picture of their own: a texture made at run time, or else a sprite.
  Asset<Texture> texture;
  Asset<Sprite> sprite;
  // Moving or scaling the picture needs a texture that repeats.
  Vec2 textureOffset{0};
  Vec2 textureScale{1};

 private:
  static Color Material::* ColorNamed(std::string_view name);

  Color _color2, _colorBot, _colorMidBot, _colorMidTop, _colorTop;
  std::map<std::string, float, std::less<>> _floats;
};

}  // namespace engine
