/*
 * Runs the life of UI forms: finding or cloning their objects, stacking them, telling them about
 * activation, visibility and top place, and parking or destroying them on close.
 * FormManager::Activate passes through AllocateFormObject and Place, which drive the hooks in
 * Form; Deactivate undoes this and ends in FreeFormObject. PopupForm builds on these hooks,
 * sliding in when activated and deactivating itself only after it has slid out. The stack is
 * mForms, with the newest form at the back, and a parked form waits in mPool under the name it was
 * opened with.
 */
#include "legacy/kit/forms.h"

#include "engine/content/addressing.h"
#include "engine/content/store.h"
#include "engine/core/service.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/event_system.h"
#include "legacy/kit/files.h"
#include "legacy/kit/ioc.h"
#include "services/sound/sounds_player.h"

namespace Engine::UI {

namespace Forms {

// Form

void Form::Describe(engine::Type<Form>& type) {
  type.Field("mType", &Form::mType).Field("mAutoDestroy", &Form::mAutoDestroy);
}
ENGINE_COMPONENT(Form);

// Changes the flag and runs the hooks without touching the manager's stack; DeactivateSelf is the
// way to close a form.
void Form::SetActivated(bool activated) {
  if (activated == mActivated) return;
  mActivated = activated;
  if (activated) {
    OnBeforeActivate();
    OnActivate();
  } else {
    OnDeactivate();
    OnAfterDeactivate();
  }
}

void Form::SetVisible(bool visible) {
  if (visible == Visible()) return;
  Owner().SetActive(visible);
  UpdateVisibility();
}

void Form::UpdateVisibility() {
  const bool visible = Owner().IsActiveSelf();
  // mVisible holds the state last told to the hooks. Comparing it with the object's flag makes
  // OnShow and OnHide run once per change, even when the object was switched on elsewhere, as
  // AllocateFormObject does.
  if (visible == mVisible) return;
  mVisible = visible;
  visible ? OnShow() : OnHide();
}

bool Form::HasFocus() const { return mManager && mManager->FocusForm() == engine::Ref<Form>(const_cast<Form*>(this)); }
bool Form::HasTop() const { return mManager && mManager->TopForm() == engine::Ref<Form>(const_cast<Form*>(this)); }

void Form::Activate(FormManager& manager) {
  mManager = &manager;
  if (mActivated) return;
  // Set before the hooks run, so a handler that reads Activated sees the new state.
  mActivated = true;
  OnBeforeActivate();
  OnActivate();
}

void Form::Deactivate(FormManager& manager) {
  // A call from a manager other than the one that activated this form is ignored.
  if (&manager != mManager || !mActivated) return;
  mActivated = false;
  OnDeactivate();
  OnAfterDeactivate();
}

void Form::DeactivateSelf() {
  if (mManager) mManager->Deactivate(engine::Ref<engine::Object>(&Owner()));
}

Form& Form::OnDeactivateAction(std::function<void()> action) {
  // The wrapper drops the Form argument. It joins the AfterDeactivate list and so runs once; an
  // empty action is not added.
  if (action) mAfterDeactivate.Add(EventHandler([action = std::move(action)](Form&) { action(); }));
  return *this;
}

void Form::OnExpose() {
  StateComponent::OnExpose();
  // A reused form must start as hidden, or UpdateVisibility would see no change and skip OnShow.
  mVisible = false;
  mActivated = false;
  mCanvas = Get<engine::Canvas>();
}

void Form::OnDispose() {
  // A form disposed while still open leaves the stack first, while mManager is still set. On a
  // normal close mActivated is already false here, so the manager is not entered a second time.
  if (mManager && mActivated) mManager->Deactivate(engine::Ref<engine::Object>(&Owner()));
  mCanvas = {};
  mManager = nullptr;
  // Handlers meant for this opening must not carry over to the next use of a parked form.
  mBeforeActivate.Clear();
  mAfterDeactivate.Clear();
}

// PopupForm

void PopupForm::Describe(engine::Type<PopupForm>& type) {
  type.Field("mType", &PopupForm::mType)
      .Field("mAutoDestroy", &PopupForm::mAutoDestroy)
      .Field("_fadeScreen", &PopupForm::_fadeScreen)
      .Field("_content", &PopupForm::_content)
      .Field("_popupSound", &PopupForm::_popupSound)
      .Field("_hidePosition", &PopupForm::_hidePosition)
      .Field("_showPosition", &PopupForm::_showPosition);
}
ENGINE_COMPONENT(PopupForm);

engine::Ref<PopupForm> PopupForm::Show(const std::string& typeName, EventHandler beforeActivate,
                                       EventHandler afterDeactivate) {
  std::shared_ptr<FormManager> manager;
  if (!IoC::TryResolve(manager)) return {};
  return manager->Activate<PopupForm>(typeName, std::move(beforeActivate), std::move(afterDeactivate));
}

void PopupForm::OnActivate() {
  Form::OnActivate();
  Show();
}

// Common path of Show and Hide. Input goes off here and comes back in OnAppear or OnDisappear, so
// then has to run for the UI to respond again. It is called through a member pointer to a virtual
// method, so overrides are honoured.
void PopupForm::Slide(float alpha, engine::Vec2 to, void (PopupForm::*then)()) {
  if (mManager) mManager->SetInputEnabled(false);
  if (_popupSound) Kivo::Common::SoundsPlayer::Instance()->PlaySoundOneShot(_popupSound);
  // Both old tweens stop first, or a Hide during a Show would leave two tweens pulling the same
  // values in opposite directions.
  moveTweener.Kill();
  fadeTweener.Kill();
  if (_fadeScreen) fadeTweener = engine::tween::Fade(*_fadeScreen, alpha, 0.3f);
  // With nothing to move there is no tween to wait for, so the follow-up runs at once. On opening,
  // that puts OnAppear ahead of the manager's activate event.
  if (!_content) return (this->*then)();
  const engine::Ref<engine::RectTransform> content = _content;
  // The content starts 0.1 after the fade and takes 0.3, so it arrives at 0.4, when the fade that
  // ended at 0.3 is over.
  moveTweener = engine::tween::To(
                    this, [content] { return content->AnchoredPosition(); },
                    [content](engine::Vec2 position) { content->SetAnchoredPosition(position); }, to, 0.3f)
                    .SetDelay(0.1f)
                    .OnComplete(this, [this, then] { (this->*then)(); });
}

void PopupForm::Show() {
  // A popup taken from the pool still has the values of its last use, so both are set back before
  // sliding in.
  if (_content) _content->SetAnchoredPosition(_hidePosition);
  if (_fadeScreen) _fadeScreen->alpha = 0;
  Slide(1, _showPosition, &PopupForm::OnAppear);
}

// The popup stays open and in the manager's stack until the slide ends and OnDisappear deactivates
// it.
void PopupForm::Hide() { Slide(0, _hidePosition, &PopupForm::OnDisappear); }

void PopupForm::OnAppear() {
  if (mManager) mManager->SetInputEnabled(true);
  _popupReadyEvent.Invoke(*this);
  engine::LogInfo("OnAppear");
}

void PopupForm::OnDisappear() {
  // Must come before DeactivateSelf, which may dispose or destroy this form and so clear mManager.
  if (mManager) mManager->SetInputEnabled(true);
  DeactivateSelf();
  engine::LogInfo("OnDisappear");
}

}  // namespace Forms

using Forms::Form;
using Forms::FormType;

// FormManager

FormManager::~FormManager() {
  // Forms can outlive the manager, so their back pointers are cleared; the objects themselves are
  // not destroyed.
  for (const auto& object : mForms) {
    if (!object) continue;
    if (const auto form = object->Get<Form>()) form->mManager = nullptr;
  }
}

engine::Ref<Form> FormManager::Activate(const std::string& formName, Handler beforeActivate, Handler afterDeactivate) {
  return Activate<Form>(formName, std::move(beforeActivate), std::move(afterDeactivate));
}

engine::Object& FormManager::Container() {
  if (!mContainer) {
    mContainer = &engine::CreateObject("UI");
    mContainer->KeepAcrossScenes();
  }
  return *mContainer;
}

engine::Ref<engine::Object> FormManager::GetFormPrefab(const std::string& name) {
  // Misses are not stored, so a name that was not found is looked up again next time.
  if (const auto cached = mPrefabs.find(name); cached != mPrefabs.end() && cached->second) return cached->second;
  const std::string address = IO::PathEx::Combine2Fs(FormPath, name);
  if (!engine::Service<engine::ContentStore>().Find(address)) return {};
  engine::Ref<engine::Object> prefab = engine::LoadTemplate(address);
  if (prefab) mPrefabs[name] = prefab;
  return prefab;
}

engine::Ref<engine::Object> FormManager::AllocateFormObject(const std::string& formName,
                                                            const std::string& templateName,
                                                            const std::function<bool(engine::Object&)>& hasForm) {
  // An open name is unique: asking for it again yields nothing, not the form already open.
  if (Get(formName)) return {};
  if (const auto pooled = mPool.find(formName); pooled != mPool.end()) {
    const engine::Ref<engine::Object> object = pooled->second;
    // Taken out of the pool before the checks, so an unusable object is not offered again.
    mPool.erase(pooled);
    if (!object) return {};
    if (!hasForm(*object)) {
      engine::DestroyNow(object);
      return {};
    }
    object->SetActive(true);
    // Parking disposed the form, so it has to be exposed again before use.
    if (const auto form = object->Get<Form>()) form->Expose();
    return object;
  }
  const engine::Ref<engine::Object> prefab = GetFormPrefab(templateName);
  // The template is checked for the wanted form type before cloning, so a mismatch leaves no stray
  // object.
  if (!prefab || !hasForm(*prefab)) return {};
  const engine::Ref<engine::Object> object = engine::Instantiate(prefab);
  if (object) object->SetActive(true);
  return object;
}

bool FormManager::Place(engine::Object& object, Form& form, const std::string& formName, Handler beforeActivate,
                        Handler afterDeactivate) {
  if (!form.Canvas()) form.mCanvas = form.Get<engine::Canvas>();
  if (!form.Canvas()) {
    engine::DestroyNow(engine::Ref<engine::Object>(&object));
    return false;
  }
  // Read before the new form joins mForms; afterwards TopForm would return the new one.
  const engine::Ref<Form> previousTop = TopForm();
  form.Canvas()->planeDistance = 0;
  // The size before insertion is the new index: with two forms open, the third gets 2.
  form.mSortingOrder = static_cast<int>(mForms.size());
  object.SetParent(&Container(), engine::Keep::WorldPose);
  object.SetSiblingIndex(form.mSortingOrder);
  object.SetName(formName);
  mForms.emplace_back(&object);
  // Handlers have to be in place before Activate, which runs and empties the before-activate list.
  if (beforeActivate) form.BeforeActivate().Add(std::move(beforeActivate));
  if (afterDeactivate) form.AfterDeactivate().Add(std::move(afterDeactivate));
  form.Activate(*this);
  form.UpdateVisibility();
  if (previousTop) previousTop->LostTop();
  form.GotTop();
  mActivateFormEvent.Invoke(*this, form);
  return true;
}

bool FormManager::Deactivate(const std::string& formName) { return Deactivate(Get(formName)); }

bool FormManager::Deactivate(engine::Ref<engine::Object> formObject) {
  if (!formObject) return false;
  const engine::Ref<Form> form = formObject->Get<Form>();
  const auto found = std::ranges::find(mForms, formObject);
  if (!form || found == mForms.end()) return false;
  // Removed before any hook runs: TopForm already gives the successor, and a handler that closes
  // this form again just gets false.
  mForms.erase(found);

  // Neither call checks whether this form was on top. Closing one further down still tells it
  // LostTop and tells the current top GotTop.
  form->LostTop();
  if (const auto top = TopForm()) top->GotTop();
  mDeactivateFormEvent.Invoke(*this, *form);

  // Asked now because HasFocus needs mManager, which disposing the form clears.
  const bool hadFocus = form->HasFocus();
  form->SetVisible(false);
  form->Deactivate(*this);
  if (hadFocus) mFocus = {};
  // A handler may have disposed the form already, in which case it is neither parked nor destroyed
  // here. AutoDestroy is read this late, so an after-deactivate handler can still change it.
  if (!form->Disposed()) FreeFormObject(formObject, form->AutoDestroy());
  Renumber();
  return true;
}

void FormManager::DeactivateAll() {
  while (const auto top = TopFormObject()) {
    // A refused object stays on top, so going on would loop forever.
    if (!Deactivate(top)) break;
  }
}

// Closes the gap after a removal: with 0, 1, 2 open, closing 1 turns 2 into 1. Entries without a
// form or canvas take no number.
void FormManager::Renumber() {
  int order = 0;
  for (const auto& object : mForms) {
    const auto form = object->Get<Form>();
    if (!form || !form->Canvas()) continue;
    form->mSortingOrder = order;
    object->SetSiblingIndex(order++);
  }
}

bool FormManager::FreeFormObject(engine::Ref<engine::Object> formObject, bool destroy) {
  if (!formObject) return false;
  if (destroy) {
    engine::DestroyNow(formObject);
    return true;
  }
  const engine::Ref<Form> form = formObject->Get<Form>();
  // One object is parked per name. The name is the one Place set, which is also the key
  // AllocateFormObject looks up.
  if (!mPool.contains(formObject->Name()) && form) {
    formObject->SetActive(false);
    form->Dispose();
    mPool[formObject->Name()] = formObject;
    return true;
  }
  engine::DestroyNow(formObject);
  return false;
}

void FormManager::ClearPool() {
  // This also drops templates given through AddFormPrefab, which must be added again. Open forms
  // are not affected.
  mPrefabs.clear();
  for (const auto& [name, object] : mPool) engine::DestroyNow(object);
  mPool.clear();
}

engine::Ref<engine::Object> FormManager::Get(const std::string& formName) const {
  const auto found = std::ranges::find_if(mForms, [&](const auto& object) { return object->Name() == formName; });
  return found == mForms.end() ? nullptr : *found;
}

engine::Ref<Form> FormManager::TopForm() const {
  const auto object = TopFormObject();
  return object ? object->Get<Form>() : engine::Ref<Form>();
}

engine::Ref<engine::Object> FormManager::FindForm(const std::function<bool(engine::Object&)>& predicate) const {
  // Walks from the newest form down, so the first match is the topmost one.
  for (auto it = mForms.rbegin(); it != mForms.rend(); ++it) {
    if (predicate(**it)) return *it;
  }
  return {};
}

engine::Ref<engine::Object> FormManager::TopNormalFormObject() const {
  return FindForm([](engine::Object& object) {
    const auto form = object.Get<Form>();
    // With Basic, Dialog and Undefined stacked in that order, this finds the Dialog.
    return form && (form->Type() == FormType::Basic || form->Type() == FormType::Dialog);
  });
}

engine::Ref<Form> FormManager::TopNormalForm() const {
  const auto object = TopNormalFormObject();
  return object ? object->Get<Form>() : engine::Ref<Form>();
}

engine::Ref<engine::Object> FormManager::TopDialogFormObject() const {
  return FindForm([](engine::Object& object) {
    const auto form = object.Get<Form>();
    return form && form->Type() == FormType::Dialog;
  });
}

engine::Ref<Form> FormManager::TopDialogForm() const {
  const auto object = TopDialogFormObject();
  return object ? object->Get<Form>() : engine::Ref<Form>();
}

void FormManager::SetFocusObject(engine::Ref<engine::Object> object) {
  mFocus = object && object->IsActive() ? object : nullptr;
}

engine::Ref<Form> FormManager::FocusForm() const {
  // Inactive parents count as well, because the focused object may have been hidden since
  // SetFocusObject checked it.
  return mFocus ? mFocus->GetInParents<Form>(engine::Search::IncludeInactive) : engine::Ref<Form>();
}

void FormManager::SetInputEnabled(bool enabled) {
  // A plain switch with no count of callers: the last call decides.
  if (const auto events = engine::EventSystem::Current()) events->SetEnabled(enabled);
}

}  // namespace Engine::UI
