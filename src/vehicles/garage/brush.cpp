/*
 * Handles a click on a tool's button in the paint department. UseBrush unmarks the other buttons
 * through the observer group, marks its own and sets up the shared Brushwick with mode, picture
 * and colour. It then records itself as the department's last brush.
 */
#include "vehicles/garage/brush.h"

#include "vehicles/garage/color_pick_element.h"
#include "vehicles/garage/departments_controller.h"
#include "vehicles/garage/paint_department.h"

namespace Kivo::Common::Painting {
namespace {

// A Scatter button is a spray with a picture of its own; it takes a ScatterPro button to scatter.
DrawMode EngineModeOf(DrawMode kind) {
  return kind == DrawMode::Scatter ? DrawMode::Spray : kind == DrawMode::ScatterPro ? DrawMode::Scatter : kind;
}

}  // namespace

void Brush::Describe(engine::Type<Brush>& type) {
  type.Field("_particlesPrefab", &Brush::_particlesPrefab)
      .Field("_brush", &Brush::_brush)
      .Field("_drawMode", &Brush::_drawMode)
      .Field("_audioClip", &Brush::_audioClip)
      .Field("_selection", &Brush::_selection, engine::Required)
      .Field("_initialPosNotBrushTool", &Brush::_initialPosNotBrushTool)
      .Field("_onRotationPosNotBrushTool", &Brush::_onRotationPosNotBrushTool)
      .Field("_active", &Brush::_active)
      .Field("_deactive", &Brush::_deactive)
      .Action("UseBrush", &Brush::UseBrush);
}

void Brush::UseBrush() {
  PaintDepartment& department = *PaintDepartment::instance;
  if (Controllers::DepartmentsController::instance->CurrentDepartmentIndex() != 0 || !department.brushwick) return;
  // Notified brushes unmark themselves, so this one is marked only afterwards.
  Interfaces::NotifyGroupOf(*this);
  ShowChosen(true);

  Brushwick& brushwick = *department.brushwick;
  // Comes before the particles and the clip, which replace those of the mode. A tool without a
  // picture passes an empty image.
  brushwick.Use(EngineModeOf(_drawMode), _brush ? _brush->ReadPixels() : engine::Image());
  brushwick.SetColor(engine::ToColor32(ColorPickElement::PickedColor()));
  if (_particlesPrefab) brushwick.SetParticle(_particlesPrefab);
  if (_audioClip) brushwick.SetAudio(_audioClip);
  department.lastBrush = this;
}

void Brush::ShowChosen(bool chosen) const {
  _selection->color = chosen ? _active : _deactive;
  _selection->Owner().SetAngle(chosen ? Interfaces::kChosenTilt : 0);
  // The pencil and the brush show the choice by colour and tilt alone; other tools also move to a
  // second position.
  if (_drawMode == DrawMode::Pencil || _drawMode == DrawMode::Brush) return;
  _selection->Owner().SetLocalPosition(chosen ? _onRotationPosNotBrushTool : _initialPosNotBrushTool);
}

ENGINE_COMPONENT(Brush);

}  // namespace Kivo::Common::Painting
