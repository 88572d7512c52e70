/*
 * Picks the gift that a brew yields, turns touches on a mushroom into drag signals, restocks a
 * shelf, and keeps the mushroom clusters moving while the island is open. A mushroom reports to
 * the rest of the game through Signals, so the code here never calls the cauldron directly. The
 * cluster animation is a chain in which each sequence starts the next from its completion
 * callback, and it runs on until OnClose kills it.
 */
#include "boats/islands/games/brew/brew.h"
#include "engine/core/random.h"

namespace Boats::MiniGame::WunchPunchMiniGame {

using engine::Ref;
using engine::Vec3;
using OrvelCore::Utils::Signals;

// Spoiling outranks the last mushroom: a spoilt brew that ended on Blue gives Spoilt, while the
// same brew unspoilt gives Sweet. Red and None both drop out of the switch to NonEdible.
BrewedGift GiftOfBrew(bool spoilt, MushroomType last) {
  if (spoilt) return BrewedGift::Spoilt;
  switch (last) {
    case MushroomType::Blue: return BrewedGift::Sweet;
    case MushroomType::Orange: return BrewedGift::Fruit;
    case MushroomType::Red:
    case MushroomType::None: break;
  }
  return BrewedGift::NonEdible;
}

// ---- A mushroom ----

void WunchPunchIngredient::Describe(engine::Type<WunchPunchIngredient>& type) {
  type.Base<BoilerIngredient>()
      .Field("_color", &WunchPunchIngredient::_color)
      .Field("_mushroomType", &WunchPunchIngredient::_mushroomType)
      .Field("OnBoilerEnter", &WunchPunchIngredient::OnBoilerEnter);
}
ENGINE_COMPONENT(WunchPunchIngredient);

// While it still jumps up onto its shelf it is switched off, and a finger on it counts for nothing.
void WunchPunchIngredient::OnTouchBegan(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  ObjectDrag::OnTouchBegan(point, touchId);
  // The finger is looked at again after half a second, so a tap released sooner announces no drag.
  // Moves are not held back by this wait and send their signal at once.
  CallAfter("BeginDrag", 0.5f, [this] {
    if (touching) Signals::Get<BeginDragWunchPunchIngredient>().Dispatch(&Owner());
  });
}

void WunchPunchIngredient::OnTouchMoved(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  ObjectDrag::OnTouchMoved(point, touchId);
  Signals::Get<KeepDragWunchPunchIngredient>().Dispatch(&Owner());
}

void WunchPunchIngredient::OnTouchEnded(engine::Vec2 point, int touchId) {
  if (!IsEnabled()) return;
  // Read before the base class handles the release, so that CountTouch learns whether the mushroom
  // was held up to that moment.
  const bool held = touching;
  ObjectDrag::OnTouchEnded(point, touchId);
  Signals::Get<EndDragWunchPunchIngredient>().Dispatch();
  CountTouch(held);
}

// The mushroom's own listeners hear of it first, then the game-wide signal, which carries the
// mushroom so that receivers can tell which one went in.
void WunchPunchIngredient::EnterBoiler() {
  OnBoilerEnter.Dispatch();
  Signals::Get<MushroomInBoiler>().Dispatch(this);
}

// ---- A shelf ----

void MushroomOnShelf::Describe(engine::Type<MushroomOnShelf>& type) {
  type.Base<ObjectOnShelf>()
      .Field("_boilerJumpPosition", &MushroomOnShelf::_boilerJumpPosition, engine::Required)
      .Field("_sound", &MushroomOnShelf::_sound);
}
ENGINE_COMPONENT(MushroomOnShelf);

void MushroomOnShelf::AddOnShelf() {
  if (_prefabs.empty()) return;
  _onAdd.Dispatch();
  if (_sound && _sound->IsEnabled()) _sound->PlayRandomSound();
  // The old mushroom is destroyed only while it is still a child of this shelf. One that has been
  // moved to another parent is left alone, though _onshelf still points to it.
  if (_onshelf && _onshelf->Owner().Parent().Get() == &Owner()) engine::Destroy(_onshelf->Owner());
  Stock(_prefabs.at(static_cast<size_t>(rand().Next())));
  // This reads _onshelf anew and counts on Stock having set it. Something without a
  // WunchPunchIngredient may stand on the shelf too; it just gets no jump position.
  if (const Ref<WunchPunchIngredient> mushroom = _onshelf->Get<WunchPunchIngredient>()) {
    mushroom->SetJumpPosition(_boilerJumpPosition);
  }
  MoveObject();
  RotateObject();
}

// ---- The mushroom clusters ----

// While the island is open the three clusters of mushrooms swell and nod: all together, then one after another.
class WunchPunchMushroomActivator final : public engine::Component {
 public:
  static void Describe(engine::Type<WunchPunchMushroomActivator>& type) {
    type.Field("_sounds", &WunchPunchMushroomActivator::_sounds)
        .Field("_orangeTransform", &WunchPunchMushroomActivator::_orangeTransform, engine::Required)
        .Field("_redTransform", &WunchPunchMushroomActivator::_redTransform, engine::Required)
        .Field("_blueTransform", &WunchPunchMushroomActivator::_blueTransform, engine::Required)
        .Field("_shakeSizeY", &WunchPunchMushroomActivator::_shakeSizeY)
        .Field("_shakeDuration", &WunchPunchMushroomActivator::_shakeDuration)
        .Field("_vibrato", &WunchPunchMushroomActivator::_vibrato)
        .Field("_shakeSizeOnOpen", &WunchPunchMushroomActivator::_shakeSizeOnOpen)
        .Field("_shakeDurationOnOpen", &WunchPunchMushroomActivator::_shakeDurationOnOpen)
        .Field("_vibratoOnOpen", &WunchPunchMushroomActivator::_vibratoOnOpen)
        .Field("_delayBeforeFirstTween", &WunchPunchMushroomActivator::_delayBeforeFirstTween)
        .Field("_scaleDuration", &WunchPunchMushroomActivator::_scaleDuration)
        .Field("_initialScaleY", &WunchPunchMushroomActivator::_initialScaleY)
        .Field("_bigScale", &WunchPunchMushroomActivator::_bigScale)
        .Action("OnOpen", &WunchPunchMushroomActivator::OnOpen)
        .Action("OnOpenComplete", &WunchPunchMushroomActivator::OnOpenComplete)
        .Action("OnClose", &WunchPunchMushroomActivator::OnClose);
  }

  void OnOpen() { ToggleSounds(true); }
  void OnOpenComplete() { TweenOnOpen(); }
  void OnClose() {
    ToggleSounds(false);
    // The sequences die before the scales are put back, or a running one would write over the rest
    // scale on its next update.
    _scaleTween.Kill();
    _shakeTweenOnOpen.Kill();
    _shakeTween.Kill();
    for (const Ref<engine::Object>& cluster : Clusters()) cluster->SetLocalScale(_restScale);
  }

 private:
  static constexpr int countMushroomShelves = 3;

  void OnValidate() override {
    if (_sounds.size() > countMushroomShelves) throw engine::ContentError("three shelves have three sounds");
  }
  // The orange cluster's scale stands for all three, so the clusters must share one scale: red and
  // blue are set to it too on opening and closing.
  void OnCreate() override { _restScale = _orangeTransform->LocalScale(); }

  std::array<Ref<engine::Object>, countMushroomShelves> Clusters() const {
    // This order is also the order in which TweenInOrder nods them.
    return {_orangeTransform, _redTransform, _blueTransform};
  }

  void ToggleSounds(bool on) {
    for (const Ref<Kivo::Common::Sound>& sound : _sounds) {
      if (sound) sound->SetEnabled(on);
    }
  }

  void TweenOnOpen() {
    _shakeTweenOnOpen.Kill();
    _shakeTweenOnOpen = engine::Sequence(this).AppendInterval(_delayBeforeFirstTween);
    _shakeTweenOnOpen.IgnoreTimeScale();
    for (const Ref<engine::Object>& cluster : Clusters()) {
      cluster->SetLocalScale(_restScale);
      _shakeTweenOnOpen.Join(engine::tween::PunchScale(*cluster, _shakeSizeOnOpen, _shakeDurationOnOpen,
                                                       {.vibrato = _vibratoOnOpen, .elasticity = 1}));
    }
    _shakeTweenOnOpen.OnComplete(this, [this] { TweenContinuousScale(); });
  }

  // Reached from the end of the opening punch and from the end of each round of nods, so the two
  // phases alternate without end. The sequence is kept in _shakeTweenOnOpen, whose first use is
  // over by then, and OnClose stops it through that handle.
  void TweenContinuousScale() {
    _shakeTweenOnOpen = engine::Sequence(this);
    for (int loop = 0; loop < 2; ++loop) {
      // The targets are factors of the rest height: at a rest of 2, 1.15 swells to 2.3 and 1
      // returns to 2. Two loops of two steps at 2 seconds each make 8 seconds.
      for (const float to : {_bigScale * _restScale.y, _initialScaleY * _restScale.y}) {
        _shakeTweenOnOpen.Append(engine::tween::ScaleY(*_orangeTransform, to, _scaleDuration));
        _shakeTweenOnOpen.Join(engine::tween::ScaleY(*_redTransform, to, _scaleDuration));
        _shakeTweenOnOpen.Join(engine::tween::ScaleY(*_blueTransform, to, _scaleDuration));
      }
    }
    _shakeTweenOnOpen.OnComplete(this, [this] { TweenInOrder(); });
  }

  void TweenInOrder() {
    _shakeTween.Kill();
    _shakeTween = engine::Sequence(this);
    for (const Ref<engine::Object>& cluster : Clusters()) {
      // Append, where the other sequences Join, makes each cluster wait for the one before: three
      // nods of 2 seconds take 6.
      _shakeTween.Append(
          engine::tween::PunchScale(*cluster, _shakeSizeY, _shakeDuration, {.vibrato = _vibrato, .elasticity = 1}));
    }
    _shakeTween.OnComplete(this, [this] { TweenContinuousScale(); });
  }

  std::vector<Ref<Kivo::Common::Sound>> _sounds;
  Ref<engine::Object> _orangeTransform, _redTransform, _blueTransform;
  engine::Sequence _shakeTween, _shakeTweenOnOpen, _scaleTween;
  Vec3 _shakeSizeY{0, 0.2f, 0};
  float _shakeDuration = 2;
  int _vibrato = 2;
  Vec3 _shakeSizeOnOpen{0, 0.5f, 0};
  float _shakeDurationOnOpen = 0.8f;
  int _vibratoOnOpen = 2;
  float _delayBeforeFirstTween = 0.2f;
  float _scaleDuration = 2;
  float _initialScaleY = 1;
  float _bigScale = 1.15f;
  Vec3 _restScale{1};
};
ENGINE_COMPONENT(WunchPunchMushroomActivator);

}  // namespace Boats::MiniGame::WunchPunchMiniGame
