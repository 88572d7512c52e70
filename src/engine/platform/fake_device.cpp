/*
 * Implements the fake's longer calls, which work on its public fields and never ask the system.
 * Those that can be made to fail call MayFail first, so with `failing` set they throw before they
 * record anything.
 */
#include "engine/platform/fake_device.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/screen.h"

namespace engine {

Rect FakeDevice::SafeArea() const { return safeArea.value_or(Rect{.max = ScreenSize()}); }

bool FakeDevice::IsAppInstalled(const std::string& packageId) const {
  MayFail();
  return installedApps.contains(packageId);
}

// Nothing is pressed here: the dialog waits in the list until the test calls its `press`.
void FakeDevice::ShowDialog(const Dialog& dialog, std::function<void()> onPressed) {
  dialogs.push_back({dialog, std::move(onPressed)});
}

bool FakeDevice::ShouldExplainPermission(const std::string& permission) const {
  MayFail();
  // A permission that was never refused also gives true.
  return !refusedForGood.contains(permission);
}

void FakeDevice::OpenUrl(const std::string& url) {
  LogInfo("The device opens {}", url);
  openedUrls.push_back(url);
}

void FakeDevice::OpenAppSettings() {
  MayFail();
  ++settingsOpened;
}

DiskSpace FakeDevice::SpaceAt(const std::filesystem::path&) const {
  MayFail();
  return space;
}

std::vector<std::filesystem::path> FakeDevice::ExternalFolders() const {
  MayFail();
  return externalFolders;
}

std::optional<std::string> FakeDevice::Secret(const std::string& name) const {
  const auto found = secrets.find(name);
  return found != secrets.end() ? std::optional(found->second) : std::nullopt;
}

void FakeDevice::StoreSecret(const std::string& name, const std::string& value) {
  // An empty value removes the secret, as the Device interface promises.
  if (value.empty()) {
    secrets.erase(name);
  } else {
    secrets[name] = value;
  }
}

void FakeDevice::MayFail() const {
  if (failing) throw DeviceError("The device refused");
}

FakeDevice& InstallFakeDevice() {
  auto device = std::make_unique<FakeDevice>();
  // Taken before the pointer is moved away; the object itself stays where it is. Installing
  // another device ends it and leaves this reference dangling.
  FakeDevice& fake = *device;
  InstallDevice(std::move(device));
  return fake;
}

}  // namespace engine
