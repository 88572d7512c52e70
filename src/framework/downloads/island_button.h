// What a menu island's download item needs from the shell, which comes later and serves both.
#pragma once

#include "framework/signals/signals.h"

class IIslandButton {
 public:
  virtual ~IIslandButton() = default;

  // Opens the island.
  virtual void PressButton() = 0;
};

namespace Kivo::Common::Rate {

struct ShowRateStartSignal final : Utils::Messaging::ASignal<> {};  // the rate-us screen has been asked for

}  // namespace Kivo::Common::Rate
