#pragma once

#include "cloud/server/server_model.h"

namespace OrvelCore::Server::OrvelServerPrefs {

// The account on this device, in the container "OrvelServerPrefs". The ids and the store state are saved as soon as
// they change; the other two with the next save.
bool IsSignedIn();
void SetIsSignedIn(bool value);
std::string UserEmail();
void SetUserEmail(std::string_view value);
std::string UserID();
void SetUserID(std::string_view value);
std::string DeviceID();
void SetDeviceID(std::string_view value);

// The account's id when signed in, else the device's.
std::string GetUserId();

// The last store state: this run's, else the stored one, else the one that ships with the app ("LastServerData").
std::optional<::Server::Model::StoreData> LastStoreData();
void SetLastStoreData(const std::optional<::Server::Model::StoreData>& value);

void Save();

}  // namespace OrvelCore::Server::OrvelServerPrefs
