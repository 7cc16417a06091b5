/*
 * Checks which web sign-in requests count as worth resolving, what the sign-in result records
 * report, and when the fake players for development may be created. The validator tests run tables
 * of requests made by two small helpers. The fake player tests share a fixture that sets
 * process-wide state (the current SDK settings, the auth host and the development build flag) and
 * puts it back afterwards, since later tests in the same process would otherwise see it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/auth/AuthFlowResults.h"
#include "backend/auth/FakeQuvixPlayer.h"
#include "backend/auth/FakeYandexPlayer.h"
#include "backend/auth/ServerEndpoints.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/json/Json.h"
#include "sdk/core/SdkSettings.h"

namespace web_sign_in_records_tests {

constexpr const char* kDevHost = "https://auth.dev.example";

// Sets only the two fields the validator cases vary. The id is optional so that a missing id and
// an empty one can be tried as separate cases.
YandexAuthRequest Yandex(bool auth, std::optional<std::string> id) {
  YandexAuthRequest r;
  r.Auth = auth;
  r.Id = std::move(id);
  return r;
}

QuvixAuthRequest Quvix(std::optional<std::string> gameUid, bool guest) {
  QuvixAuthRequest r;
  r.GameUid = std::move(gameUid);
  r.Guest = guest;
  return r;
}

TEST(WebSignInRecordsTest, TheValidatorsAcceptOnlyARequestWorthResolving) {
  struct YandexCase {
    const char* what;
    std::optional<YandexAuthRequest> request;
    bool valid;
  };
  // The placeholder row matters because its id is not empty: a check for a non-empty id alone
  // would let it through.
  const YandexCase yandex[] = {
      {"no request", std::nullopt, false},
      {"not signed in, with an id", Yandex(false, "ya-1"), false},
      {"signed in, no id", Yandex(true, std::nullopt), false},
      {"signed in, empty id", Yandex(true, ""), false},
      {"signed in, the platform's placeholder id", Yandex(true, "unauthorized"), false},
      {"signed in with an id", Yandex(true, "ya-1"), true},
  };
  for (const auto& c : yandex) EXPECT_EQ(YandexAuthRequestValidator::IsValid(c.request), c.valid) << c.what;

  struct QuvixCase {
    const char* what;
    std::optional<QuvixAuthRequest> request;
    bool valid;
  };
  // The guest flag makes no difference here: with a game uid both a guest and a player are valid,
  // and without one the request is refused.
  const QuvixCase quvix[] = {
      {"no request", std::nullopt, false},
      {"no game uid", Quvix(std::nullopt, false), false},
      {"empty game uid", Quvix("", false), false},
      {"a guest with a game uid", Quvix("g-1", true), true},
      {"a player with a game uid", Quvix("g-1", false), true},
  };
  for (const auto& c : quvix) EXPECT_EQ(QuvixAuthRequestValidator::IsValid(c.request), c.valid) << c.what;
}

TEST(WebSignInRecordsTest, ResultsAreSuccessOnlyWithTheSuccessStatus) {
  EXPECT_TRUE(YandexAuthFlowResult::Ok().IsSuccess());
  EXPECT_EQ(YandexAuthFlowResult::Ok().ErrorDetail, std::nullopt);
  const auto yandex = YandexAuthFlowResult::Fail(EYandexAuthResult::ServerError, "down");
  EXPECT_FALSE(yandex.IsSuccess());
  EXPECT_EQ(yandex.ErrorDetail, "down");
  // Leaving out the detail gives no value at all, not an empty text, so callers can tell the two
  // apart.
  const auto quvix = QuvixAuthFlowResult::Fail(EQuvixAuthResult::UiUnavailable);
  EXPECT_FALSE(quvix.IsSuccess());
  EXPECT_EQ(quvix.ErrorDetail, std::nullopt);
  // The numbers are pinned because the two enums differ: the same name is 7 in one and 6 in the
  // other, so a number from one must not be read as the other.
  EXPECT_EQ(static_cast<int>(EQuvixAuthResult::ServerInvalidResponse), 7);
  EXPECT_EQ(static_cast<int>(EYandexAuthResult::ServerInvalidResponse), 6);
}

// A development build aimed at the Dev auth host, with prefs in a folder of its own.
class FakePlayersTest : public ::testing::Test {
 protected:
  FakePlayersTest() {
    sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(engine::json::Parse(
        R"({"backend":{"authHost":{"Dev":"https://auth.dev.example/","Prod":"https://auth.example"}},
            "dev":{"fakePlayers":{"avatarUrl":"https://avatars.example/0/islands-200"}}})")));
    // The configured Dev host ends in a slash and this one does not, yet the fixture's tests
    // expect them to match, so the comparison must not depend on that slash.
    ServerEndpoints::SetHost(kDevHost);
    engine::Application::Testing::SetDevelopmentBuild(true);
  }
  // Undoes each of the constructor's three settings, so a test that runs later does not start as a
  // development build with a Dev host.
  ~FakePlayersTest() override {
    engine::Application::Testing::Reset();
    ServerEndpoints::SetHost("");
    sdk::SdkSettings::SetCurrent(nullptr);
  }
  // As a member it is created before the constructor's body runs and destroyed after the
  // destructor's body, so the folder is there for the whole test.
  engine::TestDataFolder folder;
};

TEST_F(FakePlayersTest, TheFakeYandexPlayerKeepsOneIdPerDevice) {
  const auto first = FakeYandexPlayer::CreateRequest();
  // A fatal check, because the lines below read through the optional.
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Auth);
  EXPECT_EQ(first->Name, "Игрок");
  EXPECT_EQ(first->Photo, "https://avatars.example/0/islands-200");
  EXPECT_EQ(first->ClientVersion, engine::Application::Version());
  ASSERT_TRUE(first->Id);
  EXPECT_EQ(first->Id->size(), 32u);
  EXPECT_EQ(first->Id->find_first_not_of("0123456789abcdef"), std::string::npos) << *first->Id;
  EXPECT_TRUE(YandexAuthRequestValidator::IsValid(first));
  EXPECT_FALSE(engine::Prefs::HasUnsavedChanges()) << "the new id is saved at once";

  EXPECT_EQ(FakeYandexPlayer::CreateRequest()->Id, first->Id);
  // Loading the prefs again from the folder shows that the id survives a restart and not just a
  // second call.
  engine::Prefs::Load(folder.Path());
  EXPECT_EQ(FakeYandexPlayer::CreateRequest()->Id, first->Id) << "read back from the saved file";

  // The stored key is the only thing that ties the device to its id: once it is deleted, the next
  // request makes a new one.
  engine::Prefs::DeleteKey(FakeYandexPlayer::PlayerIdPrefKey);
  const auto renewed = FakeYandexPlayer::CreateRequest();
  ASSERT_TRUE(renewed);
  EXPECT_NE(renewed->Id, first->Id);
}

TEST_F(FakePlayersTest, FakePlayersExistOnlyInDevelopmentBuildsAgainstTheDevHost) {
  struct Case {
    const char* what;
    bool development;
    const char* host;
    bool allowed;
  };
  const Case cases[] = {
      {"development build, Dev host", true, kDevHost, true},
      {"release build, Dev host", false, kDevHost, false},
      {"development build, Prod host", true, "https://auth.example", false},
      {"development build, no host", true, "", false},
  };
  // Both conditions must hold, so the first row alone is allowed. The build flag and host are set
  // before the capture starts, and each row has its own capture, so the count covers just the two
  // requests: none when allowed, two errors when both are refused.
  for (const auto& c : cases) {
    engine::Application::Testing::SetDevelopmentBuild(c.development);
    ServerEndpoints::SetHost(c.host);
    engine::LogCapture log;
    EXPECT_EQ(FakeYandexPlayer::CreateRequest().has_value(), c.allowed) << c.what;
    EXPECT_EQ(FakeQuvixPlayer::CreateRequest().has_value(), c.allowed) << c.what;
    EXPECT_EQ(log.Count(engine::LogType::Error), c.allowed ? 0u : 2u) << c.what;
  }
  // Without a Dev host configured nothing is the Dev host, not even an empty one.
  sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(engine::json::Parse(R"({})")));
  // Set again so that this part does not depend on what the last row of the table left behind, and
  // the refusal can only come from the host.
  engine::Application::Testing::SetDevelopmentBuild(true);
  ServerEndpoints::SetHost("");
  EXPECT_FALSE(FakeYandexPlayer::CreateRequest());
  EXPECT_FALSE(FakeQuvixPlayer::CreateRequest());
}

}  // namespace web_sign_in_records_tests
