#pragma once

#include <functional>
#include <map>

#include "tests/support/engine_test.h"

// Writes each of its steps into a shared diary as "Name.step", and runs whatever a test has hung on that entry.
class Probe : public engine::Component {
 public:
  static void Describe(engine::Type<Probe>& type);

  static inline std::vector<std::string> diary;
  static inline std::map<std::string, std::function<void(Probe&)>> hooks;

  void Note(std::string_view step);

  int number = 0;
  engine::Ref<engine::Object> friendObject;
  std::vector<engine::Ref<Probe>> others;
  engine::ActionEvent onPoke;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Add(int amount) { number += amount; }
  std::string RefusesToAdd(int amount) const { return number + amount < 0 ? "cannot go below nothing" : ""; }
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() { Probe::diary.clear(); }
  ~ProbeTest() override { Probe::hooks.clear(); }

  Probe& AddProbe(std::string name, engine::Ref<engine::Object> parent = {});
  // The entries since the last call, joined by blanks; only those of one step, if given.
  std::string Diary(std::string_view step = "");
};
