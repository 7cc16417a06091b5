#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "features/liveops/bots/IBotFactories.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/PvpConfigProviders.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "fight/IFightEndController.h"
#include "fight/IFightEntrance.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "fight/IMobGenerationService.h"
#include "tests/support/FlatCardRules.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/IBlockingUiState.h"

namespace pvp_test_support {

inline std::shared_ptr<PvpEnemyTypesProvider> EnemyTypes(const std::string& rows) {
  auto provider = std::make_shared<PvpEnemyTypesProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::PvpEnemyTypes, rows));
  // The provider is initialised before it is handed out, so a test can query it at once. Changing
  // the rows means building another provider.
  provider->InitializeConfig();
  return provider;
}

// Builds one JSON object without array brackets. Floats are printed with six decimals, so a min of
// 0.8 becomes 0.800000. The difficulty is inserted as it stands, which lets a test pass an unknown
// name.
inline std::string EnemyRow(const std::string& difficulty, float min, float max, int reward, int bag, int start = 0,
                            int refresh = 0) {
  return "{\"Difficulty\": \"" + difficulty + "\", \"MinEnemyPowerMOD\": " + std::to_string(min) +
         ", \"MaxEnemyPowerMOD\": " + std::to_string(max) + ", \"Reward\": " + std::to_string(reward) +
         ", \"BagCount\": " + std::to_string(bag) + ", \"StartCount\": " + std::to_string(start) +
         ", \"RefreshCount\": " + std::to_string(refresh) + "}";
}

// The baked season row with some columns replaced, e.g. {"\"PVPHistoryMaxRecords\": 0"}.
inline std::string ParamsRow(const std::vector<std::string>& overrides = {}) {
  std::string row =
      "{\"EventId\": \"pvp_season\", \"PVPMainPrizeDromakId\": 13, \"PVPHistoryMaxRecords\": 20, "
      "\"PVPAllowAttackFromLoginHistoryWindow\": true, \"PVPAllowRevengeAgainstOwnAttackLoss\": false, "
      "\"PVPAllowRepeatRevenge\": false, \"PVPTicketMaxCount\": 5, \"PVPTicketRestoreMinutes\": 30, "
      "\"PVPFreeRefreshCooldownHours\": 4, \"PVPRefreshPriceDefaultUSD\": 1, \"PVPRefreshPriceStepUSD\": 1, "
      "\"PVPRefreshPriceMaxUSD\": 5, \"PVPOfflineAttacksByAbsentDays\": \"0:2, 1:3, 2+:4\", "
      "\"PVPOfflineAttacksMaxStorageDays\": 3, \"PVPOfflineAttackIntervalMod\": 2, "
      "\"MinPVPEnemyTeamPowerMOD\": 0.8, \"MaxPVPEnemyTeamPowerMOD\": 1.2, \"PVPResultMODMin\": 0.05, "
      "\"PVPResultMODMax\": 0.15, \"PVPInfiniteRewardAvailability\": \"paid\", "
      "\"PVPPremiumPlusRewardMultiplier\": 1.5, \"PVPPremiumPlusStartCurrency\": 100";
  // An override is appended after the default columns, so the row then holds that key twice. It
  // counts as a replacement only because the later duplicate wins in parsing. The closing brace is
  // added last, which is why the base text ends without one.
  for (const std::string& column : overrides) row += ", " + column;
  return row + "}";
}

inline std::shared_ptr<PvpEventParamsProvider> Params(const std::string& rows) {
  auto provider = std::make_shared<PvpEventParamsProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::PvpEventParams, rows));
  provider->InitializeConfig();
  return provider;
}

// Squads of five flat cards summing to the asked power; `fail` makes none.
class Mobs final : public IMobGenerationService {
 public:
  // Keeps a reference, so the rules object must outlive this one.
  explicit Mobs(testing_support::FlatCardRules& rules) : rules_(rules) {}
  MobData GenerateForAttack() override { return {}; }
  MobData GenerateForDefence() override { return {}; }
  MobData GenerateForBossfight(const std::vector<std::string>&) override { return {}; }
  MobData GenerateForBossfightFromInfo(const MobInfo&) override { return {}; }
  MobData GenerateForClaim(const std::vector<std::string>&, std::string_view) override { return {}; }
  MobData GenerateForRaid(const std::vector<std::string>&, std::int32_t) override { return {}; }
  std::optional<MobData> GenerateForPvp(std::int32_t targetPower) override {
    // Recorded before the failure check, so a test can also see the power asked for in a call that
    // made no squad.
    targets.push_back(targetPower);
    if (fail) return std::nullopt;
    MobData squad;
    squad.type = EFightType::Pvp;
    for (std::int32_t i = 0; i < 5; ++i)
      squad.mobsters.push_back(rules_.Card(900 + i, targetPower / 5 + (i == 0 ? targetPower % 5 : 0), 10 + i));
    return squad;
  }
  std::optional<MobData> GenerateForPvpFromInfo(const MobInfo& savedInfo) override {
    rebuilt.push_back(savedInfo);
    // An info without mobster ids can't be rebuilt, even when failRebuild is off.
    if (failRebuild || savedInfo.mobsterIDs.empty()) return std::nullopt;
    MobData squad;
    squad.type = EFightType::Pvp;
    // The saved ids and their order are kept, but each card gets a flat 100, whatever power the
    // squad had before: three ids make a squad of 300.
    for (const std::int32_t id : savedInfo.mobsterIDs) squad.mobsters.push_back(rules_.Card(id, 100, 10));
    return squad;
  }
  // The two flags are independent, so a test can let new squads succeed while rebuilding a saved
  // one fails, or the reverse.
  bool fail = false;
  bool failRebuild = false;
  std::vector<std::int32_t> targets;
  std::vector<MobInfo> rebuilt;

 private:
  testing_support::FlatCardRules& rules_;
};

// Nicknames "Bots/n<k>" and avatars "skin_<k>", counting up; the exceptions given are kept.
class Identities final : public IBotIdentityFactory {
 public:
  std::string PickNicknameKey(const std::vector<std::string>* exceptions) const override {
    // A null list is recorded as an empty one, so there is one entry per call and entry k belongs
    // to the name numbered k. The two cases can't be told apart afterwards.
    nameExceptions.push_back(exceptions ? *exceptions : std::vector<std::string>{});
    return "Bots/n" + std::to_string(names++);
  }
  std::string PickAvatarSkinId(const std::vector<std::string>* exceptions) const override {
    avatarExceptions.push_back(exceptions ? *exceptions : std::vector<std::string>{});
    return "skin_" + std::to_string(avatars++);
  }
  // The interface methods are const, so the counters and records must be mutable to change inside
  // them.
  mutable int names = 0;
  mutable int avatars = 0;
  mutable std::vector<std::vector<std::string>> nameExceptions;
  mutable std::vector<std::vector<std::string>> avatarExceptions;
};

// The active flag decides both IsRunActive and the event id, which is empty while no run is on.
// Changing the flag raises no event; a test that needs one raises it separately.
class Run final : public IPvpRunController {
 public:
  engine::Event<const std::string&>& OnRunStarted() override { return started; }
  engine::Event<>& OnRunFinished() override { return finished; }
  engine::Event<>& OnRunCancelled() override { return cancelled; }
  bool IsRunActive() const override { return active; }
  std::string ActiveEventId() const override { return active ? "pvp_season" : ""; }
  engine::Event<const std::string&> started;
  engine::Event<> finished;
  engine::Event<> cancelled;
  bool active = true;
};

class Refresh final : public IPvpRefreshController {
 public:
  engine::Event<>& OnRefreshGranted() override { return granted; }
  // Always grants, raising the event before it returns, so subscribers have already reacted when
  // the caller sees true. The price plays no part in it.
  bool TryRefresh() override {
    granted.Raise();
    return true;
  }
  std::optional<std::int32_t> PaidPrice(engine::DateTime) const override { return price; }
  engine::Event<> granted;
  std::optional<std::int32_t> price;
};

// Starts with five tickets, so a sixth spend without a refund is refused. Refunds have no upper
// limit, and neither call raises the changed event.
class Tickets final : public IPvpTicketsController {
 public:
  engine::Event<>& OnTicketsChanged() override { return changed; }
  bool TrySpend(const std::string& goal) override {
    // The goal is recorded before the count is checked, so refused attempts are listed too.
    goals.push_back(goal);
    if (count < 1) return false;
    --count;
    return true;
  }
  void Refund(const std::string& goal) override {
    refunds.push_back(goal);
    ++count;
  }
  engine::Event<> changed;
  int count = 5;
  std::vector<std::string> goals;
  std::vector<std::string> refunds;
};

class Screen final : public IPvpScreenUIController {
 public:
  void Open(EPvpScreenTab tab) override { opened.push_back(tab); }
  engine::Task<bool> ShowLoginHistoryAsync() override {
    ++loginShows;
    // This method isn't a coroutine, so the exception leaves the call itself and isn't stored in a
    // returned task. The show has already been counted by then.
    if (failLogin) throw std::runtime_error("the screen's view is offline");
    return engine::Task<bool>::FromResult(true);
  }
  std::vector<EPvpScreenTab> opened;
  int loginShows = 0;
  bool failLogin = false;
};

// Finishing or leaving a fight does nothing here. Code that listens for the end of a fight is
// driven by raising ended and transitionEnded from the test.
class FightEnd final : public IFightEndController {
 public:
  engine::Event<>& OnFightTransitionEnded() override { return transitionEnded; }
  engine::Event<const Analytics::Data::FightDetails&>& OnFightEnded() override { return ended; }
  bool IsResultShowing() const override { return false; }
  void OutFightTransition(FightData&, const Analytics::Data::FightDetails&) override {}
  void LeaveFight(FightData&) override {}
  engine::Task<> HidePopup() override { co_return; }
  engine::Event<> transitionEnded;
  engine::Event<const Analytics::Data::FightDetails&> ended;
};

class Blocking final : public IBlockingUiState {
 public:
  bool IsAnyOpen() const override { return open; }
  engine::Event<>& OnAllClosed() override { return allClosed; }
  // One flag serves all ids: after two opens a single close reads as nothing open. Closing doesn't
  // raise allClosed, so a test raises it when listeners should run.
  void SetOpen(std::string_view id, bool value) override {
    lastId = std::string(id);
    open = value;
  }
  engine::Event<> allClosed;
  bool open = false;
  std::string lastId;
};

class Entrance final : public IFightEntrance {
 public:
  bool CanEnterFight() const override { return canEnter; }
  // Records the fight without looking at canEnter, so a caller that forgets to ask CanEnterFight
  // first is exposed by an entry in the list.
  void EnterFight(FightData fightData) override { entered.push_back(std::move(fightData)); }
  bool canEnter = true;
  std::vector<FightData> entered;
};

// The season's period as the calendar holds it: none, or one with or without an end.
class SeasonCalendar final : public IEventsCalendarController {
 public:
  engine::Event<const std::string&>& OnEventStarted() override { return started; }
  engine::Event<const std::string&>& OnEventCompleted() override { return completed; }
  engine::Event<const std::string&>& OnEventCancelled() override { return cancelled; }
  // Stays empty even when a period is set; the period is visible only through the lookups by event
  // id.
  std::vector<std::string> GetActiveEventIds() const override { return {}; }
  bool IsEventConditionSatisfied(const EventCalendarData&) const override { return true; }
  bool TryGetActiveEventData(const std::string& eventId, EventCalendarData& data) const override {
    // On failure the caller's data is left untouched, so it must check the result before using it.
    if (!period || eventId != period->EventId) return false;
    data = *period;
    return true;
  }
  engine::TimeSpan GetTimeUntilEventEnd(const std::string& eventId) const override {
    EventCalendarData data;
    // Zero stands for an unknown event and for a period without an end, so the span alone doesn't
    // tell them apart.
    if (!TryGetActiveEventData(eventId, data) || !data.EndDate) return engine::TimeSpan::Zero();
    // Measured from the fixed now below, not from the system clock. With an end at noon on 11 May
    // 2026 the answer is one day, and a test moves time by assigning now.
    return *data.EndDate - now;
  }
  std::optional<EventCalendarData> period;
  engine::DateTime now = liveops_test_support::Utc(2026, 5, 10, 12);
  engine::Event<const std::string&> started;
  engine::Event<const std::string&> completed;
  engine::Event<const std::string&> cancelled;
};

}  // namespace pvp_test_support
