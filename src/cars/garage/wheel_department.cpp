#include "vehicles/garage/department_base.h"
#include "vehicles/garage/departments_controller.h"
#include "vehicles/garage/paint_department.h"
#include "vehicles/garage/stickers/dragable_sticker.h"

namespace Roadvale {

using Kivo::Common::Painting::DragableSticker;
using Kivo::Common::Painting::PaintDepartment;

// Changes the car's wheels. A finger here carries wheels and paints nothing, once the last sticker is pressed on.
class WheelDepartment final : public Kivo::Common::Painting::DepartmentBase {
 public:
  static void Describe(engine::Type<WheelDepartment>& type) { type.Base<DepartmentBase>(); }

  void PrepareCar() override {
    _waiting.Stop();
    if (DragableSticker::stickersStack <= 0) return DisableBrushwick();
    _waiting = Start(DisableBrushwickWhenStuck());
  }

 private:
  static void DisableBrushwick() {
    if (PaintDepartment::instance) PaintDepartment::instance->SetActivePaint(false);
  }

  engine::Routine DisableBrushwickWhenStuck() {
    while (DragableSticker::stickersStack > 0) co_await engine::Seconds(kWaiter);
    if (IsCurrent()) DisableBrushwick();  // not once the child has gone back to painting
  }

  bool IsCurrent() const {
    const auto& garage = Kivo::Common::Controllers::DepartmentsController::instance;
    return garage && garage->departments.at(garage->CurrentDepartmentIndex()).Id() == Id();
  }

  static constexpr float kWaiter = 0.1f;  // seconds between two looks
  engine::RoutineHandle _waiting;
};
ENGINE_COMPONENT(WheelDepartment);

}  // namespace Roadvale
