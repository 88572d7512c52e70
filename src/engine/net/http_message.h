#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

// Where a download goes. The file appears only once it is whole and checked; until then the bytes collect beside it.
struct DownloadTarget {
  std::filesystem::path path;
  std::int64_t size = 0;
  std::string sha256;  // lower-case hexadecimal
};

struct HttpRequest {
  std::string url;  // http:// or https://; anything else fails without touching the network
  std::string method = "GET";
  std::vector<HttpHeader> headers;
  std::string body;
  float timeout = 0;                       // real seconds for the whole exchange; 0 waits as long as it takes
  std::int64_t maxBodyBytes = 32 << 20;    // of an answer kept in memory
  std::string clientCertificate;           // PKCS #12 bytes with the private key and no password
  std::filesystem::path trustedAuthority;  // a PEM file to verify the server with, in place of the system's
  // Sends the answer to a file instead of memory, and carries on from what an earlier try left.
  std::optional<DownloadTarget> download;
};

enum class HttpError {
  None,
  BadRequest,
  Connection,  // could not connect, or the connection dropped
  Timeout,
  Certificate,
  Status,  // the server answered 400 or above
  TooLarge,
  Disk,
  Checksum,  // the download's size or SHA-256 is not the expected one
};

struct HttpResponse {
  HttpError error = HttpError::None;
  std::string errorText;
  std::string url;  // after redirects
  int status = 0;   // 0 when no answer came
  std::vector<HttpHeader> headers;
  std::string body;

  bool IsOk() const { return error == HttpError::None; }
  // Whatever the case of its name. Repeated headers are joined by commas; a missing one is empty.
  std::string Header(std::string_view name) const;
};

// RFC 3986: all but letters, digits and -_.~ become %XX.
std::string EscapeUrlData(std::string_view text);

}  // namespace engine
