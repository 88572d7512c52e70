// The names and numbers that the boats' code and content agree on.
#pragma once

#include <array>
#include <string_view>

namespace ConstantsBoat {

using Name = std::string_view;

// --- Tags ---
inline constexpr Name boatTag = "Boat";
inline constexpr Name objectsDownTag = "ObjectsDown";  // whatever can be dragged
inline constexpr Name objectsTag = "Objects";          // a holder that keeps what is dropped into it
inline constexpr Name sandTag = "Sand";
inline constexpr Name islandArea = "IslandArea";
inline constexpr Name frontWater = "Frontwater";
inline constexpr Name backWater = "Backwater";

// --- Tags of the mini-game islands ---
inline constexpr Name shipSideTag = "ShipSide";
inline constexpr Name miniBoatTag = "MiniBoat";
inline constexpr Name helicopterExit = "HelicopterExit";
inline constexpr Name cranGameHook = "Hook";
inline constexpr Name cranGameBox = "Box";
inline constexpr Name cranGameBoxDestroyer = "BoxDestroyer";
inline constexpr Name cranGamePlatform = "Platform Ship";
inline constexpr Name fishingHookTrigger = "HookTrigger";
inline constexpr std::array<Name, 4> miniGamesNames = {"Crane", "IslandPinata", "IslandFishing", "Trampoline"};

// --- Scenes ---
inline constexpr Name boatScene = "Boats";
inline constexpr Name garageScene = "GarageBoats";

// --- Ports ---
inline constexpr Name portSeaport = "PortSeaport";
inline constexpr Name portNorway = "PortNorway";
inline constexpr Name portDino = "PortDino";
inline constexpr Name portPirate = "PortPirate";
inline constexpr Name portWizard = "PortWizard";
inline constexpr Name finishPort_postfix = "_finish";

// --- The boat's place in the order of drawing ---
inline constexpr Name defaultLayer = "Default";
inline constexpr int behindDoorOrder = -7;
inline constexpr int onSceneOrder = -5;

// --- Free stickers ---
inline constexpr int trackForSticker = 4;  // rides between two of them
inline constexpr int maxEarnedStickersAmount = 4;

}  // namespace ConstantsBoat
