// How the bridges are painted and put together in their content: each part in two colours, and the finished bridge
// to look at while it is being made.
#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "planes/world/bridge/bridge_construction.h"

namespace Kivo::Planes::BridgeConstruction {

// A part painted in two colours, its main sprites in one and its trims in the other.
class ColoredPart final : public engine::Component {
 public:
  static void Describe(engine::Type<ColoredPart>& type) {
    type.Field("_primaryColor", &ColoredPart::_primaryColor)
        .Field("_secondaryColor", &ColoredPart::_secondaryColor)
        .Field("_primarySprites", &ColoredPart::_primarySprites)
        .Field("_secondarySprites", &ColoredPart::_secondarySprites);
  }

  engine::Color PrimaryColor() const { return _primaryColor; }
  void SetPrimaryColor(engine::Color color) {
    _primaryColor = color;
    UpdateColor();
  }
  engine::Color SecondaryColor() const { return _secondaryColor; }
  void SetSecondaryColor(engine::Color color) {
    _secondaryColor = color;
    UpdateColor();
  }

  void UpdateColor() {
    for (const auto& sprite : _primarySprites) {
      if (sprite) sprite->color = _primaryColor;
    }
    for (const auto& sprite : _secondarySprites) {
      if (sprite) sprite->color = _secondaryColor;
    }
  }

 private:
  void OnCreate() override { UpdateColor(); }

  engine::Color _primaryColor{1, 1, 1, 1}, _secondaryColor{1, 1, 1, 1};
  std::vector<engine::Ref<engine::SpriteRenderer>> _primarySprites, _secondarySprites;
};
ENGINE_COMPONENT(ColoredPart);

// Paints a set of parts: each its own main colour, and a trim a constant step lighter or darker.
class ColorObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<ColorObjects>& type) {
    type.Field("_primaryColors", &ColorObjects::_primaryColors)
        .Field("_constantChange", &ColorObjects::_constantChange)
        .Field("_coloredParts", &ColorObjects::_coloredParts)
        .Field("_addMode", &ColorObjects::_addMode)
        .Field("_secondaryColors", &ColorObjects::_secondaryColors, engine::ReadOnly);
  }

  void GenSecondaryColors() {
    _secondaryColors.clear();
    const float sign = _addMode ? 1.f : -1.f;
    for (const engine::Color& primary : _primaryColors) {
      _secondaryColors.push_back({std::clamp(primary.r + sign * _constantChange.r, 0.f, 1.f),
                                  std::clamp(primary.g + sign * _constantChange.g, 0.f, 1.f),
                                  std::clamp(primary.b + sign * _constantChange.b, 0.f, 1.f), 1});
    }
  }

  void UpdateColoredParts() {
    for (std::size_t i = 0; i < _coloredParts.size() && i < _primaryColors.size(); ++i) {
      if (!_coloredParts[i]) continue;
      _coloredParts[i]->SetPrimaryColor(_primaryColors[i]);
      _coloredParts[i]->SetSecondaryColor(_secondaryColors[i]);
    }
  }

 private:
  void OnCreate() override {
    GenSecondaryColors();
    UpdateColoredParts();
  }

  std::vector<engine::Color> _primaryColors, _secondaryColors;
  engine::Color _constantChange{0.15f, 0.15f, 0.15f, 0};
  std::vector<engine::Ref<ColoredPart>> _coloredParts;
  bool _addMode = false;
};
ENGINE_COMPONENT(ColorObjects);

}  // namespace Kivo::Planes::BridgeConstruction
