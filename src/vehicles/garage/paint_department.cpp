/*
 * Passes the garage's requests on to the painting engine and remembers the last brush. As the
 * department becomes the current one, painting is switched on and that brush is taken up again; as
 * its objects are put away, the engine's particle is taken from it first.
 */
#include "vehicles/garage/paint_department.h"

namespace Kivo::Common::Painting {

void PaintDepartment::Describe(engine::Type<PaintDepartment>& type) {
  type.Base<DepartmentBase>()
      .Field("lastBrush", &PaintDepartment::lastBrush)
      .Field("brushwick", &PaintDepartment::brushwick, engine::Required)
      .Action("ClearPaintTexture", &PaintDepartment::ClearPaintTexture);
}

void PaintDepartment::PrepareCar() {
  SetActivePaint(true);
  UseLastBrush();
}

void PaintDepartment::DeactivateObjects() {
  ClearParticles();
  DepartmentBase::DeactivateObjects();
}

// With no brush remembered the engine keeps its last setting, which after the sponge is one that
// paints nothing.
void PaintDepartment::UseLastBrush() {
  if (lastBrush) lastBrush->UseBrush();
}

std::string PaintDepartment::LastDrawModeName() const {
  return std::string(lastBrush ? engine::EnumName(lastBrush->Mode()) : "");
}

void PaintDepartment::ClearParticles() {
  if (brushwick) brushwick->SetParticle(nullptr);
}

void PaintDepartment::SetActivePaint(bool value) {
  if (brushwick) brushwick->SetEnabled(value);
}

void PaintDepartment::SetPaintTexture(engine::Asset<engine::Texture> texture2D) {
  if (brushwick) brushwick->SetPaintTexture(std::move(texture2D));
}

void PaintDepartment::ClearPaintTexture() {
  if (brushwick) brushwick->Clear();
}

ENGINE_COMPONENT(PaintDepartment);

}  // namespace Kivo::Common::Painting
