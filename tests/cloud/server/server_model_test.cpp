// The bodies the app writes, the answers it reads, and the checks of the account screens.

#include "cloud/server/server_model.h"

#include <chrono>

#include <gtest/gtest.h>

#include "cloud/server/orvel_server_requests.h"
#include "cloud/server/user_account_extensions.h"

namespace Server {
namespace {

// The comparison is on the exact text, so a member moved to another place fails just as a wrong
// value does. An empty string and std::nullopt stay distinct in the body: vendorId comes out as ""
// and androidId as null.
TEST(ServerModel, BodiesKeepTheirMemberOrderAndWriteNullForWhatIsAbsent) {
  EXPECT_EQ(ModelRequest::Ident("key", "en", "idfa", "", std::nullopt).ToJson(),
            R"({"storeKey":"key","locale":"en","idfa":"idfa","vendorId":"","androidId":null})");
  EXPECT_EQ(ModelRequest::SocialSign("apple", Json{{"token", 1}}, "key", std::nullopt, "", "d").ToJson(),
            R"({"provider":"apple","raw":{"token":1},"storeKey":"key","idfa":null,"vendorId":"","androidId":"d"})");
  EXPECT_EQ(ModelRequest::UpdatePassword("p").ToJson(), R"({"password":"p"})");
}

TEST(ServerModel, AnswersAreReadWhateverTheCaseAndAWrongKindOnlyEmptiesItsMember) {
  std::vector<std::string> warnings;
  // Only the record and the path are kept, so the wording of the third argument can change without
  // breaking the check below.
  const MemberWarning warn = [&](std::string_view record, std::string_view path, std::string_view) {
    warnings.push_back(fmt::format("{} {}", record, path));
  };
  // Member names differ from the C++ ones in case in both directions ("data", "VERSION"). Two
  // values are of the wrong kind: text that is no date for createdAt, and the number 5 in a list
  // of objects.
  const auto answer = Decode<Response::BaseResponse<Model::StoreData>>(
      R"({"data": {"id": 7, "createdAt": "yesterday", "unknown": 1, "storeVersions": [{"VERSION": "1.0.0",
          "googleAddressable": {"Location": "http://x/packs"}}, 5]}})",
      warn);
  ASSERT_TRUE(answer && answer->Data);
  EXPECT_EQ(answer->Data->ID, 7);
  EXPECT_FALSE(answer->Data->CreatedAt);
  ASSERT_TRUE(answer->Data->StoreVersions);
  // The 5 is dropped from the list, and the valid version before it stays.
  ASSERT_EQ(answer->Data->StoreVersions->size(), 1);
  EXPECT_EQ(answer->Data->StoreVersions->at(0).Version, "1.0.0");
  EXPECT_EQ(answer->Data->StoreVersions->at(0).GoogleAddressable->Location, "http://x/packs");
  // The whole list is compared, so the order counts and the member "unknown" must pass without a
  // warning. Paths are spelled as Data.CreatedAt even where the answer wrote createdAt.
  EXPECT_EQ(warnings, (std::vector<std::string>{"StoreData Data.CreatedAt", "StoreData Data.StoreVersions"}));

  // A JSON null and text that is no JSON at all both come back as an empty result, not as an
  // exception.
  EXPECT_FALSE(Decode<Response::BaseResponse<Model::User>>("null"));
  EXPECT_FALSE(Decode<Response::BaseResponse<Model::User>>("<html>"));
  const auto user = Decode<Response::BaseResponse<Model::User>>(R"({"Data": {"Account": null, "ID": 3}})");
  EXPECT_TRUE(user->Data->Account.is_null());
  // The model is written and read again without its envelope, to show that what Encode writes is
  // something Decode accepts, down to the nested address.
  const auto stored = Decode<Model::StoreData>(Encode(*answer->Data).dump());
  EXPECT_EQ(stored->StoreVersions->at(0).GoogleAddressable->Location, "http://x/packs");
}

TEST(ServerModel, LogsNeverShowAPasswordAHashOrAProviderToken) {
  // The secrets lie at different depths and in different cases, such as Password at the top and
  // EncryptedPassword inside Data.Account.
  const std::string masked = OrvelCore::Server::MaskCredentials(
      R"({"email":"a@b.cd","Password":"p1","raw":{"token":"t"},"Data":{"Account":{"Hash":"h","OAuthData":"o",
          "EncryptedPassword":"e"}}})");
  // The one-letter secrets are searched with their quotes, because a bare t or e also occurs in
  // member names such as "token".
  for (const char* secret : {"p1", "\"t\"", "\"h\"", "\"o\"", "\"e\""})
    EXPECT_EQ(masked.find(secret), std::string::npos) << secret;
  EXPECT_NE(masked.find("a@b.cd"), std::string::npos);
  // Text that cannot be parsed has no members to mask, so all of it is replaced by its length:
  // "password=p1" is 8 + 1 + 2 = 11 bytes.
  EXPECT_EQ(OrvelCore::Server::MaskCredentials("password=p1"), "(11 bytes that are not JSON)");
}

TEST(UserAccount, ChecksTheFormOfAnAddress) {
  using Kivo::Utils::Extensions::UserAccountExtensions::IsValidEmail;
  for (const char* good : {"a@example.org", "first.last@mail.example.com", "ab@xy.io", "jo@192.168.0.255",
                           "anna-maria@post.de", "émile@exemple.fr"})
    EXPECT_TRUE(IsValidEmail(good)) << good;
  for (const char* bad : {"", "1@example.org", "ab@x.org", "ab@1x.org", "ab@example.c", "ab@example.corps",
                          "ab@192.168.0.256", "ab example@x.org", "ab@@xy.org"})
    EXPECT_FALSE(IsValidEmail(bad)) << bad;
  // These cover dots at the edges or doubled, line breaks inside and at the very end, numeric
  // addresses with three or five parts, and an empty side of the @. The accented letter passes at
  // the start of émile but not as the whole name.
  for (const char* bad : {"é@exemple.fr", "a..b@xy.org", ".ab@xy.org", "ab.@xy.org", "a\n.bc@xy.org", "ab@xy.org\n",
                          "ab@xy..org", "ab@192.168.0", "ab@192.168.0.1.2", "ab@300.1.1.1", "@xy.org", "ab@"})
    EXPECT_FALSE(IsValidEmail(bad)) << bad;
}

TEST(UserAccount, ALongAddressThatFailsIsToldAtOnce) {
  using Kivo::Utils::Extensions::UserAccountExtensions::IsValidEmail;
  const auto repeated = [](std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  // Names of a domain that never reaches its top level: each took a backtracking check a tenth of a second or more.
  const std::vector<std::string> addresses = {"ab@" + repeated("aaaa.", 12) + "!",
                                              "ab@" + repeated("aaaaaaa.", 7) + "a", repeated("a.", 31) + "!@xy.org",
                                              "ab@" + std::string(60, 'a') + "!"};
  const auto start = std::chrono::steady_clock::now();
  // Twenty rounds of four addresses make 80 checks, which share the limit of 500 milliseconds
  // below.
  for (int round = 0; round < 20; ++round) {
    for (const std::string& address : addresses) EXPECT_FALSE(IsValidEmail(address)) << address;
  }
  // Generous for a loaded machine: a backtracking check took three seconds for these rounds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST(UserAccount, ShortensAnAddressByItsCharacters) {
  using Kivo::Utils::Extensions::UserAccountExtensions::CutEmail;
  // The limit counts only the characters kept, so the result may be longer than the limit by the
  // three dots. A text of exactly the limit is left alone.
  EXPECT_EQ(CutEmail("abcdef", 4), "abcd...");
  EXPECT_EQ(CutEmail("abcd", 4), "abcd");
  // In UTF-8 each é takes two bytes, so a cut after two bytes would leave one letter here instead
  // of two.
  EXPECT_EQ(CutEmail("éééééé", 2), "éé...");
}

}  // namespace
}  // namespace Server
