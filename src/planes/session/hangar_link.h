#pragma once

#include "engine/engine.h"

namespace Kivo::Planes::Hangars {

struct HangarLink {
  static void Describe(engine::Type<HangarLink>& type);

  std::string _blockId;
  std::string _hangarId;
};

// Which hangar belongs to which block of ground.
class HangarLinkContainer final : public engine::Resource {
 public:
  static void Describe(engine::Type<HangarLinkContainer>& type);

  std::optional<HangarLink> Get(const std::string& blockId) const;  // the links must be sorted
  void Sort() { std::ranges::sort(_links, {}, &HangarLink::_blockId); }

 private:
  std::vector<HangarLink> _links;
};

}  // namespace Kivo::Planes::Hangars
