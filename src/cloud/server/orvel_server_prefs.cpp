/*
 * Keeps the account and the last store state in one shared container, with a copy of the store
 * state in memory for the run. Reading the state tries the memory, the container and the built-in
 * content in turn, then writes back what it found so that the next read stops at the first step.
 */
#include "cloud/server/orvel_server_prefs.h"

#include "cloud/json.h"
#include "engine/content/store.h"
#include "engine/engine.h"
#include "framework/prefs/prefs.h"

namespace OrvelCore::Server::OrvelServerPrefs {
namespace {

using ::Server::Model::StoreData;

Prefs::Data& Container() { return Prefs::Shared("OrvelServerPrefs"); }

constexpr char kBuiltIn[] = "common/cloud/LastServerData";  // ships with the app

std::optional<StoreData> DataStore;  // this run's copy

std::optional<StoreData> BuiltIn() {
  if (!engine::HasContent(kBuiltIn)) return std::nullopt;
  try {
    return ::Server::Decode<StoreData>(engine::ReadContent(kBuiltIn, "text"));
  } catch (const engine::ContentError& error) {
    // Unreadable content is logged and counts as none, so the caller goes on without a store
    // state.
    engine::LogError("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace

bool IsSignedIn() { return Container().Get("user_sign_in", false); }
void SetIsSignedIn(bool value) { Container().Set("user_sign_in", value); }
std::string UserEmail() { return Container().Get<std::string>("user_email"); }
void SetUserEmail(std::string_view value) { Container().Set("user_email", std::string(value)); }
std::string UserID() { return Container().Get<std::string>("user_id"); }
void SetUserID(std::string_view value) { Container().SetAndSave("user_id", std::string(value)); }
std::string DeviceID() { return Container().Get<std::string>("device_id"); }
void SetDeviceID(std::string_view value) { Container().SetAndSave("device_id", std::string(value)); }

std::string GetUserId() { return IsSignedIn() ? UserID() : DeviceID(); }

std::optional<StoreData> LastStoreData() {
  // An empty copy means "not known yet", so the search below is repeated on each call until some
  // state is found.
  if (DataStore) return DataStore;
  std::optional<StoreData> stored = ::Server::Decode<StoreData>(Container().Get<std::string>("last_store_data"));
  if (!stored) stored = BuiltIn();
  SetLastStoreData(stored);
  return stored;
}

void SetLastStoreData(const std::optional<StoreData>& value) {
  DataStore = value;
  // "null" decodes to no state, so after clearing, the next LastStoreData() falls back to the
  // built-in one.
  Container().SetAndSave("last_store_data", value ? Utils::JsonText(::Server::Encode(*value)) : std::string("null"));
}

void Save() { Container().Save(); }

}  // namespace OrvelCore::Server::OrvelServerPrefs
