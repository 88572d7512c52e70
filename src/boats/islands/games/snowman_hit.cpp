// The snowmen's island: a few snowmen peep out of their holes in the snow; a tapped one ducks back down, and another
// one pops up elsewhere, never from the hole that was used last.
#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "framework/signals/signals.h"

namespace Kivo::Utils::Messaging::BoatsSignals::MiniGames {
struct SnowmanHitSignal final : ASignal<> {};  // a snowman is back down in its hole
}  // namespace Kivo::Utils::Messaging::BoatsSignals::MiniGames

namespace Kivo::Boats::MiniGames::SnowmanHit {

using Utils::Messaging::Signals;
using Utils::Messaging::BoatsSignals::MiniGames::SnowmanHitSignal;

// One snowman. Shown, it stands at its own (0, 0); hidden, at `_moveOffset`, down in the hole.
class SnowmanHitItem final : public engine::Component {
 public:
  static void Describe(engine::Type<SnowmanHitItem>& type) {
    type.Field("_moveOffset", &SnowmanHitItem::_moveOffset)
        .Field("_moveUpTime", &SnowmanHitItem::_moveUpTime)
        .Field("_moveDownTime", &SnowmanHitItem::_moveDownTime)
        .Field("_onHideAction", &SnowmanHitItem::_onHideAction)
        .Field("IsActive", &SnowmanHitItem::_isActive)
        .Action("Tap", &SnowmanHitItem::Tap)
        .Action("Show", &SnowmanHitItem::Show);
  }

  bool IsActive() const { return _isActive; }

  // Starting play puts the snowman down in its hole, ready for Show; ending it goes through Rest,
  // which returns it to the place it had at creation.
  void SetState(bool canPlay) {
    _canPlay = canPlay;
    if (canPlay) {
      Owner().SetLocalPosition(engine::Vec3(_moveOffset, 0));
    } else {
      Rest();
    }
  }

  void Show() {
    if (_isActive || !_canPlay) return;
    _isActive = true;
    Move(true);
  }

  // `_isActive` stays set while the snowman ducks, so Show refuses it and the spawner passes over
  // it until the move down has ended.
  void Tap() {
    if (!_isActive || !_canPlay) return;
    _onHideAction.Dispatch();
    Move(false);
  }

  void Move(bool show) {
    // A tap during the rise must stop that move first, or two tweens would pull at the same
    // position.
    _moveTween.Kill();
    if (show) {
      _moveTween = engine::tween::LocalMove(Owner(), engine::Vec2(0), _moveUpTime);
    } else {
      _moveTween = engine::tween::LocalMove(Owner(), _moveOffset, _moveDownTime)
                       .OnComplete(this, &SnowmanHitItem::DoCompleteAction);
    }
  }

  void DoCompleteAction() {
    // The flag is cleared before the signal goes out, because the spawner answers by looking for
    // inactive snowmen.
    _isActive = false;
    Signals::Get<SnowmanHitSignal>().Dispatch();
  }

 private:
  void OnCreate() override { _initialPosition = engine::Vec2(Owner().LocalPosition()); }
  void OnDisable() override { Rest(); }

  // No signal is dispatched from here, so a spawner that puts its snowmen to rest has to correct
  // its own count.
  void Rest() {
    _moveTween.Kill();
    Owner().SetLocalPosition(engine::Vec3(_initialPosition, 0));
    _isActive = false;
  }

  engine::Vec2 _moveOffset{0, -1};
  float _moveUpTime = 1;
  float _moveDownTime = 1;
  engine::ActionEvent _onHideAction;
  engine::Vec2 _initialPosition{0};
  bool _canPlay = false;
  engine::Tween _moveTween;
  bool _isActive = false;
};
ENGINE_COMPONENT(SnowmanHitItem);

// Keeps `_maxItems` snowmen up at once while its island is open.
class SnowmanHitSpawn final : public engine::Component {
 public:
  static void Describe(engine::Type<SnowmanHitSpawn>& type) {
    type.Field("_items", &SnowmanHitSpawn::_items)
        .Field("_maxItems", &SnowmanHitSpawn::_maxItems)
        .Field("_onShowAction", &SnowmanHitSpawn::_onShowAction)
        .Field("_currentActiveItemsCount", &SnowmanHitSpawn::_currentActiveItemsCount)
        .Field("_lastShownItemIndex", &SnowmanHitSpawn::_lastShownItemIndex)
        .Action("Init", &SnowmanHitSpawn::Init)
        .Action("Exit", &SnowmanHitSpawn::Exit);
  }

  void Init() {
    // The size must exceed `_maxItems` by at least two. With one snowman up at a time, three
    // entries pass (1 < 2) and two fail (1 < 1). That leaves a choice after the last hole is ruled
    // out: of holes 0, 1 and 2, when 0 was last, 1 and 2 remain. Empty entries count towards the
    // size as well.
    if (!(_currentActiveItemsCount < _maxItems && _maxItems < static_cast<int>(_items.size()) - 1)) {
      engine::LogWarning("Invalid values for the game. Change the values of the variables in the script. {}",
                         Owner().Name());
      SetEnabled(false);
      return;
    }
    // Play has to be switched on first: Show returns at once without it, yet ShowItems would still
    // count that snowman as up.
    InitItems(true);
    ShowItems();
  }

  void Exit() {
    InitItems(false);
    // The snowmen were put to rest without a signal, so the count is zeroed by hand; the next Init
    // also needs it below `_maxItems`.
    _currentActiveItemsCount = 0;
    _lastShownItemIndex = -1;
  }

  void InitItems(bool canPlay) {
    for (const auto& item : _items) {
      if (item) item->SetState(canPlay);
    }
  }

  void ShowItems() {
    _onShowAction.Dispatch();
    while (_currentActiveItemsCount < _maxItems) {
      const int i = GetRandomIndex();
      auto& item = _items[static_cast<size_t>(i)];
      // An empty or occupied hole costs just another draw. The loop therefore relies on there
      // being a filled, inactive entry other than the last one shown.
      if (!item || item->IsActive()) continue;
      _lastShownItemIndex = i;
      item->Show();
      ++_currentActiveItemsCount;
    }
  }

  // The place is given up before ShowItems runs, since its loop fills only the gap between the
  // count and `_maxItems`.
  void OnItemHide() {
    --_currentActiveItemsCount;
    ShowItems();
  }

  int GetRandomIndex() const {
    const int count = static_cast<int>(_items.size());
    // A stream of their own, so that what the route drew before the island never changes the game.
    engine::Random& holes = engine::Random::Named("boats snowmen");
    // The hole ruled out is the one shown last, not the one tapped last. With two up, shown from 3
    // and then 5, a tap on 3 leaves 3 in the draw. At -1 nothing is ruled out; otherwise at least
    // two entries are needed for the loop to end.
    int i = holes.Range(0, count);
    while (i == _lastShownItemIndex) i = holes.Range(0, count);
    return i;
  }

 private:
  void OnEnable() override {
    // Removing first keeps a single registration; with two, one hit would lower the count twice.
    Signals::Get<SnowmanHitSignal>().RemoveListener(this, &SnowmanHitSpawn::OnItemHide);
    Signals::Get<SnowmanHitSignal>().AddListener(this, &SnowmanHitSpawn::OnItemHide);
  }
  void OnDisable() override { Signals::Get<SnowmanHitSignal>().RemoveListener(this, &SnowmanHitSpawn::OnItemHide); }

  std::vector<engine::Ref<SnowmanHitItem>> _items;
  int _maxItems = 1;
  engine::ActionEvent _onShowAction;
  // Snowmen on their way down are still included, until their signal arrives.
  int _currentActiveItemsCount = 0;
  int _lastShownItemIndex = -1;
};
ENGINE_COMPONENT(SnowmanHitSpawn);

}  // namespace Kivo::Boats::MiniGames::SnowmanHit
