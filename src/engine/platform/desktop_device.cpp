/*
 * Answers the app's questions about the device from SDL, OpenGL, POSIX calls and small system
 * files, behind the Device interface. DesktopDevice has no fields, so its answers are looked up at
 * the time of the call or are plain constants where a desktop has no counterpart. Secrets live in
 * one file of named values in the data folder, which each call loads afresh. UserDataFolder needs
 * no installed device, so the app can learn its data folder before it installs one.
 */
#include "engine/platform/desktop_device.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/app_info.h"
#include "engine/platform/files.h"
#include "engine/platform/json_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// For memory that SDL allocates and the caller must give back with SDL_free. The lambda is only a
// type here, so the pointer carries no deleter of its own.
template <typename T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

// A file that is missing or cannot be read gives an empty string, since getline then leaves the
// line untouched. Callers take empty for unknown.
std::string FirstLine(const char* path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

struct Locale {
  std::string language = "en";
  std::string country;
};

Locale PreferredLocale() {
  // SDL gives an array in the user's order of preference, ended by an entry without a language.
  // Only its first entry is used, and its strings are copied before the array is freed on return.
  const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales());
  if (!first || !first->language) return {};
  return {first->language, first->country ? first->country : ""};
}

class DesktopDevice final : public Device {
 public:
  // Needs a current OpenGL context on the calling thread to name the graphics device; without one
  // glGetString gives null, and the name stays empty.
  SystemFacts Facts() const override {
    utsname system{};
    uname(&system);
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    float dotsPerInch = 0;
    // On failure the value stays 0, which SystemFacts reads as not known.
    SDL_GetDisplayDPI(0, nullptr, &dotsPerInch, nullptr);
    // Reads like "Linux 6.1.0 / x86_64", the form SystemFacts asks for.
    return {.operatingSystem = fmt::format("{} {} / {}", system.sysname, system.release, system.machine),
            .model = product.empty() ? "Desktop" : product,
            .systemId = FirstLine("/etc/machine-id"),
            .language = PreferredLocale().language,
            .memoryMegabytes = SDL_GetSystemRAM(),
            .graphicsDevice = renderer ? renderer : "",
            .dotsPerInch = dotsPerInch};
  }

  std::string CountryCode() const override { return PreferredLocale().country; }

  // True as soon as one running interface other than the loopback has an IPv4 or IPv6 address.
  bool IsNetworkReachable() const override {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
      // The list has an entry for each address, so one interface can come up several times, and an
      // entry may have no address at all. Entries of other families, such as the link layer's, do
      // not count.
      const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
      const bool connected = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
      if (connected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
  }

  Rect SafeArea() const override { return {.max = ScreenSize()}; }

  void KeepScreenAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

  void OpenUrl(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open a link: {}", SDL_GetError());
  }

  bool IsAppInstalled(const std::string&) const override { return false; }

  // SDL holds this call until the box is closed, so `onPressed` runs on the calling thread before
  // ShowDialog returns. It also runs when the box could not be shown, so that a caller waiting for
  // the press is not left hanging.
  void ShowDialog(const Dialog& dialog, std::function<void()> onPressed) override {
    const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, dialog.button.c_str()};
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = dialog.title.c_str();
    box.message = dialog.message.c_str();
    box.numbuttons = 1;
    box.buttons = &button;
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) LogError("Cannot show a dialog: {}", SDL_GetError());
    onPressed();
  }

  bool HasPermission(const std::string&) const override { return true; }
  void RequestPermission(const std::string&) override {}
  bool ShouldExplainPermission(const std::string&) const override { return false; }
  void OpenAppSettings() override { throw DeviceError("The desktop has no settings page for the app"); }

  DiskSpace SpaceAt(const fs::path& path) const override {
    std::error_code error;
    const fs::space_info space = fs::space(path, error);
    if (error) throw DeviceError(fmt::format("{}: {}", path.string(), error.message()));
    // `available` is what an ordinary user may still fill, which can be less than all the free
    // blocks.
    return {static_cast<std::int64_t>(space.available), static_cast<std::int64_t>(space.capacity)};
  }

  std::vector<fs::path> ExternalFolders() const override { return {}; }

  std::optional<std::string> Secret(const std::string& name) const override {
    const auto secrets = LoadNamedValues<std::string>(SecretsFile());
    const auto found = secrets.find(name);
    return found != secrets.end() ? std::optional(found->second) : std::nullopt;
  }

  void StoreSecret(const std::string& name, const std::string& value) override {
    // The whole file is loaded, changed and saved again, so that the other secrets are kept.
    auto secrets = LoadNamedValues<std::string>(SecretsFile());
    secrets[name] = value;
    if (value.empty()) secrets.erase(name);
    SaveNamedValues(SecretsFile(), secrets);
  }

 private:
  // Not every desktop has a keyring, so the protection is that only the user can read the file.
  static fs::path SecretsFile() { return DataFolder() / "secrets.json"; }
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice() { return std::make_unique<DesktopDevice>(); }

fs::path UserDataFolder() {
  // SDL makes the folder if it is not there yet.
  const SdlOwned<char> path(SDL_GetPrefPath("", std::string(kAppName).c_str()));
  if (!path) throw DeviceError(fmt::format("There is no folder for the app's data: {}", SDL_GetError()));
  return fs::path(path.get()).parent_path();  // drops the closing slash
}

}  // namespace engine
