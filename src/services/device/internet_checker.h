#pragma once

#include "engine/engine.h"
#include "framework/connection.h"
#include "framework/singleton.h"

namespace OrvelCore::Utils::InternetConnection {

// Finds out by a real round trip whether the internet can be reached. Without the setting "probeUrl" it never can.
class InternetChecker final : public MonoBehaviourSingleton<InternetChecker>, public IConnection {
 public:
  // All who ask while one probe is being prepared or is in flight share its answer.
  void CheckConnection(engine::Listener<bool> onConnectionAction) override;
  void InvokeOnConnection(engine::Listener<> action) override;
  bool IsInternetAvailable() const override;

 private:
  engine::Routine Check();
  engine::Routine WaitForConnection();

  engine::Event<bool> _onCheckConnection;
  engine::Event<> _actionsForWaiter;
  engine::RoutineHandle _waitConnection;
  engine::RoutineHandle _checkConnection;
};

}  // namespace OrvelCore::Utils::InternetConnection
