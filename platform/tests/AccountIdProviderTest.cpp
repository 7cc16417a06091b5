#include "platform/signin/AccountIdProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/task/Task.h"
#include "platform/signin/IStoreAuthenticationController.h"

namespace account_id_provider_test {

// A sign-in whose user id the test sets; SignIn raises OnSignedIn like a settled attempt.
class ScriptedSignIn final : public IStoreAuthenticationController {
 public:
  std::string UserID() const override { return userId; }
  std::string StoreUserID() const override { return {}; }
  bool IsSignedIn() const override { return !userId.empty(); }
  bool SignInUnavailable() const override { return false; }
  engine::Task<> SignIn() override {
    OnSignedIn.Raise();
    return engine::CompletedTask();
  }
  std::string userId;
};

TEST(AccountIdProviderTest, ShortFormCountsCharacters) {
  struct Case {
    const char* id;
    const char* shortId;
  };
  const Case cases[] = {
      {"", ""},
      {"abcdefghijk", "abcdefghijk"},        // 11 characters stay whole
      {"abcdefghijkl", "abcdef\u2026ijkl"},  // from 12 on: first 6, "…", last 4
      {"0123456789abcdefXYZW", "012345\u2026XYZW"},
      // Cyrillic letters are two bytes each: 11 letters are 22 bytes and still stay whole, and a longer
      // id is cut between letters.
      {"\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043a",
       "\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043a"},
      {"\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043a\u043b",
       "\u0430\u0431\u0432\u0433\u0434\u0435\u2026\u0438\u0439\u043a\u043b"},
      {"user-\U0001F600-0123456", "user-\U0001F600\u20263456"},
  };
  for (const auto& c : cases) EXPECT_EQ(AccountIdProvider::Shorten(c.id), c.shortId) << c.id;
}

TEST(AccountIdProviderTest, SignedInUserThenRememberedIdThenDevice) {
  engine::TestDataFolder folder;
  auto signIn = std::make_shared<ScriptedSignIn>();
  AccountIdProvider provider(signIn);

  const AccountId device = provider.Current();
  EXPECT_TRUE(device.IsDeviceFallback);
  const std::string deviceId = engine::Application::DeviceUniqueId();
  EXPECT_EQ(device.Full, "DeviceUniqueIdentifier:" + deviceId);
  EXPECT_EQ(device.Short, AccountIdProvider::Shorten(deviceId)) << "shortened without the prefix";

  engine::Prefs::SetString(AccountIdProvider::SupportAccountIdKey, "remembered-user-42");
  const AccountId remembered = provider.Current();
  EXPECT_FALSE(remembered.IsDeviceFallback);
  EXPECT_EQ(remembered.Full, "remembered-user-42");
  EXPECT_EQ(remembered.Short, "rememb\u2026r-42");

  signIn->userId = "signed-in-user-7";
  const AccountId signedIn = provider.Current();
  EXPECT_EQ(signedIn.Full, "signed-in-user-7");
  EXPECT_FALSE(signedIn.IsDeviceFallback);
  EXPECT_EQ(engine::Prefs::GetString(AccountIdProvider::SupportAccountIdKey), "remembered-user-42")
      << "reading the id never writes it";
}

// Each settled sign-in with a user id is written at once and survives the run; one without a user id keeps
// what was stored, and after disposal sign-ins are no longer heard.
TEST(AccountIdProviderTest, RemembersOnlySignInsThatGaveAUserId) {
  engine::TestDataFolder folder;
  auto signIn = std::make_shared<ScriptedSignIn>();
  auto provider = std::make_unique<AccountIdProvider>(signIn);

  (void)signIn->SignIn();
  EXPECT_FALSE(engine::Prefs::HasKey(AccountIdProvider::SupportAccountIdKey));

  signIn->userId = "first-user";
  (void)signIn->SignIn();
  EXPECT_FALSE(engine::Prefs::HasUnsavedChanges()) << "written to storage at once";
  signIn->userId.clear();
  (void)signIn->SignIn();
  EXPECT_EQ(engine::Prefs::GetString(AccountIdProvider::SupportAccountIdKey), "first-user");

  // A later run that has not signed in reports the remembered account.
  provider = std::make_unique<AccountIdProvider>(signIn);
  EXPECT_EQ(provider->Current().Full, "first-user");
  EXPECT_FALSE(provider->Current().IsDeviceFallback);

  provider->Dispose();
  signIn->userId = "after-dispose";
  (void)signIn->SignIn();
  EXPECT_EQ(engine::Prefs::GetString(AccountIdProvider::SupportAccountIdKey), "first-user");
}

}  // namespace account_id_provider_test
