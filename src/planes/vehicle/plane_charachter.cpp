/*
 * Seats an animated character on the plane by making it a child of the seat object and setting its
 * draw order there.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/sorting.h"

namespace Kivo::Planes::Vehicles {

// A seat for any animated character.
class PlaneCharachter final : public engine::Component {
 public:
  static void Describe(engine::Type<PlaneCharachter>& type) {
    type.Field("characterSit", &PlaneCharachter::characterSit, engine::Required)
        .Field("_characterOrder", &PlaneCharachter::_characterOrder)
        .Action("SetCharacter", &PlaneCharachter::SetCharacter);
  }

  void SetCharacter(engine::Ref<engine::Animator> character) {
    character->Owner().SetParent(characterSit);
    // A character without a sorting group is still seated, and its draw order is left as it was.
    if (const auto group = character->Get<engine::SortingGroup>()) group->sortingOrder = _characterOrder;
  }

 private:
  engine::Ref<engine::Object> characterSit;
  int _characterOrder = -5;
};
ENGINE_COMPONENT(PlaneCharachter);

}  // namespace Kivo::Planes::Vehicles
