#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Game::Games::Boats {

// The hint that shows a child where to put a finger: at the start, and again whenever the boat has lain idle.
class StartButtonBoats final : public engine::Component {
 public:
  static void Describe(engine::Type<StartButtonBoats>& type);

  static inline engine::Event<> OnShow;       // the boat has left the boathouse
  static inline engine::Event<> OnStartGame;  // the hint has faded for the first time

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;

  void StartButtonShow();
  void StartButtonFade();
  void StartButtonDisable();
  void ChangeCanRevealState(bool state) { _canReveal = state; }
  void ResetTimer() { _timer = 0; }
  void DisableTimerOnFinish();
  static bool IsBoatMoving();

  engine::Ref<engine::Object> startButton;
  float fadedStateDuration = 7;  // seconds of idling

  engine::Ref<engine::Animator> _animator;
  bool _isFromStart = true;
  bool _canReveal = false;
  bool _isFinish = false;
  float _timer = 0;
};

}  // namespace Game::Games::Boats
