#pragma once

#include "engine/engine.h"

namespace Game::Reusable {

// What the generators share: a cursor that goes along a strip, from the object's own x, in random steps.
class StripGenerator : public engine::Component {
 public:
  static void Describe(engine::Type<StripGenerator>& type);

 protected:
  void OnCreate() override { _elapsed = initElapsedDistance; }
  virtual void Handle(engine::Object& /*created*/) {}

  float CursorX() const { return Owner().Position().x + _elapsed; }
  // Makes a copy at the cursor, that much above its template's height.
  void Place(const engine::Object& original, float lift);
  void Advance();

  float _distance = 100;  // the strip's length
  float _elapsed = 0;     // the cursor

 private:
  void OnValidate() override;

  float initElapsedDistance = 0;
  engine::Vec2 _intervalMinMax{2, 10};
  engine::Ref<engine::Object> _setLPTarget;  // what the copies' position links follow
};

// Spreads its templates along the strip, never the same one twice in a row.
class RandomGeneration : public StripGenerator {
 public:
  static void Describe(engine::Type<RandomGeneration>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Generate();
  bool IsInFinishPort() const;

  std::vector<engine::Ref<engine::Object>> _prefabs;
  float _verticalOffsetMinMax = 0;
  bool _onAwake = false;  // generates at creation instead of at the start
};

}  // namespace Game::Reusable
