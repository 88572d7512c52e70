// Private to tools/local-cloud: what its parts share.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/local-cloud/local_cloud.h"

namespace local_cloud {

using Json = nlohmann::json;

inline constexpr char kJson[] = "application/json";

std::string ToHex(const std::string& bytes);  // two lower-case digits a byte

struct LocalCloud::State {
  struct Account {
    int id;
    std::string email, salt, hash;
  };
  struct Session {
    int deviceId = 0;
    int accountId = 0;  // 0 while signed out
  };

  mutable std::mutex mutex;
  std::map<std::string, int> devices;       // by the device's id
  std::map<std::string, Account> accounts;  // by e-mail
  std::map<std::string, Session> sessions;  // by cookie
  std::vector<Json> events;
  std::vector<int> batches;
  std::vector<std::string> deviceGroups;
  std::map<std::string, int, std::less<>> requests;
  int nextId = 1;
};

}  // namespace local_cloud
