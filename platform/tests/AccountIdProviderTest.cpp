#include "platform/AccountIdProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "sdk/cloud/Identity.h"

namespace account_id_provider_test {

TEST(AccountIdProviderTest, ShortFormCutsLongIdsOnly) {
  struct Case {
    const char* id;
    const char* shortId;
  };
  const Case cases[] = {
      {"", ""},
      {"abcdefghijk", "abcdefghijk"},        // 11 characters stay whole
      {"abcdefghijkl", "abcdef\u2026ijkl"},  // from 12 on: first 6, "…", last 4
      {"0123456789abcdefXYZW", "012345\u2026XYZW"},
  };
  for (const auto& c : cases) EXPECT_EQ(AccountIdProvider::Shorten(c.id), c.shortId) << c.id;
}

TEST(AccountIdProviderTest, SignedInUserThenRememberedIdThenDevice) {
  engine::TestDataFolder folder;
  auto auth = std::make_shared<sdk::cloud::FakeAuth>();
  AccountIdProvider provider(auth);

  const AccountId device = provider.Current();
  EXPECT_TRUE(device.IsDeviceFallback);
  const std::string deviceId = engine::Application::DeviceUniqueId();
  EXPECT_EQ(device.Full, "DeviceUniqueIdentifier:" + deviceId);
  EXPECT_EQ(device.Short, AccountIdProvider::Shorten(deviceId)) << "shortened without the prefix";

  engine::Prefs::SetString(AccountIdProvider::SupportAccountIdKey, "remembered-user-42");
  AccountId remembered = provider.Current();
  EXPECT_FALSE(remembered.IsDeviceFallback);
  EXPECT_EQ(remembered.Full, "remembered-user-42");
  EXPECT_EQ(remembered.Short, "rememb\u2026r-42");

  auth->SetCurrentUser(sdk::cloud::User{"signed-in-user-7", "", 0, false});
  EXPECT_EQ(provider.Current().Full, "signed-in-user-7");
}

}  // namespace account_id_provider_test
