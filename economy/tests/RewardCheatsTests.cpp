/*
 * Executes reward cheat commands as text lines on a DebugConsole and checks what they leave
 * behind. Register puts the commands of three cheat classes on a console, and the fixture pairs
 * that console with a RewardWorld whose credits, balances, popup, journal and roster are read back
 * after each line. A command must be registered before it is executed, and the build environment
 * in the config decides whether registration happens. Two outcomes are kept apart throughout: a
 * line the console can't parse returns ok false, while a command that runs and refuses still
 * returns ok true and logs an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "economy/rewards/LootboxCheats.h"
#include "economy/rewards/RewardFlowCheats.h"
#include "economy/rewards/RewardsCheats.h"
#include "economy/tests/RewardTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "startup/foundation/GameConfigSO.h"

namespace reward_cheats_tests {

using namespace RewardTests;

// The registration test loops over these names, so a command left out of the list is not covered
// there.
const std::vector<std::string> kCommands = {"lb_claim",     "reward_grant", "reward_grant_list",
                                            "currency_add", "exp_add",      "dromak_add"};

// Only the build environment is set; the other config fields keep their defaults.
std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// The three objects are locals and are gone when this returns, yet the tests execute their
// commands afterwards. Handlers must therefore own whatever they use, such as the config, and must
// not point back into the cheat objects.
void Register(const std::shared_ptr<engine::console::DebugConsole>& console, const std::shared_ptr<GameConfigSO>& config) {
  LootboxCheats lootboxes(console, config);
  RewardFlowCheats flow(console, config);
  RewardsCheats rewards(console, config);
}

// A set is enough for presence checks, but it folds duplicates: a command registered twice would
// still count as one.
std::set<std::string> CommandNames(const engine::console::DebugConsole& console) {
  std::set<std::string> names;
  for (const auto& command : console.Commands()) names.insert(command.name);
  return names;
}

// The commands through a development console over real reward granting, economy and roster.
class RewardCheatsTest : public ::testing::Test {
 protected:
  // The member initialisers have run by now, so world and console exist. The fixed seed makes the
  // drawn amounts the same on every run.
  RewardCheatsTest() {
    engine::Random::Seed(5);
    Register(console, Config(EBuildEnvironment::Dev));
  }

  // Keeps the order in which the credits were made, and copies them, so the result stays valid if
  // world.credits is cleared.
  std::vector<RewardWorld::Credit> CreditsOf(EItemType type) const {
    std::vector<RewardWorld::Credit> found;
    for (const auto& credit : world.credits)
      if (credit.type == type) found.push_back(credit);
    return found;
  }

  // Order matters from here on: the token's initialiser subscribes through world and its callback
  // writes to received, so both are declared before it. Destruction runs in reverse, which drops
  // the token while both still exist.
  RewardWorld world;
  std::vector<RewardContainerPtr> received;
  engine::SubscriptionToken token = world.rewards->RewardReceived().Subscribe(
      [this](const RewardContainerPtr& r) { received.push_back(r); });
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

TEST(RewardCheatsRegistration, OnlyADevelopmentBuildWithAConsoleHasTheCommands) {
  struct Case {
    const char* name;
    std::shared_ptr<GameConfigSO> config;
    bool registered;
  };
  for (const Case& c : {Case{"Dev", Config(EBuildEnvironment::Dev), true},
                        Case{"Stage", Config(EBuildEnvironment::Stage), true},
                        Case{"Prod", Config(EBuildEnvironment::Prod), false}, Case{"no config", nullptr, false}}) {
    SCOPED_TRACE(c.name);
    // A fresh console for each case, otherwise the commands registered for Dev would still be
    // found in the Prod case.
    auto console = std::make_shared<engine::console::DebugConsole>();
    Register(console, c.config);
    const auto names = CommandNames(*console);
    // The count in a set is 0 or 1, so the comparison checks presence for Dev and Stage and
    // absence for Prod and the null config.
    for (const auto& command : kCommands) EXPECT_EQ(names.count(command) == 1, c.registered) << command;
  }
  Register(nullptr, Config(EBuildEnvironment::Dev));  // no console: nothing to register with, no crash
}

// Three copies of a currency reward in one box: each copy draws its own amount, one tree is shown.
TEST_F(RewardCheatsTest, ALootboxClaimGrantsEveryCopyOnItsOwnAndShowsOneTree) {
  // The wide range makes three equal draws very unlikely, which the check for more than one
  // distinct amount relies on. Even three maximum draws add up to 3000000, well within 32 bits.
  world.catalogue->Add(Reward("rub_wide", EItemType::RUB, 1, 1000000));
  ASSERT_TRUE(console->Execute("lb_claim rub_wide 3").ok);

  const auto credits = CreditsOf(EItemType::RUB);
  ASSERT_EQ(credits.size(), 3u);
  std::set<std::int32_t> amounts;
  std::int32_t total = 0;
  for (const auto& credit : credits) amounts.insert(credit.amount), total += credit.amount;
  EXPECT_GT(amounts.size(), 1u) << "each copy draws its own amount";
  // Holds because the balance starts at zero: after one command it equals the sum of the three
  // credits.
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, total);
  ASSERT_EQ(world.popup->shown.size(), 1u);
  EXPECT_EQ(world.popup->shown[0]->Children().size(), 3u);
  // One opening for three copies: the copies are children of a single box and are not claimed one
  // by one.
  ASSERT_EQ(world.lootboxes->opened.size(), 1u);
  EXPECT_EQ(world.lootboxes->opened[0].mechanic, CurrencyOpArgs().MechanicName) << "a default context";
}

// Both amounts are valid integers, so the console accepts the line and the command itself refuses
// it. That is why ok is true and the refusal shows only in the log.
TEST_F(RewardCheatsTest, ALootboxClaimOfNoCopiesIsRefusedBeforeAnythingIsMade) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 10, 10));
  for (const char* amount : {"0", "-3"}) {
    SCOPED_TRACE(amount);
    // Opened inside the loop so that each pass looks at its own messages.
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute(std::string("lb_claim rub ") + amount).ok);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("amount > 0, got ") + amount));
  }
  EXPECT_TRUE(world.lootboxes->opened.empty());
  EXPECT_TRUE(world.popup->shown.empty());
  EXPECT_TRUE(world.credits.empty());
}

TEST_F(RewardCheatsTest, GrantsByIdCarryTheDebugContextAndAnUnknownIdOrEmptyListGrantsNothing) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 10, 10));
  world.catalogue->Add(Reward("usd", EItemType::USD, 2, 2));
  ASSERT_TRUE(console->Execute("reward_grant rub").ok);
  ASSERT_TRUE(console->Execute("reward_grant_list [usd rub]").ok);
  // One credit from the single grant and two from the list, so index 0 belongs to the first
  // command and indexes 1 and 2 to the second.
  ASSERT_EQ(world.credits.size(), 3u);
  EXPECT_EQ(world.credits[1].type, EItemType::USD) << "the list in order";
  EXPECT_EQ(world.credits[2].type, EItemType::RUB);
  for (const auto& credit : world.credits) {
    EXPECT_EQ(credit.args.MechanicName, EMechanicName::Error);
    EXPECT_EQ(credit.args.MechanicDetail, EMechanicDetail::Simple);
    EXPECT_EQ(credit.args.ObjectName, "cheat");
  }
  EXPECT_FALSE(world.popup->shown.empty()) << "the grants are shown, not silent";
  // The reward has a fixed amount of 10 and is granted once by each command, giving 20.
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 20);

  // Cleared so that the final emptiness check speaks for the failing commands alone.
  world.credits.clear();
  engine::LogCapture log;
  ASSERT_TRUE(console->Execute("reward_grant nope").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id nope"));
  // A list left out and an empty pair of brackets both parse and reach the command as an empty
  // list, so the same error is expected twice.
  for (const char* line : {"reward_grant_list", "reward_grant_list []"}) {
    ASSERT_TRUE(console->Execute(line).ok) << line;
  }
  const auto errors = log.Lines(engine::LogType::Error);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string("RewardFlowCheats.reward_grant_list: empty id list")), 2);
  EXPECT_TRUE(world.credits.empty());
}

TEST_F(RewardCheatsTest, BalancesAndExperienceChangeDirectlyAndEnergyGoesThroughItsController) {
  // Energy is compared with its earlier value because the controller need not start at zero.
  const std::int32_t energyBefore = world.container.Resolve<IEnergyController>()->Energy();
  ASSERT_TRUE(console->Execute("currency_add Energy 7").ok);
  EXPECT_EQ(world.container.Resolve<IEnergyController>()->Energy(), energyBefore + 7);
  EXPECT_TRUE(world.credits.empty()) << "energy is not an economy credit";

  ASSERT_TRUE(console->Execute("currency_add RUB 5000").ok);
  // The currency name is matched without regard to case. The balance goes 5000 - 2000 = 3000, and
  // the negative change adds no entry to the credits.
  ASSERT_TRUE(console->Execute("currency_add rub -2000").ok);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 3000);
  ASSERT_EQ(world.credits.size(), 1u) << "a taking is no gain";
  EXPECT_EQ(world.credits[0].args.From, "Cheat");
  EXPECT_EQ(world.credits[0].args.MechanicName, EMechanicName::Cheat);

  ASSERT_TRUE(console->Execute("exp_add 40").ok);
  EXPECT_EQ(world.journal->lines, (std::vector<std::string>{"exp 40"}));
  EXPECT_TRUE(world.popup->shown.empty());
}

TEST_F(RewardCheatsTest, CardsOfTheStartHeroJoinTheRosterWithoutAClaimOrPresentation) {
  world.templates->Add(7, ERarity::Common);
  // Id -1 is an alias for the same template as 7. The roster files the card under the template's
  // own id, so the lookup below uses 7.
  world.templates->all[-1] = world.templates->all[7];  // the hero chosen at the start
  ASSERT_TRUE(console->Execute("dromak_add -1 2").ok);
  const DromakCard* card = world.roster->GetDromakCard(7);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->count, 2);
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(world.popup->shown.empty());
}

TEST_F(RewardCheatsTest, AWrongArgumentIsTheConsolesErrorLineAndChangesNothing) {
  world.catalogue->Add(Reward("rub", EItemType::RUB, 10, 10));
  // The lines cover a missing second argument, text where a number belongs, an unknown currency,
  // no argument and a bad id. They fail before a command runs, hence ok false here.
  for (const char* line : {"lb_claim rub", "lb_claim rub many", "currency_add Gold 5", "exp_add", "dromak_add x 1"}) {
    SCOPED_TRACE(line);
    const auto result = console->Execute(line);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.lines.empty());
  }
  EXPECT_TRUE(world.credits.empty());
  EXPECT_TRUE(world.journal->lines.empty());
}

// Without the services bound, each command names the missing one and changes nothing.
TEST(RewardCheatsUnbound, EachCommandLogsTheMissingServiceAndDoesNothing) {
  // Holds the service locator and nothing else, so each command fails at its first lookup.
  engine::di::Container container;
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  auto console = std::make_shared<engine::console::DebugConsole>();
  Register(console, Config(EBuildEnvironment::Dev));
  struct Case {
    const char* line;
    const char* error;
  };
  // The arguments are well formed, so parsing succeeds and the missing service is what stops the
  // command. The reward id needs no catalogue entry because the lookup of the controller comes
  // first.
  for (const Case& c : {Case{"lb_claim rub 2", "[LootboxCheats]: IRewardController is not bound"},
                        Case{"reward_grant rub", "[RewardFlowCheats]: IRewardController is not bound"},
                        Case{"reward_grant_list [rub]", "[RewardFlowCheats]: IRewardController is not bound"},
                        Case{"currency_add Energy 3", "[RewardsCheats]: IEnergyController is not bound"},
                        Case{"exp_add 3", "[RewardsCheats]: IPlayerExperienceController is not bound"},
                        Case{"dromak_add 1 1", "[RewardsCheats]: IItemBehaviourFactory is not bound"}}) {
    SCOPED_TRACE(c.line);
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute(c.line).ok);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
  }
  container.Dispose();
}

}  // namespace reward_cheats_tests
