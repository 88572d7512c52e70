/*
 * Lets a button delete the packs named by up to three configured sources. Keys gathers them afresh
 * on each call; UpdateStatus makes the button pressable if one of them can be deleted, and
 * ClearCache clears them all and then updates the button again. OnCreate must have fetched the
 * button before UpdateStatus runs.
 */
#include "engine/ui/controls/control.h"
#include "framework/downloads/addressable_asset_prefs.h"
#include "framework/downloads/asset_master.h"

// A button that removes downloaded packs. It can be pressed only while one of them is there to remove.
class DeleteAction final : public engine::Component {
 public:
  static void Describe(engine::Type<DeleteAction>& type) {
    type.Field("isAssetLabelReference", &DeleteAction::isAssetLabelReference)
        .Field("assetLabelReference", &DeleteAction::assetLabelReference)
        .Field("isAssetReferencesList", &DeleteAction::isAssetReferencesList)
        .Field("assetReferencesList", &DeleteAction::assetReferencesList)
        .Field("isAssetLabelReferencesList", &DeleteAction::isAssetLabelReferencesList)
        .Field("assetLabelReferenceList", &DeleteAction::assetLabelReferenceList)
        .Action("UpdateStatus", &DeleteAction::UpdateStatus)
        .Action("ClearCache", &DeleteAction::ClearCache);
  }

  // With no key at all, any_of is false and the button is switched off.
  void UpdateStatus() {
    button->SetInteractable(
        std::ranges::any_of(Keys(), Kivo::Utils::AssetManagement::AddressableAssetPrefs::CanBeDeleted));
  }

  void ClearCache() {
    for (const std::string& key : Keys()) AssetMaster::ClearCache(key);
    UpdateStatus();
  }

 private:
  // Stops a set-up in which UpdateStatus would have no button to use.
  void OnValidate() override {
    if (!Get<engine::Button>()) throw engine::ContentError("a DeleteAction needs a Button on its object");
  }
  void OnCreate() override { button = Get<engine::Button>(); }
  void OnEnable() override { UpdateStatus(); }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    // Assigned, not appended, so it must stay first or it would drop keys already gathered. A list
    // of a and b, the label c and a label list of a give a, b, c, a: duplicates stay.
    if (isAssetReferencesList) keys = assetReferencesList;
    if (isAssetLabelReference) keys.push_back(assetLabelReference);
    if (isAssetLabelReferencesList)
      keys.insert(keys.end(), assetLabelReferenceList.begin(), assetLabelReferenceList.end());
    return keys;
  }

  // Each flag switches on the field after it.
  bool isAssetLabelReference = false;
  std::string assetLabelReference;
  bool isAssetReferencesList = false;
  std::vector<std::string> assetReferencesList;  // addresses
  bool isAssetLabelReferencesList = false;
  std::vector<std::string> assetLabelReferenceList;
  engine::Ref<engine::Button> button;
};
ENGINE_COMPONENT(DeleteAction);
