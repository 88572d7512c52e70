/*
 * Copies the boat's x each frame from the start of the game until the finish, and reports the last
 * copy as a percentage when the component is disabled. Because the number is kept apart from the
 * boat, it outlasts the moment when the finish lets the boat go.
 */
#include "boats/ride/game_progress.h"

#include "boats/boat/boat_data.h"
#include "boats/finish/finish.h"
#include "boats/ride/boats_manager.h"
#include "boats/ride/start_button_boats.h"
#include "cloud/analytics/app_track.h"

using Game::Games::Boats::Finish;
using Game::Games::Boats::StartButtonBoats;

ENGINE_COMPONENT(GameProgress);

int GameProgress::PartOfRoute(float x) {
  constexpr int kStart = 15, kEnd = 940;
  if (x < kStart) return 0;
  if (x >= kEnd) return 100;
  // For x = 500 this is 485 * 100 / 925 = 52, and dividing by 10 and multiplying back leaves 50.
  // At 939 it is 99, cut to 90, so 100 comes only from the check above.
  return (static_cast<int>(x) - kStart) * 100 / (kEnd - kStart) / 10 * 10;
}

void GameProgress::OnStart() {
  StartButtonBoats::OnStartGame.AddListenerOnce(this, &GameProgress::OnStartGame);
  Finish::onFinish.AddListenerOnce(this, &GameProgress::OnFinishGame);
}

void GameProgress::OnDisable() {
  StartButtonBoats::OnStartGame.RemoveListenersOf(this);
  Finish::onFinish.RemoveListenersOf(this);
  // Goes before the reset, which would turn the report into 0.
  SendMapProgress();
  _mapProgressPositionX = 0;
}

void GameProgress::OnStartGame() { boatTransform = BoatData::instance->currentBoatDrag->Owner(); }

void GameProgress::OnFrame() {
  if (boatTransform) _mapProgressPositionX = boatTransform->Position().x;
}

void GameProgress::SendMapProgress() const {
  const auto track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>();
  if (!track || !BoatsManager::instance) return;
  track->SendRoadProgress(BoatsManager::instance->PortName(), PartOfRoute(_mapProgressPositionX));
}
