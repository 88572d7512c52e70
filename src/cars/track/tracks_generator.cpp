/*
 * Lays a shuffled row of road pieces with the finish behind them, then switches pieces on and off
 * by the car's x. Initialize starts two routines side by side: Building fills `_trackPiecesPool`,
 * while Switching does nothing until Building has set `_isTrackGenerated` and a car is known. Pool
 * slots 0 to N - 1 are road pieces and slot N is the finish, and the switching arithmetic rests on
 * that order. Disabling the generator ends the polling and sends the progress.
 */
#include "cars/track/tracks_generator.h"

#include <deque>

#include "cars/race/end_of_race.h"
#include "cars/track/randomize_extensions.h"
#include "cars/track/track_car.h"
#include "cloud/analytics/analytic_compositor.h"
#include "cloud/analytics/app_track.h"

namespace Roadvale::_RaceGeneration {

namespace {
constexpr float kSwitchingInterval = 0.3f;  // seconds between two looks at where the car is
constexpr float kSettling = 0.4f;           // from the last piece to the start
}  // namespace

void TracksGenerator::Describe(engine::Type<TracksGenerator>& type) {
  type.Field("startTrackPiece", &TracksGenerator::startTrackPiece)
      .Field("firstTrackBeginPoint", &TracksGenerator::firstTrackBeginPoint, engine::Required)
      .Field("onSceneTrackPiecesCount", &TracksGenerator::onSceneTrackPiecesCount)
      .Field("deltaTrackDistance", &TracksGenerator::deltaTrackDistance)
      .Field("trackPiceses", &TracksGenerator::trackPiceses)
      .Field("_finishTrackPiece", &TracksGenerator::_finishTrackPiece, engine::Required)
      .Field("_backgroundPiece", &TracksGenerator::_backgroundPiece)
      .Field("_endPosition", &TracksGenerator::_endPosition)
      .Property("isTrackGenerated", &TracksGenerator::IsTrackGenerated)
      .Field("_currentHalfTrackPieceIndex", &TracksGenerator::_currentHalfTrackPieceIndex, engine::ReadOnly)
      .Field("_currentTrackPieceIndex", &TracksGenerator::_currentTrackPieceIndex, engine::ReadOnly)
      .Property("progress", &TracksGenerator::Progress)
      .Action("DisableTrackGenerator", &TracksGenerator::DisableTrackGenerator);
}
ENGINE_COMPONENT(TracksGenerator);

void TracksGenerator::Initialize(engine::Listener<> onComplete) {
  Start(Building(std::move(onComplete)));
  Start(Switching());
  _track = OrvelCore::Analytics::Receive<OrvelCore::Analytics::AppTrack>();
}

engine::Routine TracksGenerator::Building(engine::Listener<> onComplete) {
  EndOfRace::disableComponents.RemoveListener(this, &TracksGenerator::DisableTrackGenerator);
  EndOfRace::disableComponents.AddListener(this, &TracksGenerator::DisableTrackGenerator);
  _listening = true;
  // Copied now, because the begin point is destroyed once the track stands.
  _trackPieceStartPointX = firstTrackBeginPoint->Position().x;
  _carTransform = TrackCar::Car();
  if (_backgroundPiece) _backgroundPiece->PlaceBackground();

  co_await GenerateTrack();
  // The last pieces may still be choosing their variants, and switch themselves off when done. The
  // pause gives them time before the flag lets TryUpdateTrack change them.
  co_await engine::Seconds(kSettling);
  _isTrackGenerated = true;

  engine::Destroy(firstTrackBeginPoint);
  if (onComplete) onComplete();
  co_await engine::Seconds(kSwitchingInterval);
  if (!_carTransform) _carTransform = TrackCar::Car();
  _beginPosition = CurrentCarPos();
}

engine::Routine TracksGenerator::GenerateTrack() {
  std::vector<int> order;
  // Indices are shuffled, not the pieces, so what stays in the queue names the pieces to destroy:
  // of 12 with 8 wanted, 4 go.
  for (int i = 0; i < static_cast<int>(trackPiceses.size()); ++i) order.push_back(i);
  RandomizeExtensions::Shuffle(order);
  std::deque<int> queue(order.begin(), order.end());

  const int count = std::min<int>(onSceneTrackPiecesCount, static_cast<int>(queue.size()));
  _trackPiecesPool.assign(count + 1, nullptr);
  float x = _trackPieceStartPointX;
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await engine::NextFrame();
    const engine::Ref<engine::Object> piece = trackPiceses[queue.front()];
    queue.pop_front();
    piece->SetParent(&Owner());
    piece->SetLocalPosition(engine::Vec3{x, 0, 0});
    if (!piece->IsActiveSelf()) piece->SetActive(true);
    if (const engine::Ref<TrackPiece> track = piece->Get<TrackPiece>()) {
      _trackPieces.push_back(track);
      const bool first = i == 0;
      // A piece stays on while it chooses its variants, and this callback switches it off
      // afterwards, except for the first. It holds its own reference, as the loop variable is gone
      // by then, and tests it in case the piece was destroyed meanwhile.
      track->Initialize({this, [piece, first] {
                           if (!first && piece) piece->SetActive(false);
                         }});
    } else if (i > 0) {
      piece->SetActive(false);
    }
    _trackPiecesPool[i] = piece;
    x += deltaTrackDistance;
  }
  for (const int unused : queue) engine::Destroy(trackPiceses[unused]);
  trackPiceses.clear();

  _finishTrackPiece->SetParent(&Owner());
  _finishTrackPiece->SetLocalPosition(engine::Vec3{_trackPieceStartPointX + count * deltaTrackDistance, 0, 0});
  _finishTrackPiece->SetActive(false);
  _trackPiecesPool[count] = _finishTrackPiece;
}

engine::Routine TracksGenerator::Switching() {
  while (true) {
    co_await engine::Seconds(kSwitchingInterval);
    if (!IsActiveAndEnabled()) co_return;
    if (!_isTrackGenerated || !_carTransform) continue;
    TryUpdateTrack();
    if (_backgroundPiece) _backgroundPiece->TryUpdateBackgroud(CurrentCarPos());
  }
}

void TracksGenerator::TryUpdateTrack() {
  // Counts half pieces from the begin point: at a spacing of 200, x = 350 gives 3, the back half
  // of piece 1. The cast cuts toward zero, so less than half a piece behind the point still counts
  // as 0.
  const int half = static_cast<int>((CurrentCarPos() - _trackPieceStartPointX) / (deltaTrackDistance / 2));
  if (half == _currentHalfTrackPieceIndex) return;
  _currentHalfTrackPieceIndex = half;
  // Behind the begin point the start piece holds the car; nothing there may switch the first piece off.
  if (half < 0) return;
  if (half == 0) {
    _currentTrackPieceIndex = 0;
    if (startTrackPiece) startTrackPiece->SetActive(true);
    return;
  }
  if (half == 1 && startTrackPiece) startTrackPiece->SetActive(false);

  const int piece = half / 2;
  const int last = static_cast<int>(_trackPiecesPool.size()) - 2;  // N - 1
  _currentTrackPieceIndex = piece;
  if (piece > last) return;
  if (piece == last) return SwitchPiece(last + 1, true);
  const bool backHalf = half - 2 * piece == 1;
  // In the back half the piece ahead comes on and the one behind goes off; the front half does the
  // reverse, so driving backwards works too. Half 3 switches 0 off and 2 on, half 2 switches 2 off
  // and 0 on.
  SwitchPiece(backHalf ? piece - 1 : piece + 1, false);
  SwitchPiece(backHalf ? piece + 1 : piece - 1, true);
}

void TracksGenerator::SwitchPiece(int index, bool on) {
  // Half 1 asks for piece -1, so an index off either end is simply ignored.
  if (index < 0 || index >= static_cast<int>(_trackPiecesPool.size()) || !_trackPiecesPool[index]) return;
  engine::Object& piece = *_trackPiecesPool[index];
  if (!on) {
    // Listeners are told before the piece is switched off.
    if (const engine::Ref<TrackPiece> track = piece.Get<TrackPiece>()) track->RaiseDisabled();
  }
  piece.SetActive(on);
}

float TracksGenerator::CurrentCarPos() const { return _carTransform ? _carTransform->Position().x : 0; }

int TracksGenerator::Progress() const {
  if (!_carTransform) return 0;
  const int travelled = static_cast<int>(CurrentCarPos()) - static_cast<int>(_beginPosition);
  // With the begin at 0 and the end at 2000, x = 750 gives 37.5, cut to 37 and then to 30.
  // `_endPosition` isn't worked out from the pieces laid, so the two must be kept in step by hand.
  const float share = static_cast<float>(travelled * 100) / (_endPosition - _beginPosition);
  const int percent = std::clamp(static_cast<int>(share), 0, 100);
  return percent / 10 * 10;
}

void TracksGenerator::OnDisable() {
  // Lowered at the first pass, so the progress goes out once per build, and not at all if
  // Initialize never ran.
  if (!_listening) return;
  _listening = false;
  EndOfRace::disableComponents.RemoveListener(this, &TracksGenerator::DisableTrackGenerator);
  if (_track) _track->SendRoadProgress(engine::ActiveScene().Name(), Progress());
}

}  // namespace Roadvale::_RaceGeneration
