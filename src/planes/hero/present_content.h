#pragma once

#include "engine/engine.h"

namespace Kivo::Planes::Presents {

// What comes out of a present, as the pilot sees it.
class PresentContent : public engine::Component {
 public:
  virtual bool PresentMoving() const = 0;  // it is flying
  virtual bool Edible() const = 0;
  virtual void OnGrabCompleted() = 0;
};

}  // namespace Kivo::Planes::Presents
