#include "boats/touch/object_drag.h"
#include "engine/tween/tween.h"
#include "services/u_random.h"

using Game::Games::Boats::ObjectDrag;

// Offers one thing after another: each grows out of its holder, and once a finger takes it the next one comes.
class GenerationObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<GenerationObjects>& type) {
    type.Field("objectsDrag", &GenerationObjects::objectsDrag)
        .Field("curve", &GenerationObjects::curve)
        .Field("pullingParent", &GenerationObjects::pullingParent, engine::Required)
        .Field("scaleOffset", &GenerationObjects::scaleOffset);
  }

  void Generate() {
    if (objectsDrag.empty() || pullingParent->ChildCount() > 0) return;
    ++_count;
    const auto copy = engine::Instantiate(*objectsDrag[_random.Next()], {.parent = pullingParent});
    copy->SetLocalScale(0);
    copy->SetLocalPosition({0, -1, 0});
    _offered.push_back(copy);
    _currentObject = copy->Get<ObjectDrag>();
    if (_currentObject) {
      _currentObject->SetCulling(false);
      _currentObject->SetOnIsland(true);
      _currentObject->Stop();  // it waits in the holder until a finger takes it
    }
    engine::Object& thing = *copy;
    engine::tween::LocalMove(thing, engine::Vec3(0, 0.5f, 0), kRiseSeconds).OnComplete(&thing, [&thing] {
      engine::tween::LocalMove(thing, engine::Vec3(0), kRiseSeconds);
    });
    engine::tween::Scale(thing, scaleOffset, 2 * kRiseSeconds).SetEase(curve);
  }

 private:
  static constexpr float kRiseSeconds = 0.4f;

  void OnCreate() override { _random = URandom(0, std::max(static_cast<int>(objectsDrag.size()) - 1, 0)); }

  void OnEnable() override {
    _count = 0;
    Generate();
  }

  void OnFrame() override {
    if (!_currentObject || !_currentObject->touching) {
      _touched = false;
      return;
    }
    if (std::exchange(_touched, true)) return;
    _currentObject->Owner().SetParent(Owner());
    _currentObject = nullptr;
    Generate();
  }

  // Only what it offered and nobody has taken away goes with it.
  void OnDisable() override {
    for (const auto& thing : _offered) {
      if (thing && thing->IsWithin(Owner())) engine::Destroy(thing);
    }
    _offered.clear();
    _currentObject = nullptr;
  }

  std::vector<engine::Ref<engine::Object>> objectsDrag;
  engine::Curve curve;
  engine::Ref<engine::Object> pullingParent;
  float scaleOffset = 1;
  URandom _random;
  engine::Ref<ObjectDrag> _currentObject;
  std::vector<engine::Ref<engine::Object>> _offered;
  bool _touched = false;
  int _count = 0;  // offered since it was enabled
};
ENGINE_COMPONENT(GenerationObjects);
