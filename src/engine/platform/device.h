// What the app asks of the device it runs on. A port to another platform implements Device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Which branch of a platform switch to take. The desktop takes Android's.
enum class Platform { Android, Ios };

struct SystemFacts {
  Platform platform = Platform::Android;
  std::string operatingSystem;  // name and version, " / ", then the build's details
  int apiLevel = 0;             // Android's; 0 elsewhere
  std::string model;
  std::string systemId;  // the system's own identifier for this device
  std::string language;  // ISO 639-1, such as "en"
  int memoryMegabytes = 0;
  std::string graphicsDevice;
  int graphicsMegabytes = 0;  // 0 when the system does not say
  float dotsPerInch = 0;      // 0 when the system does not say
};

struct DiskSpace {
  std::int64_t freeBytes = 0;
  std::int64_t totalBytes = 0;
};

// The system's own alert, which only its button closes.
struct Dialog {
  std::string title;
  std::string message;
  std::string button;
};

// Thrown by the calls marked "may fail", when the system refuses or cannot answer.
class DeviceError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual SystemFacts Facts() const = 0;
  // ISO 3166-1 alpha-2, or empty.
  virtual std::string CountryCode() const = 0;
  // Whether a network is connected, which does not mean that the internet answers.
  virtual bool IsNetworkReachable() const = 0;
  // The part of the screen clear of notches and system bars, in pixels from the bottom left.
  virtual Rect SafeArea() const = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  // The system's services for games, where it has any. May fail.
  virtual void StartGameServices(const std::string& /*environment*/) {}

  // Hands the URL to the browser, the store or the mail client.
  virtual void OpenUrl(const std::string& url) = 0;
  // Whether the app is there and can be launched. May fail.
  virtual bool IsAppInstalled(const std::string& packageId) const = 0;
  // `onPressed` may be called on another thread.
  virtual void ShowDialog(const Dialog& dialog, std::function<void()> onPressed) = 0;

  // Permissions go by their Android names, such as "android.permission.CAMERA".
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
  // After a refusal: true if the system would ask again, false if only its settings can grant it. May fail.
  virtual bool ShouldExplainPermission(const std::string& permission) const = 0;
  // Opens the app's page in the system's settings. May fail.
  virtual void OpenAppSettings() = 0;

  // Of the file system that holds the path. May fail.
  virtual DiskSpace SpaceAt(const std::filesystem::path& path) const = 0;
  // The app's folders on removable or shared storage. May fail.
  virtual std::vector<std::filesystem::path> ExternalFolders() const = 0;

  // Protected storage, for credentials. Storing an empty value removes the secret.
  virtual std::optional<std::string> Secret(const std::string& name) const = 0;
  virtual void StoreSecret(const std::string& name, const std::string& value) = 0;
};

// A FakeDevice until the app installs the real one.
Device& CurrentDevice();
void InstallDevice(std::unique_ptr<Device> device);

}  // namespace engine
