// Objects and events that exist only on one platform or one shape of screen.

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "services/extended_methods.h"

namespace {

using Objects = std::vector<engine::Ref<engine::Object>>;

// Empty references are skipped, so a list may have gaps.
void SetAllActive(const Objects& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

// Deactivates the objects of every entry, then activates those of the first whose key is `wanted`.
template <class Entry, class Key>
void ShowOnly(const std::vector<Entry>& entries, Key Entry::* key, Key wanted) {
  // Everything goes off before anything goes on, so an object listed under two entries ends up
  // active if the matching one holds it. Without a match all of them stay off.
  for (const Entry& entry : entries) SetAllActive(entry.dependentObjects, false);
  const auto match = std::ranges::find(entries, wanted, key);
  if (match != entries.end()) SetAllActive(match->dependentObjects, true);
}

engine::Platform RunningPlatform() { return engine::CurrentDevice().Facts().platform; }

}  // namespace

using BuildPlatform = engine::Platform;

// ShowOnly reaches the key through a member pointer but the list by its name, so each entry type
// has to call that list dependentObjects.
struct TargetPlatform {
  static void Describe(engine::Type<TargetPlatform>& type) {
    type.Field("buildPlatform", &TargetPlatform::buildPlatform)
        .Field("dependentObjects", &TargetPlatform::dependentObjects);
  }

  BuildPlatform buildPlatform = BuildPlatform::Android;
  Objects dependentObjects;
};

// Chooses once, on creation, by exact platform. A platform without an entry is left with all
// listed objects off, whereas the class of the same name in OrvelCore falls back to its Android
// list.
class PlatformDependentObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<PlatformDependentObjects>& type) {
    type.Field("targetPlatforms", &PlatformDependentObjects::targetPlatforms);
  }

 private:
  void OnCreate() override { ShowOnly(targetPlatforms, &TargetPlatform::buildPlatform, RunningPlatform()); }

  std::vector<TargetPlatform> targetPlatforms;
};
ENGINE_COMPONENT(PlatformDependentObjects);

// AspectOthers is the key for every shape that is not close to 4 by 3, not for one particular
// ratio.
enum class AspectRatio { AspectOthers, Aspect_4by3 };

struct TargetApect {
  static void Describe(engine::Type<TargetApect>& type) {
    type.Field("ratio", &TargetApect::ratio).Field("dependentObjects", &TargetApect::dependentObjects);
  }

  AspectRatio ratio = AspectRatio::AspectOthers;
  Objects dependentObjects;
};

class AspectDependedObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<AspectDependedObjects>& type) {
    type.Field("targetApects", &AspectDependedObjects::targetApects);
  }

 private:
  void OnCreate() override {
    // Taking the larger of the ratio and its inverse treats portrait and landscape alike: 768 by
    // 1024 gives 0.75, so its inverse, 1.333, is used.
    const float longOverShort = std::max(engine::ScreenAspect(), 1 / engine::ScreenAspect());
    // 4 by 3 is 1.3333, about 0.003 from 1.33 and so within the margin of 0.01, while 16 by 9, at
    // 1.78, becomes AspectOthers.
    const bool fourByThree = ExtendedMethods::isNearlyEqual(longOverShort, 1.33f, 0.01f);
    ShowOnly(targetApects, &TargetApect::ratio, fourByThree ? AspectRatio::Aspect_4by3 : AspectRatio::AspectOthers);
  }

  std::vector<TargetApect> targetApects;
};
ENGINE_COMPONENT(AspectDependedObjects);

namespace OrvelCore::Utils::DependentObjects {

// Works with two fixed lists in place of entries with a key. Each platform other than Ios, not
// just Android, gets the Android list.
class PlatformDependentObjects final : public engine::Component {
 public:
  static void Describe(engine::Type<PlatformDependentObjects>& type) {
    type.Field("_iosObjects", &PlatformDependentObjects::_iosObjects)
        .Field("_androidObjects", &PlatformDependentObjects::_androidObjects)
        .Action("InitObjects", &PlatformDependentObjects::InitObjects);
  }

  // Both lists go off before one goes on, so an object in both ends up active. Calling it again as
  // an action also resets objects that were switched in the meantime.
  void InitObjects() {
    SetAllActive(_iosObjects, false);
    SetAllActive(_androidObjects, false);
    SetAllActive(RunningPlatform() == BuildPlatform::Ios ? _iosObjects : _androidObjects, true);
  }

 private:
  void OnCreate() override { InitObjects(); }

  Objects _iosObjects;
  Objects _androidObjects;
};
ENGINE_COMPONENT(PlatformDependentObjects);

}  // namespace OrvelCore::Utils::DependentObjects

namespace Kivo::Common {

// Raises one of its two events when InvokeEvent is called, and none on creation. As with the lists
// above, each platform other than Ios takes the Android side.
class PlatformDependentEvent final : public engine::Component {
 public:
  static void Describe(engine::Type<PlatformDependentEvent>& type) {
    type.Field("_onAndroid", &PlatformDependentEvent::_onAndroid)
        .Field("_onIOS", &PlatformDependentEvent::_onIOS)
        .Action("InvokeEvent", &PlatformDependentEvent::InvokeEvent);
  }

  void InvokeEvent() { (RunningPlatform() == BuildPlatform::Ios ? _onIOS : _onAndroid).Dispatch(); }

 private:
  engine::ActionEvent _onAndroid;
  engine::ActionEvent _onIOS;
};
ENGINE_COMPONENT(PlatformDependentEvent);

}  // namespace Kivo::Common
