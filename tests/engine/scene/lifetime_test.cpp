/*
 * Pins down when components are created, enabled, stepped and destroyed, and how objects are
 * searched, reparented and turned. Most tests build a small tree, run frames and compare the
 * shared diary that probes write, where reading the diary also empties it. Hooks hung on diary
 * entries let a test act from inside a callback. The transform tests at the end compare points and
 * angles instead.
 */
#include "engine/content/addressing.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The -1 belongs to the type, and is weighed before the stepOrder of a single component: an
// EarlyProbe with stepOrder 9 still goes ahead of a Probe with 0.
class EarlyProbe final : public Probe {
 public:
  static void Describe(Type<EarlyProbe>& type) { type.Base<Probe>().StepOrder(-1); }
};
ENGINE_COMPONENT(EarlyProbe);

using LifetimeTest = ProbeTest;

TEST_F(LifetimeTest, StepsFollowActivityAndTheEnabledSwitch) {
  Object& object = Build(R"({"name": "A", "active": false, "components": [{"type": "Probe", "enabled": false}]})");
  RunFrames();
  EXPECT_EQ(Diary(), "");
  // Activity alone brings only the create; with its switch off, the component is neither enabled
  // nor started.
  object.SetActive(true);
  RunFrames();
  EXPECT_EQ(Diary(), "A.create");

  // Enabling is told at once, but the start waits for the next frame, where it comes before the
  // physics step.
  object.Get<Probe>()->SetEnabled(true);
  EXPECT_EQ(Diary(), "A.enable");
  RunFrames();
  EXPECT_EQ(Diary(), "A.start A.physics A.frame A.late");

  // Off and on again between frames gives a disable and an enable, but no second start.
  object.SetActive(false);
  object.SetActive(true);
  const Ref<Object> weak = object;
  // Destroy only asks for the end: the object lives through one more whole frame, and `weak` turns
  // empty after it. Using the empty reference then throws.
  Destroy(object);
  EXPECT_TRUE(weak);
  RunFrames();
  EXPECT_EQ(Diary(), "A.disable A.enable A.physics A.frame A.late A.disable A.destroy");
  EXPECT_FALSE(weak);
  EXPECT_THROW(weak->Name(), std::logic_error);
}

TEST_F(LifetimeTest, OrderIsByTypeThenComponentThenTree) {
  Object& root = Build(R"({"name": "Root", "children": [
      {"name": "Late", "components": [{"type": "Probe", "stepOrder": 5}]},
      {"name": "A", "components": [{"type": "Probe"}], "children": [{"name": "B", "components": [{"type": "Probe"}]}]},
      {"name": "C", "components": [{"type": "Probe"}]},
      {"name": "Early", "components": [{"type": "EarlyProbe", "stepOrder": 9}]}]})");
  EXPECT_EQ(Diary("create"), "Early.create A.create B.create C.create Late.create");
  RunFrames();
  EXPECT_EQ(Diary("start"), "Early.start A.start B.start C.start Late.start");
  // An index below zero counts as the first place. C now steps before A and its child B, while
  // Late, with its stepOrder of 5, stays last.
  root.FindChild("C")->SetSiblingIndex(-7);
  RunFrames();
  EXPECT_EQ(Diary("frame"), "Early.frame C.frame A.frame B.frame Late.frame");
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
Routine NoteAfter(Probe* probe, Wait wait, std::string step) {
  co_await wait;
  probe->Note(step);
}

TEST_F(LifetimeTest, AFrameRunsInThePromisedOrder) {
  RunFrames();  // the first has no physics step
  Probe& probe = AddProbe("A");
  // These are asked for in another order than the one expected, so the diary shows the phases of
  // the frame and not the order of the requests. Destroy, too, is asked for before the frame and
  // takes effect at its end.
  probe.Start(NoteAfter(&probe, EndOfFrame(), "end"));
  tween::After(probe, 0, [&] { probe.Note("tween"); });
  probe.CallAfter("call", 0, [&] { probe.Note("call"); });
  probe.Start(NoteAfter(&probe, NextFrame(), "routine"));
  probe.Start(NoteAfter(&probe, NextPhysicsStep(), "stepped"));
  Destroy(probe);
  // Drops the create and enable entries, which came before the frame.
  Diary();
  RunFrames();
  EXPECT_EQ(Diary(), "A.start A.physics A.stepped A.frame A.routine A.call A.tween A.late A.end A.disable A.destroy");
}

TEST_F(LifetimeTest, ASecondHasSixtyFramesAndFiftyPhysicsSteps) {
  AddProbe("A");
  // At sixty frames a second, 600 frames are 10 seconds, which hold 10 * 50 = 500 physics steps.
  RunFrames(600);
  EXPECT_EQ(std::ranges::count(Probe::diary, "A.physics"), 500);
  EXPECT_FLOAT_EQ(Time(), 10);
}

TEST_F(LifetimeTest, WhatAStepThrowsIsLoggedWithThePathAndTheFrameGoesOn) {
  AddProbe("Mast", CreateObject("Boat"));
  AddProbe("Next");
  // `friendObject` was never set, and using an empty reference throws. Note writes its entry
  // before it runs the hook, so Mast.frame is in the diary all the same.
  Probe::hooks["Mast.frame"] = [](Probe& probe) { probe.friendObject->SetActive(false); };
  RunFrames();
  EXPECT_EQ(Diary("frame"), "Mast.frame Next.frame");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Boat/Mast (Probe)")));
}

// Meant for the sanitizers: each goes on using its component after the act, as game code does.
TEST_F(LifetimeTest, AnyCallbackMayEndItsOwnObjectOrScene) {
  using Act = std::function<void(Probe&)>;
  // These cover a delayed and an immediate end, of the component alone, its object, the whole tree
  // and the scene, and a mere deactivation.
  const Act acts[] = {
      [](Probe& probe) { Destroy(probe.Owner()); },
      [](Probe& probe) { DestroyNow(probe.Owner()); },
      [](Probe& probe) { DestroyNow(probe); },
      [](Probe& probe) { DestroyNow(probe.Owner().Root()); },
      [](Probe& probe) { probe.Owner().SetActive(false); },
      [](Probe& probe) { UnloadSceneNow(probe.Owner().OwningScene()); },
  };
  for (const Act& act : acts) {
    for (const std::string step : {"create", "enable", "start", "physics", "frame", "late", "disable", "destroy",
                                   "routine", "call", "tween", "listener"}) {
      SCOPED_TRACE(step);
      bool acted = false;
      // `number` is counted up after the act on purpose: if the act had freed the probe, this
      // would touch dead memory. Note takes the hook out before running it, so it acts once for
      // each step tried.
      Probe::hooks["B." + step] = [&](Probe& probe) {
        act(probe);
        acted = ++probe.number == 1;
      };
      const SceneLoad load = LoadScene("fixtures/core/first");
      RunFrames(5);
      // Five frames have given create to late their turn. If B is still there and has not acted,
      // the step under test is one of the rest: the routine, call, tween and listener are set up
      // here, and disable and destroy come with the unloading below.
      if (const Ref<Object> object = FindObject("B"); object && !acted) {
        Probe* probe = object->Get<Probe>().Get();
        probe->Start(NoteAfter(probe, NextFrame(), "routine"));
        probe->CallAfter("call", 0, [probe] { probe->Note("call"); });
        tween::After(probe, 0, [probe] { probe->Note("tween"); });
        probe->onPoke.AddListener(probe, [probe] { probe->Note("listener"); });
        probe->onPoke.Dispatch();
      }
      RunFrames(2);
      UnloadSceneNow(load.Result());
      RunFrames();
      EXPECT_TRUE(acted);
      EXPECT_THAT(RootObjects(), testing::IsEmpty());
      // However the end came about, even from within a destroy, no object is created or destroyed
      // twice.
      for (const char* once : {"A.create", "A.destroy", "B.create", "B.destroy"}) {
        EXPECT_EQ(std::ranges::count(Probe::diary, once), 1) << once;
      }
      Diary();
    }
  }
}

TEST_F(LifetimeTest, SearchesSkipInactiveObjectsUnlessAsked) {
  Object& root = Build(R"({"name": "Root", "children": [{"name": "Hidden", "tag": "Car", "active": false,
      "children": [{"name": "Leaf", "components": [{"type": "EarlyProbe"}]}]}]})");
  // Leaf is active itself but stands under an inactive parent, which hides it as well. A search
  // for Probe also finds the derived EarlyProbe, as the next line shows.
  EXPECT_FALSE(root.GetInChildren<Probe>() || Find<Probe>() || FindWithTag("Car") || FindObject("Leaf"));
  EXPECT_EQ(root.GetInChildren<Probe>(Search::IncludeInactive)->Owner().Path(), "Root/Hidden/Leaf");
  EXPECT_EQ(FindAll<Probe>(Search::IncludeInactive).size(), 1u);
  // FindChild goes by path and finds inactive children without being asked to.
  EXPECT_EQ(root.FindChild("Hidden/Leaf"), FindObject("Leaf", Search::IncludeInactive));
}

// Shares the probes' diary, so that Diary() gives its entries in the order they were told.
struct TreeWatch final : Component {
  void OnParentChanged() override { Probe::diary.push_back(Owner().Name() + ".parent"); }
  void OnChildrenChanged() override { Probe::diary.push_back(Owner().Name() + ".children"); }
};
ENGINE_COMPONENT(TreeWatch);

TEST_F(LifetimeTest, ReparentingAppendsAndTellsTheMovedTreeAndBothParents) {
  Object &from = CreateObject("From"), &to = CreateObject("To");
  CreateObject("First", to);
  Object& moved = CreateObject("Moved", from);
  Object& leaf = CreateObject("Leaf", moved);
  // Added once the tree stands, so that building it leaves nothing in the diary.
  for (Object* each : {&from, &to, &moved, &leaf}) each->Add<TreeWatch>();
  moved.SetParent(to);
  EXPECT_EQ(Diary(), "Moved.parent Leaf.parent From.children To.children");
  EXPECT_EQ(to.Children().back(), Ref<Object>(moved));
  // With no new parent, only the old one hears of a change among its children.
  moved.SetParent(nullptr);
  EXPECT_EQ(Diary(), "Moved.parent Leaf.parent To.children");
  EXPECT_EQ(moved.Path(), "Moved");
}

TEST_F(LifetimeTest, ReparentingKeepsTheWorldPoseUnderMirrorsAndNeverYieldsNaN) {
  for (const char* parentPose :
       {R"("rotation": 30, "scale": 2)", R"("rotation": 70, "scale": [-1, 1])", R"("rotation": [0, 180, 20])"}) {
    Object& parent = Build(fmt::format(R"({{"name": "Parent", "position": [3, 1], {}}})", parentPose));
    Object& child = Build(R"({"name": "Child", "position": [5, -2, 1], "rotation": 45, "scale": 1.5})");
    // A point away from the pivot depends on position, rotation and scale at once, so this one
    // comparison covers all three.
    const Vec3 corner = child.ToWorld({1, 2, 0});
    child.SetParent(parent);
    EXPECT_LT(Distance(child.ToWorld({1, 2, 0}), corner), 1e-4f) << parentPose;
    EXPECT_NEAR(child.Angle(), 45, 1e-2f) << parentPose;
  }

  // A scale of zero has no inverse: working out the child's local pose by plain division would
  // give infinities or NaN.
  Object& flat = Build(R"({"name": "Flat", "scale": 0})");
  Object& child = CreateObject("Child");
  child.SetParent(flat);
  child.SetPosition(Vec2(4, 4));
  child.SetLocalPosition(Vec3(NAN));
  EXPECT_TRUE(IsFinite(child.LocalPosition()) && IsFinite(child.LocalScale()) && IsFinite(child.ToLocal(Vec3(1))));
}

// A clip that keys one angle writes it into the others as it reads them back, frame after frame.
TEST_F(LifetimeTest, EulerAnglesReadBackAsSetUntilTheRotationChanges) {
  Object& body = CreateObject("Body");
  for (int frame = 0; frame < 3; ++frame) {
    Vec3 angles = body.LocalEuler();
    // Half a turn about x is the same rotation as half a turn about both y and z. Angles worked
    // out from the rotation alone might come back as that other triple, and writing x into it
    // would give a different pose on the next round.
    angles.x = 180;
    body.SetLocalEuler(angles);
    EXPECT_LT(Distance(body.ToWorld({0, 1, 0}), Vec3(0, -1, 0)), 1e-5f) << frame;
  }
  EXPECT_EQ(body.LocalEuler(), Vec3(180, 0, 0));
  // Angles come back within one turn: -90 as 270, and 400 as 40.
  body.SetLocalEuler({-90, 0, 400});
  EXPECT_LT(Distance(body.LocalEuler(), Vec3(270, 0, 40)), 1e-4f);

  body.SetLocalEuler({180, 0, 0});
  EXPECT_EQ(Instantiate(body)->LocalEuler(), Vec3(180, 0, 0));
  // A rotation set by other means replaces the angles kept so far, so x no longer reads 180.
  body.SetLocalAngle(30);
  EXPECT_LT(Distance(body.LocalEuler(), Vec3(0, 0, 30)), 1e-4f);
}

}  // namespace
}  // namespace engine
