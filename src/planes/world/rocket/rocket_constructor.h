#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Collider;
class DragGesture;
class TapGesture;
}  // namespace engine

// A game of the sky: a rocket built in order from a jet, a base, a pair of wings and an antenna. Only the next kind is
// offered; a part let go anywhere goes to the rocket, and the last part put on goes back when it is taken off again.
namespace Kivo::Planes::RocketConstructor {

class RocketParts;

// The game as a whole: it starts at the first Init and is put back at the next.
class RocketConstructorBehaviour final : public engine::Component {
 public:
  static void Describe(engine::Type<RocketConstructorBehaviour>& type);

  static inline engine::Ref<RocketConstructorBehaviour> instance;

  float MoveSpeed() const { return _moveSpeed; }
  float ScaleSpeed() const { return _scaleSpeed; }
  bool GameStarted() const { return _gameStarted; }

  void Init();

  engine::Event<> rocketGameStarted, rocketGameReset;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void StartGame();
  void ResetGame();

  engine::Ref<engine::Object> body;
  engine::Ref<engine::Object> platform;
  float _moveSpeed = 0.5f;   // seconds of a part's way to the rocket or back
  float _scaleSpeed = 0.2f;  // seconds of a part's growing or shrinking
  engine::Ref<engine::Collider> _col;
  engine::Ref<engine::TapGesture> _quickTap;
  engine::Ref<engine::Object> _cameraTarget;
  bool _gameStarted = false;
};

enum class PartType { Jet = 0, Base = 1, Wing = 2, Antenna = 3, All = 4 };

// Where the parts wait, one kind at a time.
class SpawnController final : public engine::Component {
 public:
  static void Describe(engine::Type<SpawnController>& type);

  static inline engine::Ref<SpawnController> instance;

  int CurrentArrayIndex() const { return _currentArrayIndex; }
  bool IsBuilt() const { return _currentArrayIndex == static_cast<int>(PartType::All); }

  void ShowParts(bool movedToRocket);
  void ChangeArrayState(PartType which, float endScale, float duration);
  void SetArrayState(const std::vector<engine::Ref<engine::Object>>& parts, float endScale, float duration);
  void MoveArrayToPositions(const std::vector<engine::Ref<engine::Object>>& parts);
  void GameStarted();
  void ResetSpawn();

  engine::Event<> disableColliders, enableColliders;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  int _currentArrayIndex = 0;
  engine::Ref<engine::Object> mainRocket;
  std::vector<engine::Ref<engine::Object>> positions;
  std::vector<engine::Ref<engine::Object>> jets, bases, wings, antenns;
  engine::ActionEvent onRocketBuilt, onRocketUnbuilt;  // as the last part goes on, and as a part of the whole comes off
  float _scaleDuration = 0.2f;
};

// The rocket being built, and the mount points that its last part offers the next.
class MainRocket final : public engine::Component {
 public:
  static void Describe(engine::Type<MainRocket>& type);

  static inline engine::Ref<MainRocket> instance;

  using Mounts = std::array<engine::Vec2, 3>;  // where the next part goes, then the left and the right wing's mounts
  const Mounts& RocketTargetPositions() const { return _positionsStack.back(); }

  void AddPartToRocket(RocketParts& part);
  void SetTargetPositions(bool inRocket, RocketParts& part);
  void ShowParts(bool inRocket);
  void SetColliderState(int whichChild, bool state);
  void WingsMove(RocketParts& wing, bool inRocket);
  void GameStarted();
  void ResetRocket();

 private:
  void OnCreate() override;
  void StartOver();

  engine::Ref<engine::Object> jetPosition;
  std::vector<Mounts> _positionsStack{Mounts{}};
  engine::Ref<RocketParts> firstWing, secondWing;
  engine::Vec2 _mainRocketStartPosition{0};
};

// A part a finger can put on the rocket and take off again.
class RocketParts final : public engine::Component {
 public:
  static void Describe(engine::Type<RocketParts>& type);

  PartType partType = PartType::Jet;
  bool InMainRocket() const { return _inMainRocket; }
  void SetInMainRocket(bool in) { _inMainRocket = in; }
  engine::Ref<engine::Object> SpawnTransform() const { return spawnTransform; }
  engine::Vec2 OnSpawnPosition() const { return onSpawnPosition; }
  const MainRocket::Mounts& GetTargetPositions();

  void MoveParts();
  void DragStart();
  void DragEnd() { MoveParts(); }
  void GameStarted();
  void ResetPositions();
  void DisableCollider();
  void ReturnCollidersState();

 private:
  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<engine::Object> spawnTransform;
  bool isSecondWing = false;
  MainRocket::Mounts PartTargetPositions{};
  engine::Vec2 onSpawnPosition{0};
  bool _inMainRocket = false;
  std::vector<engine::Ref<engine::Object>> targetTransforms;
  engine::Ref<engine::DragGesture> _quickDrag;
  engine::Ref<engine::Collider> _col;
  float _moveSpeed = 0.5f, _scaleSpeed = 0.2f;
  bool _colState = true;
  bool _listening = false;
};

}  // namespace Kivo::Planes::RocketConstructor
