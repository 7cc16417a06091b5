/*
 * Checks the parts that present the player's account in the settings: the mapping of sign-in
 * statuses to one failure enum, the localized texts, the facade over the signed-in user and the
 * console commands that read ids. The failure value ties the first three together: the mapper
 * produces it, the texts turn it into a sentence and the facade returns it from AuthorizeAsync.
 * The text tests load the shipped localization folder, so editing a term there can break the
 * strings expected here. The stored language and the clipboard are reached through static calls
 * and outlive a test, so the tests that change them clean up after themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/IResourceLocalizationController.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/task/Task.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/LocalizationProvider.h"
#include "platform/UserSettingsStorage.h"
#include "platform/signin/AccountAuthFailureMapper.h"
#include "platform/signin/AccountLocalizationProvider.h"
#include "platform/signin/StoreSettingsAccountAuthFacade.h"
#include "platform/signin/UserAuthenticationCheats.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/SourceTree.h"

namespace settings_account_tests {

using engine::localization::LocalizationManager;

// The account the store sign-in left; only its ids and state are read here.
class SignedInUser final : public IUserAuthenticationController {
 public:
  engine::Task<> InitializePlatformServices() override { co_return; }
  engine::Task<> Initialization() override { co_return; }
  void MarkFirstLaunchDataReady() override {}
  engine::Task<> EnsureConsentAndInitializeAnalytics() override { co_return; }
  bool IsUserDataReady() const override { return true; }
  // The fake has no notifications, so code under test that asks for them gets null.
  std::shared_ptr<INotifications> Notifications() const override { return nullptr; }
  bool IsSignedIn() const override { return signedIn; }
  std::string UserID() const override { return userId; }
  std::string StoreUserID() const override { return storeUserId; }

  // These fields are public and can change after the object under test was built; the facade test
  // relies on that to show that nothing is cached.
  bool signedIn = true;
  std::string userId = "cloud-uid-9";
  // Differs from userId, so a test can tell which of the two ids was shown or copied.
  std::string storeUserId = "store-77";
};

// From accepts the status enums of both flows, and each table pairs a status with its expected
// failure. Success has no counterpart among the failures and reads as ServerError, the same
// fallback that a value outside the enum gets.
TEST(AccountAuthFailureMapperTest, EveryFlowStatusHasAFailureAndTheOnesWithoutOneReadAsServerError) {
  struct YandexCase {
    EYandexAuthResult status;
    EAccountAuthFailure failure;
  };
  // The last row casts 42, a value with no row of its own, to reach the mapper's fallback.
  const YandexCase yandex[] = {
      {EYandexAuthResult::Success, EAccountAuthFailure::ServerError},
      {EYandexAuthResult::CancelledByUser, EAccountAuthFailure::CancelledByUser},
      {EYandexAuthResult::RejectedByUser, EAccountAuthFailure::RejectedByUser},
      {EYandexAuthResult::SdkNotReady, EAccountAuthFailure::SdkNotReady},
      {EYandexAuthResult::InvalidData, EAccountAuthFailure::InvalidData},
      {EYandexAuthResult::ServerError, EAccountAuthFailure::ServerError},
      {EYandexAuthResult::ServerInvalidResponse, EAccountAuthFailure::ServerInvalidResponse},
      {static_cast<EYandexAuthResult>(42), EAccountAuthFailure::ServerError},
  };
  // The raw number goes into the failure message to identify the broken row, and EXPECT lets the
  // remaining rows run.
  for (const auto& c : yandex)
    EXPECT_EQ(AccountAuthFailureMapper::From(c.status), c.failure) << static_cast<int>(c.status);

  struct QuvixCase {
    EQuvixAuthResult status;
    EAccountAuthFailure failure;
  };
  // UiUnavailable occurs only in this flow and is folded into ServerError. The value outside the
  // enum is negative here, so the fallback is tried from below as well as from above.
  const QuvixCase quvix[] = {
      {EQuvixAuthResult::Success, EAccountAuthFailure::ServerError},
      {EQuvixAuthResult::CancelledByUser, EAccountAuthFailure::CancelledByUser},
      {EQuvixAuthResult::RejectedByUser, EAccountAuthFailure::RejectedByUser},
      {EQuvixAuthResult::SdkNotReady, EAccountAuthFailure::SdkNotReady},
      {EQuvixAuthResult::UiUnavailable, EAccountAuthFailure::ServerError},
      {EQuvixAuthResult::InvalidData, EAccountAuthFailure::InvalidData},
      {EQuvixAuthResult::ServerError, EAccountAuthFailure::ServerError},
      {EQuvixAuthResult::ServerInvalidResponse, EAccountAuthFailure::ServerInvalidResponse},
      {static_cast<EQuvixAuthResult>(-1), EAccountAuthFailure::ServerError},
  };
  for (const auto& c : quvix)
    EXPECT_EQ(AccountAuthFailureMapper::From(c.status), c.failure) << static_cast<int>(c.status);
}

// The account texts over the shipped terms, through the game's localization service.
class AccountTextsTest : public ::testing::Test {
 protected:
  AccountTextsTest() {
    // The key is deleted before the terms are loaded and the provider is built, so neither can
    // start from a language that an earlier test stored. The manager itself already exists here,
    // because member initializers run before the constructor body.
    engine::Prefs::DeleteKey(LocalizationManager::kCurrentLanguageKey);
    // A fatal ASSERT cannot be used in a constructor, so an empty load is recorded as a failure
    // and the setup carries on.
    EXPECT_GT(terms->LoadFolder(testing_support::ShippedDataFolder() + "/localization"), 0);
    // The lazy resource controller would resolve to null; the texts come from the loaded terms
    // handed over as the last argument.
    localization = std::make_shared<LocalizationProvider>(
        engine::di::Lazy<IResourceLocalizationController>(
            [] { return std::shared_ptr<IResourceLocalizationController>(); }),
        std::make_shared<UserSettingsStorage>(), terms);
    texts = std::make_unique<AccountLocalizationProvider>(localization);
  }
  ~AccountTextsTest() override {
    // The provider is disposed while the terms it was given are still alive, and the key is
    // deleted last so that the "en" or "ru" chosen by a test does not reach the next one.
    localization->Dispose();
    engine::Prefs::DeleteKey(LocalizationManager::kCurrentLanguageKey);
  }

  // Shared with the provider, so SetLanguage on this pointer changes what texts returns at its
  // next call.
  std::shared_ptr<LocalizationManager> terms = std::make_shared<LocalizationManager>();
  std::shared_ptr<LocalizationProvider> localization;
  std::unique_ptr<AccountLocalizationProvider> texts;
};

TEST_F(AccountTextsTest, AFailureReadsItsOwnTextFilledWithTheDetailOrPlainWithoutOne) {
  struct Case {
    EAccountAuthFailure failure;
    std::string detail;
    std::string shown;
  };
  // Fatal, because in any other language every comparison below would fail for the wrong reason.
  ASSERT_TRUE(terms->SetLanguage("en"));
  // The detail is shown only by the general failure: ServerError with "Auth popup is busy." gives
  // "Sign-in failed: Auth popup is busy.", and with an empty detail the plain "Sign-in failed"
  // without a colon. CancelledByUser drops its "closed" and InvalidData its "no id". The unnamed
  // value 17 is treated as the general failure and does show its "x".
  const Case english[] = {
      {EAccountAuthFailure::ServerError, "Auth popup is busy.", "Sign-in failed: Auth popup is busy."},
      {EAccountAuthFailure::ServerInvalidResponse, "", "Sign-in failed"},
      {EAccountAuthFailure::ServerError, "", "Sign-in failed"},
      {EAccountAuthFailure::CancelledByUser, "closed", "Sign-in was cancelled."},
      {EAccountAuthFailure::RejectedByUser, "", "Sign-in was declined."},
      {EAccountAuthFailure::SdkNotReady, "", "Sign-in is not available right now."},
      {EAccountAuthFailure::InvalidData, "no id", "The account data could not be read."},
      {static_cast<EAccountAuthFailure>(17), "x", "Sign-in failed: x"},
  };
  for (const auto& c : english)
    EXPECT_EQ(texts->AuthFailedLocalized(c.failure, c.detail), c.shown) << static_cast<int>(c.failure) << c.detail;
  EXPECT_EQ(texts->AuthSuccessLocalized("uu-1"), "Signed in. Account: uu-1");
  EXPECT_EQ(texts->MsgClipboardLocalized(), "Copied to the clipboard");
  EXPECT_EQ(texts->AccountNotSignedinLocalized(), "Not signed in");
  // This text comes back with its placeholder unfilled, so the caller has to insert the id,
  // whereas AuthSuccessLocalized takes the id and fills it in.
  EXPECT_EQ(texts->TextAccountIdLocalized(), "Account ID: {0}");

  // The same texts object answers in the new language, so it must not keep strings from the
  // earlier calls.
  ASSERT_TRUE(terms->SetLanguage("ru"));
  EXPECT_EQ(texts->AuthFailedLocalized(EAccountAuthFailure::ServerError, "нет связи"), "Не удалось войти: нет связи");
  EXPECT_EQ(texts->AuthFailedLocalized(EAccountAuthFailure::ServerInvalidResponse, ""), "Не удалось войти");
  EXPECT_EQ(texts->AuthFailedLocalized(EAccountAuthFailure::CancelledByUser, ""), "Вход отменён.");
  EXPECT_EQ(texts->AuthSuccessLocalized("uu-1"), "Вход выполнен. Аккаунт: uu-1");
  EXPECT_EQ(texts->AccountNotSignedinLocalized(), "Вход не выполнен");
}

TEST(StoreSettingsAccountAuthFacadeTest, ShowsTheStoreAccountAndNeverSignsInFromTheScreen) {
  const auto user = std::make_shared<SignedInUser>();
  StoreSettingsAccountAuthFacade facade(user);
  int changes = 0;
  // Counts change events to show that the refused authorize call below raises none.
  const engine::rx::Disposable subscription = facade.AuthStateChanged().Subscribe([&changes] { ++changes; });
  EXPECT_TRUE(facade.IsAccountSignedIn());
  EXPECT_EQ(facade.GetAccountUserId(), "cloud-uid-9");
  EXPECT_FALSE(facade.IsStoreAuthEntryAvailable());
  EXPECT_FALSE(facade.ShowDedicatedAuthButton());

  // Fatal, because Result is read next and this test runs no frames in which a pending task could
  // finish.
  engine::Task<SettingsAccountAuthResult> signing = facade.AuthorizeAsync();
  ASSERT_TRUE(signing.IsCompleted()) << "at once";
  const SettingsAccountAuthResult result = signing.Result();
  EXPECT_FALSE(result.IsSuccess);
  // With an empty detail this failure reads as "Sign-in is not available right now." in the
  // English texts.
  EXPECT_EQ(result.FailureStatus, EAccountAuthFailure::SdkNotReady);
  EXPECT_EQ(result.ErrorDetail, "");
  EXPECT_EQ(changes, 0);

  // The facade shares this user object, so the change has to show without an event or a new
  // facade.
  user->signedIn = false;
  user->userId = "";
  EXPECT_FALSE(facade.IsAccountSignedIn()) << "read through at every call";
  EXPECT_EQ(facade.GetAccountUserId(), "");
}

std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// True only when both names are present. The set folds duplicates, so registering a name twice
// would still count as one.
bool HasAccountCommands(const engine::console::DebugConsole& console) {
  std::set<std::string> names;
  for (const auto& command : console.Commands()) names.insert(command.name);
  return names.count("acc_get_id") == 1 && names.count("firebase_app_id") == 1;
}

TEST(UserAuthenticationCheatsTest, OnlyADevelopmentBuildHasThemAndTheIdIsCopiedAndLogged) {
  struct Case {
    const char* name;
    std::shared_ptr<GameConfigSO> config;
    bool registered;
  };
  // A missing config is treated like Prod: without proof of a development build the commands stay
  // out.
  for (const Case& c : {Case{"Dev", Config(EBuildEnvironment::Dev), true},
                        Case{"Stage", Config(EBuildEnvironment::Stage), true},
                        Case{"Prod", Config(EBuildEnvironment::Prod), false}, Case{"no config", nullptr, false}}) {
    // Each case gets its own console, otherwise the commands from Dev would still be found in the
    // Prod case.
    auto console = std::make_shared<engine::console::DebugConsole>();
    // Registration happens in the constructor; no further call is needed before the commands can
    // be looked up.
    UserAuthenticationCheats cheats(console, c.config);
    EXPECT_EQ(HasAccountCommands(*console), c.registered) << c.name;
  }

  engine::di::Container container;
  const auto user = std::make_shared<SignedInUser>();
  container.Bind<IUserAuthenticationController>().FromInstance(std::static_pointer_cast<IUserAuthenticationController>(user));
  // The cheats receive only the console and the config, so the user whose id they copy has to
  // reach them through the locator.
  ServiceLocator locator(container);
  auto console = std::make_shared<engine::console::DebugConsole>();
  UserAuthenticationCheats cheats(console, Config(EBuildEnvironment::Dev));
  engine::LogCapture log;
  ASSERT_TRUE(console->Execute("acc_get_id").ok);
  EXPECT_EQ(engine::Application::ClipboardText(), "store-77") << "the store's id, not the cloud identity's";
  EXPECT_TRUE(log.Contains("Account id: store-77 скопирован в буфер обмена")) << log.Dump();

  // An empty id is still copied and logged. The two spaces in the expected line are those on
  // either side of the missing id.
  user->storeUserId = "";
  ASSERT_TRUE(console->Execute("acc_get_id").ok);
  EXPECT_EQ(engine::Application::ClipboardText(), "");
  EXPECT_TRUE(log.Contains("Account id:  скопирован в буфер обмена")) << "before any sign-in: an empty id";
  ASSERT_TRUE(console->Execute("firebase_app_id").ok) << "no cloud app bound: an empty id, no crash";
  // The copied text sits in static application state and would otherwise remain for later tests.
  engine::Application::Testing::Reset();
}

}  // namespace settings_account_tests
