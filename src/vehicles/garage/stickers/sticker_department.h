#pragma once

#include "vehicles/garage/department_base.h"
#include "vehicles/garage/stickers/sticker_platform.h"

namespace Kivo::Common::Painting {

// Offers stickers on a few platforms, which must be active when it is created.
class StickerDepartment final : public DepartmentBase {
 public:
  static void Describe(engine::Type<StickerDepartment>& type);

  void PrepareCar() override;
  engine::Ref<StickerPlatform> GetStickerPlatform(std::string_view stickerType) const;

  static inline engine::Ref<StickerDepartment> instance;

 private:
  void OnCreate() override;

  std::string _vehicleTag;  // of the colliders that a sticker sticks to
  std::vector<engine::Ref<StickerPlatform>> _stickerPlatforms;
};

}  // namespace Kivo::Common::Painting
