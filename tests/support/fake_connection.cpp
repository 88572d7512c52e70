/*
 * Registers the fake internet check with the engine as a component.
 */
#include "tests/support/fake_connection.h"

ENGINE_COMPONENT(FakeConnection);
