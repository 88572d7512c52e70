/*
 * Gathers the names and numbers that the planes' code shares: scenes, tags, sorting layers,
 * animator names, and the figures for stickers and the ground. The names are plain text, so the
 * compiler cannot notice one that no longer matches its scene, tag or layer.
 */
#pragma once

#include <array>

namespace Kivo::Planes::ConstantsPlanes {

// Scenes.
inline constexpr char splashScene[] = "SplashPlanes";
inline constexpr char loadingScreenScene[] = "TransitionScene";
inline constexpr char mainMenuScene[] = "MainMenu";
inline constexpr char planesScene[] = "Planes";
inline constexpr char outdoorScene[] = "OutDoor";
inline constexpr char mapScene[] = "Map";
inline constexpr char garageScene[] = "PaintingGarageIndoorPlanes";

// Tags.
inline constexpr char player[] = "Player";
inline constexpr char playerFace[] = "RaccoonFace";
inline constexpr char bodySpriteTag[] = "PlaneSprite";
// The same text as `player`, so a search by either constant looks for the same tag; renaming that
// tag means changing both.
inline constexpr char planeTag[] = "Player";
inline constexpr char locationTag[] = "Location";
inline constexpr char roadTag[] = "Road";
inline constexpr char farRaycastPlane[] = "FarRaycastPlane";  // the steering area behind everything
inline constexpr char stop[] = "Stop";
inline constexpr char garage[] = "Garage";
inline constexpr char rocketGameBody[] = "Body";

// Sorting layers.
inline constexpr char layerDefault[] = "Default";
inline constexpr char layerForegroundObjects[] = "ForegroundObjects";
inline constexpr char layerFlyingObjects[] = "FlyingObjects";
inline constexpr char layerFollowingCharacters[] = "FollowingCharacters";
inline constexpr char layerFlyingCharacters[] = "FlyingCharacters";
inline constexpr char layerOverVehicle[] = "OverVehicle";
inline constexpr char layerMiddle_1[] = "Middle_1";
inline constexpr char layerMiddle_2[] = "Middle_2";

// Animators.
inline constexpr char triggerHit[] = "Hit";
inline constexpr char pepperTrigger[] = "pepperTrigger";
inline constexpr char pepperStateName[] = "PepperReact";
inline constexpr char triggerEat[] = "Eat";

// Three entries, as many as MaxEarnedStickersAmount, but nothing ties the two: a longer list
// leaves the maximum as it is.
inline constexpr std::array TrackForSticker{1, 5, 10};  // the finished flights that earn a sticker
inline constexpr int MaxEarnedStickersAmount = 3;
inline constexpr float roadNewPositionY = -1.2f;  // how far the ground sinks once the plane is in the air

}  // namespace Kivo::Planes::ConstantsPlanes
