#pragma once

#include "engine/scene/object.h"
#include "framework/signals/signals.h"

// The signals that more than one game sends or hears. Their payloads belong to later folders.

namespace Kivo::Common::Painting {
enum class GarageAnimation;
}
namespace Kivo::Planes::Audio::AirVehicle {
enum class AirVehicleFlyingState;
}
namespace Kivo::Planes::ObjectAndHeroReaction {
enum class HeroAnimationType;
}
namespace Kivo::Planes::Presents {
class PresentContent;
}

namespace Kivo::Utils::Messaging {

namespace ScenesSignals {
struct SelectionSceneLoadSignal final : ASignal<> {};  // go back to choosing a vehicle
struct PaintingSceneEnterSignal final : ASignal<> {};
}  // namespace ScenesSignals

struct StickerDragBeginSignal final : ASignal<engine::Ref<engine::Object>> {};  // the sticker
struct StickerDragEndSignal final : ASignal<> {};
struct StickerPasteSignal final : ASignal<> {};

struct DepartmentMovementSignal final : ASignal<Common::Painting::GarageAnimation> {};
struct DepartmentMovementWaitSignal final : ASignal<> {};

struct AirVehicleFlyingStateSignal final : ASignal<Planes::Audio::AirVehicle::AirVehicleFlyingState> {};

namespace Hero {
struct HeroAnimationSignal final : ASignal<Planes::ObjectAndHeroReaction::HeroAnimationType> {};
struct HeroPresentGrabSignal final : ASignal<engine::Ref<Planes::Presents::PresentContent>> {};
}  // namespace Hero

}  // namespace Kivo::Utils::Messaging
