#pragma once

#include "engine/engine.h"
#include "engine/scene/operation.h"

// Clears packs from the device, and at every change of scene releases the loads that were handed to it.
class AssetMaster final : public engine::Component {
 public:
  struct Handle {
    std::string debugName;
    engine::Operation load;
  };

  static inline engine::Ref<AssetMaster> Instance;
  std::vector<Handle> HandleTextures;
  std::vector<Handle> HandleSprites;

  void ReleaseHandleObjects();

  // Removes the pack and forgets that it was downloaded. One that ships with the app stays.
  static void ClearCache(std::string_view key);

  // These remove the label's packs, and those whose names begin with it, but leave the stored flags alone.
  static void DeleteAsset(std::string_view label);  // only for a label that names something
  static void DeleteByPath(std::string_view label);
  static void DeleteByAddressables(std::string_view label) { DeleteByPath(label); }

  // The address of what is stored at "pack/path". Throws engine::ContentError when nothing is.
  static std::string GetAddress(std::string_view location);

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
};
