/*
 * Changes the scenery between morning, day and night and tints the sky in zones along the route. A
 * boat that crosses a SkyFadeBoatDetection zone makes DayNightController apply a condition, which
 * switches stars, clouds, fireflies, constellations and moon, then fades the sky and the far
 * islands to the matching palette. ChangeSkyFade lays its own colours over this without touching
 * currentCondition, so the controller can still tell it which island colour to return to.
 * NightMode stands apart and changes a port's sprites and objects directly.
 */
#include "boats/world/day_night.h"

#include <algorithm>

#include "boats/ride/boats_manager.h"
#include "boats/world/sky_objects.h"
#include "engine/render/sprite_renderer.h"
#include "services/debug/n_debug.h"

void DayNightController::PortLight::Describe(engine::Type<PortLight>& type) {
  type.Field("portName", &PortLight::portName, engine::Required)
      .Field("morning", &PortLight::morning)
      .Field("day", &PortLight::day)
      .Field("night", &PortLight::night);
}

void DayNightController::Describe(engine::Type<DayNightController>& type) {
  type.Field("_alwaysNight", &DayNightController::_alwaysNight)
      .Field("_morningSkyColors", &DayNightController::_morningSkyColors)
      .Field("_daySkyColors", &DayNightController::_daySkyColors)
      .Field("_nightSkyColors", &DayNightController::_nightSkyColors)
      .Field("_portLights", &DayNightController::_portLights)
      .Field("_transitionTime", &DayNightController::_transitionTime)
      .Field("_farIslandMaterial", &DayNightController::_farIslandMaterial)
      .Field("_clouds", &DayNightController::_clouds, engine::Required)
      .Field("_stars", &DayNightController::_stars, engine::Required)
      .Field("_fireFlies", &DayNightController::_fireFlies, engine::Required)
      .Field("_constellations", &DayNightController::_constellations, engine::Required)
      .Field("_moon", &DayNightController::_moon, engine::Required)
      .Field("currentCondition", &DayNightController::currentCondition)
      .Action("ApplyDayCondition", &DayNightController::ApplyDayCondition);
}
ENGINE_COMPONENT(DayNightController);

void DayNightController::OnDestroy() {
  // The material is shared by every scene that shows far islands.
  if (_farIslandMaterial) _farIslandMaterial->color = _morningSkyColors.farIsland;
}

engine::Routine DayNightController::TakePortLight() {
  // The start port may not be named yet when this component starts, and the search below needs its
  // name.
  co_await engine::Until([] { return BoatsManager::instance && !BoatsManager::instance->CurrentPort.empty(); });
  const std::string& port = BoatsManager::instance->CurrentPort;
  // Rows hold the plain template name while CurrentPort carries the suffix of a spawned copy, so a
  // row "Harbour" matches "Harbour(Clone)". The first matching row wins.
  const auto light =
      std::ranges::find_if(_portLights, [&](const PortLight& row) { return row.portName + "(Clone)" == port; });
  // A port without a row keeps the palettes set on the component.
  if (light == _portLights.end()) co_return;
  _morningSkyColors = light->morning;
  _daySkyColors = light->day;
  _nightSkyColors = light->night;
  // Under _alwaysNight the night palette applies even while currentCondition still says Morning.
  const SkyColorGradientPalete& now = Palette(_alwaysNight ? DayConditions::Night : currentCondition);
  if (SkyFade::instance) SkyFade::instance->Change(0, now, true);
  // A blend still running would go on writing its own colour over the one set next.
  _farIslandColorRoutine.Stop();
  if (_farIslandMaterial) _farIslandMaterial->color = now.farIsland;
}

// Returns a reference to the controller's own palette, so it must not outlive the controller, and
// it shows the new colours if TakePortLight replaces them.
const SkyColorGradientPalete& DayNightController::Palette(DayConditions condition) const {
  switch (condition) {
    case DayConditions::Morning: return _morningSkyColors;
    case DayConditions::Night: return _nightSkyColors;
    default: return _daySkyColors;
  }
}

void DayNightController::ApplyDayCondition(DayConditions condition) {
  // With _alwaysNight every request becomes Night: the first one that finds another condition
  // current switches to night, and later ones end at the next check. That check also keeps a
  // repeated request from starting the fades again.
  if (_alwaysNight) condition = DayConditions::Night;
  if (condition == currentCondition) return;
  switch (condition) {
    case DayConditions::Night:
      NDebug::Log("**** DayNightController ChangeToNight ****");
      currentCondition = condition;
      return ToNight();
    case DayConditions::Day:
      NDebug::Log("**** DayNightController ChangeToDay ****");
      currentCondition = condition;
      // Day brings back the clouds that ToNight sent away; the morning branch does not touch them.
      _stars->DeactivateStars();
      _clouds->Active(true, true);
      _clouds->Owner().SetActive(true);
      return ToDayOrMorning(_daySkyColors);
    case DayConditions::Morning:
      NDebug::Log("**** DayNightController ChangeToMorning ****");
      currentCondition = condition;
      _stars->DeactivateStars();
      return ToDayOrMorning(_morningSkyColors);
  }
}

void DayNightController::ToNight() {
  // The object is made active before its stars are started, and the fireflies and the moon below
  // follow the same order.
  _stars->Owner().SetActive(true);
  _stars->ActivateStars();
  _clouds->Active(false, true);
  _fireFlies->Owner().SetActive(true);
  _fireFlies->ActivateFireFlies();
  _constellations->TurnOn();
  _moon->Owner().SetActive(true);
  _moon->ActivateMoon();
  ChangeSkyColor(_nightSkyColors);
}

void DayNightController::ToDayOrMorning(const SkyColorGradientPalete& colors) {
  // The stars are not handled here, since both callers put them out before the call. The moon is
  // told to deactivate, but its object is not switched off here.
  _fireFlies->Owner().SetActive(false);
  _fireFlies->DeactivateFireFlies();
  _constellations->TurnOff();
  _moon->DeactivateMoon();
  ChangeSkyColor(colors);
}

void DayNightController::ChangeSkyColor(const SkyColorGradientPalete& colors) {
  // Sky and islands get the same _transitionTime, so that they change together.
  if (SkyFade::instance) SkyFade::instance->Change(_transitionTime, colors, true);
  ChangeFarIslandColor(colors.farIsland);
}

void DayNightController::ChangeFarIslandColor(engine::Color color) {
  if (!_farIslandMaterial) return;
  // Only one blend may write to the material at a time. The getter below reads the colour now on
  // it, which lets a new blend set out from where the stopped one left off.
  _farIslandColorRoutine.Stop();
  // The lambdas hold a bare pointer, so the material has to outlive the routine.
  engine::Material* material = &*_farIslandMaterial;
  _farIslandColorRoutine =
      Start(BlendColor([material] { return material->color; },
                       [material](engine::Color shown) { material->color = shown; }, color, _transitionTime));
}

engine::Color DayNightController::GetCurrentFarIslandColor() const {
  // Gives the colour that belongs to the condition, not the one the material shows in the middle
  // of a blend.
  return Palette(_alwaysNight ? DayConditions::Night : currentCondition).farIsland;
}

namespace Game::Games::Boats {

void SkyFadeBoatDetection::Describe(engine::Type<SkyFadeBoatDetection>& type) {
  type.Field("leftEnterCondition", &SkyFadeBoatDetection::leftEnterCondition)
      .Field("rightEnterCondition", &SkyFadeBoatDetection::rightEnterCondition)
      .Field("selectedCondition", &SkyFadeBoatDetection::selectedCondition)
      .Field("isBoatMovingToRight", &SkyFadeBoatDetection::isBoatMovingToRight);
}
ENGINE_COMPONENT(SkyFadeBoatDetection);

void SkyFadeBoatDetection::OnBoatEnter(BoatDrag& boat) {
  // The side is judged by the centre of the zone. With the zone at x 100, a boat entering at 90
  // moves right and selects leftEnterCondition.
  isBoatMovingToRight = boat.Owner().Position().x < Owner().Position().x;
  selectedCondition = isBoatMovingToRight ? leftEnterCondition : rightEnterCondition;
}

void SkyFadeBoatDetection::OnBoatExit(BoatDrag& boat) {
  // Leaving at 110 after entering at 90 applies the selected condition; leaving at 90 again does
  // not match the direction and changes nothing.
  const bool right = boat.Owner().Position().x >= Owner().Position().x;
  if (right != isBoatMovingToRight || !DayNightController::instance) return;  // it turned back
  DayNightController::instance->ApplyDayCondition(selectedCondition);
}

void ChangeSkyFade::Describe(engine::Type<ChangeSkyFade>& type) {
  type.Field("_colors", &ChangeSkyFade::_colors).Field("_transition", &ChangeSkyFade::_transition);
}
ENGINE_COMPONENT(ChangeSkyFade);

void ChangeSkyFade::OnBoatEnter(BoatDrag&) {
  _entered = true;
  if (SkyFade::instance) SkyFade::instance->Change(_transition, _colors, false);
  // The islands blend over the controller's _transitionTime, not over this zone's _transition.
  if (DayNightController::instance) DayNightController::instance->ChangeFarIslandColor(_colors.farIsland);
}

void ChangeSkyFade::OnBoatStay(BoatDrag& boat) {
  // Covers a boat that is already inside with no entry recorded. The flag keeps the tint from
  // starting anew on each further call.
  if (!_entered) OnBoatEnter(boat);
}

void ChangeSkyFade::OnBoatExit(BoatDrag&) {
  if (SkyFade::instance) SkyFade::instance->Change(_transition);
  // The colour is looked up on leaving, so a condition that changed while the boat was inside is
  // respected.
  if (const auto day = DayNightController::instance) day->ChangeFarIslandColor(day->GetCurrentFarIslandColor());
  _entered = false;
}

}  // namespace Game::Games::Boats

void NightMode::RecolorSprites::Describe(engine::Type<RecolorSprites>& type) {
  type.Field("color", &RecolorSprites::color).Field("sprites", &RecolorSprites::sprites);
}

void NightMode::Describe(engine::Type<NightMode>& type) {
  type.Field("changes", &NightMode::changes)
      .Field("switchedObjects", &NightMode::switchedObjects)
      .Action("Switch", &NightMode::Switch);
}
ENGINE_COMPONENT(NightMode);

// Works one way: the former colours are not kept and nothing is switched back on here. A second
// call gives the same result, and a sprite listed in two changes ends with the later colour.
void NightMode::Switch() {
  for (const RecolorSprites& change : changes) {
    for (const auto& sprite : change.sprites) {
      if (sprite) sprite->color = change.color;
    }
  }
  for (const auto& object : switchedObjects) {
    if (object) object->SetActive(false);
  }
}
