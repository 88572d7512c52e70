// Full-screen panels shown as a stack: the form manager loads them by name, draws the newest over the others, knows
// which is on top and which holds the focus, and parks closed ones for reuse.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "legacy/kit/handlers.h"
#include "services/resettable_component.h"
#include "services/sound/clip_list.h"

namespace Engine::UI {

// Declared ahead because Form keeps a pointer to its manager, while the manager's own definition
// needs Form complete.
class FormManager;

namespace Forms {

// Undefined is the default, and forms left so are passed over by the searches for a normal or
// dialog form. Normal there means Basic or Dialog.
enum class FormType { Undefined = 0, Basic = 1, Dialog = 2 };

// A panel the manager can stack. Opening runs OnBeforeActivate, OnActivate, OnShow and GotTop in
// that order; closing runs LostTop, OnHide, OnDeactivate and OnAfterDeactivate. The manager is a
// friend because it sets the canvas, sorting order and back pointer and calls the protected hooks.
class Form : public Engine::Components::StateComponent {
 public:
  using EventHandler = engine::Listener<Form&>;

  static void Describe(engine::Type<Form>& type);

  FormManager* Manager() const { return mManager; }
  engine::Ref<engine::Canvas> Canvas() const { return mCanvas; }
  // Looked up on each call, unlike the canvas, which is kept from OnExpose on.
  engine::Ref<engine::RectTransform> RectTransform() const { return Get<engine::RectTransform>(); }
  int SortingOrder() const { return mSortingOrder; }
  bool Activated() const { return mActivated; }
  void SetActivated(bool activated);
  // The object's own flag, so a form under an inactive parent can still count as visible.
  bool Visible() const { return Owner().IsActiveSelf(); }
  void SetVisible(bool visible);
  bool AutoDestroy() const { return mAutoDestroy; }
  // Takes effect on close: true destroys the object, false lets it be parked for reuse.
  void SetAutoDestroy(bool autoDestroy) { mAutoDestroy = autoDestroy; }
  FormType Type() const { return mType; }
  bool HasFocus() const;
  bool HasTop() const;
  // Each runs once: the list is emptied after it has run.
  Common::Handlers<Form&>& BeforeActivate() { return mBeforeActivate; }
  Common::Handlers<Form&>& AfterDeactivate() { return mAfterDeactivate; }

  void Activate(FormManager& manager);
  void Deactivate(FormManager& manager);
  void UpdateVisibility();
  // Goes through the manager so that the stack and the top form are updated; does nothing while
  // there is no manager. An override that leaves out the base call keeps the form open.
  virtual void DeactivateSelf();
  Form& OnDeactivateAction(std::function<void()> action);

 protected:
  friend class Engine::UI::FormManager;

  // Overrides of these two need to call the base, which fetches the canvas and resets the flags,
  // and on dispose leaves the stack and drops the handlers.
  void OnExpose() override;
  void OnDispose() override;
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // An override that does not call the base keeps the BeforeActivate handlers from running; the
  // same goes for OnAfterDeactivate and its list.
  virtual void OnBeforeActivate() { mBeforeActivate.InvokeOnce(*this); }
  virtual void OnAfterDeactivate() { mAfterDeactivate.InvokeOnce(*this); }
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void GotTop() {}
  virtual void LostTop() {}

  FormType mType = FormType::Undefined;
  bool mAutoDestroy = false;
  // Not owned. Null before the first activation, after disposal and once the manager is gone.
  FormManager* mManager = nullptr;
  engine::Ref<engine::Canvas> mCanvas;
  // The state last reported through OnShow or OnHide, which can lag behind the object's flag until
  // UpdateVisibility runs.
  bool mVisible = false;
  bool mActivated = false;
  // Place in the stack counted from 0 at the bottom; the manager renumbers it when a form closes.
  int mSortingOrder = 0;
  Common::Handlers<Form&> mBeforeActivate, mAfterDeactivate;
};

// Slides its content in over a fading backdrop, and out again on Hide. Input is off while it moves.
class PopupForm : public Form {
 public:
  static void Describe(engine::Type<PopupForm>& type);

  // Through the form manager registered under the empty name; none without one.
  static engine::Ref<PopupForm> Show(const std::string& typeName, EventHandler beforeActivate = {},
                                     EventHandler afterDeactivate = {});
  template <class T>
  static engine::Ref<T> Show(const std::string& typeName, EventHandler beforeActivate = {},
                             EventHandler afterDeactivate = {}) {
    // The popup is opened before its type is checked. If it is not a T, the result is empty while
    // the popup stays open.
    const engine::Ref<PopupForm> form = Show(typeName, std::move(beforeActivate), std::move(afterDeactivate));
    return form ? engine::Ref<T>(dynamic_cast<T*>(&*form)) : engine::Ref<T>();
  }

  // Raised each time the popup has finished sliding in. Its handlers stay listed after running,
  // unlike those of BeforeActivate.
  Common::Handlers<Form&>& PopupReadyEvent() { return _popupReadyEvent; }
  void Show();
  void Hide();

 protected:
  void OnActivate() override;
  // Overrides of this and OnDisappear should call the base, which switches input back on;
  // OnDisappear's base also closes the form.
  virtual void OnAppear();
  virtual void OnDisappear();

 private:
  void Slide(float alpha, engine::Vec2 to, void (PopupForm::*then)());

  // The backdrop and the content are both optional: without the first nothing fades, without the
  // second nothing slides.
  engine::Ref<engine::CanvasGroup> _fadeScreen;
  engine::Ref<engine::RectTransform> _content;
  Kivo::Common::Audio::Clip _popupSound;
  // With these defaults the content travels 2048 units along y and none along x.
  engine::Vec2 _hidePosition{0, -2048};
  engine::Vec2 _showPosition{0, 0};
  Common::Handlers<Form&> _popupReadyEvent;
  // Kept so that the next slide can stop the ones still running.
  engine::Tween moveTweener, fadeTweener;
};

}  // namespace Forms

// Owns the stack of open forms, the template cache and the pool of closed forms. A form name
// identifies one open form and one parked object, while a template name says what to clone, so
// several forms can share a template.
class FormManager {
 public:
  using FormEventHandler = engine::Listener<FormManager&, Forms::Form&>;
  using FormPrefabResolver = std::function<bool(const std::string& formName, std::string& templateName)>;
  using Handler = Forms::Form::EventHandler;

  static constexpr std::string_view FormPath = "Prefabs/UI/";

  FormManager() = default;
  ~FormManager();

  engine::Ref<Forms::Form> Activate(const std::string& formName, Handler beforeActivate = {},
                                    Handler afterDeactivate = {});
  template <class T>
  engine::Ref<T> Activate(const std::string& formName, Handler beforeActivate = {}, Handler afterDeactivate = {}) {
    std::string templateName = formName;
    // A resolver that returns false may have written to templateName, so it is set back. If one
    // maps "ShopA" to "Shop", the clone comes from "Shop" but is opened, found and parked as
    // "ShopA".
    if (!mPrefabResolver || !mPrefabResolver(formName, templateName)) templateName = formName;
    return Activate<T>(formName, templateName, std::move(beforeActivate), std::move(afterDeactivate));
  }
  template <class T>
  engine::Ref<T> Activate(const std::string& formName, const std::string& templateName, Handler beforeActivate,
                          Handler afterDeactivate) {
    // T has to be Form or derive from it, since Place takes it as a Form. The result is empty when
    // the name is already open, when no template with a T is found, or when the form has no
    // canvas.
    const engine::Ref<engine::Object> object =
        AllocateFormObject(formName, templateName, [](engine::Object& o) { return static_cast<bool>(o.Get<T>()); });
    if (!object) return {};
    const engine::Ref<T> form = object->Get<T>();
    if (!Place(*object, *form, formName, std::move(beforeActivate), std::move(afterDeactivate))) return {};
    return form;
  }

  bool Deactivate(const std::string& formName);
  bool Deactivate(engine::Ref<engine::Object> formObject);
  void DeactivateAll();

  bool Contains(const std::string& formName) const { return static_cast<bool>(Get(formName)); }
  engine::Ref<engine::Object> Get(const std::string& formName) const;
  template <class T>
  engine::Ref<T> Get() const {
    // Searches from the oldest form up, the opposite of FindForm, so with two forms of type T the
    // lower one is returned.
    for (const auto& object : mForms) {
      if (auto found = object->Get<T>()) return found;
    }
    return {};
  }
  template <class T>
  engine::Ref<T> Get(const std::string& formName) const {
    const auto object = Get(formName);
    return object ? object->Get<T>() : engine::Ref<T>();
  }

  engine::Ref<engine::Object> TopFormObject() const { return mForms.empty() ? nullptr : mForms.back(); }
  engine::Ref<Forms::Form> TopForm() const;
  engine::Ref<engine::Object> TopNormalFormObject() const;
  engine::Ref<Forms::Form> TopNormalForm() const;
  engine::Ref<engine::Object> TopDialogFormObject() const;
  engine::Ref<Forms::Form> TopDialogForm() const;
  engine::Ref<engine::Object> FindForm(const std::function<bool(engine::Object&)>& predicate) const;

  // The input focus among the forms: an object that is active, or none.
  engine::Ref<engine::Object> FocusObject() const { return mFocus; }
  // An inactive object clears the focus instead of taking it.
  void SetFocusObject(engine::Ref<engine::Object> object);
  engine::Ref<Forms::Form> FocusForm() const;
  // Switches the UI's pointer events on or off.
  void SetInputEnabled(bool enabled);

  // The root the forms are parented to, made on first use and kept across scenes so that open
  // forms survive a scene change.
  engine::Object& Container();
  void SetPrefabResolver(FormPrefabResolver resolver) { mPrefabResolver = std::move(resolver); }
  Common::Handlers<FormManager&, Forms::Form&>& ActivateEvent() { return mActivateFormEvent; }
  Common::Handlers<FormManager&, Forms::Form&>& DeactivateEvent() { return mDeactivateFormEvent; }

  // The cached template, else the one at FormPath + name, cached when found.
  engine::Ref<engine::Object> GetFormPrefab(const std::string& name);
  // Gives a template made in code, as the packaged ones are.
  void AddFormPrefab(const std::string& name, engine::Ref<engine::Object> prefab) { mPrefabs[name] = prefab; }
  // True when the object was destroyed on request or parked; false for an empty reference, or when
  // it could not be parked and was destroyed instead.
  bool FreeFormObject(engine::Ref<engine::Object> formObject, bool destroy);
  void ClearPool();
  // Tells of parked forms, not of cached templates.
  bool IsFormInCache(const std::string& formName) const { return mPool.contains(formName); }
  std::size_t ActiveCount() const { return mForms.size(); }
  void Update(float) {}

 private:
  engine::Ref<engine::Object> AllocateFormObject(const std::string& formName, const std::string& templateName,
                                                 const std::function<bool(engine::Object&)>& hasForm);
  bool Place(engine::Object& object, Forms::Form& form, const std::string& formName, Handler beforeActivate,
             Handler afterDeactivate);
  void Renumber();

  engine::Ref<engine::Object> mContainer;
  Common::Handlers<FormManager&, Forms::Form&> mActivateFormEvent, mDeactivateFormEvent;
  FormPrefabResolver mPrefabResolver;
  // Keyed by template name, whereas mPool is keyed by form name.
  std::map<std::string, engine::Ref<engine::Object>> mPrefabs;
  // Oldest first; the back is the top form. An object's position here sets its sibling index.
  std::list<engine::Ref<engine::Object>> mForms;
  std::map<std::string, engine::Ref<engine::Object>> mPool;
  engine::Ref<engine::Object> mFocus;
};

}  // namespace Engine::UI
