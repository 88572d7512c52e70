#include "cloud/server/user_account_extensions.h"

#include "engine/text/pattern.h"
#include "engine/text/utf8.h"

namespace Kivo::Utils::Extensions::UserAccountExtensions {

bool IsValidEmail(std::string_view email) {
  static const engine::Pattern address(
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
      R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)");
  return !email.empty() && address.Matches(email);
}

std::string CutEmail(std::string_view userEmail, int maxLength) {
  const std::u32string letters = engine::DecodeUtf8(userEmail);
  if (std::ssize(letters) <= maxLength) return std::string(userEmail);
  return engine::EncodeUtf8(std::u32string_view(letters).substr(0, std::max(maxLength, 0))) + "...";
}

}  // namespace Kivo::Utils::Extensions::UserAccountExtensions
