// The pieces of the cars' map that send the child to a place, and the race's own buttons.
#include "cars/map/scenes_manager.h"
#include "engine/content/addressing.h"
#include "engine/render/shapes/shape_renderer.h"
#include "engine/ui/pointer/pointer_event.h"
#include "framework/prefs/user_preferences.h"
#include "services/sound/sound.h"

namespace Roadvale::_UI {

// Glows orange under the finger, and on a tap remembers its place and goes there.
class MapPieceButton final : public engine::Component, public engine::IHoverHandler, public engine::IClickHandler {
 public:
  static void Describe(engine::Type<MapPieceButton>& type) {
    type.Field("nameLoadScene", &MapPieceButton::nameLoadScene)
        .Field("locationName", &MapPieceButton::locationName)
        .Field("locationNameAnalytics", &MapPieceButton::locationNameAnalytics);
  }

  static inline const engine::Color PRESSED_BTN_MATERIAL_COLOR{1, 0.611f, 0.196f, 1};

  void OnPointerEnter(const engine::PointerEvent&) override {
    if (_currentMaterial) _currentMaterial->color = PRESSED_BTN_MATERIAL_COLOR;
  }
  void OnPointerExit(const engine::PointerEvent&) override {
    if (_currentMaterial) _currentMaterial->color = _startColor;
  }
  void OnPointerClick(const engine::PointerEvent&) override {
    if (auto sound = Get<Kivo::Common::Sound>()) sound->PlaySound();
    auto& preferences = *Kivo::Common::UserPreferences::Instance();
    preferences.currentGameLocation = locationName;
    preferences.currentGameLocationKey = locationNameAnalytics;
    if (ScenesManager::instance) ScenesManager::instance->SwitchScene(nameLoadScene, 0);
  }

 private:
  void OnCreate() override {
    _currentMaterial = Get<engine::ShapeRenderer>();
    if (_currentMaterial) _startColor = _currentMaterial->color;
  }

  std::string nameLoadScene = "City";
  std::string locationName;
  std::string locationNameAnalytics;
  engine::Ref<engine::ShapeRenderer> _currentMaterial;
  engine::Color _startColor;
};
ENGINE_COMPONENT(MapPieceButton);

// The race's buttons: race again, or straight to the garage.
class UIRace final : public engine::Component {
 public:
  static void Describe(engine::Type<UIRace>& type) {
    type.Action("ReloadRaceScene", &UIRace::ReloadRaceScene).Action("LoadGarageScene", &UIRace::LoadGarageScene);
  }

  void ReloadRaceScene() { engine::LoadScene("Race", {.mode = engine::SceneMode::Single}); }
  void LoadGarageScene() { engine::LoadScene("Garage_Standart", {.mode = engine::SceneMode::Single}); }
};
ENGINE_COMPONENT(UIRace);

}  // namespace Roadvale::_UI
