// The pinata's island: a pinata on a rope that each tap knocks up and to alternate sides, now and then twice as hard,
// and that lets toys fall out every so many taps. The toys are cargo like any other, for the boat's hold.
#include "boats/hero/hero.h"
#include "boats/islands/island.h"
#include "boats/touch/object_drag.h"
#include "boats/touch/object_view.h"
#include "engine/physics/body.h"
#include "services/feedback/pinata_knock.h"
#include "services/sound/sound.h"
#include "services/u_random.h"

using Game::Games::Boats::Island;
using Game::Games::Boats::ObjectDrag;

// Shoots the toys out of the pinata, drawn from a bag that another shooter may share.
class PinataToyShoot final : public engine::Component {
 public:
  static void Describe(engine::Type<PinataToyShoot>& type) {
    type.Field("_prefabs", &PinataToyShoot::_prefabs)
        .Field("_commonRandomWith", &PinataToyShoot::_commonRandomWith)
        .Field("_onAdd", &PinataToyShoot::_onAdd)
        .Action("ShootAToy", &PinataToyShoot::ShootAToy);
  }

  void ShootAToy() {
    // On success InitAToy leaves _toy set, which DropOut relies on and clears again.
    if (!InitAToy()) return;
    DropOut();
  }

  URandom& Random() {
    // A reference to itself counts as none, or this would call itself without end; a chain of
    // shooters must not loop either. The number drawn fits the bag owner's list, so a sharer's
    // _prefabs must be at least as long.
    if (_commonRandomWith && _commonRandomWith.Get() != this) return _commonRandomWith->Random();
    // Made at the first draw from the list as it is then: five prefabs give 0 to 4. The max keeps
    // an empty list from giving an upper bound of -1.
    if (!_rand) _rand = URandom(0, std::max(static_cast<int>(_prefabs.size()) - 1, 0));
    return *_rand;
  }

 private:
  bool InitAToy() {
    if (_prefabs.empty()) return false;
    // Fires before the prefab is checked, so it does not prove that a toy came out.
    _onAdd.Dispatch();
    const auto& prefab = _prefabs[static_cast<size_t>(Random().Next())];
    if (!prefab) return false;
    const auto copy = engine::Instantiate(*prefab, {.parent = Owner()});
    _toy = copy->Get<ObjectDrag>();
    // A copy without ObjectDrag cannot be dropped as cargo, so it is destroyed rather than left
    // under the pinata.
    if (!_toy) {
      engine::Destroy(copy);
      return false;
    }
    copy->SetLocalPosition(_toy->_onShelfOffset);
    if (const auto view = copy->Get<Game::Reusable::ObjectView>()) view->SetEnabled(true);
    _toy->SetEnabled(true);
    _toy->SetOnIsland(true);
    _toy->willDestroy = true;
    return true;
  }

  void DropOut() {
    engine::Object& toy = _toy->Owner();
    if (toy.Parent().Get() == &Owner()) {
      _toy->ResetParent();
      _toy->SetOrder(1);
      // Set after ResetParent, since a local scale is relative to the current parent.
      toy.SetLocalScale(0.3f);
      _toy->SetScale(1, 0.5f);
    } else {
      _toy->SetScale(1, 0);
    }
    if (_toy->rigid) {
      // Dynamic first, as a kinematic body would ignore the force.
      _toy->rigid->kind = engine::BodyKind::Dynamic;
      _toy->rigid->AddForce({0, kShootForce});
    }
    // Read after any change of parent, so x and y are kept in the toy's present frame and only z
    // changes.
    const engine::Vec3 at = toy.LocalPosition();
    toy.SetLocalPosition({at.x, at.y, -1});
    _toy = nullptr;
    if (Island::opened) Island::opened->CheckObjectsCount();
  }

  static constexpr float kShootForce = 100;

  std::vector<engine::Ref<engine::Object>> _prefabs;
  engine::Ref<PinataToyShoot> _commonRandomWith;
  engine::ActionEvent _onAdd;
  engine::Ref<ObjectDrag> _toy;
  std::optional<URandom> _rand;
};
ENGINE_COMPONENT(PinataToyShoot);

class PinataController final : public Kivo::Common::PinataKnock {
 public:
  static void Describe(engine::Type<PinataController>& type) {
    type.Base<PinataKnock>()
        .Field("_sound", &PinataController::_sound)
        .Field("_pinataToy", &PinataController::_pinataToy)
        .Field("_animCounter", &PinataController::_animCounter)
        .Action("PinataClick", &PinataController::PinataClick)
        .Action("SetOnIsland", &PinataController::SetOnIsland)
        .Action("SetNotOnIsland", &PinataController::SetNotOnIsland);
  }

  void PinataClick() {
    if (_onIsland) AddForceOnTouch();
  }
  void SetOnIsland() { _onIsland = true; }
  void SetNotOnIsland() { _onIsland = false; }

 private:
  static constexpr int kToyEvery = 11;  // taps between toys
  static constexpr int kToyOnSuperHitAfter = 4;

  // Now and then a toy falls out, and the hero laughs.
  void OnKnock(bool super) override {
    if (_sound) super ? _sound->PlaySound() : _sound->PlayRandomSound();
    // The test comes before the increment. After a toy the count goes from 0 to 1, so with
    // ordinary knocks only, toys fall at knocks 1, 12 and 23. A super knock needs just 4, so it
    // can bring one as early as the fourth knock after the last toy.
    if (_animCounter >= (super ? kToyOnSuperHitAfter : kToyEvery)) {
      if (_pinataToy) _pinataToy->ShootAToy();
      if (const auto hero = Game::Games::Boats::Hero::instance) hero->PlayAnimation(super ? "Fun" : "Fun2");
      _animCounter = 0;
    }
    ++_animCounter;
  }

  engine::Ref<Kivo::Common::Sound> _sound;
  engine::Ref<PinataToyShoot> _pinataToy;
  // Starting at kToyEvery makes the very first knock drop a toy.
  int _animCounter = 11;
  // Taps do nothing until SetOnIsland has run.
  bool _onIsland = false;
};
ENGINE_COMPONENT(PinataController);
