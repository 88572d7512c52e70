#pragma once

#include "engine/core/event.h"

namespace OrvelCore::Utils::InternetConnection {

// What the framework asks about the internet. InternetChecker, in services/, answers.
class IConnection {
 public:
  virtual ~IConnection() = default;

  // Answers in a later frame whether the internet can be reached.
  virtual void CheckConnection(engine::Listener<bool> onConnectionAction) = 0;
  // Runs the action in a later frame, as soon as it can be reached, however long that takes.
  virtual void InvokeOnConnection(engine::Listener<> action) = 0;
  // At once, from the device's own flag, which a network without internet also sets.
  virtual bool IsInternetAvailable() const = 0;
};

// The active component that is an IConnection, such as a test's stand-in, or else the one that the provider makes.
engine::Ref<IConnection> Connection();

// Called once, as the program starts. Always true.
bool ProvideConnection(engine::Ref<IConnection> (*provider)());

}  // namespace OrvelCore::Utils::InternetConnection
