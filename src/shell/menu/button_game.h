#pragma once

#include "engine/engine.h"
#include "framework/downloads/island_button.h"

// Opens an island's selection scene. The first press locks every island until the menu is made again.
class ButtonGame final : public engine::Component, public IIslandButton {
 public:
  static void Describe(engine::Type<ButtonGame>& type);

  void PressButton() override;
  void SwitchScene() const;

  int IslandId() const { return _islandId; }  // its place in the carousel
  void SetIslandId(int id) { _islandId = id; }

  std::string sceneName;

 private:
  void OnCreate() override { _canClick = true; }

  static inline bool _canClick = true;
  int _islandId = 0;
};
