/*
 * Finds the connection that the framework shares and keeps it; while none is found, the next call
 * searches again.
 */
#include "framework/connection.h"

#include "engine/core/service.h"
#include "engine/scene/scene.h"

namespace OrvelCore::Utils::InternetConnection {
namespace {

// Constant initialisation comes before any dynamic one, so it cannot wipe out a provider
// registered by another file's initialiser.
constinit engine::Ref<IConnection> (*theProvider)() = nullptr;

}  // namespace

engine::Ref<IConnection> Connection() {
  auto& known = engine::Service<engine::Ref<IConnection>>();
  if (!known) known = engine::Find<IConnection>();
  if (!known && theProvider) known = theProvider();
  return known;
}

bool ProvideConnection(engine::Ref<IConnection> (*provider)()) {
  theProvider = provider;
  return true;
}

}  // namespace OrvelCore::Utils::InternetConnection
