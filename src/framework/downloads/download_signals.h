// How the download queue and the menu items talk. A pack goes by its label.
#pragma once

#include <string>

#include "framework/signals/signals.h"

namespace Kivo::Common::Screens {

enum class ErrorScreenType { ConnectionError, NoSpaceError, UnknownError };

}  // namespace Kivo::Common::Screens

namespace Kivo::Utils::AssetManagement {

// What a menu item shows of its pack.
enum class ItemState {
  CanDownload,
  IsLoading,
  Processing,  // waiting in the queue
  Error,       // only ever announced: reading the state again gives one of the others
  Complete,
};

struct StartDownloadAssetSignal final : Messaging::ASignal<std::string> {};
struct ItemStateChangedSignal final : Messaging::ASignal<std::string, ItemState> {};
struct ItemDownloadingSignal final : Messaging::ASignal<float> {};  // 0 to 1, of the one pack that IsLoading
struct DeleteAddressablesGameSignal final : Messaging::ASignal<> {};

}  // namespace Kivo::Utils::AssetManagement

namespace Kivo::Utils::Messaging::ScreenSignals {

struct ErrorScreenCloseSignal final : ASignal<Common::Screens::ErrorScreenType> {};

}  // namespace Kivo::Utils::Messaging::ScreenSignals
