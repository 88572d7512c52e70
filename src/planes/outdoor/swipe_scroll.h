#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Kivo::Planes::Outdoor {

class ButtonAnimation;
class GarageMenuObject;
class ObjectsPool;
class OutdoorPlanes;
class SkyView;

enum class GarageNameEnum { Candy, Castle, City, Snow, Tropic, None };

// The carousel of plane garages: three stand in view, the centre one open with its hero, the sky in its colours and
// its planes in the list below. The arrows turn the ring of garages by one.
class SwipeScroll final : public engine::Component {
 public:
  enum class DirectionMove { Right, Left };  // Right is towards the next garage

  struct GarageItem {
    static void Describe(engine::Type<GarageItem>& type);

    GarageNameEnum GarageName = GarageNameEnum::None;
    engine::Ref<GarageMenuObject> garagePrefab;
    engine::Ref<ObjectsPool> planesPool;
    engine::Ref<OutdoorPlanes> outDoor;
  };

  static void Describe(engine::Type<SwipeScroll>& type);

  void OnTapButton(bool onNext);
  // Calls off a pulse to come; true pulses the arrows after 2.5 s of real time, false stops them at once.
  void DelayToPlayButtonsAnimation(bool isPlay);
  void ShowHero(float time);
  void ShowCurrentPlanes();
  void TweenTranslate(DirectionMove direction, float time);

  static int SelectedId() { return selectedId; }
  static inline engine::Ref<SwipeScroll> instance;

 private:
  void OnStart() override;

  static void SetSelectedId(int id, int count);
  void ToStack(GarageMenuObject& level, float speed, bool toFirst);
  engine::Ref<GarageMenuObject> TakeGarage(bool fromBeginList, float posX);
  void SetDelay();
  void DisableAnimatorInGarage();
  void OpenCentre();
  GarageItem& Selected() { return garages.at(static_cast<std::size_t>(selectedId)); }

  static inline int selectedId = 0;  // of `garages`, the one in the centre

  float scrollSpeed = 1;  // seconds that one turn of the carousel takes
  engine::Ref<SkyView> sky;
  std::vector<GarageItem> garages;
  std::vector<engine::Ref<ButtonAnimation>> buttons;
  float _offsetBlockSet = 48.66f;  // between two neighbouring garages
  bool _isAnimated = false;        // a turn is running, and taps wait
  bool canShowHero = true;
  // 0, 1 and 2 stand left, in the centre and right; the hidden ones follow in the ring's order.
  std::vector<engine::Ref<GarageMenuObject>> _garagesList;
  engine::Tween _delay;
  engine::Tween _animatedFor;
};

}  // namespace Kivo::Planes::Outdoor
