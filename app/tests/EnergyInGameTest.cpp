#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/scene/Scene.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "platform/notifications/INotificationsStorage.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/notifications/NotificationsTypes.h"
#include "sdk/notifications/LocalNotifications.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace energy_in_game_test {

// The whole game, booted headless on the shipped data in one data folder, run after run: energy comes
// back over play and over time away, and losing focus below the maximum leaves the reminder with the
// device's local notifications.
class EnergyInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<IEnergyController> Energy() {
    return ServiceLocator::Instance()->Get<IEnergyController>();
  }
};

TEST_F(EnergyInGameTest, EnergyComesBackOverPlayAndTimeAwayAndLosingFocusLeavesTheReminder) {
  std::vector<std::string> reports;
  std::int32_t closedWith = 0;
  {
    auto h = Boot(start);
    auto energy = Energy();
    energy->SetEnergy(10, nullptr);
    energy->OnEnergyChanged().Subscribe([&](const Analytics::Data::EnergyDetails& d) {
      reports.push_back(d.MechanicName.value_or("") + "/" + d.MechanicDetail.value_or("") + " " +
                        std::to_string(d.EnergyCurrent));
    });
    // The shipped cooldown is 125 s: two units over 250 s of play, online.
    h->RunFor(251);
    EXPECT_EQ(energy->Energy(), 12);
    EXPECT_TRUE(reports.empty()) << "online gains are not reported";

    engine::LogCapture log;
    h->SetFocus(false);
    auto local = std::dynamic_pointer_cast<sdk::notifications::LocalNotifications>(
        h->AppContainer()->Resolve<sdk::notifications::ILocalNotifications>());
    ASSERT_TRUE(local);
    // The energy's own notification, beside the daily tasks' reset reminder.
    const auto scheduled = local->Scheduled();
    const auto full = std::find_if(scheduled.begin(), scheduled.end(),
                                   [](const auto& n) { return n.id == Game::EnergyNotificationId; });
    ASSERT_NE(full, scheduled.end());
    EXPECT_EQ(std::count_if(scheduled.begin(), scheduled.end(),
                            [](const auto& n) { return n.id == Game::EnergyNotificationId; }),
              1);
    EXPECT_EQ(full->text, "Your energy is full again: time to roll the dice!");
    EXPECT_EQ(full->title, "Dromak");
    EXPECT_TRUE(log.ContainsPart("1001")) << log.Dump();

    // Suspended for 1,000 s: what fell due comes as reported offline regeneration.
    h->Background(1000);
    h->RunFrames(2);
    EXPECT_EQ(energy->Energy(), 20);
    EXPECT_THAT(reports, ::testing::ElementsAre("Regeneration/Offline 8"));
    // Play on past the play-time saves' one-second gap, so that the quit saves its close time.
    h->RunFor(2);
    closedWith = energy->Energy();
    Quit(*h);
  }
  // Closed for an hour: the next start adds 28 units, offline (the first level's maximum is 50).
  auto h = Boot(start.AddSeconds(251 + 1000 + 3600));
  EXPECT_EQ(Energy()->Energy(), closedWith + 28);
  Quit(*h);
}

// A notifications save that cannot be read is reported and the game still starts, the manager on a new
// model.
TEST_F(EnergyInGameTest, AnUnreadableNotificationsSaveIsReportedAndTheStartGoesOn) {
  engine::fs::CreateDirectory(data.Path() + "/PlayerData");
  engine::fs::WriteAllText(data.Path() + "/PlayerData/NotificationsModel.save", "{not a save");
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  EXPECT_TRUE(log.ContainsPart("сейв NotificationsModel повреждён")) << log.Dump();
  ASSERT_TRUE(NotificationsManager::Inst);
  // The new model holds only what this run scheduled: the warnings of the running PvP season's attacks.
  for (const auto& sent : NotificationsManager::Inst->storage->NotificationsSent())
    EXPECT_EQ(sent->Type, NotificationType::PvpAttack);
  Quit(*h);
}

// The shipped Misc values play: a double of a move roll pays the bonus in roubles.
TEST_F(EnergyInGameTest, ADoubleInTheBootedGamePaysTheShippedBonus) {
  auto h = Boot(start);
  const std::int32_t before = Economy::Get(EItemType::RUB).amount;
  engine::LogCapture log;
  PlayEvent_RollDice roll;
  roll.dieA = roll.dieB = 4;
  MEvent::Trigger(roll);
  const std::int32_t paid = Economy::Get(EItemType::RUB).amount - before;
  EXPECT_GE(paid, 1000) << log.Dump();
  EXPECT_EQ(paid % 100, 0);
  EXPECT_TRUE(log.Contains("[DoubleBonusScreen] Double")) << log.Dump();
  Quit(*h);
}

}  // namespace energy_in_game_test
