/*
 * Looks up response headers by name and percent-encodes text for use in a URL.
 */
#include "engine/net/http_message.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine {

std::string HttpResponse::Header(std::string_view name) const {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  std::string joined;
  for (const HttpHeader& header : headers) {
    if (!std::ranges::equal(header.name, name, {}, lower, lower)) continue;
    joined += (joined.empty() ? "" : ",") + header.value;
  }
  return joined;
}

std::string EscapeUrlData(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    // isalnum needs a value that is not negative, hence the cast. Bytes from 0x80 up are escaped
    // one by one: é in UTF-8 becomes %C3%A9.
    const auto byte = static_cast<unsigned char>(letter);
    if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-_.~").find(letter) != std::string_view::npos) {
      escaped += letter;
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

}  // namespace engine
