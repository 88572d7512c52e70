/*
 * Switches the things a department shows on and off together, and finds one of them by its name.
 * Both work on the same list and pass over its empty entries.
 */
#include "vehicles/garage/department_base.h"

namespace Kivo::Common::Painting {

void DepartmentBase::Describe(engine::Type<DepartmentBase>& type) {
  type.StepOrder(-20)  // what a department holds may ask for it as it is created
      .Field("departMentObjects", &DepartmentBase::departMentObjects);
}

void DepartmentBase::ActivateObjects() { SetObjectsActive(true); }

void DepartmentBase::DeactivateObjects() { SetObjectsActive(false); }

void DepartmentBase::SetObjectsActive(bool active) const {
  for (const engine::Ref<engine::Object>& object : departMentObjects) {
    if (object) object->SetActive(active);
  }
}

// The name must match exactly, and the first match wins. With no match the result is empty, so
// test it before use.
engine::Ref<engine::Object> DepartmentBase::GetObjectFromPool(std::string_view objectName) const {
  if (departMentObjects.empty()) engine::LogInfo("There are no game objects in departmentObjects!");
  for (const engine::Ref<engine::Object>& object : departMentObjects) {
    if (object && object->Name() == objectName) return object;
  }
  return {};
}

}  // namespace Kivo::Common::Painting
