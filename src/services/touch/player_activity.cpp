/*
 * Polls the touch state once a frame and turns its changes into three signals. A frame takes one
 * branch at most, and Enter stores the new state and restarts the clock before it dispatches, so
 * the component is up to date when listeners run.
 */
#include "services/touch/player_activity.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace Kivo::Common::PlayerActivity {

using Utils::Messaging::Signals;
using namespace Utils::Messaging::PlayerActivity;

class PlayerActivity final : public engine::Component {
 public:
  enum class ActivityStates { Active, Inactive, LongInactivity };

  static void Describe(engine::Type<PlayerActivity>& type) {
    type.Field("_longInactivityDuration", &PlayerActivity::_longInactivityDuration)
        .Field("_currentActivity", &PlayerActivity::_currentActivity, engine::ReadOnly);
  }

 private:
  void OnStart() override { _timeEndTapOrDrag = engine::Time(); }

  void OnFrame() override {
    const bool touched = engine::IsTouching(), active = _currentActivity == ActivityStates::Active;
    if (touched && !active) {
      Enter<PlayerActivitySignal>(ActivityStates::Active);
    } else if (!touched && active) {
      Enter<PlayerInactivitySignal>(ActivityStates::Inactive);
    } else if (!active && engine::Time() > _timeEndTapOrDrag + _longInactivityDuration) {
      // Enter restarts the clock here too, which makes the signal repeat: after a lift at second
      // 10 it comes just past 17, then just past 24.
      Enter<PlayerLongInactivitySignal>(ActivityStates::LongInactivity);
    }
  }

  template <class Signal>
  void Enter(ActivityStates state) {
    _currentActivity = state;
    _timeEndTapOrDrag = engine::Time();
    Signals::Get<Signal>().Dispatch();
  }

  float _longInactivityDuration = 7;  // seconds
  // Starting out Inactive, a scene that nobody touches sends the long signal with no
  // PlayerInactivitySignal before it.
  ActivityStates _currentActivity = ActivityStates::Inactive;
  float _timeEndTapOrDrag = 0;
};
ENGINE_COMPONENT(PlayerActivity);

}  // namespace Kivo::Common::PlayerActivity
