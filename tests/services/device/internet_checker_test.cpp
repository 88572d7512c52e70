/*
 * Points the connection checker at a loopback HTTP server whose status each test sets, then
 * compares the answers with the number of requests that reached the server. A 204 counts as
 * online, while the 200 and 503 used here count as offline. Answers arrive later, so the tests run
 * frames until they are there.
 */
#include "services/device/internet_checker.h"

#include "engine/platform/fake_device.h"
#include "engine/platform/settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace OrvelCore::Utils::InternetConnection {
namespace {

using testing::ElementsAre;

class InternetCheck : public EngineTest {
 protected:
  InternetCheck() {
    server->Get("/generate_204", [this](const httplib::Request&, httplib::Response& response) {
      ++probes;
      response.status = status;
    });
    server.Start();
    engine::OverrideSetting("probeUrl", server.Url("/generate_204"));
  }

  void Ask() {
    Connection()->CheckConnection([this](bool online) { answers.push_back(online); });
  }
  bool Await(std::size_t count) {
    return RunUntil([&] { return answers.size() == count; });
  }

  // Atomic because the server's handler uses them off the test's thread. They are declared before
  // the server so that they are destroyed after it.
  std::atomic<int> status = 204, probes = 0;
  std::vector<bool> answers;
  test::LoopbackServer server;
};

TEST_F(InternetCheck, OneProbeServesACycleAndAskingFromACallbackStartsTheNext) {
  Ask();
  Connection()->CheckConnection({});
  Connection()->CheckConnection([this](bool) {
    status = 200;  // a login portal
    Ask();
  });
  RunFrames(3);
  // Still joins the first cycle and is answered true; the request made inside the callback gets
  // the second probe, and with it false.
  Ask();
  ASSERT_TRUE(Await(3));
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  EXPECT_EQ(probes, 2);
}

TEST_F(InternetCheck, WaitingProbesEveryThreeSecondsAndThenRunsEachActionOnce) {
  status = 503;
  std::string order;
  Connection()->InvokeOnConnection([&] { order += "a"; });
  ASSERT_TRUE(RunUntil([&] { return probes == 1; }));
  Connection()->InvokeOnConnection([&] { order += "b"; });
  RunSeconds(2.8f);
  EXPECT_EQ(probes, 1);
  status = 204;
  // Time enough for three more probes, had the success at about three seconds not ended the
  // waiting.
  RunSeconds(10);
  EXPECT_EQ(order, "ab");
  EXPECT_EQ(probes, 2);
}

TEST_F(InternetCheck, WithoutAProbeAddressEveryAnswerIsOffline) {
  EXPECT_TRUE(Connection()->IsInternetAvailable());
  engine::OverrideSetting("probeUrl", "");
  EXPECT_FALSE(Connection()->IsInternetAvailable());
  Ask();
  ASSERT_TRUE(Await(1));
  EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace OrvelCore::Utils::InternetConnection
