#include "tests/support/fake_connection.h"

// Defined here so that using the class links this file, and with it the registration.
FakeConnection::FakeConnection() = default;

ENGINE_COMPONENT(FakeConnection);
