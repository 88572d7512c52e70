#pragma once

#include "engine/engine.h"

namespace Kivo::Common::Painting {

// One stop on the child's way through the garage. Its own object stays active; what it shows comes and goes.
class DepartmentBase : public engine::Component {
 public:
  static void Describe(engine::Type<DepartmentBase>& type);

  virtual void ActivateObjects();    // as it starts to slide in
  virtual void DeactivateObjects();  // once it has slid out
  virtual void PrepareCar() {}       // as it becomes the current one

  engine::Ref<engine::Object> GetObjectFromPool(std::string_view objectName) const;

 private:
  void SetObjectsActive(bool active) const;

  std::vector<engine::Ref<engine::Object>> departMentObjects;
};

}  // namespace Kivo::Common::Painting
