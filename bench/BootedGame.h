#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/HeadlessGame.h"
#include "board/Game.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/input/InputScript.h"
#include "player/PlayerTimeTrackingController.h"
#include "startup/cloudsave/FirstLaunchCloudFlowController.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupProcess.h"
#include "tests/support/ModalPopupInput.h"

namespace bench_support {

// Runs `frame` until `done` answers true: at least 10 000 frames and ten seconds of real time. Some boot work
// (reading the shipped tables) runs on worker threads in real time, which a loaded machine slows while the
// frames of a virtual clock race on, so a frame count alone gives up on a boot that is merely slow.
inline bool FrameUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; !done(); ++i) {
    if (i >= 10'000 && std::chrono::steady_clock::now() - started >= std::chrono::seconds(10)) return false;
    frame();
  }
  return true;
}

// The booted game (headless, offline, virtual clock, fresh data folder, the shipped data of the source
// tree) for the length of one benchmark; `pastTheTutorials` starts it from a player who has passed every
// tutorial (the booted tests' tutorial save), so that no tutorial covers the board.
class BootedGame {
 public:
  explicit BootedGame(bool pastTheTutorials = false) : previousAppData_(engine::Application::AppDataPath()) {
    if (pastTheTutorials) {
      const std::filesystem::path saves = std::filesystem::path(data_.Path()) / "PlayerData";
      std::filesystem::create_directories(saves);
      std::filesystem::copy_file(std::filesystem::path(DROMAK_SOURCE_DIR) / "tests" / "support" / "TutorialModel.save",
                                 saves / "TutorialModel.save");
    }
    engine::Application::Testing::SetAppDataPath(std::string(DROMAK_SOURCE_DIR) + "/data");
    StartupBlackBox::Testing::Reset();
    Game::Testing::Reset();
    engine::TimeSource::Set(source_);
    player_ = std::make_unique<engine::Player>();
    app::InstallHeadlessGame(*player_);
    player_->Boot();
    // The game scene comes first; the game root, the board and the hero are ready some frames later.
    FrameUntil([] { return Game::GameIsReady(); },
               [this] {
                 AnswerCloudQuestion();
                 Frame();
               });
    booted_ = Game::GameIsReady() && Game::inst && Game::inst->hero;
    // Past the boot's one-off work, and past a whole period of what recurs (the longest pause of a
    // start-up job's back-off, a play-time save), so the frames measured after it take in the warm form
    // of each and not its first run.
    const double warmSeconds = StartupProcess<bool>::MaxRetryPause.TotalSeconds() +
                               2 * PlayerTimeTrackingController::PeriodicSaveIntervalSeconds;
    for (int i = 0; i < static_cast<int>(warmSeconds * 60); ++i) Frame();
  }
  ~BootedGame() {
    player_->RequestQuit();
    Frame();
    player_.reset();
    Game::Testing::Reset();
    engine::TimeSource::ResetToReal();
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::SetAppDataPath(previousAppData_);
  }
  bool Booted() const { return booted_; }
  // A cloud that has not answered by the loading screen (a loaded machine runs the game's workers late)
  // makes the first launch ask whether the player has a cloud save, and the boot waits on the answer: the
  // bench taps its "no" once, at its screen point, as a new player does.
  void AnswerCloudQuestion() {
    using testing_support::ModalPopupInput;
    if (answered_ || !ModalPopupInput::Settled()) return;
    ServiceLocator* locator = ServiceLocator::Instance();
    const auto localization = locator ? locator->Get<ILocalization>() : nullptr;
    if (!localization || ModalPopupInput::Description() !=
                             localization->Get(FirstLaunchCloudFlowController::QuestionDescriptionKey))
      return;
    ObservedButton* no = ModalPopupInput::Button(ModalPopupInput::Which::Cancel);
    if (!no || !no->gameObject().activeInHierarchy()) return;
    engine::InputScript(1).Click(ModalPopupInput::ScreenPoint(*no));
    answered_ = true;
  }
  void Frame() {
    source_->Advance(engine::TimeSpan::FromTicks(engine::TicksPerSecond / 60));
    player_->RunFrame();
  }

 private:
  std::string previousAppData_;
  engine::TestDataFolder data_;
  std::shared_ptr<engine::VirtualTimeSource> source_ = std::make_shared<engine::VirtualTimeSource>();
  std::unique_ptr<engine::Player> player_;
  bool booted_ = false;
  bool answered_ = false;
};

// A repetition whose game did not boot runs its iterations empty and then reports `why`: it fails alone,
// and the statistics over the repetitions, which ask each of them for the same iteration count, go on
// with the others instead of stopping the run.
inline void SkipUnbooted(benchmark::State& state, const char* why) {
  for (auto _ : state) benchmark::ClobberMemory();
  state.SkipWithError(why);
}

}  // namespace bench_support
