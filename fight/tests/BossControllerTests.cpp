/*
 * Checks how the boss controller picks, saves and reuses a boss lineup, counts attempts, starts
 * the fight and queues the announcement. Storage, attempts and the boss table are the real
 * classes; gang generation, presets, the fight entrance and the announcement queue are fakes that
 * record calls or return fixed data. The Boss struct wires them together, and nearly every case
 * builds a fresh one so that no saved lineup or attempt carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/offers/OfferBattleConditionsStorage.h"
#include "fight/BossBattleAnnouncement.h"
#include "fight/BossController.h"
#include "fight/BossDataProvider.h"
#include "fight/FightStorage.h"
#include "tests/support/OneTableConfigs.h"

namespace boss_controller_tests {

using testing::ElementsAre;

class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // Points into the map, so the pointer holds only while that entry stays in `values`.
  const engine::Value* GetValue(EMiscType type) const override {
    auto it = values.find(type);
    return it == values.end() ? nullptr : &it->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) != 0; }
  // The factor behind the expected 900 in the lineup cases: 750 x 1.2.
  std::map<EMiscType, engine::Value> values{{EMiscType::BossPowerCorrectionFactor, engine::Value(1.2f)}};
};

// A fresh boss gang holds the given ids; a rebuilt one the saved ids. Each card's power is 100.
class Gangs final : public IMobGenerationService {
 public:
  MobData GenerateForAttack() override { return {}; }
  MobData GenerateForDefence() override { return {}; }
  // Notes the call as "fresh" and keeps the preset ids, so a test can tell a new gang from a
  // rebuilt one and see which presets it was asked for.
  MobData GenerateForBossfight(const std::vector<std::string>& presetIds) override {
    calls.push_back("fresh");
    presets = presetIds;
    return Gang(freshIds);
  }
  MobData GenerateForBossfightFromInfo(const MobInfo& info) override {
    // The power is written without its fraction, so 750 is recorded as "saved 750".
    calls.push_back("saved " + std::to_string(static_cast<int>(info.power)));
    return Gang(info.mobsterIDs);
  }
  MobData GenerateForClaim(const std::vector<std::string>&, std::string_view) override { return {}; }
  MobData GenerateForRaid(const std::vector<std::string>&, std::int32_t) override { return {}; }
  std::optional<MobData> GenerateForPvp(std::int32_t) override { return std::nullopt; }
  std::optional<MobData> GenerateForPvpFromInfo(const MobInfo&) override { return std::nullopt; }
  // Cards get an id and nothing else, which is why a lineup saved from a fresh gang has power 0 in
  // these tests.
  static MobData Gang(const std::vector<std::int32_t>& ids) {
    MobData gang;
    gang.type = EFightType::Bossfight;
    for (const std::int32_t id : ids) {
      DromakCard card;
      card.ID = id;
      gang.mobsters.push_back(card);
    }
    return gang;
  }
  // Fits preset boss_1: three entries, with the fixed 1001 among them.
  std::vector<std::int32_t> freshIds{101, 1001, 102};
  std::vector<std::string> calls;
  std::vector<std::string> presets;
};

class Presets final : public IGangPresetDataProvider {
 public:
  // Only the Boss entry names a definite character, 1001. The empty id and "-1" leave their places
  // open, so 101 and 102 are accepted there, and an id other than boss_1 has no entries.
  std::vector<DromakInGangPreset> GetGangPreset(const std::string& id) override {
    if (id != "boss_1") return {};
    return {{ERarity::Common, EDromakClass::Rat, ""},
            {ERarity::Boss, EDromakClass::Toughguy, "1001"},
            {ERarity::Rare, EDromakClass::Fighter, "-1"}};
  }
};

class Entrance final : public IFightEntrance {
 public:
  bool CanEnterFight() const override { return true; }
  // Keeps the fight data instead of starting a fight, so the number of entries is the number of
  // fights started.
  void EnterFight(FightData fightData) override { entered.push_back(std::move(fightData)); }
  std::vector<FightData> entered;
};

// The wired controller with its collaborators. The members' initializers run before the
// constructor's body, so all the fakes exist when the controller is made, although they are
// declared below it.
struct Boss {
  Boss() {
    bosses->InitializeConfig();
    controller = std::make_shared<BossController>(bosses, storage, attempts, gangs, std::make_shared<Misc>(), nullptr,
                                                  std::make_shared<Presets>(), entrance);
    // Captures `this` and reads maxPower at each call, so a test may change the field later, but
    // the struct must stay where it was built.
    controller->MaxPlayerPower = [this] { return maxPower; };
  }
  // Puts a lineup into storage as if an earlier GenerateBoss had saved it; power and ids are the
  // two things the reuse check is tried on.
  void Save(float power, std::vector<std::int32_t> ids) {
    MobInfo info;
    info.type = EFightType::Bossfight;
    info.power = power;
    info.mobsterIDs = std::move(ids);
    info.MobPresetIds = {"boss_1"};
    storage->SetBossFightData(std::make_shared<const MobInfo>(info));
  }
  // Map 0 has a preset and dialogues, map 1 has a row with an empty preset, and other maps have no
  // row: the three situations the tests tell apart.
  std::shared_ptr<BossDataProvider> bosses = std::make_shared<BossDataProvider>(std::make_shared<OneTableConfigs>(
      ERemoteConfigs::Boss,
      R"([{"mapID":0,"mobPresetId":"boss_1","powerFactor":1.5,"bossPowerFactor":1.5,"dialogueStart":"d_start",)"
      R"("dialogueEndWin":"d_win","dialogueEndLose":"d_lose"},)"
      R"({"mapID":1,"mobPresetId":"","powerFactor":1.5,"bossPowerFactor":1.5,"dialogueStart":"",)"
      R"("dialogueEndWin":"","dialogueEndLose":""}])"));
  std::shared_ptr<FightStorage> storage = std::make_shared<FightStorage>();
  std::shared_ptr<OfferBattleConditionsStorage> attempts = std::make_shared<OfferBattleConditionsStorage>();
  std::shared_ptr<Gangs> gangs = std::make_shared<Gangs>();
  std::shared_ptr<Entrance> entrance = std::make_shared<Entrance>();
  std::shared_ptr<BossController> controller;
  std::int32_t maxPower = 500;
};

TEST(BossControllerTest, GenerateBossSavesTheLineupOrClearsItWithoutARow) {
  Boss b;
  b.controller->GenerateBoss(0);
  ASSERT_TRUE(b.storage->GeneratedBossFightData());
  const MobInfo& saved = *b.storage->GeneratedBossFightData();
  EXPECT_EQ(saved.type, EFightType::Bossfight);
  EXPECT_THAT(saved.mobsterIDs, ElementsAre(101, 1001, 102));
  EXPECT_THAT(saved.MobPresetIds, ElementsAre("boss_1"));
  EXPECT_THAT(b.gangs->presets, ElementsAre("boss_1"));
  EXPECT_EQ(saved.power, 0) << "the gang's own power (cards without templates count 0 here)";
  // Map 5 has no row, so the lineup saved for map 0 is removed and cannot be taken for the boss of
  // another map.
  b.controller->GenerateBoss(5);
  EXPECT_EQ(b.storage->GeneratedBossFightData(), nullptr);
}

TEST(BossControllerTest, TheSavedLineupIsReusedWhileValidAndWithinTheCap) {
  struct Case {
    const char* name;
    float power;
    std::vector<std::int32_t> ids;
    std::string call;
    float savedAfter;
  };
  // Cap = 1.5 x 500 = 750.
  const std::vector<Case> cases = {
      {"exactly the cap: reused", 750, {101, 1001, 102}, "saved 750", 750},
      {"above the cap: rebuilt at 750 x 1.2 and saved", 1000, {101, 1001, 102}, "saved 900", 900},
      {"missing the fixed 1001: regenerated", 700, {101, 103, 102}, "fresh", 0},
      {"another entry count: regenerated", 700, {101, 1001}, "fresh", 0},
      {"power 0 is never reused", 0, {101, 1001, 102}, "fresh", 0},
  };
  // A new Boss for each case keeps the lineup saved by one from deciding the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boss b;
    b.Save(c.power, c.ids);
    b.controller->StartBossFight(0);
    // Exactly one generation call is allowed. The text shows the route and, for a rebuilt gang,
    // the power asked for: 1000 is over 750, so the same ids are rebuilt at 900.
    EXPECT_THAT(b.gangs->calls, ElementsAre(c.call));
    ASSERT_TRUE(b.storage->GeneratedBossFightData());
    // A fresh lineup replaces the saved one with the fake gang's power of 0, while a reused one
    // keeps its 750.
    EXPECT_EQ(b.storage->GeneratedBossFightData()->power, c.savedAfter);
    ASSERT_EQ(b.entrance->entered.size(), 1u);
    const FightData& fight = b.entrance->entered[0];
    EXPECT_EQ(fight.MechanicName, EMechanicName::BossFight);
    // Pins the number as well as the name, so reordering the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(fight.MechanicName), 21);
    EXPECT_EQ(fight.dialogueStart, "d_start");
    EXPECT_EQ(fight.dialogeEndWin, "d_win");
    EXPECT_EQ(fight.dialogeEndLose, "d_lose");
    EXPECT_EQ(fight.mobData.type, EFightType::Bossfight);
  }
}

TEST(BossControllerTest, AttemptsRestartForAnotherDistrictAndAMissingRowStartsNothing) {
  Boss b;
  // The stored map matches the one started below, so the count goes on from 4 to 5.
  b.attempts->SetCurrentBossMapId(0);
  b.attempts->SetAttemptsOnCurrentBoss(4);
  b.controller->StartBossFight(0);
  EXPECT_EQ(b.attempts->AttemptsOnCurrentBoss(), 5);
  // Capturing starts after the first fight, so the expected error can come only from map 7.
  engine::LogCapture log;
  b.controller->StartBossFight(7);
  EXPECT_EQ(b.attempts->CurrentBossMapId(), 7);
  // The attempt is counted even though the missing row then stops the start.
  EXPECT_EQ(b.attempts->AttemptsOnCurrentBoss(), 1) << "reset to 0, then counted";
  EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre("Boss data for map 7 could not be found."));
  EXPECT_EQ(b.entrance->entered.size(), 1u) << "only the district 0 fight";
}

TEST(BossControllerTest, AGangWithoutCharactersStartsNoFight) {
  // Map 0 has presets and map 1 has none; an empty gang stops both in the same way.
  for (const int district : {0, 1}) {
    Boss b;
    // The fake now returns a gang with no mobsters, and with nothing saved the controller has to
    // ask for a fresh one.
    b.gangs->freshIds.clear();
    engine::LogCapture log;
    b.controller->StartBossFight(district);
    EXPECT_TRUE(b.entrance->entered.empty());
    EXPECT_THAT(log.Lines(engine::LogType::Error),
                ElementsAre("[BossController] The boss gang of map " + std::to_string(district) +
                            " has no characters; the fight is not started."));
  }
  Boss b;
  // This lineup satisfies boss_1 on map 0, so the rejection below comes from the row without
  // presets and not from the ids.
  b.Save(700, {101, 1001, 102});
  BossData noPresets;
  EXPECT_FALSE(b.controller->IsValidSavedLineup(b.storage->GeneratedBossFightData().get(), noPresets))
      << "a row without presets never validates a lineup";
}

class Announcements final : public IAnnouncementManager {
 public:
  // Holds the announcement without showing it, so the test can play the tap itself.
  void ShowAnnouncement(std::shared_ptr<IAnnounceable> announcement) override { shown.push_back(std::move(announcement)); }
  void ClearPendingAnnouncement() override { ++cleared; }
  std::vector<std::shared_ptr<IAnnounceable>> shown;
  int cleared = 0;
};

TEST(BossControllerTest, TheBossAnnouncementGoesToTheQueueAndItsTapStartsTheFightDroppingThePendingOne) {
  Boss b;
  auto announcements = std::make_shared<Announcements>();
  // The controller inside Boss has no announcement manager, so this test makes its own from the
  // same collaborators. Its fights are therefore still recorded by b.entrance.
  auto controller = std::make_shared<BossController>(b.bosses, b.storage, b.attempts, b.gangs, std::make_shared<Misc>(),
                                                     announcements, std::make_shared<Presets>(), b.entrance);
  controller->MaxPlayerPower = [] { return 500; };
  controller->ShowBossAnnouncement(0);
  ASSERT_EQ(announcements->shown.size(), 1u);
  const auto* banner = dynamic_cast<const BossBattleAnnouncement*>(announcements->shown[0].get());
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->MapId, 0);
  EXPECT_EQ(banner->Type(), EAnnouncementType::BossBattle);
  EXPECT_EQ(banner->TitleKey(), "Main/announcement.boss.title");
  EXPECT_EQ(banner->SubtitleKey(), "Main/announcement.boss.subtitle");
  // The first call fetches the tap's action and the second runs it, which starts the fight within
  // this line.
  banner->OnClickAction()();
  EXPECT_EQ(b.entrance->entered.size(), 1u);
  EXPECT_EQ(announcements->cleared, 1) << "the fight's start drops an announcement still held back";
  // The banner's tap holds the controller, which holds this queue: a queue lets a banner go once shown.
  announcements->shown.clear();
}

}  // namespace boss_controller_tests
