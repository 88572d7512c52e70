// The elephant's island: a spawn point at the elephant's feet offers decorations one at a time, stars, circles and
// bows; the child hangs them on the tree, where they stick. One let go elsewhere falls; one that reaches the water
// leaves the game and the next is offered. The elephant grows very happy with enough decorations on the tree, and sad
// when nobody has touched anything for a while. Each opening of the island takes the tree back to its first six.
#include <vector>

#include "boats/hero/mini_game_hero.h"
#include "boats/islands/games/elephant/decoration_choice.h"
#include "boats/shelves/object_on_shelf.h"
#include "boats/touch/object_drag.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Kivo::Boats::MiniGames::Elephant {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

class DecorationSpawner;

namespace {

constexpr std::string_view kOtherDragObjectTag = "ObjectsDown";  // another decoration's area
constexpr std::string_view kTreeTag = "MyTag";
constexpr std::string_view kDecorationTag = "Dragable";

void Freeze(engine::Body& body) {
  body.kind = engine::BodyKind::Kinematic;
  body.Halt();
  body.freezeX = body.freezeY = body.freezeRotation = true;
}

}  // namespace

// The decoration grows out of the spawn point and rises a little.
class SpawnAnimation final : public engine::Component {
 public:
  static void Describe(engine::Type<SpawnAnimation>& type) { type.Field("_moveUp", &SpawnAnimation::_moveUp); }

  void LaunchAnimation() {
    _rise = engine::tween::LocalMoveY(Owner(), Owner().LocalPosition().y + _moveUp, 1);
    engine::tween::Scale(Owner(), 1.f, 1).SetEase(engine::Ease::OutBack);
  }
  // Taken before it is up: the rise is measured from the spawn point, and would go on under its next parent.
  void Settle() { _rise.Kill(); }

 private:
  float _moveUp = 0.5f;
  engine::Tween _rise;
};
ENGINE_COMPONENT(SpawnAnimation);

// One decoration for the elephant's tree: carried by a finger, it sticks where it is let go over the tree, unless
// it lies over another decoration there; anywhere else it falls.
class ElephantDecorationsDrag final : public Game::Games::Boats::ObjectDrag {
 public:
  static void Describe(engine::Type<ElephantDecorationsDrag>& type);

  Difference GetType() const { return _type; }
  bool IsOnTree() const { return _onTree; }

  void OnTouchBegan(Vec2 point, int touchId) override;
  void OnTouchEnded(Vec2 point, int touchId) override;

  void OnOpenedIsland() { SetCollider(true); }
  void OnClosedIsland() { SetCollider(false); }
  void SetCollider(bool enabled) {
    if (const auto collider = Get<engine::Collider>()) collider->SetEnabled(enabled);
  }

  void ComponentsUpdate() {
    _onTree = false;
    if (!rigid) return;
    rigid->SetVelocity(Vec2(0));
    rigid->UnfreezeAll();
  }
  void OnTree();
  void OnWrongPlace() {
    if (!rigid) return;
    rigid->UnfreezeAll();
    rigid->kind = engine::BodyKind::Dynamic;
    joint->SetEnabled(false);
  }

  Ref<DecorationSpawner> _spawner;
  bool isActive = true;  // counted as in play

 private:
  void OnStart() override {
    ObjectDrag::OnStart();
    SetOrder(_ownOrder);
  }
  void OnAwaken() override {
    if (const auto sorting = Get<engine::SortingGroup>()) _ownOrder = sorting->sortingOrder;
  }
  void OnTriggerEnter(engine::Collider& other) override { Sense(other, true); }
  // Also while it stays: the tree's first decorations are already inside when their colliders come on, as the
  // island grows near.
  void OnTriggerStay(engine::Collider& other) override { Sense(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Sense(other, false); }
  void Sense(const engine::Collider& other, bool inside) {
    if (other.HasTag(kOtherDragObjectTag) && other.AttachedBody() != rigid) _onOtherDragObject = inside;
    if (other.HasTag(kTreeTag)) _onTree = inside;
  }

  Difference _type = Difference::Circle;
  Vec3 _offset{0};
  bool _onTree = false;
  bool _onOtherDragObject = false;
  int _ownOrder = 0;
};

// Where the decorations come from, one at a time; it keeps the list of those in play, the tree's first ones included.
class DecorationSpawner final : public ObjectOnShelf {
 public:
  static void Describe(engine::Type<DecorationSpawner>& type);

  void SelectSpawnObject();
  void Spawn(const ElephantDecorationsDrag& prefab);  // a template's
  void OnIslandOpened();
  void EnableCollider(bool enabled) {
    Prune();
    for (const Ref<ElephantDecorationsDrag>& decoration : _decorationList) decoration->SetCollider(enabled);
  }
  void DropOut() override {}  // a decoration leaves the spawn point by being carried, nothing else to do

  // Out of play: taken by the water.
  void Remove(ElephantDecorationsDrag& decoration) {
    std::erase_if(_decorationList, [&](const Ref<ElephantDecorationsDrag>& d) { return d.Get() == &decoration; });
  }
  void Readd(ElephantDecorationsDrag& decoration) { _decorationList.emplace_back(&decoration); }
  void AllowSpawn() { _canSpawn = true; }
  void DragBegan() { _onDragBegan.Dispatch(); }
  void DragEnded() {
    SelectSpawnObject();
    _onDragEnded.Dispatch();
  }

  const std::vector<Ref<ElephantDecorationsDrag>>& Decorations() {
    Prune();
    return _decorationList;
  }

  std::vector<Ref<ElephantDecorationsDrag>> _decorationList;

 private:
  static constexpr int kInitialDecorationAmount = 6;

  void OnStart() override {
    SelectSpawnObject();
    EnableCollider(false);
  }
  void OnEnable() override {}
  // Whatever else destroyed a decoration (a crowded island sinks a loose one) takes it out of play too.
  void Prune() {
    std::erase_if(_decorationList, [](const Ref<ElephantDecorationsDrag>& d) { return !d; });
  }
  bool SomethingAtSpawnPoint() const {
    for (const Ref<engine::Object>& child : Owner().Children()) {
      if (child->Get<ElephantDecorationsDrag>()) return true;
    }
    return false;
  }

  bool _canSpawn = true;
  int _spawned = 0;  // for scripts: decorations offered since the ride began
  engine::ActionEvent _onDragBegan, _onDragEnded;
};

// ---- The decoration ----

void ElephantDecorationsDrag::Describe(engine::Type<ElephantDecorationsDrag>& type) {
  type.Base<ObjectDrag>()
      .Field("_spawner", &ElephantDecorationsDrag::_spawner)
      .Field("_type", &ElephantDecorationsDrag::_type)
      .Field("_offset", &ElephantDecorationsDrag::_offset)
      .Field("isActive", &ElephantDecorationsDrag::isActive, engine::ReadOnly)
      .Property("onTree", [](const ElephantDecorationsDrag& d) { return d._onTree; })
      .Action("OnOpenedIsland", &ElephantDecorationsDrag::OnOpenedIsland)
      .Action("OnClosedIsland", &ElephantDecorationsDrag::OnClosedIsland);
}
ENGINE_COMPONENT(ElephantDecorationsDrag);

void ElephantDecorationsDrag::OnTouchBegan(Vec2 point, int touchId) {
  if (const auto animation = Get<SpawnAnimation>()) animation->Settle();
  ObjectDrag::OnTouchBegan(point, touchId);
  ComponentsUpdate();
  if (_spawner) _spawner->DragBegan();
}

void ElephantDecorationsDrag::OnTouchEnded(Vec2 point, int touchId) {
  const bool wasTouching = touching;
  ObjectDrag::OnTouchEnded(point, touchId);
  if (!wasTouching) return;
  if (!_onOtherDragObject && _onTree) {
    OnTree();
  } else {
    OnWrongPlace();
  }
  if (_spawner) _spawner->DragEnded();
}

void ElephantDecorationsDrag::OnTree() {
  if (!isActive && _spawner) _spawner->Readd(*this);
  // Still, and let through: the next decoration may hang beside it without being pushed off.
  Stop();
  if (rigid) Freeze(*rigid);
  isActive = true;
}

// ---- The spawn point ----

void DecorationSpawner::Describe(engine::Type<DecorationSpawner>& type) {
  type.Base<ObjectOnShelf>()
      .Field("_decorationList", &DecorationSpawner::_decorationList)
      .Field("_onDragBegan", &DecorationSpawner::_onDragBegan)
      .Field("_onDragEnded", &DecorationSpawner::_onDragEnded)
      .Field("_canSpawn", &DecorationSpawner::_canSpawn, engine::ReadOnly)
      .Field("spawned", &DecorationSpawner::_spawned, engine::ReadOnly)
      .Property(
          "count",
          [](const DecorationSpawner& s) {
            return static_cast<int>(std::ranges::count_if(s._decorationList, [](const auto& d) { return bool(d); }));
          })
      .Action("OnIslandOpened", &DecorationSpawner::OnIslandOpened)
      .Action("EnableCollider", &DecorationSpawner::EnableCollider);
}
ENGINE_COMPONENT(DecorationSpawner);

void DecorationSpawner::SelectSpawnObject() {
  if (SomethingAtSpawnPoint()) return;
  DecorationCount count;
  for (const Ref<ElephantDecorationsDrag>& decoration : Decorations()) {
    if (!decoration->isActive) continue;
    switch (decoration->GetType()) {
      case Difference::Bow: ++count.bows; break;
      case Difference::Circle: ++count.circles; break;
      case Difference::Star: ++count.stars; break;
    }
  }
  if (count.Full()) {
    _canSpawn = false;
    return;
  }
  if (!_canSpawn) return;

  std::vector<Difference> kinds;
  for (const Ref<ObjectDrag>& prefab : _prefabs) {
    const auto decoration = prefab->Get<ElephantDecorationsDrag>();
    kinds.push_back(decoration ? decoration->GetType() : Difference::Circle);
  }
  const std::vector<int> offerable = OfferableTemplates(kinds, count);
  if (offerable.empty()) return;
  static engine::Random chance = engine::Random::Stream("elephant decorations");
  const int chosen = offerable[chance.Range(0, static_cast<int>(offerable.size()))];
  if (kinds[chosen] == Difference::Star) _canSpawn = false;
  if (const auto decoration = _prefabs[chosen]->Get<ElephantDecorationsDrag>()) Spawn(*decoration);
}

void DecorationSpawner::Spawn(const ElephantDecorationsDrag& prefab) {
  const auto made = engine::Instantiate(prefab.Owner(), {.parent = Owner()})->Get<ElephantDecorationsDrag>();
  engine::Object& thing = made->Owner();
  thing.SetLocalPosition(Vec3(0, 0, -0.05f));
  thing.SetRotation(engine::FromAngle(0));
  thing.SetActive(true);
  thing.SetLocalScale(Vec3(0));
  for (const auto& sprite : thing.GetAllInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive))
    sprite->SetEnabled(true);
  if (const auto animation = thing.Get<SpawnAnimation>()) animation->LaunchAnimation();
  if (made->rigid) {
    made->rigid->kind = engine::BodyKind::Kinematic;
    made->rigid->Halt();
  }
  made->_spawner = this;
  made->isActive = true;
  made->SetCollider(true);
  _decorationList.push_back(made);
  ++_spawned;
}

// The tree goes back to its first six. The decoration on offer stays where it is: were it taken too, the next
// choice would still find it under the spawn point until the frame's end, and the basket would stay empty.
void DecorationSpawner::OnIslandOpened() {
  Prune();
  if (static_cast<int>(_decorationList.size()) <= kInitialDecorationAmount) return;
  std::vector<Ref<ElephantDecorationsDrag>> kept(_decorationList.begin(),
                                                 _decorationList.begin() + kInitialDecorationAmount);
  for (std::size_t i = kInitialDecorationAmount; i < _decorationList.size(); ++i) {
    engine::Object& decoration = _decorationList[i]->Owner();
    if (decoration.Parent().Get() == &Owner()) {
      kept.push_back(_decorationList[i]);
    } else {
      engine::Destroy(decoration);
    }
  }
  _decorationList = std::move(kept);
  _canSpawn = true;
  SelectSpawnObject();
}

// ---- The water and the ground ----

// The sea beside the island, and the boat on it: a decoration that falls there leaves the game, and the next is
// offered.
class Disabler final : public engine::Component {
 public:
  static void Describe(engine::Type<Disabler>& type) {
    type.Field("_spawner", &Disabler::_spawner, engine::Required).Field("_destroy", &Disabler::_destroy);
  }

  void Diactivate(ElephantDecorationsDrag& decoration) {
    decoration.isActive = false;
    _spawner->Remove(decoration);
    _spawner->AllowSpawn();
    _spawner->SelectSpawnObject();
  }

 private:
  // Once it is let go: a finger may carry one over the sea and back.
  void OnTriggerStay(engine::Collider& other) override {
    if (!other.Owner().HasTag(kDecorationTag)) return;
    const auto decoration = other.Owner().Get<ElephantDecorationsDrag>();
    if (!decoration || !decoration->isActive || decoration->IsTouching()) return;
    Diactivate(*decoration);
    if (_destroy) engine::Destroy(other.Owner());
  }

  Ref<DecorationSpawner> _spawner;
  bool _destroy = false;
};
ENGINE_COMPONENT(Disabler);

// The ground: a decoration that lands there and is not held stays where it lies.
class FreezeDragObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<FreezeDragObjects>&) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.Owner().HasTag(kDecorationTag)) return;
    const auto decoration = other.Owner().Get<Game::Games::Boats::ObjectDrag>();
    if (!decoration || !decoration->rigid || (decoration->joint && decoration->joint->IsEnabled())) return;
    Freeze(*decoration->rigid);
  }
};
ENGINE_COMPONENT(FreezeDragObjects);

// ---- The elephant ----

// The elephant's mood: very happy with eight decorations on the tree, sadder when they drop to six, and sad when
// nobody has touched anything for a while. The hero ashore cheers with it.
class ElephantAnimatorController final : public engine::Component {
 public:
  static void Describe(engine::Type<ElephantAnimatorController>& type) {
    type.Field("_spawner", &ElephantAnimatorController::_spawner, engine::Required)
        .Field("_elephantAnimator", &ElephantAnimatorController::_elephantAnimator, engine::Required)
        .Field("_hero", &ElephantAnimatorController::_hero)
        .Field("_sadAnimationStartsAfterSeconds", &ElephantAnimatorController::_sadAnimationStartsAfterSeconds)
        .Field("_alreadyVeryHappy", &ElephantAnimatorController::_alreadyVeryHappy, engine::ReadOnly)
        .Property("onTree", [](const ElephantAnimatorController& c) { return c.OnTreeCount(); })
        .Action("Active", &ElephantAnimatorController::Active)
        .Action("Sad", &ElephantAnimatorController::Sad)
        .Action("Rest", &ElephantAnimatorController::Rest)
        .Action("CheckingVeryHappy", &ElephantAnimatorController::CheckingVeryHappy);
  }

  void Active() {
    CancelCall("Sad");
    CallAfter("Sad", _sadAnimationStartsAfterSeconds, [this] { Sad(); });
  }
  void Sad() {
    _elephantAnimator->SetTrigger(kSad);
    _elephantAnimator->ResetTrigger(kHappier);
  }
  // The island has closed: no sulking while nobody is there.
  void Rest() { CancelCall("Sad"); }

  void CheckingVeryHappy() {
    const int hung = OnTreeCount();
    if (hung >= kVeryHappyCount) {
      if (!_alreadyVeryHappy) Cheer("Cheer");
      _elephantAnimator->SetTrigger(kVeryHappy);
      _elephantAnimator->ResetTrigger(kSadder);
      _elephantAnimator->ResetTrigger(kSad);
      _alreadyVeryHappy = true;
    } else if (hung <= kSadderCount && _alreadyVeryHappy) {
      _elephantAnimator->SetTrigger(kSadder);
      _elephantAnimator->ResetTrigger(kVeryHappy);
      _elephantAnimator->ResetTrigger(kHappier);
      _alreadyVeryHappy = false;
      Cheer("Sigh");
    } else if (hung > kSadderCount && !_alreadyVeryHappy) {
      // One short of delight: a smile on the way there. Once delighted, losing one alone changes nothing.
      _elephantAnimator->SetTrigger(kHappier);
      _elephantAnimator->ResetTrigger(kSad);
    }
  }

 private:
  static constexpr std::string_view kVeryHappy = "VeryHappy", kSadder = "Sadder", kHappier = "Happier", kSad = "Sad";
  static constexpr int kVeryHappyCount = 8;
  static constexpr int kSadderCount = 6;

  int OnTreeCount() const {
    int hung = 0;
    for (const Ref<ElephantDecorationsDrag>& decoration : _spawner->_decorationList)
      hung += decoration && decoration->IsOnTree();
    return hung;
  }
  void Cheer(std::string_view trigger) {
    if (_hero && _hero->heroAnimator && _hero->hero && _hero->hero->IsActive())
      _hero->heroAnimator->SetTrigger(trigger);
  }

  Ref<DecorationSpawner> _spawner;
  Ref<engine::Animator> _elephantAnimator;
  Ref<MiniGameHero> _hero;
  float _sadAnimationStartsAfterSeconds = 10;
  bool _alreadyVeryHappy = false;
};
ENGINE_COMPONENT(ElephantAnimatorController);

}  // namespace Kivo::Boats::MiniGames::Elephant
