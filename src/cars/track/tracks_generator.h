#pragma once

#include <vector>

#include "cars/track/background_piece.h"
#include "cars/track/track_piece.h"

namespace OrvelCore::Analytics {
class AppTrack;
}

namespace Roadvale::_RaceGeneration {

// Lines up a random choice of the scene's pieces from the begin point, puts the finish after them, and from then on
// keeps only the pieces around the car switched on. It must sit at x = 0, since pieces are placed by local x and the
// car is followed by world x.
class TracksGenerator final : public engine::Component {
 public:
  static void Describe(engine::Type<TracksGenerator>& type);

  // Builds the track, one piece a frame, and runs `onComplete` once it stands.
  void Initialize(engine::Listener<> onComplete);
  void DisableTrackGenerator() { SetEnabled(false); }

  bool IsTrackGenerated() const { return _isTrackGenerated; }
  // How far along the road the car has come, in tens of a hundred.
  int Progress() const;

 private:
  void OnDisable() override;

  engine::Routine Building(engine::Listener<> onComplete);
  engine::Routine GenerateTrack();
  engine::Routine Switching();
  void TryUpdateTrack();
  void SwitchPiece(int index, bool on);
  float CurrentCarPos() const;

  engine::Ref<engine::Object> startTrackPiece;
  engine::Ref<engine::Object> firstTrackBeginPoint;
  int onSceneTrackPiecesCount = 8;
  float deltaTrackDistance = 200;
  std::vector<engine::Ref<engine::Object>> trackPiceses;
  engine::Ref<engine::Object> _finishTrackPiece;
  engine::Ref<BackgroundPiece> _backgroundPiece;

  std::vector<engine::Ref<TrackPiece>> _trackPieces;
  std::vector<engine::Ref<engine::Object>> _trackPiecesPool;  // by place, the finish last
  engine::Ref<engine::Object> _carTransform;
  engine::Ref<OrvelCore::Analytics::AppTrack> _track;
  float _trackPieceStartPointX = 0;
  float _beginPosition = 0;
  float _endPosition = 2000;
  int _currentHalfTrackPieceIndex = 0;
  int _currentTrackPieceIndex = 0;
  bool _isTrackGenerated = false;
  bool _listening = false;
};

}  // namespace Roadvale::_RaceGeneration
