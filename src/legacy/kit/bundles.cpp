#include "legacy/kit/bundles.h"

#include <filesystem>

#include "engine/content/asset.h"
#include "engine/core/service.h"

namespace Engine::IO {

bool AssetBundleManager::Load(const std::string& path) {
  if (mAssetBundles.contains(path) || mPending) return false;
  mPending = true;
  mAssetBundlePath = path;
  const std::string file = std::filesystem::path(path).filename().string();
  mRequest = engine::PackInfo{};
  for (const auto& [name, pack] : engine::Service<engine::ContentStore>().Packs()) {
    if (pack.file == file) mRequest = pack;
  }
  return true;
}

void AssetBundleManager::Update() {
  if (!mPending) return;
  auto& store = engine::Service<engine::ContentStore>();
  std::error_code error;
  if (!mRequest->name.empty() && std::filesystem::is_regular_file(mAssetBundlePath, error) &&
      store.Mount(*mRequest, mAssetBundlePath)) {
    mAssetBundles[mAssetBundlePath] = *mRequest;
  }
  // Idle before the handlers hear of it, so that one of them may start the next load.
  mRequest.reset();
  mPending = false;
  mAssetBundlePath.clear();
  mLoadedEvent.Invoke(*this);
}

const engine::PackInfo* AssetBundleManager::Get(const std::string& path) const {
  const auto found = mAssetBundles.find(path);
  return found == mAssetBundles.end() ? nullptr : &found->second;
}

void AssetBundleManager::Upload(const std::string& path) {
  const auto found = mAssetBundles.find(path);
  if (found == mAssetBundles.end()) return;
  engine::Service<engine::ContentStore>().Unmount(found->second);
  mAssetBundles.erase(found);
  engine::ReleaseUnusedAssets();
}

void AssetBundleManager::UploadAll() {
  for (const auto& [path, pack] : mAssetBundles) engine::Service<engine::ContentStore>().Unmount(pack);
  mAssetBundles.clear();
  engine::ReleaseUnusedAssets();
}

}  // namespace Engine::IO
