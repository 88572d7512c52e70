#pragma once

#include "engine/engine.h"
#include "framework/connection.h"

// Stands in for the internet check: add it to any object before anything asks.
class FakeConnection final : public engine::Component, public OrvelCore::Utils::InternetConnection::IConnection {
 public:
  void CheckConnection(engine::Listener<bool> answer) override { _checks.AddListener(std::move(answer)); }
  void InvokeOnConnection(engine::Listener<> action) override { _waiting.AddListener(std::move(action)); }
  bool IsInternetAvailable() const override { return online; }

  bool online = true;

 private:
  void OnFrame() override {
    std::exchange(_checks, {}).Dispatch(online);
    if (online) std::exchange(_waiting, {}).Dispatch();
  }

  engine::Event<bool> _checks;
  engine::Event<> _waiting;
};
