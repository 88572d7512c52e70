/*
 * Looks up a block's hangar link by binary search over links sorted by block id.
 */
#include "planes/session/hangar_link.h"

namespace Kivo::Planes::Hangars {

void HangarLink::Describe(engine::Type<HangarLink>& type) {
  type.Field("_blockId", &HangarLink::_blockId).Field("_hangarId", &HangarLink::_hangarId);
}

void HangarLinkContainer::Describe(engine::Type<HangarLinkContainer>& type) {
  type.Field("_links", &HangarLinkContainer::_links);
}
ENGINE_RESOURCE(HangarLinkContainer);

std::optional<HangarLink> HangarLinkContainer::Get(const std::string& blockId) const {
  const auto link = std::ranges::lower_bound(_links, blockId, {}, &HangarLink::_blockId);
  // lower_bound stops at the first id not below the one sought, so an absent id lands on a
  // neighbour or the end.
  if (link == _links.end() || link->_blockId != blockId) return std::nullopt;
  return *link;
}

}  // namespace Kivo::Planes::Hangars
