#pragma once

// What nearly every component needs. Pictures, physics, sound, tweens and UI are included by name.

#include "engine/content/action_event.h"
#include "engine/content/asset.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
