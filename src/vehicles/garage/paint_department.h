#pragma once

#include "cloud/analytics/game_state.h"
#include "vehicles/garage/brush.h"
#include "vehicles/garage/department_base.h"

namespace Kivo::Common::Painting {

// The first department: tools, swatches and the sponge. Everybody reaches the painting engine through it.
class PaintDepartment final : public DepartmentBase, public OrvelCore::Analytics::ILastPaintTool {
 public:
  static void Describe(engine::Type<PaintDepartment>& type);

  void PrepareCar() override;
  void DeactivateObjects() override;

  void UseLastBrush();
  std::string LastDrawModeName() const override;

  // These do nothing once the engine is gone.
  void ClearParticles();
  void SetActivePaint(bool value);
  void SetPaintTexture(engine::Asset<engine::Texture> texture2D);
  void ClearPaintTexture();

  static inline engine::Ref<PaintDepartment> instance;
  engine::Ref<Brush> lastBrush;      // empty after the sponge was chosen
  engine::Ref<Brushwick> brushwick;  // empty from the start of a scene load on, while the garage is still there

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace Kivo::Common::Painting
