// The local cloud keeps its devices and accounts across a restart when it is given a file for them.

#include "tools/local-cloud/local_cloud.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/platform/disk.h"

namespace local_cloud {
namespace {

TEST(LocalCloud, KeepsDevicesAndAccountsInItsStateFileButNeverAPassword) {
  const engine::ScratchFolder folder;
  const auto state = folder.Path() / "cloud.json";
  const auto post = [](LocalCloud& cloud, const char* path, const char* body, std::string cookie = "") {
    httplib::Client client(cloud.Url());
    httplib::Headers headers;
    if (!cookie.empty()) headers.emplace("Cookie", cookie);
    const auto result = client.Post(path, headers, body, "application/json");
    return std::pair(nlohmann::json::parse(result->body), result->get_header_value("Set-Cookie"));
  };
  for (int run = 0; run < 2; ++run) {
    // Each run has a server of its own, destroyed at the end of the loop body, so the state file
    // is all that the second inherits from the first.
    LocalCloud cloud({.state = state});
    cloud.Start();
    const auto [device, cookie] = post(cloud, "/api/v1/user/ident", R"({"androidId": "tablet"})");
    // The same tablet gets ID 1 in both runs: the second finds it in the file instead of counting
    // from a stored device to a new one.
    EXPECT_EQ(device["Data"]["ID"], 1) << run;
    // The account is created in the first run and logged into in the second, which can succeed
    // only if it was kept.
    const auto [account, _] = post(cloud, run == 0 ? "/api/v1/account/signup" : "/api/v1/account/login",
                                   R"({"email": "parent@example.org", "password": "secret7"})", cookie);
    EXPECT_EQ(account["Data"]["Account"]["Email"], "parent@example.org") << account.dump();
  }
  EXPECT_EQ(engine::ReadWholeFile(state)->find("secret7"), std::string::npos);
}

}  // namespace
}  // namespace local_cloud
