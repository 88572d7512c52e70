/*
 * Gathers the scene's sticker platforms at creation, gives them the tag that their stickers look
 * for, and finds one again by its sticker type.
 */
#include "vehicles/garage/stickers/sticker_department.h"

#include "vehicles/garage/paint_department.h"

namespace Kivo::Common::Painting {

void StickerDepartment::Describe(engine::Type<StickerDepartment>& type) {
  type.Base<DepartmentBase>().Field("_vehicleTag", &StickerDepartment::_vehicleTag);
}

void StickerDepartment::OnCreate() {
  // Without a tag it returns before setting instance, which stickers need to begin a drag.
  if (_vehicleTag.empty()) {
    engine::LogError("Specify vehicle tag in StickerPlatform");
    return SetEnabled(false);
  }
  instance = this;
  _stickerPlatforms = engine::FindAll<StickerPlatform>();
  // A platform copies the tag into each sticker as it creates it, so a later change would miss
  // those already made.
  for (const engine::Ref<StickerPlatform>& platform : _stickerPlatforms) platform->VehicleTag = _vehicleTag;
}

void StickerDepartment::PrepareCar() {
  const engine::Ref<Brushwick> brushwick = PaintDepartment::instance->brushwick;
  if (!brushwick) return;
  brushwick->SetEnabled(true);
  brushwick->UsePaster({}, false);  // so that the finger paints nothing
}

engine::Ref<StickerPlatform> StickerDepartment::GetStickerPlatform(std::string_view stickerType) const {
  for (const engine::Ref<StickerPlatform>& platform : _stickerPlatforms) {
    // The first match wins; platforms that are gone are skipped.
    if (platform && platform->stickerType == stickerType) return platform;
  }
  return {};
}

ENGINE_COMPONENT(StickerDepartment);

}  // namespace Kivo::Common::Painting
