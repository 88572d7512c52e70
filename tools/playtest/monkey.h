#pragma once

#include "session.h"

namespace playtest {

// Plays like a toddler with both hands, from the session's seed. It leaves the app resumed, at the size it had and
// with the monkey's fingers lifted.
void RunMonkey(Session& session, float seconds);

}  // namespace playtest
