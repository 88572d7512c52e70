/*
 * Makes Probe known to the engine by its fields and its action, and keeps the diary that the scene
 * tests compare.
 */
#include "tests/engine/scene/probe.h"

void Probe::Describe(engine::Type<Probe>& type) {
  type.Field("number", &Probe::number)
      .Field("friend", &Probe::friendObject)
      .Field("others", &Probe::others)
      .Field("onPoke", &Probe::onPoke)
      .Action("Add", &Probe::Add)
      .Accepting(&Probe::RefusesToAdd);
}
ENGINE_COMPONENT(Probe);

void Probe::Note(std::string_view step) {
  const std::string entry = fmt::format("{}.{}", Owner().Name(), step);
  diary.push_back(entry);
  // The hook leaves the map before it runs, so it runs once, and it may destroy this probe, which
  // is not touched afterwards.
  if (const auto hook = hooks.extract(entry)) hook.mapped()(*this);
}

Probe& ProbeTest::AddProbe(std::string name, engine::Ref<engine::Object> parent) {
  return engine::CreateObject(std::move(name), parent).Add<Probe>();
}

std::string ProbeTest::Diary(std::string_view step) {
  std::string text;
  // Takes the whole diary, so entries of other steps are lost too.
  for (const std::string& entry : std::exchange(Probe::diary, {})) {
    if (entry.ends_with(step)) text += (text.empty() ? "" : " ") + entry;
  }
  return text;
}
