#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProjectInstaller.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/scene/SceneWorld.h"
#include "engine/task/Task.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "ui/tutorial/ITutorialController.h"

namespace platform_start_in_game_test {

using ::testing::ElementsAre;

// The store sign-in of the game scene's start fails outright: the platform's start-up job gets an error
// where it awaits the sign-in (the stage it marks just before tells its call from the others').
class SignInThatFailsAtStart final : public IStoreAuthenticationController {
 public:
  using Inject = engine::di::Deps<IStoreAuthenticationController, IStartupStageGuard>;
  SignInThatFailsAtStart(std::shared_ptr<IStoreAuthenticationController> inner,
                         std::shared_ptr<IStartupStageGuard> guard)
      : _inner(std::move(inner)), _guard(std::move(guard)) {}
  std::string UserID() const override { return _inner->UserID(); }
  std::string StoreUserID() const override { return _inner->StoreUserID(); }
  bool IsSignedIn() const override { return _inner->IsSignedIn(); }
  bool SignInUnavailable() const override { return _inner->SignInUnavailable(); }
  engine::Task<> SignIn() override {
    if (_guard->CurrentStage() == "auth_signin") throw std::runtime_error("the store's services crashed");
    return _inner->SignIn();
  }

 private:
  std::shared_ptr<IStoreAuthenticationController> _inner;
  std::shared_ptr<IStartupStageGuard> _guard;
};

class FailingSignInInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override {
    container.Decorate<IStoreAuthenticationController>().With<SignInThatFailsAtStart>();
  }
};

// The tutorial runner answers that a tutorial runs while the game starts (as one being resumed would), and
// passes every other question on.
class TutorialRunningAtStart final : public ITutorialController {
 public:
  using Inject = engine::di::Deps<ITutorialController>;
  explicit TutorialRunningAtStart(std::shared_ptr<ITutorialController> inner) : _inner(std::move(inner)) {}
  bool TutorialIsActive() override { return !Game::GameIsReady() || _inner->TutorialIsActive(); }
  void StartTutorial(const std::string& id) override { _inner->StartTutorial(id); }
  void ForceStartTutorial(const std::string& id) override { _inner->ForceStartTutorial(id); }
  void CompleteTutorial() override { _inner->CompleteTutorial(); }
  void ForceCompleteTutorial() override { _inner->ForceCompleteTutorial(); }
  engine::Event<const Analytics::Data::TutorialDetails&>* StepChanged() override { return _inner->StepChanged(); }
  engine::Event<>* TutorialCompleted() override { return _inner->TutorialCompleted(); }
  engine::Event<>* TutorialStarted() override { return _inner->TutorialStarted(); }

 private:
  std::shared_ptr<ITutorialController> _inner;
};

class TutorialAtStartInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override {
    container.Decorate<ITutorialController>().With<TutorialRunningAtStart>();
  }
};

class PlatformStartInGameTest : public BootedGameRuns {
 protected:
  // The platform's crumbs of one launch, with their details.
  static std::vector<std::string> PlatformCrumbs(const engine::LogCapture& log) {
    std::vector<std::string> crumbs;
    for (const std::string& line : log.Lines()) {
      if (line.rfind("[BlackBox] ", 0) != 0) continue;
      const std::string crumb = line.substr(11, line.find(" t_ms=") - 11);
      for (const char* stage : {"initialization_", "auth_", "cloud_save_sync_done", "user_data_ready"})
        if (crumb.rfind(stage, 0) == 0) crumbs.push_back(crumb);
    }
    return crumbs;
  }
};

// A returning player's launch takes the classic start: the platform signs in, checks the cloud and the
// backend, and only then hands the player data to the game, whose load screen gives way to the board.
TEST_F(PlatformStartInGameTest, AReturningPlayersStartSignsInAndThenHandsTheDataToTheGame) {
  Quit(*Boot(start));
  engine::LogCapture log;
  auto h = Boot(start + engine::TimeSpan::FromHours(1));
  ASSERT_TRUE(Game::GameIsReady()) << log.Dump();
  EXPECT_THAT(PlatformCrumbs(log), ElementsAre("initialization_entry", "auth_signin", "auth_signed_in",
                                               "cloud_save_sync_done", "user_data_ready classic"))
      << log.Dump();
  EXPECT_TRUE(log.Contains("[PlatformController] CheckBackendStatus")) << log.Dump();
  const auto signIn = Service<IStoreAuthenticationController>();
  ASSERT_TRUE(signIn);
  EXPECT_TRUE(signIn->IsSignedIn());
  Quit(*h);
}

// A start-up job that fails outright is recorded, and the player data is still handed over at once, so the
// game leaves its load screen instead of waiting for data that never comes.
TEST_F(PlatformStartInGameTest, AFatalErrorOfTheStartStillLeavesTheLoadScreen) {
  Quit(*Boot(start));
  engine::LogCapture log;
  testing_support::Harness::EndLiveRun();
  StartupBlackBox::WaitUntilStored();
  StartupBlackBox::Testing::Reset();
  Game::Testing::Reset();
  auto h = std::make_unique<testing_support::Harness>();
  h->clock().SetUtcNow(start + engine::TimeSpan::FromHours(1));
  app::InstallHeadlessGame(h->player());
  h->player().Scenes().SetAppInstallers(
      {std::make_shared<app::ProjectInstaller>(), std::make_shared<FailingSignInInstaller>()});
  h->Boot();
  ASSERT_TRUE(PumpUntilReady(*h)) << log.Dump();
  EXPECT_THAT(PlatformCrumbs(log), ElementsAre("initialization_entry", "auth_signin", "initialization_fatal_error",
                                               "user_data_ready initialization_fatal_error"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(
      "[PlatformController] Initialization fatal error: runtime_error: the store's services crashed"))
      << log.Dump();
  KeepSaveCipher();
  Quit(*h);
}

// The game's start chooses the language itself; the platform's start-up job starts the choice once more only
// when no tutorial runs, and says it is done either way.
TEST_F(PlatformStartInGameTest, ThePlatformChoosesTheLanguageAgainOnlyWithoutARunningTutorial) {
  const struct {
    bool tutorialRuns;
    std::int32_t runs;
  } cases[] = {{false, 2}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tutorialRuns ? "a tutorial runs" : "no tutorial runs");
    engine::LogCapture log;
    testing_support::Harness::EndLiveRun();
    StartupBlackBox::WaitUntilStored();
    StartupBlackBox::Testing::Reset();
    Game::Testing::Reset();
    PlaceTutorialFixture();
    auto h = std::make_unique<testing_support::Harness>();
    h->clock().SetUtcNow(start);
    app::InstallHeadlessGame(h->player());
    if (c.tutorialRuns)
      h->player().Scenes().SetAppInstallers(
          {std::make_shared<app::ProjectInstaller>(), std::make_shared<TutorialAtStartInstaller>()});
    h->Boot();
    ASSERT_TRUE(PumpUntilReady(*h)) << log.Dump();
    EXPECT_EQ(Game::Testing::ConfigureLanguageRuns(), c.runs) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[BlackBox] configure_language_done")) << log.Dump();
    EXPECT_FALSE(log.ContainsPart("ConfigureLanguage failed")) << log.Dump();
    KeepSaveCipher();
    Quit(*h);
  }
}

}  // namespace platform_start_in_game_test
