/*
 * Ties the rating thresholds to the named fields of an asset, checks them once loaded and picks
 * the store link.
 */
#include "shell/rate/rate_configuration.h"

#include "engine/platform/settings.h"

namespace OrvelCore::UI::Rate {

void RateConfiguration::Describe(engine::Type<RateConfiguration>& type) {
  type.Field("_rateUrl", &RateConfiguration::_rateUrl)
      .Field("_forStarMinSession", &RateConfiguration::ForStarMinSession)
      .Field("_forStarMinGameEnterAmount", &RateConfiguration::ForStarMinGameEnterAmount)
      .Field("_forPopupMinSession", &RateConfiguration::ForPopupMinSession)
      .Field("_forPopupMinGameEnterAmount", &RateConfiguration::ForPopupMinGameEnterAmount)
      .Field("_minGameEnterForSession", &RateConfiguration::MinGameEnterForSession);
}
ENGINE_RESOURCE(RateConfiguration);

// RateUsKivo indexes entries 0, 1 and 2 of this list unchecked, so a list of two would be read
// past its end; it is refused here instead.
void RateConfiguration::OnLoaded() {
  if (ForPopupMinSession.size() < 3)
    throw engine::ContentError("_forPopupMinSession: three popups need three sessions");
}

std::string RateConfiguration::StoreUrl() const { return _rateUrl.empty() ? engine::Setting("storeUrl") : _rateUrl; }

}  // namespace OrvelCore::UI::Rate
