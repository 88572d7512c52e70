#pragma once

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "vehicles/garage/observer.h"

namespace Kivo::Common::Painting {

struct ColoringObjects {
  static void Describe(engine::Type<ColoringObjects>& type);

  engine::Ref<engine::SpriteRenderer> coloringObject;
  engine::Ref<engine::SpriteRenderer> pattern;  // white marks on it, if any, which turn grey on white
};

// The parts of the tools that show the chosen colour.
class PaintElements final : public engine::Component {
 public:
  static void Describe(engine::Type<PaintElements>& type);

  void Tint(engine::Color color) const;

 private:
  std::vector<ColoringObjects> objetcs;
};

// A colour swatch.
class ColorPickElement final : public engine::Component, public Interfaces::IObserver {
 public:
  static void Describe(engine::Type<ColorPickElement>& type);
  static engine::Color PickedColor() { return _pickedColor; }

  void OnClick();  // only while the garage stands at the paint department
  void ApplyColor();
  void SetColor();
  void SetSelected(bool selected) { selection->color = selected ? Interfaces::kChosenColor : _inactiveColor; }
  void Notify() override { SetSelected(false); }

 private:
  void OnCreate() override { _inactiveColor = selection->color; }
  void OnStart() override;

  static inline engine::Color _pickedColor{1, 0, 0, 1};

  bool _isFirstSelectedColor = false;
  engine::Ref<engine::SpriteRenderer> selection;
  engine::Ref<engine::SpriteRenderer> colorPick;  // its tint is the swatch's colour
  engine::Ref<PaintElements> paintElements;
  engine::Color _inactiveColor;
};

}  // namespace Kivo::Common::Painting
