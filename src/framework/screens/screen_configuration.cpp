/*
 * Describes which screens exist and finds the set a scene asks for. A configuration picks a set by
 * name, and the set hands out its list of IDs and templates, extended on first request by the sets
 * that share its label. ScreenController builds its screens from that list.
 */
#include "framework/screens/screen_configuration.h"

#include "engine/content/store.h"
#include "engine/core/service.h"

namespace OrvelCore::UI {

void ScreenData::Describe(engine::Type<ScreenData>& type) {
  type.Field("_internalID", &ScreenData::_internalID)
      .Field("_screenPrefab", &ScreenData::_screenPrefab, engine::Required);
}

void ScreenSet::Describe(engine::Type<ScreenSet>& type) {
  type.Field("_screenSetName", &ScreenSet::_screenSetName)
      .Field("_screenDatas", &ScreenSet::_screenDatas)
      .Field("_includedLabel", &ScreenSet::_includedLabel);
}

// A filled _included marks the merge as done, so entries are not appended twice. Included sets add
// only their own entries, not what their labels would take in. The set's own entries stay first,
// so they win where the controller keeps the first screen of an ID.
const std::vector<ScreenData>& ScreenSet::ScreenDatas() {
  if (_includedLabel.empty() || !_included.empty()) return _screenDatas;
  for (const engine::ContentEntry* entry : engine::Service<engine::ContentStore>().WithLabel(_includedLabel)) {
    const engine::Asset<ScreenSet>& set = _included.emplace_back(engine::LoadAsset<ScreenSet>(entry->address));
    if (set) _screenDatas.insert(_screenDatas.end(), set->_screenDatas.begin(), set->_screenDatas.end());
  }
  return _screenDatas;
}

ENGINE_RESOURCE(ScreenSet);

void ScreenConfiguration::Describe(engine::Type<ScreenConfiguration>& type) {
  type.Field("_screenNames", &ScreenConfiguration::_screenNames)
      .Field("_defaultScreenSet", &ScreenConfiguration::_defaultScreenSet, engine::Required)
      .Field("_screenSets", &ScreenConfiguration::_screenSets);
}

engine::Asset<ScreenSet> ScreenConfiguration::GetScreenSet(std::string_view screenSetName) const {
  const auto named = std::ranges::find_if(_screenSets, [&](const auto& set) { return set->Name() == screenSetName; });
  return screenSetName.empty() || named == _screenSets.end() ? _defaultScreenSet : *named;
}

ENGINE_RESOURCE(ScreenConfiguration);

}  // namespace OrvelCore::UI
