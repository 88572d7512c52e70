/*
 * Keeps track of the department that is in use and has each one ready the car as it is entered.
 */
#include "vehicles/garage/departments_controller.h"

#include "vehicles/garage/names.h"

namespace Kivo::Common::Controllers {

void DepartmentsController::Describe(engine::Type<DepartmentsController>& type) {
  type.StepOrder(-20)
      .Field("departments", &DepartmentsController::departments, engine::Required)
      .Property("currentDepartmentIndex", &DepartmentsController::CurrentDepartmentIndex);
}

void DepartmentsController::OnCreate() {
  instance = this;
  HeroHeadAnimation::garage = this;
}

void DepartmentsController::GoToDepartment(int index) {
  // PrepareCar runs before the index changes, so code it calls still reads the old one. An index
  // out of range throws here and leaves the current department as it was.
  departments.at(index)->PrepareCar();
  currentDepartmentIndex = index;
}

std::string DepartmentsController::GetCurrentDepartmentName() const {
  return NameWithout(departments.at(currentDepartmentIndex)->Owner(), "Department");
}

ENGINE_COMPONENT(DepartmentsController);

}  // namespace Kivo::Common::Controllers
