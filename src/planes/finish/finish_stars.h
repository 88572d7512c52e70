#pragma once

#include "planes/finish/rotating_star.h"

namespace Kivo::Planes {

// One of the stars that pop up around the pilot at the finish.
class FinishStars final : public RotatingStar {
 public:
  static void Describe(engine::Type<FinishStars>& type);

  void ShowStar(float delay) { CallAfter("Animate", delay, &FinishStars::Animate); }
  void HideStar();
  void DisableStar();  // at once

 private:
  void OnStart() override;
  void Animate();

  float _scaleTime = 0.3f;  // seconds to grow or shrink
};

}  // namespace Kivo::Planes
