#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {

// The objects whose colliders the main camera shows under a pixel, nearest first, triggers included; none that it
// leaves undrawn.
std::vector<Ref<Object>> PickAll(Vec2 screenPoint);
Ref<Object> Pick(Vec2 screenPoint);

// How far a small child's fingertip reaches around the point where it lands, as a share of the screen's height: half
// of what it covers.
inline constexpr float kFingerReach = 0.06f;

// Whether a collider belongs to a thing that answers a finger, as one way of hearing fingers sees it.
using TakesFinger = std::function<bool(const Collider&)>;

// Whether a finger that comes down at a pixel lands on a canvas in front of the world that keeps it: a button, a panel
// or a backdrop. A scroll area, which only slides, lets it through to what the world shows behind it.
bool CanvasKeepsFinger(Vec2 screenPoint);

// What a finger that comes down at a pixel means, as the main camera shows it: the colliders under it, nearest first,
// or none where a canvas keeps the finger; a trigger that `takes` nothing lets it through, and a thing comes before a
// surface.
// Where none of them is a thing that `takes` the finger, only a surface (a collider that spans more than half of what
// the camera shows, such as the sea, the sky or a page) or nothing at all, the nearest such thing within the finger's
// reach comes first, and the surface keeps every press that has none near it. A thing that lies wholly on the things
// under the finger, as a fish on its pond, is reached as well; one beside a thing under the finger is not.
std::vector<Ref<Collider>> CollidersUnderFinger(Vec2 screenPoint, LayerMask layers, const TakesFinger& takes);

// Whether a tappable graphic of any canvas lies under a pixel.
bool IsOverUi(Vec2 screenPoint);

}  // namespace engine
