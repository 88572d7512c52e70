#pragma once

#include "framework/screens/base_screen.h"
#include "framework/screens/screen_id.h"

namespace OrvelCore::UI {

class ScreenData {
 public:
  static void Describe(engine::Type<ScreenData>& type);

  int ID() const { return _internalID.ID(); }
  engine::Ref<BaseScreen> ScreenPrefab() const { return _screenPrefab; }

 private:
  ScreenInternalID _internalID;
  engine::Ref<BaseScreen> _screenPrefab;
};

class ScreenSet final : public engine::Resource {
 public:
  static void Describe(engine::Type<ScreenSet>& type);

  const std::string& ScreenSetName() const { return _screenSetName; }
  // Its own, and then those of the sets it includes, which are loaded when first asked for.
  const std::vector<ScreenData>& ScreenDatas();

 private:
  std::string _screenSetName;
  std::vector<ScreenData> _screenDatas;
  std::string _includedLabel;  // takes in every set with this label, so that a feature adds its screens by itself
  std::vector<engine::Asset<ScreenSet>> _included;  // keeps their templates loaded
};

class ScreenConfiguration final : public engine::Resource {
 public:
  static void Describe(engine::Type<ScreenConfiguration>& type);

  const std::vector<ScreenName>& Names() const { return _screenNames; }
  const engine::Asset<ScreenSet>& DefaultScreenSet() const { return _defaultScreenSet; }
  const std::vector<engine::Asset<ScreenSet>>& ScreenSets() const { return _screenSets; }
  // By the last word of its address; the default set when there is no such one.
  engine::Asset<ScreenSet> GetScreenSet(std::string_view screenSetName) const;

 private:
  std::vector<ScreenName> _screenNames;
  engine::Asset<ScreenSet> _defaultScreenSet;
  std::vector<engine::Asset<ScreenSet>> _screenSets;
};

}  // namespace OrvelCore::UI
