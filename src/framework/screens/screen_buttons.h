// What buttons are bound to, to open and close screens.
#pragma once

#include "engine/ui/controls/control.h"
#include "framework/screens/screen_id.h"

namespace OrvelCore::UI {

class ShowScreenSignalProxy final : public engine::Component {
 public:
  static void Describe(engine::Type<ShowScreenSignalProxy>& type);

  void OpenScreen() const;

 private:
  ScreenInternalID _screenID;
};

// Any of its buttons closes the top screen and locks them all, so that a double tap closes only one.
class CloseActiveScreen : public engine::Component {
 public:
  static void Describe(engine::Type<CloseActiveScreen>& type);

  virtual void SetButtonsInteractable(bool interactable);
  virtual void LockButtons() { SetButtonsInteractable(false); }
  virtual void Close();

 protected:
  void OnCreate() override;
  void OnEnable() override { SetButtonsInteractable(true); }

 private:
  std::vector<engine::Ref<engine::Button>> _buttons;
};

}  // namespace OrvelCore::UI
