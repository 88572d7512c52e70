// Toys that float about the sea and presents that open.
#include "boats/boat/boat_drag.h"
#include "boats/boat/boat_view.h"
#include "boats/constants_boat.h"
#include "boats/finish/finish.h"
#include "boats/islands/island.h"
#include "boats/ride/boat_scene_controller.h"
#include "boats/touch/object_drag.h"
#include "boats/touch/object_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "framework/transition/scene_transition.h"
#include "services/sound/sound.h"

namespace {

// Null when there is no scene controller. Both users accept that: RubberToyDrag asks again once
// the boats are loaded, and GiftBoxOpen then frees its gift to no parent at all.
engine::Ref<engine::Object> FreeObjects() {
  return BoatSceneController::instance ? BoatSceneController::instance->bouyContainer : nullptr;
}

}  // namespace

namespace Game::Games::Boats {

// A floating toy that a finger drags about on a soft joint. It never goes into the hold, and after the finish it lies
// still.
class RubberToyDrag final : public engine::Component, public Reusable::Touchable::IDragTouchable {
 public:
  static void Describe(engine::Type<RubberToyDrag>& type) {
    type.Field("_order", &RubberToyDrag::_order)
        .Field("_onDrag", &RubberToyDrag::_onDrag)
        .Field("touching", &RubberToyDrag::touching, engine::ReadOnly)
        .Field("_isActive", &RubberToyDrag::_isActive, engine::ReadOnly)
        .Action("Play", &RubberToyDrag::Play)
        .Action("Stop", &RubberToyDrag::Stop);
  }

  // Works without a body too, but then only the event, the new parent and the drawing order
  // change, as there is nothing for the joint to pull.
  void OnTouchBegan(engine::Vec2 point, int /*touchId*/) override {
    if (!_isActive) return;
    _onDrag.Dispatch();
    ResetParent();
    touching = true;
    // Keeps the toy from jumping to the finger. With the toy at (3, 2) and the finger at (2.5,
    // 1.5) the offset is (0.5, 0.5), so a finger moved to (4, 1.5) sets the target to (4.5, 2).
    _offset = Owner().Position2D() - engine::Vec2(engine::ScreenToWorld(point));
    SetOrder(_order);
    if (!rigid) return;
    // A toy that was stopped is kinematic and would not answer the joint, so it is made dynamic
    // first.
    Play();
    // The joint gets the toy's own place before it is switched on. Otherwise it would start by
    // pulling towards the target left from the last drag.
    joint->target = Owner().Position2D();
    joint->SetEnabled(true);
  }
  void OnTouchMoved(engine::Vec2 point, int /*touchId*/) override {
    // Only the target moves here. The joint brings the toy after it in the physics steps, so the
    // toy trails behind a quick finger.
    if (_isActive && rigid) joint->target = engine::Vec2(engine::ScreenToWorld(point)) + _offset;
  }
  void OnTouchEnded(engine::Vec2 /*point*/, int /*touchId*/) override {
    if (!_isActive) return;
    touching = false;
    if (!rigid) return;
    joint->SetEnabled(false);
    SetOrder(ObjectDrag::kLooseOrder);
  }
  // A tap that drags nothing bobs it up out of the water with its squeak and a little spin, to splash back down.
  void OnClick() override {
    if (!_isActive || !rigid) return;
    constexpr float kHop = 4;     // units a second, upward
    constexpr float kSpin = 140;  // degrees a second, against the way it leans
    Play();
    // Added to the present speed, not put in its place: a toy sinking at 1 leaves at 3 upward.
    rigid->SetVelocity(rigid->Velocity() + engine::Vec2(0, kHop));
    // At an angle of 10 degrees and a spin of 20 the new spin is -120. An upright toy, at exactly
    // 0, gets the positive spin.
    rigid->SetAngularVelocity(rigid->AngularVelocity() + (rigid->Angle() > 0 ? -kSpin : kSpin));
    if (const auto squeak = Get<Kivo::Common::Sound>()) squeak->PlaySound();
  }
  // Tells only whether the component is switched on. The finish does not change this answer, so
  // the touch handlers test _isActive themselves.
  bool IsEnabled() const override { return Component::IsEnabled(); }

  void Stop() {
    if (!rigid) return;
    // Forces no longer move a kinematic body, but it would drift on with the speed it has, so it
    // is halted as well.
    rigid->kind = engine::BodyKind::Kinematic;
    rigid->Halt();
  }
  void Play() {
    if (!rigid) return;
    rigid->kind = engine::BodyKind::Dynamic;
    willDestroy = true;
  }
  void SetOrder(int value) {
    if (_sorting) _sorting->sortingOrder = value;
  }
  // The joint is released here because a toy may be held at the moment of the finish, and
  // OnTouchEnded returns early from then on. Nothing in this class makes the toy active again.
  void SetInActive() {
    if (joint) joint->SetEnabled(false);
    _isActive = false;
  }

  // Where the toy belongs while no island is open.
  engine::Ref<engine::Object> parent;
  engine::Ref<engine::Body> rigid;
  engine::Ref<engine::TargetJoint> joint;
  bool touching = false;
  bool willDestroy = false;

 private:
  static constexpr float kClearOfStern = 0.4f;

  void OnCreate() override {
    SetDefaultParent();
    rigid = Get<engine::Body>();
    // A joint already on the object keeps its own settings. One added here starts disabled, and
    // has autoTarget off because the touch handlers set the target.
    if (!(joint = Get<engine::TargetJoint>())) {
      joint = Owner().Add<engine::TargetJoint>([](engine::TargetJoint& added) {
        added.frequency = 1;
        added.autoTarget = false;
        added.maxForce = 1000;
        added.SetEnabled(false);
      });
    }
    // A single sprite is ordered by its own renderer. Without one, a sorting group takes the order
    // for the whole toy, and one is added if it is missing. SetOrder then works the same way on
    // either.
    if (const auto sprite = Get<engine::SpriteRenderer>()) {
      _sorting = sprite;
    } else if (!(_sorting = Get<engine::SortingGroup>())) {
      _sorting = Owner().Add<engine::SortingGroup>();
      _order = ObjectDrag::kLooseOrder;
      SetOrder(_order);
    }
    _currentLayer = Owner().Layer();
  }
  void OnStart() override {
    SceneTransition::onBoatsLoaded.AddListener(this, &RubberToyDrag::SetDefaultParent);
    Finish::onFinish.AddListener(this, &RubberToyDrag::SetInActive);
    Island::onOpenAction.AddListener(this, &RubberToyDrag::DisableObject);
    Island::onCloseAction.AddListener(this, &RubberToyDrag::EnableObject);
  }
  void OnDestroy() override {
    // These events are static and outlive the toy, so each listener added in OnStart is taken off
    // here. It must not happen as early as on disabling: DisableObject makes the toy inactive, and
    // it still has to hear the island close to come back.
    SceneTransition::onBoatsLoaded.RemoveListener(this, &RubberToyDrag::SetDefaultParent);
    Finish::onFinish.RemoveListener(this, &RubberToyDrag::SetInActive);
    Island::onOpenAction.RemoveListener(this, &RubberToyDrag::DisableObject);
    Island::onCloseAction.RemoveListener(this, &RubberToyDrag::EnableObject);
    engine::tween::KillAll(Owner());
  }

  void DisableObject() { Owner().SetActive(false); }
  // The boat may have moored over the place where the toy was put away: it comes back beside the stern instead of
  // inside the hull, from where it would be thrown onto the deck.
  void EnableObject() {
    // Done before the checks, so the toy comes back even when there is no boat to keep clear of.
    Owner().SetActive(true);
    const auto boat = BoatDrag::instance;
    const auto collider = Get<engine::Collider>();
    if (!boat || !rigid || !collider || !boat->Owner().IsActive()) return;
    const engine::Rect hull = boat->Get<BoatView>()->PictureBounds();
    const engine::Rect toy = collider->WorldBounds();
    if (!hull.Overlaps(toy)) return;
    const float half = toy.Size().x / 2;
    // The stern is the left edge of the picture. With that edge at -6 and a toy 1 wide, the centre
    // goes to -6 - 0.5 - 0.4 = -6.9. The height stays as it was.
    rigid->SetPosition(engine::Vec2(hull.min.x - half - kClearOfStern, rigid->Position().y));
    // Speed left from before could carry it straight back into the hull.
    rigid->Halt();
  }
  void SetDefaultParent() {
    // Runs on creation and again when the boats are loaded. The first parent found stays, so a
    // repeated call is harmless.
    if (!parent) parent = FreeObjects();
  }
  void ResetParent() {
    // The parent changes only at the end of the frame, so the depth test below still reads the
    // position under the old one. A local z of 5 becomes 0.1, while 0.5 is left alone.
    Start(Reparent());
    if (Owner().LocalPosition().z > 1)
      Owner().SetLocalPosition({Owner().LocalPosition().x, Owner().LocalPosition().y, 0.1f});
  }
  engine::Routine Reparent() {
    co_await engine::EndOfFrame();
    // The island is looked up after the wait, so what counts is whether one is open at the end of
    // the frame, not at the touch.
    Owner().SetParent(Island::opened ? Island::opened->objects : parent);
  }

  engine::Ref<engine::Sorted> _sorting;
  bool _isActive = true;                 // until the finish
  int _order = ObjectDrag::kLooseOrder;  // while it is held
  int _currentLayer = 0;
  engine::Vec2 _offset{0};  // from the finger to the toy
  engine::ActionEvent _onDrag;
};
ENGINE_COMPONENT(RubberToyDrag);

}  // namespace Game::Games::Boats

// Squeaks when the boat bumps it, at most once a second.
class RubberToy final : public engine::Component {
 public:
  static void Describe(engine::Type<RubberToy>& type) {
    type.Field("_delayNextSoundPlay", &RubberToy::_delayNextSoundPlay)
        .Field("squeaks", &RubberToy::_squeaks, engine::ReadOnly);
  }

 private:
  void OnCreate() override { _sound = Get<Kivo::Common::Sound>(); }
  void OnFrame() override {
    // With a delay of 1 and a squeak at 10.0, the toy is ready on the first frame later than 11.0.
    if (engine::Time() - _lastPlayedTime > _delayNextSoundPlay) _canPlaySound = true;
  }
  void OnCollisionEnter(const engine::Collision& collision) override {
    // The tag may sit on the collider's own object or on the body it belongs to, so a hull made of
    // several colliders counts as the boat too.
    if (!collision.other.Owner().HasTag(ConstantsBoat::boatTag) &&
        !(collision.other.AttachedBody() && collision.other.AttachedBody()->HasTag(ConstantsBoat::boatTag))) {
      return;
    }
    // Bumps during the pause are dropped and do not lengthen it.
    if (!_canPlaySound) return;
    if (_sound) _sound->PlaySound();
    // Only this child is squashed, and a toy without it just squeaks. The punch lasts 0.4 seconds,
    // less than the default pause, so two do not overlap.
    if (const auto squash = Owner().FindChild("Squash")) {
      engine::tween::PunchScale(*squash, {0.25f, -0.2f, 0}, 0.4f);
    }
    ++_squeaks;
    _canPlaySound = false;
    _lastPlayedTime = engine::Time();
  }

  engine::Ref<Kivo::Common::Sound> _sound;
  float _delayNextSoundPlay = 1;  // seconds
  bool _canPlaySound = true;
  // Far enough back for the pause to count as over at time zero.
  float _lastPlayedTime = -1000;
  int _squeaks = 0;
};
ENGINE_COMPONENT(RubberToy);

// Keeps pushing the first toy that came in, harder for a heavy one.
class ToyForce final : public engine::Component {
 public:
  static void Describe(engine::Type<ToyForce>& type) {
    type.Field("_value", &ToyForce::_value)
        .Field("_valueForSubmarines", &ToyForce::_valueForSubmarines)
        .Field("_massOfSubmarines", &ToyForce::_massOfSubmarines)
        .Field("_layerIndexOfRubberToys", &ToyForce::_layerIndexOfRubberToys);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    // A collider with no body leaves the place empty, so the next toy can take it.
    if (other.Owner().Layer() == _layerIndexOfRubberToys && !_rigidBody) _rigidBody = other.AttachedBody();
  }
  void OnTriggerStay(engine::Collider& other) override {
    if (other.Owner().Layer() != _layerIndexOfRubberToys || !_rigidBody) return;
    // The limit itself counts as light: with the default of 2, a mass of 2 gets _value and 2.5
    // gets _valueForSubmarines.
    _rigidBody->AddForce(_rigidBody->mass > _massOfSubmarines ? _valueForSubmarines : _value);
  }

  engine::Vec2 _value{0, 1};
  // Equal to _value by default, so weight makes a difference only when one of the two is changed.
  engine::Vec2 _valueForSubmarines{0, 1};
  float _massOfSubmarines = 2;
  engine::Ref<engine::Body> _rigidBody;  // the first toy in; never forgotten
  int _layerIndexOfRubberToys = 21;
};
ENGINE_COMPONENT(ToyForce);

// A present on the water: it rises, sparkles, and grows a gift that then falls free while the box vanishes.
class GiftBoxOpen final : public engine::Component {
 public:
  static void Describe(engine::Type<GiftBoxOpen>& type) {
    type.Field("_prefabs", &GiftBoxOpen::_prefabs, engine::Required)
        .Field("_particles", &GiftBoxOpen::_particles)
        .Field("_move_Ease", &GiftBoxOpen::_move_Ease)
        .Field("_parent", &GiftBoxOpen::_parent)
        .Field("_onGiftOpen", &GiftBoxOpen::_onGiftOpen)
        .Field("_gift", &GiftBoxOpen::_gift, engine::ReadOnly)
        .Action("OpenGiftBox", &GiftBoxOpen::OpenGiftBox);
  }

  void OpenGiftBox() {
    // This component sits on a child of the box, and it is the parent that moves and vanishes.
    // Without a parent _opened stays false, so a later call can still open it.
    if (_opened || !Owner().Parent()) return;  // a second tap on a box that is opening changes nothing
    _opened = true;
    engine::Object& box = *Owner().Parent();
    // Physics must let go of the box, or gravity and bumps would work against the tween that lifts
    // it.
    if (const auto body = box.Get<engine::Body>()) {
      body->kind = engine::BodyKind::Kinematic;
      body->SetEnabled(false);
    }
    const engine::Vec3 at = Owner().Position();
    // The box rises and straightens for 0.5 seconds, then the event goes out. The sparkle comes at
    // 1.5 seconds and ShowGift at 2.5, whose own sequence frees the gift 2 seconds later. From
    // this object at (2, 1) the box goes to (2, 4.5).
    _openGiftSequence =
        engine::Sequence(*this)
            .Append(engine::tween::Move(box, engine::Vec3(at.x, at.y + 3.5f, 0), 0.5f).SetEase(_move_Ease))
            .Join(engine::tween::LocalRotate(box, engine::Vec3(0), 0.5f))
            .AppendCall(this, [this] { _onGiftOpen.Dispatch(); })
            .AppendInterval(1)
            .AppendCall(this,
                        [this] {
                          if (_particles) _particles->SetActive(true);
                        })
            .AppendInterval(1)
            .AppendCall(this, &GiftBoxOpen::ShowGift);
  }

 private:
  void OnCreate() override {
    // A parent set in the data wins over the shared container.
    if (!_parent) _parent = FreeObjects();
  }

  void ShowGift() {
    // The list is tested before the draw, since an empty one has no index to give. The box then
    // stays in view, because LetGo is never reached.
    if (_prefabs.empty() || !Owner().Parent()) return;
    engine::Object& box = *Owner().Parent();
    _gift = engine::Instantiate(_prefabs[engine::RandomRange(0, static_cast<int>(_prefabs.size()))],
                                {.parent = box, .position = Owner().Position()});
    _polCollider = _gift->Get<engine::Collider>();
    // While it grows inside the box the gift must neither bump things nor fall, so its collider is
    // off and its body kinematic. LetGo undoes both.
    if (_polCollider) _polCollider->SetEnabled(false);
    _gift->SetLocalScale(0);
    if (const auto body = _gift->Get<engine::Body>()) body->kind = engine::BodyKind::Kinematic;
    // The gift and this object are both children of the box, so their local heights compare
    // directly: from 0.2 the gift rises to 1.7. It swells to 0.8 in the first second and settles
    // at 0.6 in the next.
    _showGiftSequence =
        engine::Sequence(*this)
            .Append(engine::tween::LocalMoveY(*_gift, Owner().LocalPosition().y + 1.5f, 1).SetEase(_move_Ease))
            .Join(engine::tween::Scale(*_gift, 0.8f, 1))
            .Append(engine::tween::Scale(*_gift, 0.6f, 1))
            .AppendCall(this, &GiftBoxOpen::LetGo);
  }

  void LetGo() {
    if (_gift) {
      if (const auto body = _gift->Get<engine::Body>()) body->kind = engine::BodyKind::Dynamic;
      if (_polCollider) _polCollider->SetEnabled(true);
      // Has to come before the box is switched off, or the gift would vanish along with its
      // parent.
      _gift->SetParent(_parent ? _parent : engine::Ref<engine::Object>{});
      if (const auto view = _gift->Get<Game::Reusable::ObjectView>()) view->SetEnabled(true);
    }
    // Comes last because this object is inside the box and goes inactive with it. It also runs
    // when the gift is already gone.
    if (Owner().Parent()) Owner().Parent()->SetActive(false);
  }

  std::vector<engine::Ref<engine::Object>> _prefabs;  // what may be inside
  engine::Ref<engine::Object> _particles;             // the sparkle before the gift
  engine::Ease _move_Ease = engine::Ease::Linear;
  engine::Ref<engine::Object> _parent;  // where the gift goes once free
  engine::ActionEvent _onGiftOpen;
  engine::Ref<engine::Collider> _polCollider;
  engine::Ref<engine::Object> _gift;
  engine::Sequence _showGiftSequence, _openGiftSequence;
  // Never set back, so a box opens once.
  bool _opened = false;
};
ENGINE_COMPONENT(GiftBoxOpen);

// A toy that shoots a random draggable thing up out of itself.
class GiftToyOpen final : public engine::Component {
 public:
  static void Describe(engine::Type<GiftToyOpen>& type) {
    type.Field("_prefabs", &GiftToyOpen::_prefabs, engine::Required)
        .Field("__giftShootForce", &GiftToyOpen::__giftShootForce)
        .Field("_onGiftOpen", &GiftToyOpen::_onGiftOpen)
        .Action("ShowGift", &GiftToyOpen::ShowGift)
        .Action("DisableThisObject", &GiftToyOpen::DisableThisObject);
  }

  // Keeps no record of earlier calls: each one shoots another gift. The event goes out even when
  // there is nothing to shoot.
  void ShowGift() {
    _onGiftOpen.Dispatch();
    if (_prefabs.empty()) return;
    const auto gift = engine::Instantiate(_prefabs[engine::RandomRange(0, static_cast<int>(_prefabs.size()))],
                                          {.parent = Owner(), .position = Owner().Position()});
    // Born at the toy's place, the gift then becomes its sibling, so DisableThisObject does not
    // hide it too. The local position below is read under this new parent.
    gift->SetParent(Owner().Parent());
    gift->SetLocalScale({0.5f, 0.5f, 0});
    gift->SetLocalPosition({gift->LocalPosition().x, gift->LocalPosition().y, -1});
    if (const auto drag = gift->Get<Game::Games::Boats::ObjectDrag>()) {
      drag->ResetParent();
      drag->SetOrder(1);
      drag->SetScale(1, 0.5f);
    }
    if (const auto body = gift->Get<engine::Body>()) {
      // A kinematic body would ignore the push, so the kind is changed first.
      body->kind = engine::BodyKind::Dynamic;
      body->AddForce(engine::Vec2(0, 1) * __giftShootForce);
    }
  }
  void DisableThisObject() { Owner().SetActive(false); }

 private:
  std::vector<engine::Ref<engine::Object>> _prefabs;
  float __giftShootForce = 300;
  engine::ActionEvent _onGiftOpen;
};
ENGINE_COMPONENT(GiftToyOpen);
