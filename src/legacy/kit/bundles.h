#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/content/store.h"
#include "legacy/kit/handlers.h"

namespace Engine::IO {

// Loads content packs from files, one at a time, completing in the owner's next Update. A bundle is a pack that the
// catalogue knows by the file's name; once loaded its contents are found by their addresses.
class AssetBundleManager {
 public:
  // False when the path is loaded already or a load is pending.
  bool Load(const std::string& path);
  void Update();
  const engine::PackInfo* Get(const std::string& path) const;
  // Unloads the bundle and lets go of the assets that nothing uses any more.
  void Upload(const std::string& path);
  void UploadAll();

  bool IsLoad() const { return mPending; }
  float Progress() const { return mPending ? 0.f : 1.f; }
  Common::Handlers<AssetBundleManager&>& LoadedEvent() { return mLoadedEvent; }

 private:
  std::map<std::string, engine::PackInfo> mAssetBundles;
  std::optional<engine::PackInfo> mRequest;  // the pack it found for the pending path, if any
  bool mPending = false;
  std::string mAssetBundlePath;
  Common::Handlers<AssetBundleManager&> mLoadedEvent;
};

}  // namespace Engine::IO
