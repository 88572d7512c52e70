/*
 * Runs a download manager against a loopback HTTP server and checks queues, failures and single
 * downloads. The server answers a name with 3000 copies of its first letter, or with 404 for
 * "missing", so the contents of a saved file tell which request filled it. Each test advances the
 * manager by calling Update inside RunUntil, and looks at the files only once that loop has ended.
 */
#include "legacy/kit/downloads.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace Engine::Common {
namespace {

class Downloads : public EngineTest {
 protected:
  Downloads() {
    server->Get(R"(/files/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
      ++served;
      const std::string name = request.matches[1];
      if (name == "missing") {
        response.status = 404;
        return;
      }
      response.set_content(std::string(3000, name[0]), "text/plain");  // compressed, since it is asked to be
    });
    server.Start();
  }

  std::string File(const std::string& name) const { return (engine::CacheFolder() / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  bool Run(DownloadQueue& queue) {
    return RunUntil([&] {
      manager.Update(0.016f);
      return !queue.IsRunning();
    });
  }

  std::atomic<int> served = 0;
  DownloadManager manager;
  // Declared last so that it is destroyed first: its handler counts in served through the captured
  // this.
  test::LoopbackServer server;
};

TEST_F(Downloads, AQueueFetchesItsFilesInTurnWithProgressInThirds) {
  DownloadQueue queue(&manager);
  for (const char* name : {"a", "b", "c"}) queue.Add(server.Url(std::string("/files/") + name), File(name));
  std::vector<float> progress;
  int done = 0;
  queue.ProgressEvent().Add([&](DownloadQueue& q) { progress.push_back(q.Progress()); });
  queue.DoneEvent().Add([&](DownloadQueue&) { ++done; });
  ASSERT_TRUE(queue.Download());
  EXPECT_FALSE(queue.Download());
  ASSERT_TRUE(Run(queue));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(queue.IsFail());
  // The file must hold the unpacked body, not the compressed bytes that were sent.
  EXPECT_EQ(Read(File("b")), std::string(3000, 'b'));
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_FLOAT_EQ(progress.back(), 1);
  // Three files share the range equally, so the ends of the first and second show as 1/3 and 2/3;
  // the tolerance allows for float rounding.
  EXPECT_TRUE(std::ranges::any_of(progress, [](float p) { return std::abs(p - 1.f / 3) < 1e-5f; }));
  EXPECT_TRUE(std::ranges::any_of(progress, [](float p) { return std::abs(p - 2.f / 3) < 1e-5f; }));
}

TEST_F(Downloads, AFailureDeletesItsFileAndEndsTheQueue) {
  // With a file already there, its absence at the end proves a deletion and not merely that
  // nothing was written.
  std::ofstream(File("missing")) << "an older copy";
  DownloadQueue queue(&manager);
  queue.Add(server.Url("/files/a"), File("a"));
  queue.Add(server.Url("/files/missing"), File("missing"));
  queue.Add(server.Url("/files/c"), File("c"));
  ASSERT_TRUE(queue.Download());
  ASSERT_TRUE(Run(queue));
  EXPECT_TRUE(queue.IsFail());
  // The requests for a and missing; c is not asked for once the queue has failed.
  EXPECT_EQ(served, 2);
  EXPECT_FALSE(std::filesystem::exists(File("missing")));
  EXPECT_FALSE(std::filesystem::exists(File("c")));
  EXPECT_EQ(Read(File("a")), std::string(3000, 'a'));

  DownloadQueue empty(&manager);
  EXPECT_FALSE(empty.Download());
  EXPECT_FALSE(DownloadQueue(nullptr).Download());
}

TEST_F(Downloads, ADownloaderAsksForCompressionAndNamesItsFile) {
  const std::shared_ptr<DownLoader> downloader = manager.Download(server.Url("/files/z"), File("z.txt"));
  ASSERT_TRUE(downloader);
  EXPECT_EQ(downloader->FileName(), "z.txt");
  const auto& headers = downloader->Request().headers;
  EXPECT_TRUE(std::ranges::any_of(
      headers, [](const engine::HttpHeader& h) { return h.name == "Accept-Encoding" && h.value == "gzip, deflate"; }));
  bool complete = false;
  // The flag records IsComplete as seen inside the handler, so the state must be set before the
  // event is raised.
  downloader->DoneEvent().Add([&](DownLoader& d) { complete = d.IsComplete(); });
  ASSERT_TRUE(RunUntil([&] {
    manager.Update(0.016f);
    return manager.RunningCount() == 0;
  }));
  EXPECT_TRUE(complete);
  EXPECT_EQ(Read(File("z.txt")), std::string(3000, 'z'));
}

}  // namespace
}  // namespace Engine::Common
