// The flocks of the route: one is put a way off to the left of its island and, when called, flies in to it, wakes one
// bird after another and flies on past it.
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "services/u_random.h"

// A flock that flies in to its island when called, wakes one bird after another, and flies on past it.
class IslandBirdMove final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandBirdMove>& type) {
    type.Field("target", &IslandBirdMove::target)
        .Field("movementSpeed", &IslandBirdMove::movementSpeed)
        .Field("_hideDuration", &IslandBirdMove::_hideDuration)
        .Field("Animators", &IslandBirdMove::Animators)
        .Field("isFly", &IslandBirdMove::isFly)
        .Action("Fly", &IslandBirdMove::Fly);
  }

  void Fly() { isFly = true; }

  engine::Ref<engine::Object> target;
  bool isFly = false;

 private:
  void OnStart() override {
    isFly = false;
    _animatorCount = static_cast<int>(Animators.size());
  }

  void OnPhysicsStep() override {
    if (!isFly || !target) return;
    if (std::exchange(isAnimated, false)) Start(WakeOneByOne());
    _position =
        engine::MoveTowards(Owner().Position(), target->Position(), movementSpeed * engine::kPhysicsStepSeconds);
    Owner().SetPosition(_position);
    if (target->Position().x - _position.x <= 0.02f) {
      isFly = false;
      const engine::Vec3 on = target->Position();
      engine::tween::Move(Owner(), engine::Vec3(on.x + 40, on.y + 15, 0), _hideDuration)
          .SetUpdateLoop(engine::UpdateLoop::PhysicsStep)
          .SetEase(engine::Ease::InQuad);
    }
  }

  engine::Routine WakeOneByOne() {
    for (int i = _animatorCount - 1; i >= 0; --i) {
      if (Animators[i]) Animators[i]->SetEnabled(true);
      co_await engine::Seconds(0.17f);
    }
  }

  float movementSpeed = 6;  // units a second
  float _hideDuration = 6;  // seconds
  std::vector<engine::Ref<engine::Animator>> Animators;
  bool isAnimated = true;
  engine::Vec3 _position{0};
  int _animatorCount = 0;
};
ENGINE_COMPONENT(IslandBirdMove);

// Puts a flock a way off to the left of its island, and steps aside to make room for it to pass.
class IslandBird final : public engine::Component {
 public:
  static void Describe(engine::Type<IslandBird>& type) {
    type.Field("_prefabs", &IslandBird::_prefabs).Action("Generate", &IslandBird::Generate);
  }

  engine::Ref<engine::Collider> Collider() const { return Get<engine::Collider>(); }

  void Generate() {
    if (_prefabs.empty()) return;
    const int distance = engine::RandomRange(30, 50);
    const engine::Vec3 at = Owner().Position();
    const auto flock = engine::Instantiate(_prefabs[std::clamp(_rand.Next(), 0, static_cast<int>(_prefabs.size()) - 1)],
                                           {.parent = Owner(),
                                            .position = engine::Vec3(at.x - static_cast<float>(distance), at.y, at.z),
                                            .rotation = engine::Quat(1, 0, 0, 0)});
    if (const auto move = flock ? flock->Get<IslandBirdMove>() : nullptr) move->target = Owner();
    Owner().Move({20, 0, 0});
  }

 private:
  void OnStart() override {
    _rand = URandom(0, static_cast<int>(_prefabs.size()) - 1);
    Generate();
  }

  std::vector<engine::Ref<engine::Object>> _prefabs;
  URandom _rand;
};
ENGINE_COMPONENT(IslandBird);
