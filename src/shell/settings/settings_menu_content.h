/*
 * Declares a settings page and the signal that tells the rest of the popup which page has opened.
 */
#pragma once

#include "engine/engine.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/signals/signals.h"

namespace Kivo::Common::Screens::SettingsMenu {

enum class TabType { Main, Account, Downloads };

// One page of the settings popup, with its tab's heading.
class SettingsMenuContent final : public engine::Component {
 public:
  static void Describe(engine::Type<SettingsMenuContent>& type);

  // Acts only when the value differs from the current state, which starts as inactive.
  void SetActiveTab(bool value);
  bool CanScroll() const { return _canScroll; }

 private:
  void OnDisable() override;

  void SetTabContentState(bool value);
  void PlayShowAnimation();
  engine::Vec2 InitialPosition();

  bool _canScroll = true;
  TabType _type = TabType::Main;
  engine::Ref<engine::Text> _head;
  engine::Ref<engine::RectTransform> _content;
  engine::Ref<engine::ScrollView> _rect;  // which all pages share
  engine::Color _activeTextColor{0.59f, 0.59f, 0.59f};
  engine::Color _inactiveTextColor{0.69f, 0.69f, 0.69f};

  bool _isActive = false;
  // Empty until InitialPosition is first called, then never changed, so scrolling and sliding
  // cannot shift the resting place.
  std::optional<engine::Vec2> _initialPosition;
  engine::Tween _showTween;
};

}  // namespace Kivo::Common::Screens::SettingsMenu

namespace Kivo::Utils::Messaging {
// Carries the type of the page that has just opened; closing a page sends nothing.
struct SettingsMenuTabChangedSignal final : ASignal<Common::Screens::SettingsMenu::TabType> {};
}  // namespace Kivo::Utils::Messaging
