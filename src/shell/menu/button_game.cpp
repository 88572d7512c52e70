#include "shell/menu/button_game.h"

#include "framework/transition/scene_transition.h"
#include "services/feedback/feedback_animation.h"
#include "services/sound/sound.h"
#include "shell/menu/menu_swipe.h"

using Kivo::Utils::Scroll::MenuSwipe;

void ButtonGame::Describe(engine::Type<ButtonGame>& type) {
  type.Field("sceneName", &ButtonGame::sceneName, engine::Required).Action("PressButton", &ButtonGame::PressButton);
}
ENGINE_COMPONENT(ButtonGame);

// The change of scene begins with the island's bounce, so that a tap meanwhile, on the parents' button say, reaches
// nothing: it would answer over the next scene.
void ButtonGame::PressButton() {
  if (!std::exchange(_canClick, false)) return;
  Get<Kivo::Common::Sound>()->PlaySound();
  const auto feedback = Get<Kivo::Common::FeedbackAnimation>();
  feedback->PlayFeedback();
  MenuSwipe::IsFromGames = true;
  MenuSwipe::LastSelectedIslandId = _islandId;
  SceneTransition::Instance()->LoadSceneAddress(sceneName, feedback->Duration());
}

void ButtonGame::SwitchScene() const { SceneTransition::Instance()->LoadSceneAddress(sceneName); }
