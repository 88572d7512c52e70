/*
 * Keeps the one device everybody asks, a FakeDevice until another is installed.
 */
#include "engine/platform/device.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/platform/fake_device.h"

namespace engine {
namespace {

struct Installed {
  std::unique_ptr<Device> device = std::make_unique<FakeDevice>();
};

}  // namespace

Device& CurrentDevice() { return *Service<Installed>().device; }

// Destroys the device before it, so no reference from CurrentDevice may outlive this call.
void InstallDevice(std::unique_ptr<Device> device) { Service<Installed>().device = std::move(device); }

}  // namespace engine
