/*
 * Drives pack downloads from a test server through a running Runtime and checks what the device
 * holds after a success, a cut, a bad checksum, a full disk and damage on the disk. Calling
 * StartApp again on the same runtime plays a restart of the app. The server's switches, such as
 * holdAt and dropAt, are set before the download that they disturb, and Finish then runs frames
 * until that download is done.
 */
#include "engine/content/pack_downloads.h"

#include <gmock/gmock.h>

#include "engine/content/reader.h"
#include "engine/content/store.h"
#include "engine/core/service.h"
#include "tests/support/pack_server.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class PackDownloads : public testing::Test {
 protected:
  PackDownloads() { server.StartApp(runtime); }

  Operation Finish(Operation download) {
    EXPECT_TRUE(test::RunOnlineUntil(*runtime, [&] { return download.IsDone(); }));
    return download;
  }

  // Declared before the runtime, so it is destroyed after it and outlives a download that is still
  // under way.
  test::PackServer server;
  std::optional<Runtime> runtime;
};

TEST_F(PackDownloads, APackArrivesWithProgressSurvivesARestartAndIsCleared) {
  EXPECT_THROW(ReadContent("city/text", "text"), ContentError);
  EXPECT_EQ(QueryDownloadSize("city").Result(), server.SizeOf("city"));

  // Holding at 200,000 bytes must read as about half, so the pack has to stay near 400,000 bytes
  // for the bounds of 0.49 and 0.51 to hold.
  server.holdAt = 200'000;
  const Operation byLabel = DownloadContent("city"), byAddress = DownloadContent("city/text");
  EXPECT_TRUE(test::RunOnlineUntil(*runtime, [&] { return byLabel.Progress() > 0.49f; }));
  EXPECT_LT(byLabel.Progress(), 0.51f);
  EXPECT_FALSE(IsOnDevice("city"));
  server.holdAt = server.kNever;
  // Only byLabel is waited for. byAddress must be done by then too, because both keys lead to the
  // same pack and share one request.
  ASSERT_TRUE(Finish(byLabel).Succeeded() && byAddress.Succeeded()) << byLabel.Error();
  EXPECT_EQ(server.requests, 1);

  server.StartApp(runtime);
  EXPECT_EQ(ReadContent("city/text", "text"), std::string(server.kTextBytes, 'c'));
  EXPECT_EQ(QueryDownloadSize("city").Result(), 0);

  // Neither an empty prefix nor the name of another pack may touch the downloaded one.
  ClearDownloadsByPrefix("");
  ClearDownloads("base");
  EXPECT_TRUE(IsOnDevice("city"));
  EXPECT_NO_THROW(ReadContent("base/text", "text"));
  ClearDownloads("city");
  EXPECT_THROW(ReadContent("city/text", "text"), ContentError);
  EXPECT_THAT(server.CachedFiles(), IsEmpty());
}

TEST_F(PackDownloads, ACutOffDownloadIsNotUsedAndResumesWhereItStopped) {
  server.dropAt = 150'000;
  EXPECT_THAT(Finish(DownloadContent("zoo")).Error(), HasSubstr("Failed to receive data"));
  server.StartApp(runtime);
  EXPECT_FALSE(IsOnDevice("zoo"));

  server.dropAt = server.kNever;
  EXPECT_TRUE(Finish(DownloadContent("zoo")).Succeeded());
  // The count covers both tries: the bytes before the cut and the rest add up to exactly one pack,
  // so none was sent twice.
  EXPECT_EQ(server.bytesSent, server.SizeOf("zoo"));
}

TEST_F(PackDownloads, AWrongChecksumOrAFullDiskLeavesNothing) {
  server.corrupts = true;
  EXPECT_THAT(Finish(DownloadContent("zoo")).Error(), HasSubstr("checksum"));
  EXPECT_THAT(server.CachedFiles(), IsEmpty());

  server.corrupts = false;
  const test::FullDisk full(100'000);
  EXPECT_THAT(Finish(DownloadContent("zoo")).Error(), HasSubstr("Unable to write data"));
  EXPECT_THAT(server.CachedFiles(), IsEmpty());
  EXPECT_FALSE(IsOnDevice("zoo"));
}

TEST_F(PackDownloads, APackDamagedOnTheDiskIsDiscardedAtTheNextStart) {
  ASSERT_TRUE(Finish(DownloadContent("zoo")).Succeeded());
  runtime.reset();
  const auto file = server.CachedFiles().at(0);
  std::string bytes = *ReadWholeFile(file);
  // Changes one byte and keeps the length, so a comparison of sizes alone would not notice it.
  ++bytes[1000];
  ReplaceFile(file, bytes);

  server.StartApp(runtime);
  EXPECT_FALSE(IsOnDevice("zoo"));
  EXPECT_THAT(server.CachedFiles(), IsEmpty());
}

TEST_F(PackDownloads, UnknownKeysAndMissingLocationsFailWithoutARequest) {
  for (const char* key : {"", "..", "../city", "harbour"}) {
    EXPECT_TRUE(QueryDownloadSize(key).Failed()) << key;
    EXPECT_TRUE(Finish(DownloadContent(key)).Failed()) << key;
  }
  SetLocationRewrite(std::identity());
  EXPECT_THAT(Finish(DownloadContent("city")).Error(), HasSubstr("Not a web address"));
  EXPECT_EQ(server.requests, 0);
}

}  // namespace
}  // namespace engine
