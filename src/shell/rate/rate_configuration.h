#pragma once

#include "engine/engine.h"

namespace OrvelCore::UI::Rate {

// When parents are asked to rate the app. A "game enter" is one visit to a garage.
class RateConfiguration final : public engine::Resource {
 public:
  static void Describe(engine::Type<RateConfiguration>& type);

  // The asset's own link, or else the setting "storeUrl". While it is empty nobody is asked.
  std::string StoreUrl() const;

  int ForStarMinSession = 2;
  int ForStarMinGameEnterAmount = 1;
  std::vector<int> ForPopupMinSession{2, 8, 16};  // each adds a popup, and is the first session of that popup
  int ForPopupMinGameEnterAmount = 2;             // in all, before the first popup
  int MinGameEnterForSession = 1;                 // in this run, before any popup

 private:
  void OnLoaded() override;

  std::string _rateUrl;
};

}  // namespace OrvelCore::UI::Rate
