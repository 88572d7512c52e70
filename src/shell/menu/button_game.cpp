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

void ButtonGame::PressButton() {
  if (!std::exchange(_canClick, false)) return;
  Get<Kivo::Common::Sound>()->PlaySound();
  Get<Kivo::Common::FeedbackAnimation>()->PlayFeedback({this, [this] {
                                                          SwitchScene();
                                                          MenuSwipe::IsFromGames = true;
                                                          MenuSwipe::LastSelectedIslandId = _islandId;
                                                        }});
}

void ButtonGame::SwitchScene() const { SceneTransition::Instance()->LoadSceneAddress(sceneName); }
