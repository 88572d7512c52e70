// An island's picture in the menu, which comes from the island's own menu pack.
#include "engine/content/addressing.h"
#include "engine/engine.h"
#include "engine/render/camera/camera.h"

namespace Kivo::MainMenu {

// Holds the picture, a template, as its child only while it is near the middle of the view: the islands in view and
// their neighbours. The menu's row of islands may then grow without the menu holding more, and the menu's scene names
// each picture by its address alone, so that redrawing an island bakes again only that island's pack.
class IslandPicture final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandPicture>& type) {
    type.Field("picture", &IslandPicture::picture, engine::Required)
        .Field("_nearDistance", &IslandPicture::_nearDistance);
  }

  std::string picture;  // the template's address

 private:
  void OnFrame() override {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    const float away = std::abs(Owner().Position().x - camera->Owner().Position().x);
    // Let go a little further off than it is taken, so that an island at the edge is not taken and dropped by turns.
    if (!_held.IsValid() && away <= _nearDistance) {
      _held = engine::InstantiateAsync(picture, {.parent = Owner()});
      _held.OnComplete(this, &IslandPicture::OnHeld);
    } else if (_held.IsValid() && away > _nearDistance * kLetGoBeyond) {
      _held.Release();
    }
  }

  void OnHeld() {
    if (!_held.Result()) engine::LogError("The menu's picture {} did not load: {}", picture, _held.Error());
  }

  void OnDestroy() override { _held.Release(); }

  static constexpr float kLetGoBeyond = 1.25f;
  float _nearDistance = 30;  // in world units, from the camera's x
  engine::Pending<engine::Ref<engine::Object>> _held;
};
ENGINE_COMPONENT(IslandPicture);

}  // namespace Kivo::MainMenu
