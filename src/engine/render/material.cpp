/*
 * Gives the painter the colour, the texture and the part of it for a renderer's triangles. Colours
 * are reached by name through ColorNamed, for reading and writing alike.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/content/type.h"
#include "engine/render/draw_list.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
  type.Field("shading", &Material::shading)
      .Field("sprite", &Material::sprite)
      .Field("textureOffset", &Material::textureOffset)
      .Field("textureScale", &Material::textureScale)
      .Field("_Color", &Material::color)
      .Field("_Color2", &Material::_color2)
      .Field("_ColorBot", &Material::_colorBot)
      .Field("_ColorMidBot", &Material::_colorMidBot)
      .Field("_ColorMidTop", &Material::_colorMidTop)
      .Field("_ColorTop", &Material::_colorTop);
}
ENGINE_RESOURCE(Material);

// A pointer to the member lets GetColor and SetColor share one list of names, which must match
// those in Describe.
Color Material::* Material::ColorNamed(std::string_view name) {
  if (name == "_Color") return &Material::color;
  if (name == "_Color2") return &Material::_color2;
  if (name == "_ColorBot") return &Material::_colorBot;
  if (name == "_ColorMidBot") return &Material::_colorMidBot;
  if (name == "_ColorMidTop") return &Material::_colorMidTop;
  if (name == "_ColorTop") return &Material::_colorTop;
  throw std::invalid_argument("A material has no colour " + std::string(name));
}

Color Material::GetColor(std::string_view name) const { return this->*ColorNamed(name); }

void Material::SetColor(std::string_view name, Color value) { this->*ColorNamed(name) = value; }

float Material::GetFloat(std::string_view name) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? 0 : found->second;
}

// Must choose as Apply does: a run-time texture goes before the sprite and is shown whole.
Rect Material::Uv() const { return sprite && !texture ? sprite->Uv() : Rect{{0, 0}, {1, 1}}; }

Color Material::ColorAt(float height) const {
  if (shading == Shading::Gradient) return Lerp(color, _color2, height);
  if (shading == Shading::FourGradient) {
    const float band = height * 3;
    // Needs a Lerp that holds its weight between 0 and 1. At height 0.5, `band` is 1.5: the inner
    // step has reached `_colorMidBot`, the next goes halfway to `_colorMidTop`, and the last adds
    // nothing.
    return Lerp(Lerp(Lerp(_colorBot, _colorMidBot, band), _colorMidTop, band - 1), _colorTop, band - 2);
  }
  return color;
}

void Material::Apply(DrawState& state) const {
  // Only fills a gap: a texture that the renderer brought itself stays.
  if (!state.texture) state.texture = texture ? texture.Get() : sprite ? &sprite->GetTexture() : nullptr;
}

}  // namespace engine
