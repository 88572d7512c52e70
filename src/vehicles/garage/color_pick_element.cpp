/*
 * Sets the colour to paint with from the swatch that is tapped. ApplyColor stores the swatch's
 * tint in the static _pickedColor, which all swatches share, passes it to the painting engine and
 * tints the parts of the tools to match. A click then clears the marks of the whole group and sets
 * its own.
 */
#include "vehicles/garage/color_pick_element.h"

#include "services/sound/sound.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/garage/ui_garage.h"

namespace Kivo::Common::Painting {

void ColoringObjects::Describe(engine::Type<ColoringObjects>& type) {
  type.Field("coloringObject", &ColoringObjects::coloringObject, engine::Required)
      .Field("pattern", &ColoringObjects::pattern);
}

void PaintElements::Describe(engine::Type<PaintElements>& type) { type.Field("objetcs", &PaintElements::objetcs); }

void PaintElements::Tint(engine::Color color) const {
  constexpr engine::Color kWhite = engine::Color::White(), kGray = engine::ToColor({180, 180, 180, 255});
  for (const ColoringObjects& each : objetcs) {
    each.coloringObject->color = color;
    if (each.pattern) each.pattern->color = color == kWhite ? kGray : kWhite;
  }
}

ENGINE_COMPONENT(PaintElements);

void ColorPickElement::Describe(engine::Type<ColorPickElement>& type) {
  type.Field("_isFirstSelectedColor", &ColorPickElement::_isFirstSelectedColor)
      .Field("selection", &ColorPickElement::selection, engine::Required)
      .Field("colorPick", &ColorPickElement::colorPick, engine::Required)
      .Field("paintElements", &ColorPickElement::paintElements, engine::Required)
      .Action("OnClick", &ColorPickElement::OnClick);
}

void ColorPickElement::OnStart() {
  // SetColor reads PaintDepartment::instance, which is set in OnCreate, so the first colour has to
  // wait for OnStart.
  if (_isFirstSelectedColor) ApplyColor();
  SetSelected(_isFirstSelectedColor);
}

void ColorPickElement::OnClick() {
  if (UIGarage::instance->CurrentDepartmentIndex() != 0 || UIGarage::instance->IsAction()) return;
  ApplyColor();
  // The notice reaches this swatch too, so its own mark has to be set afterwards or it would be
  // cleared again.
  Interfaces::NotifyGroupOf(*this);
  SetSelected(true);
  Get<Sound>()->PlaySound();
}

void ColorPickElement::ApplyColor() {
  SetColor();
  paintElements->Tint(_pickedColor);
}

void ColorPickElement::SetColor() {
  _pickedColor = colorPick->color;
  // Without the engine the colour is still kept, and PickedColor() returns it.
  if (const auto brushwick = PaintDepartment::instance->brushwick) brushwick->SetColor(engine::ToColor32(_pickedColor));
}

ENGINE_COMPONENT(ColorPickElement);

}  // namespace Kivo::Common::Painting
