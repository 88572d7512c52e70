/*
 * Opens, stacks, closes and pools forms through a FormManager and checks what each form is told.
 * The fixture registers inactive template objects by name; Activate hands back a form for a name,
 * and Deactivate puts it in the pool or destroys it. The popup test also depends on the IoC
 * registry and on a slide that runs over several frames.
 */
#include "legacy/kit/forms.h"

#include "engine/ui/pointer/event_system.h"
#include "legacy/kit/ioc.h"
#include "tests/support/engine_test.h"

namespace legacy_test {

// A form that counts what its manager tells it.
class TrackedForm final : public Engine::UI::Forms::Form {
 public:
  int gotTop = 0, lostTop = 0, shown = 0;

 private:
  void GotTop() override { ++gotTop; }
  void LostTop() override { ++lostTop; }
  void OnShow() override { ++shown; }
};
ENGINE_COMPONENT(TrackedForm);

}  // namespace legacy_test

namespace Engine::UI {
namespace {

using Forms::Form;
using Forms::FormType;
using legacy_test::TrackedForm;

class FormsTest : public EngineTest {
 protected:
  // A template of each kind under its name, as the packaged ones would be.
  FormsTest() {
    // Plain has a kind that counts as neither normal form nor dialog, and Once is the only one
    // that destroys itself on closing.
    for (const auto& [name, type, autoDestroy] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"A", "Basic", false}, {"B", "Dialog", false}, {"Plain", "Undefined", false}, {"Once", "Basic", true}}) {
      // Braces are doubled because fmt::format would take single ones as places to fill; the bool
      // prints as true or false, which is valid JSON.
      engine::Object& prefab = Build(fmt::format(
          R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}},
              {{"type": "legacy_test.TrackedForm", "mType": "{}", "mAutoDestroy": {}}}]}})",
          name, type, autoDestroy));
      prefab.SetActive(false);
      forms.AddFormPrefab(name, &prefab);
    }
  }

  FormManager forms;
};

TEST_F(FormsTest, TheNewestFormDrawsOnTopAndTheOthersMoveDown) {
  const auto a = forms.Activate<TrackedForm>("A");
  ASSERT_TRUE(a);
  EXPECT_FALSE(forms.Activate<TrackedForm>("A"));
  EXPECT_EQ(forms.TopForm(), engine::Ref<Form>(&*a));
  const auto b = forms.Activate<TrackedForm>("B");
  ASSERT_TRUE(b);
  // Orders follow the place in the stack: A 0 and B 1 while both are open, then B 0 once A has
  // closed.
  EXPECT_EQ(a->SortingOrder(), 0);
  EXPECT_EQ(b->SortingOrder(), 1);
  EXPECT_EQ(a->lostTop, 1);
  EXPECT_EQ(b->gotTop, 1);
  EXPECT_EQ(b->Owner().Parent(), engine::Ref<engine::Object>(&forms.Container()));
  EXPECT_EQ(forms.Container().Name(), "UI");

  EXPECT_TRUE(forms.Deactivate("A"));
  EXPECT_FALSE(forms.Deactivate("A"));
  EXPECT_EQ(b->SortingOrder(), 0);
  // B hears GotTop a second time although it was on top already, so a form must bear repeated
  // calls.
  EXPECT_EQ(b->gotTop, 2);
  EXPECT_FALSE(forms.Activate<TrackedForm>("Missing"));
  EXPECT_EQ(forms.ActiveCount(), 1u);
}

TEST_F(FormsTest, AClosedFormWaitsInThePoolUnlessItDestroysItself) {
  int before = 0;
  const auto first = forms.Activate<TrackedForm>("A", [&](Form&) { ++before; });
  EXPECT_EQ(before, 1);
  engine::Object* object = &first->Owner();
  EXPECT_TRUE(forms.Deactivate("A"));
  EXPECT_TRUE(forms.IsFormInCache("A"));
  EXPECT_FALSE(object->IsActiveSelf());
  const auto again = forms.Activate<TrackedForm>("A");
  EXPECT_EQ(&again->Owner(), object);
  EXPECT_FALSE(forms.IsFormInCache("A"));
  EXPECT_EQ(before, 1);  // the handler ran once, and the pooled form forgot it

  const auto once = forms.Activate<TrackedForm>("Once");
  EXPECT_TRUE(forms.Deactivate("Once"));
  EXPECT_FALSE(forms.IsFormInCache("Once"));
  EXPECT_FALSE(once);
}

TEST_F(FormsTest, TopFormsByKind) {
  forms.Activate<TrackedForm>("B");
  forms.Activate<TrackedForm>("A");
  forms.Activate<TrackedForm>("Plain");
  EXPECT_EQ(forms.TopNormalFormObject()->Name(), "A");
  EXPECT_EQ(forms.TopDialogFormObject()->Name(), "B");
  // Plain was opened last and so tops the whole stack, yet it does not hide A or B from the
  // searches by kind.
  EXPECT_EQ(forms.TopFormObject()->Name(), "Plain");
  forms.SetFocusObject(forms.Get("B"));
  EXPECT_TRUE(forms.Get<TrackedForm>("B")->HasFocus());
  forms.DeactivateAll();
  EXPECT_EQ(forms.ActiveCount(), 0u);
  EXPECT_FALSE(forms.FocusObject());
}

TEST_F(FormsTest, APopupIsReadyOnceItHasSlidIn) {
  engine::Object& prefab = Build(R"({"name": "Popup",
      "children": [{"name": "Backdrop", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]},
                   {"name": "Panel", "components": [{"type": "RectTransform"}]}],
      "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "Engine.UI.Forms.PopupForm", "mType": "Dialog", "_fadeScreen": "Backdrop", "_content": "Panel"}]})");
  prefab.SetActive(false);
  forms.AddFormPrefab("Popup", &prefab);
  // The fixture owns the manager, so the shared pointer has a deleter that does nothing; a normal
  // one would delete a member.
  auto shared = std::shared_ptr<FormManager>(&forms, [](FormManager*) {});
  ASSERT_TRUE(IoC::AddInstance(shared));

  const auto popup = Forms::PopupForm::Show("Popup");
  ASSERT_TRUE(popup);
  bool ready = false;
  popup->PopupReadyEvent().Add([&](Form&) { ready = true; });
  const auto panel = popup->Owner().FindChild("Panel")->Get<engine::RectTransform>();
  EXPECT_EQ(panel->AnchoredPosition(), engine::Vec2(0, -2048));
  RunSeconds(0.3f);
  EXPECT_FALSE(ready);
  // Pointer events are off while the panel slides up from 2048 below its place, and are back once
  // the popup is ready.
  EXPECT_FALSE(engine::EventSystem::Current()->IsEnabled());
  ASSERT_TRUE(RunUntil([&] { return ready; }, 1));
  EXPECT_TRUE(engine::EventSystem::Current()->IsEnabled());
  EXPECT_EQ(panel->AnchoredPosition(), engine::Vec2(0, 0));
  EXPECT_FLOAT_EQ(popup->Owner().FindChild("Backdrop")->Get<engine::CanvasGroup>()->alpha, 1);

  popup->Hide();
  ASSERT_TRUE(RunUntil([&] { return !forms.Contains("Popup"); }, 1));
  EXPECT_TRUE(forms.IsFormInCache("Popup"));
  // The registry is reached statically and would otherwise keep a pointer to the manager after the
  // fixture is gone.
  IoC::RemoveInstance<FormManager>();
}

}  // namespace
}  // namespace Engine::UI
