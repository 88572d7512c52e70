#include "services/extended_methods.h"

namespace Kivo::Planes::Blocks {

// Keeps a backdrop in front of the camera, however far it flies.
class FollowCamera final : public engine::Component {
 public:
  static void Describe(engine::Type<FollowCamera>& type) {
    type.Field("CameraTransform", &FollowCamera::CameraTransform, engine::Required);
  }

 private:
  void OnFrame() override { ExtendedMethods::SetPositionX(Owner(), CameraTransform->Position().x); }

  engine::Ref<engine::Object> CameraTransform;
};
ENGINE_COMPONENT(FollowCamera);

}  // namespace Kivo::Planes::Blocks
