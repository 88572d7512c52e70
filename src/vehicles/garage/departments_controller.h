/*
 * Holds the departments and the index of the current one, and lets other code reach them through a
 * static instance and two interfaces.
 */
#pragma once

#include "cloud/analytics/game_state.h"
#include "vehicles/garage/department_base.h"
#include "vehicles/hero/hero_head_animation.h"

namespace Kivo::Common::Controllers {

// The garage's departments in walking order, the first being the paint department.
class DepartmentsController final : public engine::Component,
                                    public IDepartmentDisplay,
                                    public OrvelCore::Analytics::ICurrentDepartment {
 public:
  static void Describe(engine::Type<DepartmentsController>& type);

  // Takes 0 up to GetDepartmentsCount() - 1. It does not itself slide the room or show and hide
  // objects.
  void GoToDepartment(int index);
  int CurrentDepartmentIndex() const override { return currentDepartmentIndex; }
  std::string GetCurrentDepartmentName() const override;  // "Paint" for the object PaintDepartment
  int GetDepartmentsCount() const { return static_cast<int>(departments.size()); }

  static inline engine::Ref<DepartmentsController> instance;
  std::vector<engine::Ref<Painting::DepartmentBase>> departments;

 private:
  void OnCreate() override;

  // Starting at 0 does not run that department's PrepareCar; GoToDepartment(0) does.
  int currentDepartmentIndex = 0;
};

}  // namespace Kivo::Common::Controllers
