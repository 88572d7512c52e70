#pragma once

#include "shell/scroll/scroll_direction.h"

namespace OrvelCore::Scroll {

// The three gains are 0 until a scene sets them, and such a scroll does not move.
struct BaseScrollConfiguration {
  template <class Configuration>
  static engine::Type<Configuration>& DescribeBase(engine::Type<Configuration>& type) {
    return type.Field("_clampSpeedValue", &Configuration::clampSpeedValue)
        .Field("_clampDragValue", &Configuration::clampDragValue)
        .Field("_clampInertiaDelayValue", &Configuration::clampInertiaDelayValue)
        .Field("_isScrollInfinite", &Configuration::isScrollInfinite)
        .Field("_isScrollSnapping", &Configuration::isScrollSnapping)
        .Field("_countObjectsCreatedBeforeCurrent", &Configuration::countObjectsCreatedBeforeCurrent)
        .Field("_hideObjectBorderPosition", &Configuration::hideObjectBorderPosition);
  }

  float clampSpeedValue = 0;         // from the finger's speed to the first step of the glide
  float clampDragValue = 0;          // from the finger's way to the content's
  float clampInertiaDelayValue = 0;  // seconds of glide for each unit of that step
  bool isScrollInfinite = false;
  bool isScrollSnapping = false;
  int countObjectsCreatedBeforeCurrent = 3;
  float hideObjectBorderPosition = 10;  // objects this far from the centre are inactive
};

struct ScrollConfiguration : BaseScrollConfiguration {
  static void Describe(engine::Type<ScrollConfiguration>& type) {
    DescribeBase(type)
        .Field("_distanceBetweenObjects", &ScrollConfiguration::_distanceBetweenObjects)
        .Field("_scrollType", &ScrollConfiguration::scrollType)
        .Field("_isScrollShouldResizing", &ScrollConfiguration::isScrollShouldResizing)
        .Field("_objectMaxSizeValue", &ScrollConfiguration::objectMaxSizeValue)
        .Field("_objectMinSizeValue", &ScrollConfiguration::objectMinSizeValue);
  }

  float DistanceBetweenObjects() const { return _distanceBetweenObjects; }
  void SetDistanceBetweenObjects(float distance) {
    if (distance > 0) _distanceBetweenObjects = distance;
  }

  ScrollType scrollType = ScrollType::Horizontal;
  bool isScrollShouldResizing = false;
  float objectMaxSizeValue = 1;
  float objectMinSizeValue = 0;  // the least scale, and also what is lost with each spacing from the centre

 private:
  float _distanceBetweenObjects = 5;
};

namespace RoundScroll {

struct RoundScrollConfiguration : BaseScrollConfiguration {
  static void Describe(engine::Type<RoundScrollConfiguration>& type) {
    DescribeBase(type).Field("_rotateObjectOffset", &RoundScrollConfiguration::rotateObjectOffset);
  }

  float rotateObjectOffset = 5;  // degrees between neighbours
};

}  // namespace RoundScroll
}  // namespace OrvelCore::Scroll
