/*
 * Registers the fields of the UI's base components and gives each UI component cached access to
 * its object's box.
 */
#include "engine/ui/graphic.h"

namespace engine {

RectTransform& UiComponent::Box() const {
  // Found on first use and added if the object has none, so even this const call can change the
  // object.
  if (!_box) _box = Owner().GetOrAdd<RectTransform>();
  return *_box;
}

void Graphic::Describe(Type<Graphic>& type) {
  type.StepOrder(kEngineStepOrder).Field("color", &Graphic::color).Field("tappable", &Graphic::tappable);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksTouches", &CanvasGroup::blocksTouches);
}

void UiMask::Describe(Type<UiMask>& type) {
  type.Field("useGraphic", &UiMask::useGraphic).Field("showGraphic", &UiMask::showGraphic);
}

ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(UiMask);

}  // namespace engine
