#pragma once

#include <vector>

#include "engine/engine.h"

namespace Roadvale::_RaceGeneration {

// One piece of the road. It keeps one of its scenery variants and one of its play variants, both authored inactive.
class TrackPiece final : public engine::Component {
 public:
  static void Describe(engine::Type<TrackPiece>& type);

  // Chooses the variants, one frame for each variant, then runs `onComplete`.
  void Initialize(engine::Listener<> onComplete);
  // The generator is about to switch the piece off.
  void RaiseDisabled() { onDisabledScene.Dispatch(); }

  engine::Event<> onDisabledScene;

 private:
  engine::Routine Choosing(engine::Listener<> onComplete);
  static engine::Routine KeepOne(std::vector<engine::Ref<engine::Object>>& variants);

  std::vector<engine::Ref<engine::Object>> environmentObjects;
  std::vector<engine::Ref<engine::Object>> entertainmentObjects;
};

}  // namespace Roadvale::_RaceGeneration
