/*
 * Runs the carousel of garages as a ring: the first three entries of _garagesList are in view and
 * the rest wait hidden. selectedId counts in the fixed order of `garages` while _garagesList is
 * rotated, and a turn has to move both by one so that entry 1 stays the selected garage. A tap
 * first closes the centre's gate if it is open, then TweenTranslate turns the ring, swaps the list
 * of planes, slides the garages and recolours the sky. The new centre opens when its slide ends.
 * _isAnimated turns taps away until the turn's time is over.
 */
#include "planes/outdoor/swipe_scroll.h"

#include <algorithm>

#include "planes/outdoor/garage_menu_object.h"
#include "planes/outdoor/outdoor_planes.h"

namespace Kivo::Planes::Outdoor {

void SwipeScroll::GarageItem::Describe(engine::Type<GarageItem>& type) {
  type.Field("GarageName", &GarageItem::GarageName)
      .Field("garagePrefab", &GarageItem::garagePrefab, engine::Required)
      .Field("planesPool", &GarageItem::planesPool, engine::Required)
      .Field("outDoor", &GarageItem::outDoor, engine::Required);
}

void SwipeScroll::Describe(engine::Type<SwipeScroll>& type) {
  type.Field("scrollSpeed", &SwipeScroll::scrollSpeed)
      .Field("sky", &SwipeScroll::sky, engine::Required)
      .Field("garages", &SwipeScroll::garages, engine::Required)
      .Field("buttons", &SwipeScroll::buttons)
      .Field("_offsetBlockSet", &SwipeScroll::_offsetBlockSet)
      .Field("canShowHero", &SwipeScroll::canShowHero)
      .Field("_isAnimated", &SwipeScroll::_isAnimated, engine::ReadOnly)
      .Property("selectedId", [](const SwipeScroll&) { return selectedId; })
      .Action("OnTapButton", &SwipeScroll::OnTapButton)
      .Action("DelayToPlayButtonsAnimation", &SwipeScroll::DelayToPlayButtonsAnimation);
}
ENGINE_COMPONENT(SwipeScroll);

// Wraps in both directions: with 5 garages, 5 becomes 0 and -1 becomes 4. The lower bound of 1
// keeps the modulo from dividing by zero when there are no garages.
void SwipeScroll::SetSelectedId(int id, int count) { selectedId = engine::Modulo(id, std::max(count, 1)); }

void SwipeScroll::OnStart() {
  instance = this;
  const int count = static_cast<int>(garages.size());
  SetSelectedId(engine::RandomRange(0, count), count);
  _garagesList.clear();

  // The ring begins with the garage left of the centre.
  SetSelectedId(selectedId - 1, count);
  // With 5 garages and number 0 chosen, selectedId is 4 for the length of this loop and the ring
  // becomes 4, 0, 1, 2, 3, which puts the chosen one at entry 1.
  for (int i = 0; i < count; ++i) {
    GarageMenuObject& garage = *garages[static_cast<std::size_t>((selectedId + i) % count)].garagePrefab;
    _garagesList.push_back(&garage);
    const bool shown = i < 3;
    garage.Owner().SetActive(shown);
    if (shown) {
      const engine::Vec3 at = garage.Owner().LocalPosition();
      // Entries 0, 1 and 2 land at -48.66, 0 and 48.66 with the default offset. Height and depth
      // stay as they were set in the scene.
      garage.Owner().SetLocalPosition({_offsetBlockSet * static_cast<float>(i) - _offsetBlockSet, at.y, at.z});
      garage.SetSortingOrder(i - 2);
    }
    garage.EnableAnimator(false);
  }
  // Back to the centre garage before anything below asks for Selected() or shows the planes of
  // selectedId.
  SetSelectedId(selectedId + 1, count);

  OpenCentre();
  sky->ColorTo(Selected().garagePrefab->topColor, Selected().garagePrefab->bottomColor, 0);
  ShowHero(0);
  ShowCurrentPlanes();
  DelayToPlayButtonsAnimation(true);
}

void SwipeScroll::OpenCentre() {
  // Entry 1 is the centre by the order of the ring, so the ring has to be built, or turned, before
  // this runs.
  _garagesList[1]->EnableAnimator(true);
  _garagesList[1]->OpenOrCloseGate(true);
}

void SwipeScroll::DelayToPlayButtonsAnimation(bool isPlay) {
  _delay.Kill();
  if (isPlay) {
    _delay = engine::tween::After(this, 2.5f, [this] {
               for (const auto& button : buttons) button->ScaleAnimation();
             }).IgnoreTimeScale();
  } else {
    for (const auto& button : buttons) button->StopAnimation();
  }
}

void SwipeScroll::ShowHero(float time) {
  if (!canShowHero) return;
  // The centre's hero changes at once, and the others are given the time of the turn.
  for (std::size_t i = 0; i < _garagesList.size(); ++i) _garagesList[i]->SetHeroActive(i == 1, i == 1 ? 0 : time);
}

void SwipeScroll::ShowCurrentPlanes() {
  for (int i = 0; i < static_cast<int>(garages.size()); ++i) {
    GarageItem& item = garages[static_cast<std::size_t>(i)];
    item.outDoor->Owner().SetActive(i == selectedId);
    // The list is switched on before it is asked to show its planes, which it does in a routine of
    // its own.
    if (i == selectedId) item.outDoor->ShowPlanes(*item.planesPool);
  }
}

void SwipeScroll::OnTapButton(bool onNext) {
  if (_isAnimated) return;
  DelayToPlayButtonsAnimation(false);
  const DirectionMove direction = onNext ? DirectionMove::Right : DirectionMove::Left;
  // With the gate already shut there is no closing to wait for, so the turn starts at once.
  if (!_garagesList[1]->isOpenGate) {
    TweenTranslate(direction, scrollSpeed);
    SetDelay();
    return;
  }
  // Set before the gate starts to close, since SetDelay is not reached until it has closed. A
  // second tap in between would otherwise start another turn.
  _isAnimated = true;
  _garagesList[1]->OpenOrCloseGate(false, [this, direction] {
    TweenTranslate(direction, scrollSpeed);
    DisableAnimatorInGarage();
    SetDelay();
  });
}

void SwipeScroll::TweenTranslate(DirectionMove direction, float time) {
  // Ends slides that still run, so that an old target does not pull against the new one and an old
  // centre does not open late.
  for (const auto& garage : _garagesList) engine::tween::KillAll(&garage->Owner());
  const int count = static_cast<int>(garages.size());
  if (direction == DirectionMove::Right) {
    SetSelectedId(selectedId + 1, count);
    GarageMenuObject& leaving = *_garagesList[0];
    _garagesList.erase(_garagesList.begin());  // the centre and the right move left by one
    ToStack(leaving, time / 2.5f, false);
    // The newcomer starts one step beyond the right-hand place, at 97.32 with the default offset,
    // so it travels as far as its neighbours do. Turning left mirrors this from -97.32.
    _garagesList.insert(_garagesList.begin() + 2, TakeGarage(true, 2 * _offsetBlockSet));
  } else {
    SetSelectedId(selectedId - 1, count);
    GarageMenuObject& leaving = *_garagesList[2];
    _garagesList.erase(_garagesList.begin() + 2);
    ToStack(leaving, time / 2.5f, true);
    _garagesList.insert(_garagesList.begin(), TakeGarage(false, -2 * _offsetBlockSet));
  }
  ShowCurrentPlanes();

  // The new centre opens as it arrives: once, however many garages were moving.
  for (int j = 0; j < 3; ++j) {
    GarageMenuObject& garage = *_garagesList[static_cast<std::size_t>(j)];
    // The targets follow from the new order in the ring: -48.66, 0 and 48.66 by default.
    const engine::Tween move =
        engine::tween::LocalMoveX(garage.Owner(), _offsetBlockSet * static_cast<float>(j) - _offsetBlockSet, time)
            .SetEase(engine::Ease::InSine);
    if (j == 1) move.OnComplete(this, &SwipeScroll::OpenCentre);
    garage.SetSortingOrder(j - 2);
  }
  sky->ColorTo(Selected().garagePrefab->topColor, Selected().garagePrefab->bottomColor, time);
  ShowHero(time);
}

// The garage that left the view waits hidden in the ring: first of the hidden ones, or last.
void SwipeScroll::ToStack(GarageMenuObject& level, float speed, bool toFirst) {
  // Below the -2 to 0 of the garages in view, so the leaving one is drawn behind them until it is
  // hidden. For a turn of 1 second that happens after 0.4 seconds.
  level.SetSortingOrder(-3);
  engine::tween::After(&level, speed, [&level] { level.Owner().SetActive(false); }).IgnoreTimeScale();
  const engine::Ref<GarageMenuObject> garage = &level;
  // Until the new one is taken, index 2 of the shortened ring is where the hidden ones begin.
  const auto hiddenBegin = _garagesList.begin() + std::min<std::ptrdiff_t>(2, std::ssize(_garagesList));
  if (toFirst) {
    _garagesList.insert(hiddenBegin, garage);
  } else {
    _garagesList.push_back(garage);
  }
}

engine::Ref<GarageMenuObject> SwipeScroll::TakeGarage(bool fromBeginList, float posX) {
  // Runs after ToStack, with the ring back at its full length. Turning right takes the first
  // hidden garage and turning left the last, so in a ring of 0, 1, 2, 3, 4 these are 3 and 4.
  const auto at = fromBeginList ? _garagesList.begin() + 2 : _garagesList.end() - 1;
  // Held here before the erase, which drops the ring's own reference and invalidates the iterator.
  const engine::Ref<GarageMenuObject> garage = *at;
  _garagesList.erase(at);
  garage->Owner().SetActive(true);
  const engine::Vec3 position = garage->Owner().LocalPosition();
  garage->Owner().SetLocalPosition({posX, position.y, 0});
  return garage;
}

void SwipeScroll::SetDelay() {
  _isAnimated = true;
  // An earlier timer would otherwise unlock the arrows in the middle of this turn.
  _animatedFor.Kill();
  _animatedFor = engine::tween::After(this, scrollSpeed, [this] {
                   _isAnimated = false;
                   DelayToPlayButtonsAnimation(true);
                 }).IgnoreTimeScale();
}

void SwipeScroll::DisableAnimatorInGarage() {
  engine::tween::After(this, 1, [this] {
    // The entries are looked up when the second is over, so these are the neighbours standing at
    // the sides by then. The centre's animator is left running.
    _garagesList[0]->EnableAnimator(false);
    _garagesList[2]->EnableAnimator(false);
  }).IgnoreTimeScale();
}

}  // namespace Kivo::Planes::Outdoor
