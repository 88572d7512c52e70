#pragma once

#include <map>

#include "engine/content/asset.h"

namespace engine {

// The loaded resources by address. For the engine only: reach it as Service<AssetCache>().
class AssetCache {
 public:
  Asset<Resource> Load(std::string_view address, detail::ResourceLoader load);
  bool Holds(std::string_view address) const { return _loaded.contains(address); }

  void RequestRelease() { _releaseRequested = true; }
  // Later loads read the content again; what is held now stays as it is. Not while a load is running.
  void Forget() { _loaded.clear(); }
  // At the frame's end, when the destroyed objects have let go of what they held.
  void ReleaseIfRequested();

 private:
  std::map<std::string, Asset<Resource>, std::less<>> _loaded;  // empty while it is being loaded
  bool _releaseRequested = false;
};

}  // namespace engine
