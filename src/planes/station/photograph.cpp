/*
 * Keeps a single copy of the flash as `instance` and fades a plain colour in when the base class
 * asks for a background.
 */
#include "planes/station/photograph.h"

#include "engine/tween/tween.h"

namespace Kivo::Planes::Common {

void Photograph::Describe(engine::Type<Photograph>& type) {
  type.Base<FramedPhoto>()
      .Field("_backlayer", &Photograph::_backlayer, engine::Required)
      .Field("_bgStartColor", &Photograph::_bgStartColor);
}

void Photograph::OnCreate() {
  // A second copy goes before the base class sets anything up, so `instance` keeps pointing at the
  // first.
  if (instance) return engine::Destroy(Owner());
  instance = this;
  FramedPhoto::OnCreate();
}

void Photograph::ShowBackground(float) {
  _backlayer->color = _bgStartColor;
  // The configured colour may carry its own alpha; the fade has to start from unseen.
  _backlayer->color.a = 0;
  _backlayer->Owner().SetActive(true);
  engine::tween::Fade(*_backlayer, 1, kSlideInSeconds);
}

ENGINE_COMPONENT(Photograph);

}  // namespace Kivo::Planes::Common
