#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/HeadlessGame.h"
#include "app/tests/PvpScreenRuns.h"
#include "app/tests/ScreenTaps.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "core/EItemType.h"
#include "core/ILocalization.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/console/DebugConsole.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/fs/File.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "features/liveops/ratrace/RatRaceAutoShow.h"
#include "features/offers/IAdsController.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "features/homeinterior/OfflineBonusAutoShowController.h"
#include "goals/achievements/Achievement.h"
#include "goals/achievements/AchievementManager.h"
#include "playerdata/IEncryption.h"
#include "ui/ICharacterScreenController.h"
#include "ui/popupqueue/IPopupQueueController.h"
#include "ui/popupqueue/PopupQueueController.h"
#include "startup/cloudsave/FirstLaunchCloudFlowController.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"
#include "tests/support/SourceTree.h"

// Runs of the whole game, booted headless on the shipped data in one data folder, one after another as a
// player's launches are: each run starts the game root's statics over, as a new process would.
// The runs boot the developer configuration (data/settings/game_config.json: Dev, tester, console) unless
// DROMAK_BOOTED_CONFIGURATION=player says the player build's (data/settings/player/: Prod, no tester, no
// console); the test command runs a set of them so (app/CMakeLists.txt).
class BootedGameRuns : public ::testing::Test {
 protected:
  BootedGameRuns() {
    if (PlayerConfiguration())
      UseBuild(playerLayout, PlayerSettingsFile);
    else
      engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
  }
  ~BootedGameRuns() override {
    // The start-up trail is written off the main thread: it lands before the data folder goes, so a late
    // write cannot fail into the next run's log.
    StartupBlackBox::WaitUntilStored();
    Game::Testing::Reset();
    engine::Application::Testing::SetAppDataPath(previousAppData);
  }

  // Starts a run whose device clock starts at `startUtc`; the game boots in the frames the test runs.
  std::unique_ptr<testing_support::Harness> Launch(engine::DateTime startUtc) {
    // The run before exits first, before the game's statics start over under it (`h = Boot(...)` makes the
    // new harness before the old one goes).
    testing_support::Harness::EndLiveRun();
    // A new process starts its start-up trail anew, in its own data folder.
    StartupBlackBox::WaitUntilStored();
    StartupBlackBox::Testing::Reset();
    Game::Testing::Reset();
    if (startFromTutorialFixture) PlaceTutorialFixture();
    auto h = std::make_unique<testing_support::Harness>();
    h->clock().SetUtcNow(startUtc);
    app::InstallHeadlessGame(h->player());
    h->Boot();
    return h;
  }
  // The same, up to the ready game. The boot waits on file work in worker threads as well as on frames, so
  // the frames are paced by real time: on a loaded machine the virtual clock does not race ahead of the
  // workers (which would stretch the boot over minutes of game time, or end the wait before they are done).
  // A new player is first offered the hero carousel, which covers the screen; unless told to leave it open,
  // the boot puts it away unchosen, so the run goes on as a launch before any choice (a chosen hero starts
  // the consent popup on the board). A fresh game then greets the player with the first quest's dialogue,
  // which takes the screen's taps; unless told to leave it open, the boot taps through it as the player
  // does before playing.
  std::unique_ptr<testing_support::Harness> Boot(engine::DateTime startUtc, bool tapThroughDialogues = true,
                                                 bool leaveHeroChoiceOpen = false) {
    auto h = Launch(startUtc);
    EXPECT_TRUE(PumpUntilReady(*h));
    KeepSaveCipher();
    if (!keepRatRaceWelcome) WithdrawRatRaceWelcome(*h);
    if (!keepOfflineBonusInQueue) WithdrawOfflineBonus();
    if (!leaveHeroChoiceOpen) PutAwayHeroChoice(*h);
    if (tapThroughDialogues) TapThroughDialogues(*h);
    if (!leaveHeroChoiceOpen) PutAwayCalendar(*h, !leavePvpLoginHistoryOpen);
    return h;
  }
  // Runs the launch's frames in real time up to the ready game, for at most `capSeconds`. A cloud that has
  // not answered by the loading screen (a slow network, or a loaded machine that runs the game's workers
  // late) makes the first launch ask whether the player has a cloud save, and the boot waits on the answer:
  // unless the run looks at the question (`answerCloudQuestion` off), it taps the question's "no" at its
  // screen point, as a new player does, and says so in the test's output.
  bool PumpUntilReady(testing_support::Harness& h, double capSeconds = 120) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
    bool answered = false;
    const auto asked = [this, &answered] { return answerCloudQuestion && !answered && CloudQuestionShown(); };
    while (h.PumpRealTime([&] { return Game::GameIsReady() || asked(); },
                          std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count())) {
      if (Game::GameIsReady()) return true;
      answered = true;
      std::cout << "[ boot     ] the cloud had not answered by the loading screen: the boot answers the first "
                   "launch's cloud question \"no\""
                << std::endl;
      if (!testing_support::ModalPopupInput(h).Tap(testing_support::ModalPopupInput::Which::Cancel)) {
        ADD_FAILURE() << "the cloud question's \"no\" could not be tapped";
        return false;
      }
    }
    return false;
  }
  // The first launch's question whether the player has a cloud save is on screen.
  static bool CloudQuestionShown() {
    const auto localization = Service<ILocalization>();
    return localization && testing_support::ModalPopupInput::Shown() &&
           testing_support::ModalPopupInput::Description() ==
               localization->Get(FirstLaunchCloudFlowController::QuestionDescriptionKey);
  }
  // From the second launch on, the popup queue opens the weekly calendar while its day's reward waits, as
  // soon as its screen is loaded; the boot closes it, so the run goes on on the board. The queue's start of
  // play first waits up to its window for the features that announce as the board comes up (a starter pack
  // not offered yet never does), so where the queue may show, the boot waits that window out. A PvP login
  // history that takes the queue first is closed too, unless the run is about it.
  static void PutAwayCalendar(testing_support::Harness& h, bool closePvpLoginHistory = true) {
    auto* locator = ServiceLocator::Instance();
    auto screen = locator ? locator->Get<ICalendarBonusScreenController>() : nullptr;
    auto* presenter = dynamic_cast<CalendarBonusScreenController*>(screen.get());
    if (!presenter || !h.PumpRealTime([presenter] { return presenter->IsReady(); }, 30)) return;
    h.RunFrames(1);
    auto* queue = dynamic_cast<PopupQueueController*>(locator->Get<IPopupQueueController>().get());
    if (queue && queue->IsAutoShowAllowed()) {
      const int windowFrames = static_cast<int>((PopupQueueController::StartOfPlayWindowSeconds + 1) * 60);
      for (int frame = 0; frame < windowFrames && queue->IsStartOfPlayWindowOpen(); ++frame) h.RunFrames(1);
    }
    h.RunFrames(3);
    const auto calendarOpen = [presenter] {
      return presenter->ScreenView() && presenter->ScreenView()->IsOpen();
    };
    // After a night away the PvP login history may take the queue first: the player closes it, and the queue
    // goes on with the start of play's popups.
    if (!closePvpLoginHistory && queue && queue->ShowingFeatureId() == "PvpHistoryLogin") return;
    bool pvpClosed = false;
    for (int frame = 0; frame < 600 && queue && queue->ShowingFeatureId() == "PvpHistoryLogin"; ++frame) {
      pvp_screen_runs::CloseWhenShown();
      pvpClosed = true;
      h.RunFrames(1);
    }
    // The start of play's window, which the login history's show kept the boot from waiting out, picks the
    // start of play's popups once it ends.
    if (pvpClosed) {
      const int windowFrames = static_cast<int>((PopupQueueController::StartOfPlayWindowSeconds + 1) * 60);
      for (int frame = 0; frame < windowFrames && queue->IsStartOfPlayWindowOpen(); ++frame) h.RunFrames(1);
    }
    for (int frame = 0; pvpClosed && frame < 120 && !queue->IsShowing(); ++frame) h.RunFrames(1);
    // The calendar's screen loads behind the show the history started the queue on.
    const int showFrames = pvpClosed ? 600 : 60;
    for (int frame = 0; frame < showFrames && queue && queue->IsShowing() && !calendarOpen(); ++frame) h.RunFrames(1);
    CalendarBonusScreenView* view = presenter->ScreenView();
    if (!view || !view->IsOpen()) return;
    presenter->CloseCalendarBonusScreen();
    h.RunFor(CalendarBonusScreenView::SlideSeconds + 0.1);
  }
  // A race not started yet announces its welcome to the popup queue a frame or two after the game is ready,
  // and the queue shows it at its first pick with nothing of a higher priority waiting: at the start of
  // play when no other popup waits, else once the popup that started the cooldown has been answered and the
  // cooldown has passed, at the next return to the board or close of a blocking window, which comes in the
  // middle of a walk, a fight's end or a tile's panel. Its show starts the race, whose widget, scoring and
  // later stage windows would then reach into the run as well. A run about something else takes the welcome
  // out of the queue before the start of play can pick it, as a player's own opening of it does; the rat race
  // runs keep it (`keepRatRaceWelcome`).
  // A race announced later in the run (the start-up pass waits for the game's own readiness, which a consent
  // popup holds back) is taken out as its announcement reaches the queue.
  static void WithdrawRatRaceWelcome(testing_support::Harness& h) {
    const auto autoShow = Service<RatRaceAutoShow>();
    const std::weak_ptr<IPopupQueueController> queue = Service<IPopupQueueController>();
    if (!autoShow || queue.expired()) return;
    const auto withdraw = [queue] {
      if (const auto live = queue.lock())
        live->OnWindowOpenedManually(RatRaceAutoShow::FeatureIdConst, RatRaceAutoShow::TypeWelcomeWindow);
    };
    autoShow->OnBecameAvailable().Subscribe([withdraw](const std::string&) { withdraw(); });
    for (int frame = 0; frame < 5 && autoShow->Waiting(RatRaceAutoShow::TypeWelcomeWindow).empty(); ++frame)
      h.RunFrames(1);
    withdraw();
  }
  // After more than ten minutes away the offline bonus announces its window to the popup queue as the board
  // comes up, offered at once while the calendar's screen still loads, so it would take the start of play's
  // show. A run about something else takes it out of the queue, as a player's own opening of the window does,
  // at once and at each later announcement; the offline bonus runs keep it (`keepOfflineBonusInQueue`).
  static void WithdrawOfflineBonus() {
    const auto bonus = Service<IOfflineBonusController>();
    const std::weak_ptr<IPopupQueueController> queue = Service<IPopupQueueController>();
    if (!bonus || queue.expired()) return;
    const auto withdraw = [queue] {
      if (const auto live = queue.lock()) live->OnWindowOpenedManually(OfflineBonusAutoShowController::ID, "");
    };
    bonus->OnBecameAvailable().Subscribe([withdraw] { withdraw(); });
    withdraw();
  }
  // Stops the trackers of the run's achievements, for runs about something else on the board: a bought kiosk
  // completes an achievement, and its HUD banner keeps the tile panel away until it is tapped.
  static void StopAchievementTrackers() {
    if (!AchievementManager::inst) return;
    for (const auto& achievement : AchievementManager::inst->Achievements()) achievement->Deactivate();
  }
  // Hides the hero carousel a hero without a character is offered; nothing once a character is chosen.
  static void PutAwayHeroChoice(testing_support::Harness& h) {
    auto* locator = ServiceLocator::Instance();
    const auto heroes = locator ? locator->Get<IHeroStorage>() : nullptr;
    const auto choice = locator ? locator->Get<ICharacterScreenController>() : nullptr;
    if (!heroes || !choice || heroes->HeroCharacter() != -1) return;
    EXPECT_TRUE(h.PumpRealTime([&] { return choice->IsOpen(); }, 30)) << "a new player is offered the hero";
    choice->Hide();
    h.RunFrames(1);
  }
  // Taps the open dialogue's skip button at its screen point until no dialogue is open, as the player does;
  // each tap waits for the button to take it (a line whose speaker takes the place of another on the same
  // side shows only after a wait). A modal popup over the dialogue takes the player's taps first: the taps
  // stop there and leave both to the run. A skip button that stays hidden or covered by anything else fails
  // the test.
  static void TapThroughDialogues(testing_support::Harness& h) {
    for (int taps = 0; taps < 40; ++taps) {
      DialogueWindow* window = DialogueWindow::Current();
      if (!window || !window->IsInDialogue() || testing_support::ModalPopupInput::Shown()) return;
      const auto stillTalking = [window] { return DialogueWindow::Current() == window && window->IsInDialogue(); };
      for (int frame = 0; frame < 60 * 5 && stillTalking() && !testing_support::ModalPopupInput::Shown() &&
                          !screen_taps::WhatCovers(*window->_skipButton).empty();
           ++frame)
        h.RunFrames(1);
      if (!stillTalking()) continue;
      if (testing_support::ModalPopupInput::Shown()) return;
      if (!TapControl(h, *window->_skipButton)) return;
    }
  }

  static void Quit(testing_support::Harness& h) {
    h.player().RequestQuit();
    h.RunFrames(1);
  }

  // A first launch in which the player has chosen hero 1, so the next launch asks for the consent on the
  // board.
  void LaunchOnceWithAHeroChosen() {
    auto h = Boot(start);
    const auto heroes = Service<IHeroStorage>();
    ASSERT_TRUE(heroes);
    heroes->SetHeroCharacter(1);
    h->RunFrames(3);
    Quit(*h);
  }

  // The player build's settings file, relative to the shipped data.
  static constexpr const char* PlayerSettingsFile = "settings/player/game_config.json";
  // Whether the environment asks the runs to boot the player build's configuration.
  static bool PlayerConfiguration() {
    const char* configuration = std::getenv("DROMAK_BOOTED_CONFIGURATION");
    return configuration && std::string_view(configuration) == "player";
  }

  // The shipped data, laid out in `layout`, with `settingsFile` (relative to the shipped data) as the build
  // configuration.
  static void UseBuild(const codec_test::TempFolder& layout, const std::string& settingsFile) {
    const std::filesystem::path shipped = testing_support::ShippedDataFolder();
    const std::filesystem::path folder = layout.Path();
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
      if (entry.path().filename() != "settings")
        std::filesystem::create_directory_symlink(entry.path(), folder / entry.path().filename());
    std::filesystem::create_directories(folder / "settings");
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "settings"))
      if (entry.is_regular_file() && entry.path().filename() != GameConfigSO::kFileName)
        std::filesystem::create_symlink(entry.path(), folder / "settings" / entry.path().filename());
    std::filesystem::copy_file(shipped / settingsFile, folder / "settings" / GameConfigSO::kFileName);
    engine::Application::Testing::SetAppDataPath(folder.string());
  }

  template <class T>
  static std::shared_ptr<T> Service() {
    auto* locator = ServiceLocator::Instance();
    return locator ? locator->Get<T>() : nullptr;
  }

  // Writes the legacy single-file save into the data folder: a header naming the plain-text format, then
  // `document`, each as a little-endian 32-bit byte count and its bytes.
  void WriteLegacySave(const std::string& document) const {
    std::string bytes;
    auto text = [&bytes](const std::string& value) {
      const auto size = static_cast<std::uint32_t>(value.size());
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((size >> shift) & 0xFF));
      bytes += value;
    };
    text(R"({"tags":[1]})");
    text(document);
    engine::fs::WriteAllText(data.Path() + "/data.json", bytes);
  }

  // The save file of `model` in the run's data folder.
  std::string SaveFile(const std::string& model) const {
    return data.Path() + "/PlayerData/" + model + ".save";
  }
  // The amount of the saved currency entry of `type`, found anywhere in the save; -1 without one.
  static std::int64_t SavedAmount(const engine::Json& node, EItemType type) {
    if (node.is_object()) {
      const auto kind = node.find("type");
      const auto amount = node.find("amount");
      if (kind != node.end() && amount != node.end() &&
          ((kind->is_string() && kind->get<std::string>() == engine::Enum::ToString(type)) ||
           (kind->is_number() && kind->get<int>() == static_cast<int>(type))))
        return amount->get<std::int64_t>();
    }
    if (node.is_object() || node.is_array())
      for (const auto& child : node)
        if (const std::int64_t found = SavedAmount(child, type); found >= 0) return found;
    return -1;
  }
  // Takes the running game's save cipher, for ReadSave after the run has quit; a fixture that boots the game
  // its own way calls it once the game is ready.
  void KeepSaveCipher() {
    if (!saveCipher) saveCipher = ServiceLocator::Instance()->Get<IEncryption>();
  }
  // The saved model, decrypted with the cipher of the first booted run (it outlives the run's services).
  engine::Json ReadSave(const std::string& model) const {
    if (!saveCipher) {
      ADD_FAILURE() << "no run has booted, so there is no cipher to read " << model << " with";
      return engine::Json();
    }
    return engine::json::Parse(saveCipher->Decrypt(engine::fs::ReadAllText(SaveFile(model))));
  }
  // Where `part` stands on the screen, for a scripted tap.
  static engine::Vector2 ScreenPointOf(const engine::Component& part) { return screen_taps::ScreenPointOf(part); }
  // A mouse press and release at a screen point, as a player's tap.
  static void Tap(testing_support::Harness& h, engine::Vector2 at) { screen_taps::Tap(h, at); }
  static void Tap(testing_support::Harness& h, const engine::Component& part) { Tap(h, ScreenPointOf(part)); }
  // A tap that must reach `part` (app/tests/ScreenTaps.h): a covered or hidden control fails the test.
  static bool TapControl(testing_support::Harness& h, const engine::Component& part) {
    return screen_taps::TapControl(h, part);
  }
  static bool TapControlOnceUncovered(testing_support::Harness& h, const engine::Component& part,
                                      int maxFrames = 60 * 10) {
    return screen_taps::TapControlOnceUncovered(h, part, maxFrames);
  }

  // A run about another feature starts from a player who has passed every tutorial (tests/support's
  // TutorialModel.save), so no tutorial covers the board under it; the tutorial's own runs turn it off.
  void PlaceTutorialFixture() const {
    const std::filesystem::path save = SaveFile("TutorialModel");
    if (std::filesystem::exists(save)) return;
    std::filesystem::create_directories(save.parent_path());
    std::filesystem::copy_file(
        std::filesystem::path(testing_support::ShippedDataFolder()) / ".." / "tests" / "support" / "TutorialModel.save",
        save);
  }

  // Turns rewarded ads off with the console's "ad_disable" while it lives and on again after: the switch is
  // the process's, so it would outlive the run. Runs about something else pin it, so no reward they see is
  // offered multiplied for an ad.
  struct RewardedAdsOff {
    RewardedAdsOff() : ads(ServiceLocator::Instance()->Get<IAdsController>()) {
      const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
      EXPECT_TRUE(console && console->Execute("ad_disable").ok);
    }
    ~RewardedAdsOff() {
      if (ads) ads->SetAdsDisabled(false);
    }
    std::shared_ptr<IAdsController> ads;
  };

  bool startFromTutorialFixture = true;
  // Boot leaves the rat race's welcome in the popup queue, for the runs about the race.
  bool keepRatRaceWelcome = false;
  // Boot leaves the offline bonus's window in the popup queue, for the runs about the bonus.
  bool keepOfflineBonusInQueue = false;
  // Boot leaves the PvP login history open for the run to look at.
  bool leavePvpLoginHistoryOpen = false;
  // Boot answers the first launch's cloud question "no" when the cloud's late answer makes the launch ask it;
  // off for the runs that look at the question.
  bool answerCloudQuestion = true;
  std::shared_ptr<IEncryption> saveCipher;
  std::string previousAppData = engine::Application::AppDataPath();
  // The shipped data laid out with the player build's settings, when the runs boot that configuration.
  codec_test::TempFolder playerLayout;
  engine::TestDataFolder data;
  const engine::DateTime start{2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

// Boots on a copy of the shipped data folder, which a test changes first.
class CopiedDataBootTest : public BootedGameRuns {
 protected:
  CopiedDataBootTest() {
    std::filesystem::copy(testing_support::ShippedDataFolder(), copy.Path(),
                          std::filesystem::copy_options::recursive);
    engine::Application::Testing::SetAppDataPath(copy.Path());
  }

  codec_test::TempFolder copy;
  const std::filesystem::path folder{copy.Path()};
};
