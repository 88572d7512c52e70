/*
 * Declares the messages that link the trail's parts, so that senders and listeners need not know
 * each other.
 */
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "framework/signals/signals.h"
#include "services/sound/clip_list.h"

namespace Kivo::Planes::Trail {

// Tags a coloured-emission message with the line it comes from, so that particles can follow one
// line.
enum class TrailType { All, Main, Top, Bottom };
using Sprites = std::vector<engine::Asset<engine::Sprite>>;

}  // namespace Kivo::Planes::Trail

namespace Kivo::Utils::Messaging {

struct PlanesTrailInitializeSignal final : ASignal<bool> {};  // the plane's parts were switched on or off
// The gradient travels by reference; a listener that needs it after the call keeps a copy, as
// PlanesTrail does.
struct PlanesTrailColorChangeSignal final : ASignal<const engine::Gradient&> {};
struct PlanesTrailColoredEmittingSignal final : ASignal<Planes::Trail::TrailType, bool> {};
struct PlanesTrailSetEmissionSignal final : ASignal<bool> {};
struct TrailParticleChangeSignal final : ASignal<const Planes::Trail::Sprites&, const Common::Audio::Clip&> {};
struct TrailParticlesScaleSignal final : ASignal<float> {};

}  // namespace Kivo::Utils::Messaging
