/*
 * Carries out one HTTP exchange on a curl easy handle that its owner drives. Begin sets up the
 * handle, ReceiveHeader and ReceiveBody then run from curl's callbacks, and Finish settles the
 * result, frees the handle and sets _done last. A download collects in a part file, which gets the
 * target's name only after its size and SHA-256 match; after a lost connection the part stays, and
 * the next try continues it. Fail keeps the first error, and the later steps test for it with
 * IsOk.
 */
#include "engine/net/transfer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/net/sha256.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kPartialContent = 206;
constexpr int kFirstErrorStatus = 400;
constexpr int kRangeNotSatisfiable = 416;
constexpr long kMaxRedirects = 10;
constexpr long kStallSeconds = 30;  // a download that receives nothing for so long has lost its connection

HttpError Classify(CURLcode result) {
  switch (result) {
    case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS: return HttpError::BadRequest;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE: return HttpError::Certificate;
    default: return HttpError::Connection;
  }
}

// "  text/html\r\n" gives "text/html". For blank text the first search finds nothing and min()
// removes all of it; the second then returns npos, which plus 1 wraps to 0, so the result is
// empty.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

CURL* Transfer::Begin() {
  _response.url = _request.url;
  _handle.reset(curl_easy_init());
  Configure();
  if (_request.download) ConfigureDownload();
  return _handle.get();
}

void Transfer::Configure() {
  // curl_easy_setopt is variadic, so a number must already have the type that curl reads: long for
  // most options, curl_off_t for the _LARGE ones.
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_handle.get(), option, value); };
  set(CURLOPT_URL, _request.url.c_str());
  set(CURLOPT_ERRORBUFFER, _errorText.data());
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout * 1000));
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https") ? "https" : "http,https");

  // curl does not copy the body, so _request has to keep it unchanged until the transfer ends.
  // Setting it already makes the request a POST; for another method, such as PUT, only the name is
  // replaced.
  if (_request.method != "GET") {
    set(CURLOPT_POSTFIELDS, _request.body.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    if (_request.method != "POST") set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
  }
  for (const auto& [name, value] : _request.headers) {
    if (EqualsIgnoringCase(name, "Accept-Encoding")) {  // curl asks for these itself, and decodes what comes
      set(CURLOPT_ACCEPT_ENCODING, value.c_str());
      continue;
    }
    const std::string line = value.empty() ? name + ";" : name + ": " + value;  // curl's spelling of an empty header
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  }
  set(CURLOPT_HTTPHEADER, _headers.get());

  if (!_request.trustedAuthority.empty()) set(CURLOPT_CAINFO, _request.trustedAuthority.c_str());
  if (!_request.clientCertificate.empty()) {
    curl_blob certificate{_request.clientCertificate.data(), _request.clientCertificate.size(), CURL_BLOB_COPY};
    set(CURLOPT_SSLCERT_BLOB, &certificate);
    set(CURLOPT_SSLCERTTYPE, "P12");
  }

  set(CURLOPT_HEADERDATA, this);
  set(
      CURLOPT_HEADERFUNCTION, +[](char* data, std::size_t, std::size_t size, void* self) {
        static_cast<Transfer*>(self)->ReceiveHeader({data, size});
        return size;
      });
  set(CURLOPT_WRITEDATA, this);
  set(
      CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.ReceiveBody({data, size});
        // Taking fewer bytes than offered makes curl stop with a write error. The cause is in the
        // response by then, so the Fail in Finish does not replace it.
        return transfer._response.IsOk() ? size : 0;
      });
}

void Transfer::ConfigureDownload() {
  // Less than 1 byte a second over 30 seconds ends the download with curl's timeout error, which
  // Classify turns into Timeout. The part stays for the next try.
  curl_easy_setopt(_handle.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(_handle.get(), CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  curl_easy_setopt(_handle.get(), CURLOPT_CONNECTTIMEOUT, kStallSeconds);
  std::error_code missing;
  const auto have = static_cast<std::int64_t>(fs::file_size(PartialPath(), missing));
  // With 40 of 100 bytes on disk, the range "40-" asks for the rest. A part as long as the target
  // or longer is not continued: _received stays 0, and ReceiveBody replaces the file.
  if (missing || have == 0 || have >= _request.download->size) return;
  _received = have;
  curl_easy_setopt(_handle.get(), CURLOPT_RANGE, fmt::format("{}-", have).c_str());
}

void Transfer::ReceiveHeader(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    _response.headers.clear();  // those were a redirect's
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    _response.headers.push_back({std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1)))});
  }
}

void Transfer::ReceiveBody(std::string_view bytes) {
  // The text of an error answer goes to memory even for a download, so that it does not mix with
  // the part's bytes.
  if (!_request.download || Status() >= kFirstErrorStatus) {
    if (std::ssize(_response.body) + std::ssize(bytes) > _request.maxBodyBytes) {
      return Fail(HttpError::TooLarge, fmt::format("The answer is longer than {} bytes", _request.maxBodyBytes));
    }
    _response.body += bytes;
    return;
  }
  if (!_file) {
    // A server may ignore the range and send the whole file.
    const bool resumed = Status() == kPartialContent && _received > 0;
    if (!resumed) _received = 0;
    _file.emplace(PartialPath(), resumed ? OutputFile::Mode::Append : OutputFile::Mode::Replace);
  }
  // Tested before the write: with 90 of 100 bytes received, a block of 20 fails here and does not
  // reach the file.
  if (_received + std::ssize(bytes) > _request.download->size) {
    return Fail(HttpError::Checksum, "The download is longer than expected");
  }
  _file->Write(bytes);
  if (_file->Error()) return Fail(HttpError::Disk, _file->Error().message());
  _received += std::ssize(bytes);
}

void Transfer::Finish(CURLcode result) {
  // The status and the URL belong to the handle, so both are read before it is reset below.
  _response.status = Status();
  char* url = nullptr;
  if (curl_easy_getinfo(_handle.get(), CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url) _response.url = url;

  if (result != CURLE_OK) Fail(Classify(result), _errorText[0] ? _errorText.data() : curl_easy_strerror(result));
  // To curl an answer such as 404 is a success, so the status has to be turned into a failure
  // here.
  if (_response.status >= kFirstErrorStatus) Fail(HttpError::Status, fmt::format("HTTP {}", _response.status));
  if (_request.download) CompleteDownload();
  _file.reset();
  _handle.reset();
  _done = true;
}

void Transfer::CompleteDownload() {
  const DownloadTarget& target = *_request.download;
  // _file is empty if no body arrived. The sum is taken over the file, not the arriving bytes, so
  // it covers what an earlier try left; it comes last because it reads the whole file.
  if (_response.IsOk() && (!_file || _received != target.size || Sha256OfFile(PartialPath()) != target.sha256)) {
    Fail(HttpError::Checksum, "The download does not match its size and checksum");
  }
  if (_response.IsOk()) {
    _file->Sync();
    _file->RenameTo(target.path);
    if (_file->Error()) Fail(HttpError::Disk, _file->Error().message());
  }
  // Wrong bytes would spoil the next try too, and a full disk wants its space back.
  if (_response.error == HttpError::Checksum || _response.error == HttpError::Disk ||
      _response.status == kRangeNotSatisfiable) {
    std::error_code ignored;
    fs::remove(PartialPath(), ignored);
  }
}

void Transfer::Fail(HttpError error, std::string text) {
  if (!_response.IsOk()) return;  // the first failure is the cause
  _response.error = error;
  _response.errorText = std::move(text);
}

int Transfer::Status() const {
  long status = 0;
  curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

// Added to the full name, so data.zip collects in data.zip.part in the same directory.
fs::path Transfer::PartialPath() const { return fs::path(_request.download->path) += ".part"; }

}  // namespace engine
