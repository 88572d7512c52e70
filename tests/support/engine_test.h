#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/runtime.h"

// A running engine with the baked content and no display. The test fails on any logged error that it does not take.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // Says whether the condition came true in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

  // A live object from its description, as a content document would give it in JSON.
  engine::Object& Build(std::string_view json);
  // Loads the scene and runs until it has started.
  engine::Ref<engine::Scene> Load(std::string address);

  // The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  std::vector<std::string> _errors;
  engine::LogHook _hook;
  std::optional<engine::Runtime> _runtime;
};

// Calls a described action of the object's components, with no argument, as scene data would.
void CallAction(engine::Object& object, std::string_view action);
// A described field of the first component of that type on the object, as JSON text. Throws when there is none.
std::string FieldOf(engine::Object& object, std::string_view type, std::string_view field);
