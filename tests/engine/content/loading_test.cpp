/*
 * Exercises loading scenes, building objects from JSON, copying them and releasing what was
 * loaded. Probe components note their steps in a shared diary, and hooks run code inside a given
 * step, so the cases can check order as well as results. Diary() hands out the notes and empties
 * them, and with an argument it gives only the steps of that name. Loads and releases take effect
 * over frames, so RunFrames stands between a request and its check. Bad content must raise a
 * ContentError that says where the mistake is.
 */
#include "engine/content/addressing.h"
#include "engine/content/document.h"
#include "engine/content/store.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LoadingTest = ProbeTest;

TEST_F(LoadingTest, ASceneIsActiveForItsFirstAndLastStepsAndDoneAfterItsStarts) {
  std::string activeAtCreate, activeAtDisable;
  // The hook reads the active scene while the step runs, since asking after the load would not
  // show what the component itself saw.
  Probe::hooks["A.create"] = [&](Probe&) { activeAtCreate = ActiveScene().Name(); };
  Probe::hooks["A.disable"] = [&](Probe&) { activeAtDisable = ActiveScene().Name(); };
  const SceneLoad load = LoadScene("fixtures/core/first", {.activate = false});
  load.OnComplete([] { Probe::diary.emplace_back("first"); });
  load.OnComplete([] { Probe::diary.emplace_back("second"); });
  RunFrames(10);
  // A load held back from activation waits at 0.9, and no object has been created yet, so the
  // diary is empty.
  EXPECT_EQ(load.Progress(), 0.9f);
  EXPECT_EQ(Diary(), "");

  load.AllowActivation();
  RunFrames();
  EXPECT_THAT(Diary(), testing::StartsWith("A.create A.enable B.create B.enable A.start B.start first second "));
  Load("fixtures/core/overlay");
  // A scene loaded beside the first does not become the active one.
  EXPECT_EQ(ActiveScene().Name(), "fixtures/core/first");

  LoadScene("fixtures/core/second", {.mode = SceneMode::Single});
  RunFrames();
  // Empties the diary after the first of the load's two frames, so that only the exchange of
  // scenes is compared.
  Diary();
  RunFrames();
  // All objects of both old scenes are disabled before the first is destroyed, and the new scene
  // is created only after the last is gone.
  EXPECT_THAT(Diary(),
              testing::StartsWith("A.disable B.disable Cover.disable A.destroy B.destroy Cover.destroy C.create"));
  EXPECT_EQ(activeAtCreate, "fixtures/core/first");
  EXPECT_EQ(activeAtDisable, "fixtures/core/first");
}

TEST_F(LoadingTest, SurvivalFollowsTheRoot) {
  const Ref<Scene> scene = Load("fixtures/core/first");
  Object& kept = CreateObject("Kept");
  const Ref<Object> given = FindObject("B"), detached = CreateObject("Detached", kept),
                    lost = CreateObject("Lost", kept);
  // The call is made on a child. What decides at the unload is the tree an object is in by then: B
  // has moved under Kept, Detached has become a root, and Lost has moved under A and goes with it.
  detached->KeepAcrossScenes();
  given->SetParent(kept);
  detached->SetParent({});
  lost->SetParent(FindObject("A"));
  UnloadSceneNow(scene);
  EXPECT_TRUE(given && detached && given->IsActive());
  EXPECT_FALSE(lost);
}

// A scene is read a part at a time: what one part refers to or binds may lie in a later one, a load goes on until the
// last part, and a part that fails names the file.
TEST_F(LoadingTest, ASceneReadInPartsPointsAcrossThem) {
  SceneBuild build("fixtures/core/parts", 3);
  // Starts at 1 because the call that returns true builds a part too: two false answers and a true
  // one make three.
  int parts = 1;
  while (!build.Continue()) ++parts;
  EXPECT_EQ(parts, 3);
  const Ref<Object> top = build.Result().Roots()[0], last = build.Result().Roots()[2];
  // The first root refers to the last one, which did not exist yet when the first was read.
  EXPECT_EQ(top->Get<Probe>()->friendObject, last);
  top->Get<Probe>()->onPoke.Dispatch();
  EXPECT_EQ(last->Get<Probe>()->number, 0);
  UnloadSceneNow(build.Result());

  const SceneLoad large = LoadScene("fixtures/core/large");
  RunFrames();  // it is built over the load's two frames, as a small one is
  EXPECT_EQ(Diary("start"), "");
  RunFrames();
  EXPECT_TRUE(large.Succeeded());
  EXPECT_THAT(Diary("start"), testing::EndsWith("P1500.start"));

  SceneBuild bad("fixtures/core/bad", 3);
  // The first two calls succeed because the mistake lies further on. The error comes only from the
  // call that reaches it.
  EXPECT_FALSE(bad.Continue());
  EXPECT_FALSE(bad.Continue());
  EXPECT_THAT([&] { bad.Continue(); }, ThrowsMessage<ContentError>(AllOf(HasSubstr("tests/content/core/scenes.jsonnet"),
                                                                         HasSubstr("Boat/Mast: Probe: number"))));
}

TEST_F(LoadingTest, ABadSceneFailsItsLoadAndWakesNothing) {
  // A path that leads out of the content folder fails the load like damaged content does, and
  // LoadScene itself does not throw.
  const SceneLoad bad = LoadScene("fixtures/core/bad"), outside = LoadScene("../../etc/passwd");
  int completions = 0;
  bad.OnComplete([&] { ++completions; });
  RunFrames(5);
  // Completion is reported on failure too, and just once even though more frames run.
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(bad.Error(),
              AllOf(HasSubstr("tests/content/core/scenes.jsonnet"), HasSubstr("Boat/Mast: Probe: number")));
  EXPECT_TRUE(outside.Failed());
  // Even the objects that were fine must not have had a single step.
  EXPECT_EQ(Diary(), "");
}

TEST_F(LoadingTest, BadContentIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Prbe"})", "unknown type \"Prbe\""},
      {R"({"type": "Probe", "numbr": 1})", "numbr: unknown field"},
      {R"({"type": "Probe", "number": 1.5})", "number: expected a whole number"},
      {R"({"type": "Probe", "friend": "Nobody"})", "friend: there is no object \"Nobody\""},
      {R"({"type": "Probe", "friend": "Twin"})", "\"Twin\" could be"},
      {R"({"type": "Probe", "friend": "@nowhere"})", "there is no template at \"nowhere\""},
      {R"({"type": "Probe", "others": [".", "Left"]})", "others[1]: Top/Left has no Probe"},
      {R"({"type": "Probe", "onPoke": [{"target": ".", "action": "Fly"}]})", "has the action \"Fly\""},
      {R"({"type": "Probe", "onPoke": [{"target": ".", "action": "Add"}]})", "needs an argument"},
      {R"({"type": "SpriteRenderer", "sprite": "common/ui#nothing"})", "sprite: "},
      {R"({"type": "LocalizedText"})", "LocalizedText"},
  };
  for (const auto& [component, message] : cases) {
    // Twin exists under both Left and Right, so its bare name is ambiguous, and Left carries no
    // Probe. The doubled braces are how fmt writes a single one.
    const std::string object = fmt::format(R"({{"name": "Top", "components": [{}], "children": [
        {{"name": "Left", "children": [{{"name": "Twin"}}]}}, {{"name": "Right", "children": [{{"name": "Twin"}}]}}]}})",
                                           component);
    EXPECT_THAT([&] { Build(object); }, ThrowsMessage<ContentError>(AllOf(HasSubstr("Top: "), HasSubstr(message))));
  }
  // Each failed build has to clear away what it had already made.
  EXPECT_THAT(RootObjects(), testing::IsEmpty());
}

// A bound action's argument is checked against what its target takes once the target's own fields are read, as the
// child's number here, which comes after the binding.
TEST_F(LoadingTest, ABoundArgumentIsCheckedAgainstWhatItsTargetTakes) {
  const auto build = [&](int amount) {
    Build(fmt::format(R"({{"name": "Top", "components": [{{"type": "Probe",
        "onPoke": [{{"target": "Part", "action": "Add", "argument": {}}}]}}],
        "children": [{{"name": "Part", "components": [{{"type": "Probe", "number": 5}}]}}]}})",
                      amount));
  };
  // The part starts at 5, so -5 leads to exactly 0 and is accepted, while -6 would lead to -1. The
  // refusal comes while building, before anything is dispatched.
  EXPECT_NO_THROW(build(-5));
  EXPECT_THAT([&] { build(-6); },
              ThrowsMessage<ContentError>(
                  AllOf(HasSubstr("Top: Probe: onPoke[0]"), HasSubstr("\"Add\": the Probe cannot go below nothing"))));
  const std::string animator = R"({"name": "Pot", "components": [{"type": "Animator", "controller": {
      "layers": [{"name": "Base", "states": [{"name": "Idle"}]}], "parameters": [{"name": "Stir", "type": "Trigger"}]}},
      {"type": "Probe", "onPoke": [{"target": ".:Animator", "action": "ACTION", "argument": "NAME"}]}]})";
  // An empty refusal means the object must build. Stir is a trigger and Idle a state, so using
  // each in the other's place shows that a name is looked up by what the action takes.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"SetTrigger", "Stir", ""},
      {"SetTrigger", "Stri", "has no trigger \"Stri\""},
      {"ResetTrigger", "Idle", "has no trigger \"Idle\""},
      {"Play", "Idle", ""},
      {"Play", "Stir", "has no state \"Stir\""},
  };
  for (const auto& [action, name, refusal] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", action, name));
    std::string object = animator;
    // The 6 and the 4 are the lengths of ACTION and NAME. The search minds the case, so the keys
    // "action" and "name" are not hit.
    object.replace(object.find("ACTION"), 6, action);
    object.replace(object.find("NAME"), 4, name);
    if (*refusal) {
      EXPECT_THAT([&] { Build(object); }, ThrowsMessage<ContentError>(HasSubstr(refusal)));
    } else {
      EXPECT_NO_THROW(Build(object));
    }
  }
}

TEST_F(LoadingTest, ACopyTakesCurrentFieldsAndPointsIntoItself) {
  Object& outside = CreateObject("Outside");
  Object& original = Build(R"({"name": "Top", "components": [{"type": "Probe", "others": ["Part"],
      "onPoke": [{"target": "Part", "action": "Add", "argument": 5}, {"target": "Part", "action": "SetActive", "argument": false}]}],
      "children": [{"name": "Part", "components": [{"type": "Probe", "number": 1}]}]})");
  original.Get<Probe>()->friendObject = outside;
  // Changed after the build, so a copy made from the JSON instead of the live fields would start
  // from 1.
  original.Get<Probe>()->others[0]->number = 2;
  original.Get<Probe>()->onPoke.AddListener([] { FAIL() << "listeners are not copied"; });

  // The parent lies inside the tree being copied, so the copy must not take itself in again.
  const Ref<Probe> copy =
      Instantiate(original.Get<Probe>(), {.parent = original.FindChild("Part"), .position = Vec3(7)});
  copy->onPoke.RemoveAllListeners();
  // The actions bound in the content still run after the listeners are removed. They add 5 to the
  // copied 2, giving 7, and switch off the copy's own Part.
  copy->onPoke.Dispatch();
  EXPECT_EQ(copy->others[0]->Owner().Path(), "Top/Part/Top(Clone)/Part");
  EXPECT_EQ(copy->others[0]->number, 7);
  EXPECT_FALSE(copy->others[0]->Owner().IsActive());
  // The original keeps its 2, so the copied binding points at the copy's Part. The friend lies
  // outside the tree and stays the same object.
  EXPECT_EQ(original.Get<Probe>()->others[0]->number, 2);
  EXPECT_EQ(copy->friendObject.Get(), &outside);
  EXPECT_EQ(copy->Owner().Position(), Vec3(7));
}

TEST_F(LoadingTest, ReleasingAnInstantiationDestroysItWhereverItIs) {
  Pending<Ref<Object>> made = InstantiateAsync("fixtures/core/toy"), abandoned = InstantiateAsync("fixtures/core/toy");
  // Released before it was done, so the second toy is never created and the diary below shows one
  // creation only.
  abandoned.Release();
  RunFrames(3);
  const Ref<Object> toy = made.Result();
  toy->SetParent(CreateObject("Box"));
  EXPECT_EQ(Diary("create"), "Toy(Clone).create");
  // The handle still owns the toy after it moved under another parent. The destruction shows after
  // the next frame.
  made.Release();
  RunFrames();
  EXPECT_FALSE(toy);
}

TEST_F(LoadingTest, ATemplateStaysLoadedOnlyWhileSomethingNeedsIt) {
  const Ref<Scene> scene = Load("fixtures/core/first");
  // The copy refers to an object that came with the scene's content, and that reference has to
  // keep it loaded after the scene is gone.
  const Ref<Probe> kept = Instantiate(FindObject("A")->Get<Probe>());
  kept->Owner().KeepAcrossScenes();
  auto held = LoadTemplateAsync("fixtures/core/toy");
  RunFrames(3);
  const Ref<Object> toy = held.Result();

  UnloadSceneNow(scene);
  ReleaseUnusedAssets();
  RunFrames();
  // Nothing but the handle held needs the toy here, and that is enough to keep it through the
  // release of unused assets.
  EXPECT_TRUE(toy);
  // Follows two references in a row, so what the kept object refers to indirectly must be loaded
  // as well.
  EXPECT_EQ(kept->friendObject->Get<Probe>()->friendObject->Name(), "RingB");

  held.Release();
  // Giving up the handle makes the toy unused, and this call then unloads it.
  ReleaseUnusedAssets();
  RunFrames();
  EXPECT_FALSE(toy);
}

}  // namespace
}  // namespace engine
