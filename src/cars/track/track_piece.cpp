/*
 * Cuts two lists of variants down to one object each, the first list finished before the second is
 * begun, and only then reports back.
 */
#include "cars/track/track_piece.h"

namespace Roadvale::_RaceGeneration {

void TrackPiece::Describe(engine::Type<TrackPiece>& type) {
  type.Field("environmentObjects", &TrackPiece::environmentObjects)
      .Field("entertainmentObjects", &TrackPiece::entertainmentObjects);
}
ENGINE_COMPONENT(TrackPiece);

void TrackPiece::Initialize(engine::Listener<> onComplete) { Start(Choosing(std::move(onComplete))); }

engine::Routine TrackPiece::Choosing(engine::Listener<> onComplete) {
  co_await KeepOne(environmentObjects);
  co_await KeepOne(entertainmentObjects);
  if (onComplete) onComplete();
}

engine::Routine TrackPiece::KeepOne(std::vector<engine::Ref<engine::Object>>& variants) {
  const int kept = engine::RandomIndex(variants);
  for (int i = 0; i < static_cast<int>(variants.size()); ++i) {
    // Waits on empty slots too, so five variants take five frames whatever they hold.
    co_await engine::NextFrame();
    if (!variants[i]) continue;
    if (i == kept) {
      variants[i]->SetActive(true);
    } else {
      engine::Destroy(variants[i]);
      // Cleared, not erased, so that `kept` and `i` still point at the right slots.
      variants[i] = nullptr;
    }
  }
}

}  // namespace Roadvale::_RaceGeneration
