/*
 * Exercises the HTTP client against a server on the loopback address: bodies and headers,
 * compression, failures, timeouts, resumed downloads and certificates. Each test registers its
 * handlers, starts the server and then goes through Fetch, which sends a request and runs frames
 * until the answer is in. The runtime has to keep running frames for a call to finish.
 */
#include "engine/net/http.h"

#include <cstdlib>
#include <future>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/net/sha256.h"
#include "engine/platform/disk.h"
#include "tests/support/loopback_server.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;

class Http : public testing::Test {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    const HttpCall call = SendHttp(std::move(request));
    // A call is never done straight after sending, not even one refused for its address, so
    // callers can rely on the result coming later.
    EXPECT_FALSE(call.IsDone());
    EXPECT_TRUE(test::RunOnlineUntil(runtime, [&] { return call.IsDone(); }));
    EXPECT_EQ(call.Succeeded(), call.Response().IsOk());
    return call.Response();
  }

  // Declared before the runtime, so the runtime and its open calls go first when a test ends.
  test::LoopbackServer server;
  Runtime runtime{{}};
};

TEST_F(Http, CarriesRawBodiesAndHeadersBothWays) {
  server->Post("/echo", [](const Request& request, Response& response) {
    response.set_header("Set-Cookie", "a=1; Path=/");
    response.set_header("Set-Cookie", "b=2");
    response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
  });
  server.Start();

  // The length is given because the text begins with a zero byte. Without it the string would end
  // there and be empty.
  const std::string body("\0\xff{}", 4);
  const HttpResponse response =
      Fetch({.url = server.Url("/echo"), .method = "POST", .headers = {{"Content-Type", "x/y"}}, .body = body});
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "x/y" + body);
  // Repeated headers are joined with a comma, and the name is found whatever its case.
  EXPECT_EQ(response.Header("set-cookie"), "a=1; Path=/,b=2");
}

TEST_F(Http, DecodesTheEncodingThatItAskedFor) {
  const std::string text(5000, 'k');
  server->Get("/text", [&](const Request& request, Response& response) {
    response.set_header("X-Asked", request.get_header_value("Accept-Encoding"));
    response.set_content(text, "text/plain");  // compressed when the request accepts it
  });
  server.Start();
  const HttpResponse plain = Fetch({.url = server.Url("/text")});
  EXPECT_EQ(plain.Header("Content-Encoding"), "");
  // The caller's own header reaches the server unchanged even in lower case. The body arrives
  // unpacked, while Content-Encoding still says how it travelled.
  const HttpResponse packed = Fetch({.url = server.Url("/text"), .headers = {{"accept-encoding", "gzip, deflate"}}});
  EXPECT_EQ(packed.Header("X-Asked"), "gzip, deflate");
  EXPECT_EQ(packed.Header("Content-Encoding"), "gzip");
  EXPECT_EQ(packed.body, text);
}

TEST_F(Http, NamesEachKindOfFailure) {
  server->Get("/long", [](const Request&, Response& response) { response.set_content(std::string(999, 'x'), "a/b"); });
  server->Get("/away", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
  server.Start();

  // The size limit is inclusive: a body of 999 bytes fails at 998 and passes at 999. A line break
  // in a header value is refused, as it could start a header of its own. A redirect to a file
  // address ends in the same error as asking for that address directly.
  const std::pair<HttpRequest, HttpError> cases[] = {
      {{.url = server.Url("/missing")}, HttpError::Status},
      {{.url = server.Url("/long"), .maxBodyBytes = 998}, HttpError::TooLarge},
      {{.url = server.Url("/long"), .maxBodyBytes = 999}, HttpError::None},
      {{.url = server.Url("/long"), .headers = {{"Cookie", "a\r\nX: y"}}}, HttpError::BadRequest},
      {{.url = server.Url("/away")}, HttpError::BadRequest},
      {{.url = "file:///etc/passwd"}, HttpError::BadRequest},
      {{.url = "user/ident"}, HttpError::BadRequest},
      {{.url = "http://127.0.0.1:1/"}, HttpError::Connection},
  };
  for (const auto& [request, error] : cases) EXPECT_EQ(Fetch(request).error, error) << request.url;
}

TEST_F(Http, ASlowRequestTimesOutAndHoldsUpNoOther) {
  std::promise<void> release;
  // The future is shared because two requests wait on it at once, and the handler holds its own
  // copy.
  server->Get("/slow", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
  server->Get("/quick", [](const Request&, Response& response) { response.status = 204; });
  server.Start();

  const HttpCall slow = SendHttp({.url = server.Url("/slow")});
  EXPECT_EQ(Fetch({.url = server.Url("/quick")}).status, 204);
  EXPECT_EQ(Fetch({.url = server.Url("/slow"), .timeout = 0.05f}).error, HttpError::Timeout);
  // The first slow call is still open, so neither the quick answer nor the other call's timeout
  // has ended it.
  EXPECT_FALSE(slow.IsDone());
  release.set_value();
}

TEST_F(Http, ADownloadStartsOverWhenTheServerIgnoresTheRange) {
  server->Get("/file", [](const Request& request, Response& response) {
    // Makes the server library forget the range that was asked for, so it sends the whole body
    // instead of the missing rest.
    const_cast<Request&>(request).ranges.clear();
    response.set_content("the whole file", "a/b");
  });
  server.Start();
  const ScratchFolder folder;
  // Six of the fourteen bytes are already there. Appending the full answer to them would give
  // twenty bytes beginning "the whthe", which fits neither the size nor the checksum of the
  // target.
  ReplaceFile(folder.Path() / "file.part", "the wh");

  const DownloadTarget target{folder.Path() / "file", 14, Sha256("the whole file")};
  EXPECT_TRUE(Fetch({.url = server.Url("/file"), .download = target}).IsOk());
  EXPECT_EQ(ReadWholeFile(target.path), "the whole file");
}

TEST_F(Http, VerifiesTheServerAndPresentsTheClientCertificate) {
  const ScratchFolder folder;
  const std::string makeKeys = fmt::format(
      "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem -out cert.pem "
      "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 2>/dev/null && "
      "openssl pkcs12 -export -in cert.pem -inkey key.pem -out client.p12 -passout pass:",
      folder.Path().string());
  ASSERT_EQ(std::system(makeKeys.c_str()), 0);
  const auto certificate = folder.Path() / "cert.pem", key = folder.Path() / "key.pem";
  // The third argument is the authority for client certificates. The same self-signed certificate
  // fills both roles, so the server accepts only a client that presents it.
  test::LoopbackServer secure(
      std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str(), certificate.c_str()));
  secure->Get("/", [](const Request&, Response& response) { response.set_content("welcome", "a/b"); });
  secure.Start();

  const std::string url = secure.Url("/", "https"), client = *ReadWholeFile(folder.Path() / "client.p12");
  EXPECT_EQ(Fetch({.url = url, .clientCertificate = client}).error, HttpError::Certificate);
  // Asks only that the call fails and not for a certain error, as here it is the server that turns
  // the client away.
  EXPECT_FALSE(Fetch({.url = url, .trustedAuthority = certificate}).IsOk());
  EXPECT_EQ(Fetch({.url = url, .clientCertificate = client, .trustedAuthority = certificate}).body, "welcome");
}

}  // namespace
}  // namespace engine
