/*
 * Runs the downloaders against a small HTTP server on this machine, so that success, a missing
 * page and broken content are real answers. The fixture counts how often the picture is served and
 * can switch the connection off. Results arrive through callbacks while frames run, so tests
 * either wait for one or let a fixed time pass.
 */
#include "engine/platform/files.h"
#include "framework/remote/get_json_data.h"
#include "framework/remote/texture_downloader.h"
#include "framework/remote/texture_loading.h"
#include "framework/remote/web_request_awaiter.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_connection.h"
#include "tests/support/loopback_server.h"

namespace OrvelCore::Utils::Downloading {
namespace {

using LocalLoad::LoadTextureFromCache::GetTextureByPath;
using testing::ElementsAre;

constexpr engine::Color32 kRed{255, 0, 0, 255};

class RemoteLoading : public EngineTest {
 protected:
  RemoteLoading() {
    server->Get("/picture", [this](const httplib::Request&, httplib::Response& response) {
      ++pictures;
      response.set_content(engine::EncodePng({3, 2, kRed}), "image/png");
    });
    server->Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_param_value("text"), "text/plain");
    });
    server.Start();
  }

  engine::Object& object = engine::CreateObject("Loader");
  FakeConnection& connection = object.Add<FakeConnection>();
  // Atomic because the server's handler counts on another thread. The server is declared after it
  // and therefore destroyed before it.
  std::atomic<int> pictures = 0;
  test::LoopbackServer server;
};

TEST_F(RemoteLoading, TheQueueMovesOnPastAFailureAndFetchesAFileOnlyOnce) {
  auto& downloader = object.Add<TextureDownloader>();
  const auto file = engine::CacheFolder() / "a.png", other = engine::CacheFolder() / "b.png";
  std::string done;
  downloader.StartLoadPack({{server.Url("/missing"), other}, {server.Url("/picture"), file}}, [&] { done += "pack"; });
  downloader.StartLoad(server.Url("/picture"), file, [&] { done += "again"; });
  ASSERT_TRUE(RunUntil([&] { return !done.empty(); }));
  // The pack's callback stays silent because one of its files failed, yet the request queued
  // behind it still completes.
  EXPECT_EQ(done, "again");

  connection.online = false;
  downloader.StartLoad(server.Url("/picture"), other, [&] { done += " offline"; });
  // The file is already there, so the pack finishes inside this call, although "a" and "b" are no
  // addresses and the connection is off.
  downloader.StartLoadPack({{"a", file}, {"b", file}}, [&] { done += " at once"; });
  EXPECT_EQ(done, "again at once");
  // Two requests named the picture for the same file and a third was made offline; the server was
  // asked once.
  EXPECT_EQ(pictures, 1);

  EXPECT_FALSE(GetTextureByPath(other) || GetTextureByPath(""));
  const auto copy = Kivo::Utils::Extensions::TextureExtension::DeCompress(*GetTextureByPath(file));
  EXPECT_EQ(copy->Pixels().pixels, std::vector(6, kRed));
}

TEST_F(RemoteLoading, OnlyJsonOfTheWantedKindIsPassedOn) {
  auto& loader = object.Add<GetJsonData>();
  std::vector<std::vector<int>> results;
  // In order: JSON null, the cut-short text [1, and the number 7, then a missing page, an empty
  // address and at last [1,2]. The good one comes last to show that the failures do not block the
  // loader.
  for (const std::string& url :
       {server.Url("/echo?text=null"), server.Url("/echo?text=%5B1,"), server.Url("/echo?text=7"),
        server.Url("/missing"), std::string(), server.Url("/echo?text=%5B1,2%5D")}) {
    loader.DownloadJson<std::vector<int>>(url, [&](std::vector<int> list) { results.push_back(std::move(list)); });
  }
  // A failure calls nothing back, so there is no event to wait for and a fixed time has to do.
  RunSeconds(10);
  EXPECT_THAT(results, ElementsAre(ElementsAre(1, 2)));
}

TEST_F(RemoteLoading, AnAwaiterRunsItsLastContinuation) {
  std::string ran;
  auto awaiter = Extensions::GetAwaiter(engine::SendHttp({.url = server.Url("/picture")}));
  awaiter.OnCompleted([&] { ran += "first"; });
  awaiter.OnCompleted([&] { ran += "last"; });
  ASSERT_TRUE(RunUntil([&] { return awaiter.IsCompleted(); }));
  EXPECT_EQ(ran, "last");
}

}  // namespace
}  // namespace OrvelCore::Utils::Downloading
