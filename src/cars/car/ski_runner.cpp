// A runner under a car on skis. It rides on its wheel, which rolls unseen inside it, but lies along the car: it takes
// the turn of whatever holds the wheel, never the wheel's own.
#include "engine/engine.h"

namespace Roadvale {

class SkiRunner final : public engine::Component {
 public:
  static void Describe(engine::Type<SkiRunner>&) {}

 private:
  void OnFrame() override { Align(); }
  void OnLateFrame() override { Align(); }

  void Align() {
    const engine::Ref<engine::Object> wheel = Owner().Parent();
    const engine::Ref<engine::Object> holder = wheel ? wheel->Parent() : nullptr;
    Owner().SetRotation(holder ? holder->Rotation() : engine::Quat(1, 0, 0, 0));
  }
};
ENGINE_COMPONENT(SkiRunner);

}  // namespace Roadvale
