/*
 * Holds one thing at a time on its spot, as a child with its own angle, order and scale. A thing
 * gets there through AutoFill, or because a finger lets go of it inside the trigger:
 * OnTriggerEnter remembers it while it is touched, and OnFrame seats it once the touch has ended.
 * Both ways end in DropIn, which does nothing while the place is taken. OnTriggerExit frees the
 * place when a finger carries the thing out.
 */
#include "boats/touch/object_drag.h"
#include "boats/touch/object_view.h"
#include "engine/tween/tween.h"
#include "services/extended_methods.h"

using engine::Ref;
using Game::Games::Boats::ObjectDrag;

// A place on an island for one thing. It switches itself off soon after its start, and from then on only gives.
class DropToIsland final : public engine::Component {
 public:
  static void Describe(engine::Type<DropToIsland>& type) {
    type.Field("_align", &DropToIsland::_align)
        .Field("_angle", &DropToIsland::_angle)
        .Field("_dropInOrder", &DropToIsland::_dropInOrder)
        .Field("_droppalbe", &DropToIsland::_droppalbe)
        .Field("_dropFilter", &DropToIsland::_dropFilter)
        .Field("_autoFillPrefab", &DropToIsland::_autoFillPrefab)
        .Action("AutoFill", &DropToIsland::AutoFill)
        .Action("MakeDroppedNull", &DropToIsland::MakeDroppedNull);
  }

  void AutoFill() {
    if (_dropped || !_autoFillPrefab) return;
    const Ref<engine::Object> holder = Owner().Parent();
    const Ref<ObjectDrag> thing = Instantiate(_autoFillPrefab, {holder, holder->Position(), engine::FromAngle(0)});
    thing->SetOnIsland(true);
    // Set before DropIn, which reads it to turn the thing at once instead of over 0.2 seconds.
    instant = true;
    DropIn(*thing);
  }

  void MakeDroppedNull() {
    // Keeps only a thing that filled itself in and is still a child of this place. Any other is
    // forgotten, not destroyed.
    if (_dropped && (_dropped->Owner().Parent().Get() != &Owner() || !instant)) _dropped = nullptr;
  }

 private:
  static constexpr float _dropInScale = 0.8f;

  void OnStart() override {
    AutoFill();
    ExtendedMethods::Timeout(*this, 0.25f, [this] { SetEnabled(false); });
  }

  void OnFrame() override {
    // The exchange empties _entered before DropIn runs, so one release is handled once.
    if (_droppalbe && _entered && !_entered->touching) DropIn(*std::exchange(_entered, {}));
  }

  void OnTriggerEnter(engine::Collider& other) override {
    // The filter is a substring test: "cup" would take "teacup" too, and an empty filter takes
    // every name.
    if (_dropped || other.Owner().Name().find(_dropFilter) == std::string::npos) return;
    if (const Ref<ObjectDrag> thing = other.Get<ObjectDrag>(); thing && thing->touching) {
      _entered = thing;
      instant = false;
    }
  }

  void OnTriggerExit(engine::Collider& other) override {
    const Ref<ObjectDrag> thing = other.Get<ObjectDrag>();
    if (!thing) return;
    if (thing == _entered) _entered = nullptr;
    // Only a thing in a finger's hold frees the place; one that leaves untouched still counts as
    // dropped here.
    if (thing != _dropped || !thing->touching) return;
    thing->SetScale(1, 0.3f);
    thing->SetCulling(true);
    _dropped = nullptr;
  }

  void DropIn(ObjectDrag& thing) {
    if (_dropped) return;
    _dropped = thing;
    engine::Object& object = thing.Owner();
    object.SetParent(Owner());
    ExtendedMethods::SetLocalPositionZ(object, 0);
    if (const auto view = thing.Get<Game::Reusable::ObjectView>()) view->ActivateAndDisable();
    thing.Stop();
    engine::tween::LocalRotate(object, _angle, instant ? 0 : 0.2f);
    if (_align) object.SetLocalPosition(engine::Vec3(0));
    engine::tween::Scale(object, _dropInScale, 0.3f);
    thing.SetActive(true);
    thing.SetOrder(_dropInOrder);
  }

  bool _align = false;  // moves the thing to its middle
  float _angle = 10;
  int _dropInOrder = 6;
  bool _droppalbe = true;
  std::string _dropFilter;  // a part of the names that it takes
  Ref<ObjectDrag> _autoFillPrefab;

  Ref<ObjectDrag> _entered;
  Ref<ObjectDrag> _dropped;
  bool instant = false;  // it filled itself
};
ENGINE_COMPONENT(DropToIsland);
