/*
 * Declares a Device whose whole state is public, so that a test can steer the app and see what it
 * did. The fields down to `failing` are set by the test and supply the answers; those from
 * `screenKeptAwake` on are filled by the app's calls. The two halves are not linked: asking for a
 * permission, for instance, does not grant it.
 */
#pragma once

#include <map>
#include <set>

#include "engine/platform/device.h"

namespace engine {

// The device of tests and playtest: it answers from its fields and records what it is asked to do.
class FakeDevice final : public Device {
 public:
  // A dialog the app has shown, with the callback that stands for its button. Calling `press`
  // leaves the entry in the list, so a test that wants it gone must erase it.
  struct OpenDialog {
    Dialog texts;
    std::function<void()> press;
  };

  SystemFacts facts{.operatingSystem = "Android OS 13 / API-33 (test)",
                    .apiLevel = 33,
                    .model = "Test tablet",
                    .systemId = "0123456789abcdef",
                    .language = "en",
                    .memoryMegabytes = 4096,
                    .graphicsDevice = "Test graphics",
                    .graphicsMegabytes = 1024,
                    .dotsPerInch = 160};
  std::string countryCode = "GB";
  bool networkReachable = true;
  std::optional<Rect> safeArea;  // the whole screen unless set
  // 8 GiB free of 32 GiB. The LL makes the shift 64 bits wide, since 8 << 30 does not fit in an
  // int.
  DiskSpace space{.freeBytes = 8LL << 30, .totalBytes = 32LL << 30};
  std::vector<std::filesystem::path> externalFolders;
  std::set<std::string> installedApps;
  // Filled by the test alone. To play a user who agrees, add the name here after it turns up in
  // `requestedPermissions`.
  std::set<std::string> grantedPermissions;
  // Names for which the system would not ask again. It is not checked against
  // `grantedPermissions`, so a test must keep the two consistent.
  std::set<std::string> refusedForGood;
  std::map<std::string, std::string> secrets;
  bool failing = false;  // every call that may fail does

  bool screenKeptAwake = false;
  std::vector<std::string> openedUrls;
  // In the order of the calls, with repeats kept.
  std::vector<std::string> requestedPermissions;
  std::vector<OpenDialog> dialogs;
  // Counts only the calls that succeeded, as a failing one throws first.
  int settingsOpened = 0;

  SystemFacts Facts() const override { return facts; }
  std::string CountryCode() const override { return countryCode; }
  bool IsNetworkReachable() const override { return networkReachable; }
  Rect SafeArea() const override;
  void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }

  void OpenUrl(const std::string& url) override;
  bool IsAppInstalled(const std::string& packageId) const override;
  void ShowDialog(const Dialog& dialog, std::function<void()> onPressed) override;

  bool HasPermission(const std::string& permission) const override { return grantedPermissions.contains(permission); }
  void RequestPermission(const std::string& permission) override { requestedPermissions.push_back(permission); }
  bool ShouldExplainPermission(const std::string& permission) const override;
  void OpenAppSettings() override;

  DiskSpace SpaceAt(const std::filesystem::path& path) const override;
  std::vector<std::filesystem::path> ExternalFolders() const override;

  std::optional<std::string> Secret(const std::string& name) const override;
  void StoreSecret(const std::string& name, const std::string& value) override;

 private:
  // Const, because queries that are const themselves call it.
  void MayFail() const;
};

// Installs a new fake, which lives as long as the Runtime.
FakeDevice& InstallFakeDevice();

}  // namespace engine
