/*
 * Checks the PvP attack list, the fights started from it, the two squads and the defence set-up,
 * with real controllers over one save and stubs for the game around them. A season start fills the
 * list from guaranteed rows and a bag of difficulties. Starting a fight spends a ticket, marks the
 * opponent as pending in the save and enters the game; the fight event then books the result, and
 * the end of the transition opens the PvP screen. Tests drive these steps by raising the stubs'
 * events and read the outcome from the storage and the stubs' records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "features/liveops/pvp/PvpAttackController.h"
#include "features/liveops/pvp/PvpDefenceUIController.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpFightController.h"
#include "features/liveops/pvp/PvpFightSquad.h"
#include "features/liveops/pvp/PvpHistoryController.h"
#include "features/liveops/pvp/PvpPointsController.h"
#include "features/liveops/pvp/PvpOpponentFactory.h"
#include "features/liveops/pvp/PvpOpponentsBag.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/PvpTestSupport.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightSetUpEntrance.h"
#include "fight/IFightSquadRouter.h"

namespace pvp_fight_tests {

using liveops_test_support::Utc;
using pvp_test_support::EnemyRow;
using pvp_test_support::EnemyTypes;
using pvp_test_support::Params;
using pvp_test_support::ParamsRow;
using G = EPvpEnemyDifficulty;

// The numbers 3, 2 and 1 are the rows' shares of a full bag, which makes six entries. The two
// arguments set how many opponents each row guarantees at a season start and at a refresh.
std::string Rows(int start, int refresh = 0) {
  return "[" + EnemyRow("Green", 0.6f, 0.8f, 10, 3, start, refresh) + ", " +
         EnemyRow("Yellow", 0.85f, 1.05f, 20, 2, start, refresh) + ", " + EnemyRow("Red", 1.1f, 1.3f, 35, 1, start, refresh) +
         "]";
}

std::vector<G> Difficulties(const std::vector<PvpOpponent>& list) {
  std::vector<G> out;
  for (const auto& opponent : list) out.push_back(opponent.Difficulty);
  return out;
}

// Sends the event that a finished fight sends. It goes through the global MEvent, not through a
// Season, and the tests read the results right after the call.
void Finish(EFightType type, EFightResult result) {
  PlayEvent_Fight fought;
  fought.battleType = type;
  fought.result = result;
  MEvent::Trigger(fought);
}

// The PvP season's fight services over one save, with the run, refresh, tickets, screen, fight end and game
// entrance standing in.
struct Season {
  // Passing a storage in lets two seasons follow each other over the same save, as after a restart
  // of the game; without one, the season starts on a fresh save.
  explicit Season(const std::string& rows = Rows(2), std::shared_ptr<PvpEventStorage> saved = nullptr)
      : storage(saved ? saved : std::make_shared<PvpEventStorage>()),
        types(EnemyTypes(rows)),
        params(Params("[" + ParamsRow() + "]")),
        mobs(std::make_shared<pvp_test_support::Mobs>(rules)),
        bag(std::make_shared<PvpOpponentsBag>(types, storage)),
        factory(std::make_shared<PvpOpponentFactory>(types, mobs, std::make_shared<pvp_test_support::Identities>(),
                                                     rules.roster)),
        attacks(std::make_shared<PvpAttackController>(run, refresh, types, bag, factory, storage)),
        history(std::make_shared<PvpHistoryController>(params, storage)),
        points(std::make_shared<PvpPointsController>(run, storage)),
        fights(std::make_shared<PvpFightController>(
            attacks, history, factory, tickets, points,
            engine::di::Lazy<IPvpScreenUIController>([s = screen]() -> std::shared_ptr<IPvpScreenUIController> { return s; }),
            fightEnd, blocking, entrance, storage)),
        attackSquad(EFightType::Pvp, run, storage),
        defenceSquad(EFightType::PvpDefence, run, storage) {
    // The time and the owned cards are in place before the controllers are initialized.
    // Initializing the fights already acts on the save: a fight still pending there is given its
    // ticket back.
    clock.At(Utc(2026, 5, 10, 12));
    rules.Locate();
    // The player owns cards 1 to 5, each with power 200 and 7 eDPS. The squad tests rely on these
    // numbers and on 77 not being owned.
    for (std::int32_t i = 0; i < 5; ++i) rules.roster->cards.push_back(rules.Card(1 + i, 200, 7));
    attacks->Initialize();
    points->Initialize();
    fights->Initialize();
    attackSquad.Initialize();
    defenceSquad.Initialize();
  }
  ~Season() {
    // The services are disposed here, while the stubs they were built with are still alive.
    fights->Dispose();
    attacks->Dispose();
    points->Dispose();
  }
  // Raises the run stub's event directly, so no calendar is involved and the list is filled by the
  // time the call returns.
  void Start() { run->started.Raise("pvp_season"); }

  // Members are built in this order, not in the order of the initializer list. The clock comes
  // first, so it is destroyed last, and the stubs must stay above the controllers that receive
  // them.
  liveops_test_support::ClockedHarness clock;
  testing_support::FlatCardRules rules;
  std::shared_ptr<PvpEventStorage> storage;
  std::shared_ptr<PvpEnemyTypesProvider> types;
  std::shared_ptr<PvpEventParamsProvider> params;
  std::shared_ptr<pvp_test_support::Mobs> mobs;
  std::shared_ptr<pvp_test_support::Run> run = std::make_shared<pvp_test_support::Run>();
  std::shared_ptr<pvp_test_support::Refresh> refresh = std::make_shared<pvp_test_support::Refresh>();
  std::shared_ptr<pvp_test_support::Tickets> tickets = std::make_shared<pvp_test_support::Tickets>();
  std::shared_ptr<pvp_test_support::Screen> screen = std::make_shared<pvp_test_support::Screen>();
  std::shared_ptr<pvp_test_support::FightEnd> fightEnd = std::make_shared<pvp_test_support::FightEnd>();
  std::shared_ptr<pvp_test_support::Blocking> blocking = std::make_shared<pvp_test_support::Blocking>();
  std::shared_ptr<pvp_test_support::Entrance> entrance = std::make_shared<pvp_test_support::Entrance>();
  std::shared_ptr<PvpOpponentsBag> bag;
  std::shared_ptr<PvpOpponentFactory> factory;
  std::shared_ptr<PvpAttackController> attacks;
  std::shared_ptr<PvpHistoryController> history;
  std::shared_ptr<PvpPointsController> points;
  std::shared_ptr<PvpFightController> fights;
  PvpFightSquad attackSquad;
  PvpFightSquad defenceSquad;
};

TEST(PvpAttackListTest, TheSeasonStartGuaranteesEachRowInOrderThenDrawsFromTheBag) {
  {
    Season full(Rows(2));
    // The old bag holds one Red. The start replaces it with a full bag instead of topping it up;
    // otherwise a Red would be left over at the end.
    full.storage->SetBag({G::Red});
    full.Start();
    EXPECT_EQ(Difficulties(full.attacks->Opponents()), (std::vector<G>{G::Green, G::Green, G::Yellow, G::Yellow, G::Red}))
        << "the second Red is not made: the list is full";
    // The full bag is three Green, two Yellow and one Red. Two Green, two Yellow and one Red go to
    // the five slots, which leaves one Green.
    EXPECT_EQ(full.storage->GetBag(), (std::vector<G>{G::Green})) << "refilled, then one taken per guarantee";
  }
  {
    Season drawn(Rows(0));
    drawn.Start();
    EXPECT_EQ(drawn.attacks->Opponents().size(), 5u);
    EXPECT_EQ(drawn.storage->GetBag().size(), 1u) << "five draws from the refilled bag of six";
  }
  {
    // Refreshes rebuild from the bag as it stands; a cancel empties the list.
    Season refreshed(Rows(0, 1));
    // The bag is chosen so that the draw has one possible result: after the guaranteed Green,
    // Yellow and Red, two Green remain for the last two slots.
    refreshed.storage->SetBag({G::Red, G::Yellow, G::Green, G::Green, G::Green});
    int changes = 0;
    refreshed.attacks->OnOpponentsChanged().Subscribe([&] { ++changes; });
    refreshed.refresh->TryRefresh();
    EXPECT_EQ(Difficulties(refreshed.attacks->Opponents()),
              (std::vector<G>{G::Green, G::Yellow, G::Red, G::Green, G::Green}));
    EXPECT_TRUE(refreshed.storage->GetBag().empty()) << "no refill before a refresh";
    refreshed.run->cancelled.Raise();
    EXPECT_TRUE(refreshed.attacks->Opponents().empty());
    // The refresh and the cancel each announce one change, however many opponents were added or
    // removed.
    EXPECT_EQ(changes, 2);
    refreshed.run->finished.Raise();
    EXPECT_EQ(changes, 2) << "the end of a season leaves the list";
  }
  {
    // An opponent that cannot be made shortens the list.
    Season failing(Rows(2));
    failing.mobs->fail = true;
    failing.Start();
    // A failed opponent is left out and the season start goes on; here all of them fail, so the
    // list ends empty.
    EXPECT_TRUE(failing.attacks->Opponents().empty());
  }
}

TEST(PvpAttackListTest, EachNewOpponentAvoidsTheListsNamesAndAReplacementKeepsItsSlot) {
  Season s;
  s.Start();
  // A copy, because the replacement changes the controller's own list, which is what the reference
  // below looks at.
  const std::vector<PvpOpponent> before = s.attacks->Opponents();
  s.attacks->ReplaceOpponent(before[2].Id);
  const auto& after = s.attacks->Opponents();
  ASSERT_EQ(after.size(), 5u);
  EXPECT_NE(after[2].Id, before[2].Id);
  EXPECT_EQ(after[1].Id, before[1].Id);
  EXPECT_EQ(after[3].Id, before[3].Id);

  engine::LogCapture log;
  // An unknown id is reported and leaves the list at its five entries.
  s.attacks->ReplaceOpponent("nobody");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PvpAttackController] Opponent 'nobody' is not in the ATTACK list."));
  EXPECT_EQ(s.attacks->Opponents().size(), 5u);

  // The row guarantees five opponents at the start but has no share in the bag, so a refill puts
  // nothing in it. The replacement then has nothing to draw, and the list shrinks from five to
  // four.
  Season empty("[" + EnemyRow("Green", 0.6f, 0.8f, 10, 0, 5) + "]");
  empty.Start();
  ASSERT_EQ(empty.attacks->Opponents().size(), 5u);
  empty.attacks->ReplaceOpponent(empty.attacks->Opponents()[0].Id);
  EXPECT_EQ(empty.attacks->Opponents().size(), 4u) << "no draw leaves the slot empty";
}

TEST(PvpFightTest, AWonAttackPaysAReplacesTheOpponentAndReturnsToTheFightTab) {
  Season s;
  s.Start();
  // A copy, since the win below takes this opponent off the list. The first slot is Green, so its
  // reward is 10 points.
  const PvpOpponent first = s.attacks->Opponents()[0];
  ASSERT_TRUE(s.fights->StartFight(first.Id));
  EXPECT_EQ(s.tickets->count, 4);
  EXPECT_EQ(s.tickets->goals, (std::vector<std::string>{"Pvp_Fight"}));
  ASSERT_EQ(s.entrance->entered.size(), 1u);
  // The reference points into the stub's vector, so no second fight may be entered while it is in
  // use.
  const FightData& fight = s.entrance->entered[0];
  EXPECT_EQ(fight.MechanicName, EMechanicName::PvpEvent);
  EXPECT_EQ(fight.mobData.type, EFightType::Pvp);
  EXPECT_EQ(fight.mobData.enemyNameKey, first.NicknameKey);
  EXPECT_EQ(fight.mobData.enemyAvatarSkinId, first.AvatarSkinId);
  ASSERT_TRUE(s.fights->PendingOpponent());
  // The pending opponent is in the save as well as in memory; this is what lets a restarted game
  // notice an interrupted fight.
  EXPECT_EQ(s.storage->PendingFightOpponentId(), first.Id);

  // Even a PvP defence win must not settle the pending attack: the fight type has to be Pvp.
  Finish(EFightType::PvpDefence, EFightResult::Victory);
  Finish(EFightType::Defence, EFightResult::Victory);
  EXPECT_TRUE(s.history->Records().empty()) << "other fight types are not booked";

  Finish(EFightType::Pvp, EFightResult::Victory);
  ASSERT_EQ(s.history->Records().size(), 1u);
  const PvpAttackRecord& record = s.history->Records()[0];
  EXPECT_EQ(record.Opponent.Id, first.Id);
  EXPECT_EQ(record.Outcome, EPvpFightOutcome::PlayerWon);
  EXPECT_EQ(record.PointsEarned, 10);
  EXPECT_EQ(s.storage->PointsTotal(), 10);
  EXPECT_NE(s.attacks->Opponents()[0].Id, first.Id);
  EXPECT_EQ(s.attacks->Opponents().size(), 5u);
  EXPECT_EQ(s.storage->PendingFightOpponentId(), "");
  // The screen is not opened with the result. A blocking window covers the wait until the game has
  // finished its transition out of the fight.
  EXPECT_TRUE(s.blocking->open);
  EXPECT_EQ(s.blocking->lastId, "PvpFightReturn");
  EXPECT_TRUE(s.screen->opened.empty());

  Finish(EFightType::Pvp, EFightResult::Victory);
  EXPECT_EQ(s.history->Records().size(), 1u) << "no fight is pending any more";

  s.fightEnd->transitionEnded.Raise();
  EXPECT_EQ(s.screen->opened, (std::vector<EPvpScreenTab>{EPvpScreenTab::Fight}));
  EXPECT_FALSE(s.blocking->open);
  // The return is used up by the first transition, so a later one, from some other fight, does not
  // open the screen again.
  s.fightEnd->transitionEnded.Raise();
  EXPECT_EQ(s.screen->opened.size(), 1u);
}

TEST(PvpFightTest, ALostAttackIsBookedWithoutPointsAndARevengeKeepsTheList) {
  Season s;
  s.Start();
  const PvpOpponent first = s.attacks->Opponents()[0];
  ASSERT_TRUE(s.fights->StartFight(first.Id));
  Finish(EFightType::Pvp, EFightResult::Defeat);
  ASSERT_EQ(s.history->Records().size(), 1u);
  EXPECT_EQ(s.history->Records()[0].Outcome, EPvpFightOutcome::PlayerLost);
  EXPECT_EQ(s.history->Records()[0].PointsEarned, 0);
  EXPECT_EQ(s.storage->PointsTotal(), 0);
  // The opponent is replaced after a loss too, so the same one cannot be tried again for another
  // ticket.
  EXPECT_NE(s.attacks->Opponents()[0].Id, first.Id);
  s.fightEnd->transitionEnded.Raise();

  // A revenge needs a record of an attack on the player. This one is an offline attack that the
  // player lost, and its own id keeps it apart from the fight just booked against the same
  // opponent.
  PvpAttackRecord attack;
  attack.Opponent = first;
  attack.Opponent.Id = "attacker";
  attack.TimeUtc = Utc(2026, 5, 10, 11);
  attack.Outcome = EPvpFightOutcome::PlayerLost;
  attack.IsOfflineAttack = true;
  s.history->Append({attack});
  // Copied before the revenge, so that the comparison below shows the whole list unchanged and not
  // just its size.
  const std::vector<PvpOpponent> list = s.attacks->Opponents();
  ASSERT_TRUE(s.fights->StartRevenge("attacker"));
  EXPECT_EQ(s.tickets->goals.back(), "Pvp_Revenge");
  Finish(EFightType::Pvp, EFightResult::Victory);
  EXPECT_EQ(s.attacks->Opponents(), list);
  const PvpAttackRecord* revenged = s.history->Find("attacker");
  ASSERT_TRUE(revenged);
  EXPECT_TRUE(revenged->RevengeUsed);
  // The win is written into the existing record, found by the attacker's id, with the opponent's
  // full reward.
  EXPECT_EQ(revenged->PointsEarned, first.RewardPoints);
  s.fightEnd->transitionEnded.Raise();
  // The first return, after the attack, opens the Fight tab; the one after the revenge opens
  // History, where its record is.
  EXPECT_EQ(s.screen->opened, (std::vector<EPvpScreenTab>{EPvpScreenTab::Fight, EPvpScreenTab::History}));
}

TEST(PvpFightTest, AFightThatCannotStartSpendsNoTicket) {
  Season s;
  s.Start();
  const std::string id = s.attacks->Opponents()[0].Id;
  engine::LogCapture log;
  EXPECT_FALSE(s.fights->StartFight("nobody"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PvpFightController] Opponent 'nobody' is not in the ATTACK list."));
  // The id is on the attack list, but no record in the history allows a revenge against it.
  EXPECT_FALSE(s.fights->StartRevenge(id));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PvpFightController] Revenge against opponent '" + id +
                                                       "' is not allowed."));
  // The obstacles are tried one at a time: a team that cannot be rebuilt, then a game that cannot
  // be entered. The ticket comes last, so these failures have nothing to give back.
  s.mobs->failRebuild = true;
  EXPECT_FALSE(s.fights->StartFight(id));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PvpFightController] Failed to rebuild team for opponent '" + id + "'."));
  s.mobs->failRebuild = false;
  s.entrance->canEnter = false;
  EXPECT_FALSE(s.fights->StartFight(id));
  EXPECT_TRUE(s.tickets->goals.empty()) << "the ticket is never asked for";
  EXPECT_TRUE(s.entrance->entered.empty());

  s.entrance->canEnter = true;
  s.tickets->count = 0;
  EXPECT_FALSE(s.fights->StartFight(id));
  // Here everything else is ready, so the ticket is asked for once and refused. The fight is then
  // neither entered nor left pending, which keeps the next start from refunding a ticket that was
  // never spent.
  EXPECT_EQ(s.tickets->goals.size(), 1u);
  EXPECT_TRUE(s.entrance->entered.empty());
  EXPECT_FALSE(s.fights->PendingOpponent());
  EXPECT_EQ(s.storage->PendingFightOpponentId(), "");
}

TEST(PvpFightTest, AFightTheGameEndedInsideGivesItsTicketBackAtTheNextStart) {
  auto saved = std::make_shared<PvpEventStorage>();
  std::string id;
  {
    // The inner scope ends with the fight still pending, like a game closed in the middle of it.
    // The storage outlives it and carries the opponent's id over.
    Season before(Rows(2), saved);
    before.Start();
    id = before.attacks->Opponents()[0].Id;
    ASSERT_TRUE(before.fights->StartFight(id));
  }
  // Opened before the second season is built, because the interrupted fight is reported during its
  // construction.
  engine::LogCapture log;
  Season after(Rows(2), saved);
  EXPECT_EQ(after.tickets->refunds, (std::vector<std::string>{"Pvp_Fight"}));
  EXPECT_EQ(saved->PendingFightOpponentId(), "");
  EXPECT_TRUE(log.ContainsPart("[PvpFightController] The fight against opponent '" + id + "'")) << log.Dump();
  // The pending fight was cleared together with the refund, so a late victory adds neither a
  // record nor points; otherwise the player would get both the ticket and the reward.
  Finish(EFightType::Pvp, EFightResult::Victory);
  EXPECT_TRUE(after.history->Records().empty());
  EXPECT_EQ(saved->PointsTotal(), 0);

  // A fight left without a result keeps its ticket spent and is not refunded later.
  ASSERT_TRUE(after.fights->StartFight(after.attacks->Opponents()[0].Id));
  // The transition ends with no fight event before it. That clears the pending opponent but opens
  // no screen.
  after.fightEnd->transitionEnded.Raise();
  EXPECT_EQ(saved->PendingFightOpponentId(), "");
  EXPECT_TRUE(after.screen->opened.empty());
}

TEST(PvpSquadTest, SquadsEmptyAtStartAndCancelAndTheDefenceCountsOwnedCardsOnly) {
  Season s;
  s.attackSquad.Save({1, 2});
  s.defenceSquad.Save({3, 4, 77});
  EXPECT_EQ(s.attackSquad.Load(), (std::vector<std::int32_t>{1, 2}));
  // The power is worked out from the stored squad when asked, so the same object follows the later
  // saves. Cards 3 and 4 give 2 x 200 = 400 and 2 x 7 = 14.
  PvpDefencePower power(s.storage, s.rules.roster);
  EXPECT_EQ(power.Total(), 400) << "77 is not owned";
  EXPECT_EQ(power.Edps(), 14);
  s.defenceSquad.Save({77});
  // A squad made up of unowned cards counts as 0.
  EXPECT_EQ(power.Total(), 0);
  s.Start();
  EXPECT_TRUE(s.attackSquad.Load().empty());
  s.defenceSquad.Save({1});
  s.run->finished.Raise();
  EXPECT_EQ(s.defenceSquad.Load(), (std::vector<std::int32_t>{1})) << "the end of a season keeps the squads";
  s.run->cancelled.Raise();
  // A finish keeps the squad but a cancel empties it, and the power drops to 0 with it.
  EXPECT_TRUE(s.defenceSquad.Load().empty());
  EXPECT_EQ(power.Total(), 0);
}

// The game's side of the set-up: it opens when asked and can be closed from outside, as a failed entry does.
class SetUpEntrance final : public IFightSetUpEntrance {
 public:
  bool CanEnterSetUp() const override { return canEnter; }
  // Keeps the data it was given, so a test can check both what was opened and how many times.
  void EnterSetUp(FightData fightData) override {
    entered.push_back(std::move(fightData));
    open = true;
  }
  bool IsSetUpOpen() const override { return open; }
  void LeaveSetUp(std::vector<std::int32_t> squad) override {
    left.push_back(std::move(squad));
    open = false;
  }
  bool canEnter = true;
  bool open = false;
  std::vector<FightData> entered;
  std::vector<std::vector<std::int32_t>> left;
};

// The picker's selection as the set-up leaves it.
class Picked final : public IAllySelectionController {
 public:
  // Returns the field itself, so a test sets ids directly and the controller sees the change. The
  // methods that would alter the selection refuse or do nothing.
  const std::vector<std::int32_t>& SelectedIds() const override { return ids; }
  const std::vector<std::optional<std::int32_t>>& SlotAssignment() const override { return slots; }
  std::int32_t TeamSize() const override { return 5; }
  bool CanSelect(std::int32_t) const override { return true; }
  bool TrySelect(std::int32_t) override { return false; }
  bool TryDeselect(std::int32_t) override { return false; }
  bool MoveToSlot(std::int32_t, std::int32_t) override { return false; }
  bool TryGetSlotIndex(std::int32_t, std::int32_t&) const override { return false; }
  void Reset(const std::vector<std::int32_t>&, std::int32_t) override {}
  engine::Event<std::int32_t>& OnSelected() override { return selected; }
  engine::Event<std::int32_t>& OnDeselected() override { return deselected; }
  engine::Event<>& OnSelectionChanged() override { return changed; }
  std::vector<std::int32_t> ids;
  std::vector<std::optional<std::int32_t>> slots;
  engine::Event<std::int32_t> selected;
  engine::Event<std::int32_t> deselected;
  engine::Event<> changed;
};

// Routes the PvP defence to the season's defence squad and everything else to its attack squad.
class SeasonSquads final : public IFightSquadRouter {
 public:
  // Holds a plain reference, so the season must outlive this router; the tests declare the season
  // first.
  explicit SeasonSquads(Season& season) : _season(season) {}
  IFightSquad& Get(EFightType type) override {
    return type == EFightType::PvpDefence ? static_cast<IFightSquad&>(_season.defenceSquad) : _season.attackSquad;
  }

 private:
  Season& _season;
};

struct DefenceSetUp {
  explicit DefenceSetUp(Season& season)
      : squads(std::make_shared<SeasonSquads>(season)),
        screen(season.screen),
        controller(entrance, picked, squads,
                   engine::di::Lazy<IPvpScreenUIController>(
                       [s = season.screen]() -> std::shared_ptr<IPvpScreenUIController> { return s; })) {}
  // The controller is declared last because it is built from the entrance, the picks and the
  // squads above it. The screen is the season's own, so the tabs opened by either side land in one
  // list.
  std::shared_ptr<SetUpEntrance> entrance = std::make_shared<SetUpEntrance>();
  std::shared_ptr<Picked> picked = std::make_shared<Picked>();
  std::shared_ptr<SeasonSquads> squads;
  std::shared_ptr<pvp_test_support::Screen> screen;
  PvpDefenceUIController controller;
};

// The set-up opens the PvP defence's picker over no enemy; its save stores the picked squad as the defence,
// hands it to the game on the way out and brings the screen back on its Fight tab, where the power reads it.
TEST(PvpDefenceSetUpTest, TheSaveStoresThePickedDefenceLeavesAndReopensTheFightTab) {
  Season s;
  DefenceSetUp d(s);
  PvpDefencePower power(s.storage, s.rules.roster);
  // An earlier defence of card 1, which the save has to replace rather than extend.
  s.defenceSquad.Save({1});
  ASSERT_TRUE(d.controller.Open());
  ASSERT_EQ(d.entrance->entered.size(), 1u);
  EXPECT_EQ(d.entrance->entered[0].mobData.type, EFightType::PvpDefence);
  EXPECT_TRUE(d.entrance->entered[0].mobData.mobsters.empty());
  EXPECT_EQ(d.entrance->entered[0].MechanicName, EMechanicName::PvpEvent);
  // The entrance still reports an open set-up, so the second call is refused and enters nothing.
  EXPECT_FALSE(d.controller.Open()) << "one set-up at a time";
  EXPECT_EQ(d.entrance->entered.size(), 1u);

  d.picked->ids = {2, 3, 77};
  d.controller.RequestSaveAndExit();
  // The picks are stored as they are, with the unowned 77 included; leaving such cards out is up
  // to the power, which counts 2 and 3 for 400.
  EXPECT_EQ(s.storage->GetSquad(EFightType::PvpDefence), (std::vector<std::int32_t>{2, 3, 77}));
  EXPECT_EQ(s.storage->GetSquad(EFightType::Pvp), std::vector<std::int32_t>{}) << "the attack squad stays";
  ASSERT_EQ(d.entrance->left.size(), 1u);
  EXPECT_EQ(d.entrance->left[0], (std::vector<std::int32_t>{2, 3, 77}));
  EXPECT_EQ(d.screen->opened, std::vector<EPvpScreenTab>{EPvpScreenTab::Fight});
  EXPECT_EQ(power.Total(), 400) << "77 is not owned";
  EXPECT_EQ(power.Edps(), 14);
}

// Nothing is saved or left without an open set-up (a failed entry gave the board back, or a second tap), and
// a set-up the game cannot open now is refused.
TEST(PvpDefenceSetUpTest, WithoutAnOpenSetUpNothingIsSavedAndABusyGameRefusesIt) {
  engine::LogCapture log;
  Season s;
  DefenceSetUp d(s);
  s.defenceSquad.Save({1});
  d.picked->ids = {2};
  // The first request comes before any set-up was opened.
  d.controller.RequestSaveAndExit();
  ASSERT_TRUE(d.controller.Open());
  // The game closes the set-up by itself here, without telling the controller. The save must
  // therefore go by what the entrance reports now, not by the earlier successful Open.
  d.entrance->open = false;
  d.controller.RequestSaveAndExit();
  // The old defence of card 1 stays after both requests, although the picker holds card 2.
  EXPECT_EQ(s.storage->GetSquad(EFightType::PvpDefence), std::vector<std::int32_t>{1});
  EXPECT_TRUE(d.entrance->left.empty());
  EXPECT_TRUE(d.screen->opened.empty());
  EXPECT_TRUE(log.Contains("[PvpDefenceUIController] No defence set-up is open; nothing is saved.")) << log.Dump();

  d.entrance->canEnter = false;
  EXPECT_FALSE(d.controller.Open());
  // The count is still 1 from the earlier opening: a refused set-up never reaches the entrance.
  EXPECT_EQ(d.entrance->entered.size(), 1u);
  EXPECT_TRUE(log.Contains("[PvpDefenceUIController] The defence set-up cannot be opened now.")) << log.Dump();
}

}  // namespace pvp_fight_tests
