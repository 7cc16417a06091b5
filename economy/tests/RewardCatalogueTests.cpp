/*
 * Follows reward table rows from JSON text and the binary snapshot into a catalogue of reward
 * containers, then checks what the catalogue answers. A provider reads its rows from the configs
 * in InitializeConfig(), which has to run after the rows are set and before any query. That build
 * normalises amounts, splits payloads and weights, marks rewards of switched-off features as
 * unavailable and removes them from boxes. Later tests cover lookups, nested boxes, ranking by
 * amount, failed and repeated builds, the installer with the shipped table, and the factory that
 * makes containers without a table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <typeindex>

#include "config/ConfigDataType.h"
#include "config/IBinaryConfigCodec.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxController.h"
#include "core/ItemRewardFactory.h"
#include "economy/rewards/LootboxBinaryCodec.h"
#include "economy/rewards/LootboxDataProvider.h"
#include "economy/rewards/LootboxDataRaw.h"
#include "economy/rewards/LootboxInstaller.h"
#include "economy/tests/LootboxTestSupport.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/serialization/JsonSerializer.h"
#include "tests/support/SourceTree.h"

namespace reward_catalogue_tests {

using LootboxTests::LootboxConfigs;
using LootboxTests::Row;
using Rows = std::vector<LootboxDataRaw>;
using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

// Only the presence of a marker counts, so these carry no data: a null pointer given to the
// provider means that the feature is off.
struct ShardsOn final : IDromakShardsActiveMarker {};
struct PvpOn final : IPvpActiveMarker {};

// A catalogue over the given rows, with the markers of the features in use.
struct Catalogue {
  explicit Catalogue(Rows rows, bool shards = false, bool pvp = false)
      : provider(configs, shards ? std::make_shared<ShardsOn>() : nullptr,
                 pvp ? std::make_shared<PvpOn>() : nullptr) {
    // The rows have to be in place first, because InitializeConfig() reads the table as it stands
    // at that moment.
    configs->SetRows(std::move(rows));
    provider.InitializeConfig();
  }
  // The reference stays valid after the local pointer is gone because the catalogue holds the same
  // object. A miss throws, so a mistyped id ends the test with an exception instead of a null
  // dereference.
  const RewardContainer& Get(const std::string& id) const {
    const auto container = provider.WithId(id);
    if (!container) throw engine::KeyNotFound(id);
    return *container;
  }
  // Declared before the provider because members are initialised in declaration order and the
  // provider's constructor is given this pointer.
  std::shared_ptr<LootboxConfigs> configs = std::make_shared<LootboxConfigs>();
  LootboxDataProvider provider;
};

// Keeps order and repeats, which the tests rely on when they compare lists. The entries are
// dereferenced unchecked, so the list must not hold a null.
Strings IdsOf(const RewardContainerList& list) {
  Strings ids;
  for (const auto& container : list) ids.push_back(container->Id);
  return ids;
}

TEST(LootboxRowsTest, RowsParseWithTheItemTypeByNameOrNumberAndSurviveTheSnapshot) {
  // The first row gives its type by name and the second as the number 1, which reads as RUB. The
  // second also leaves out most fields, to show what they fall back to.
  const auto parsed = std::static_pointer_cast<const Rows>(ConfigDataTypeOf<Rows>().Parse(R"([
    {"Id":"Common_Case_1","Payload":"RUB_S,USD_S","ItemType":"Lootbox","Weights":"3, 1","CountMin":0,
     "CountMax":0,"OpensAmount":2,"IconId":"case_common","LocalizedTitleKey":"Lootbox/common.title",
     "LocalizedDescrKey":"Lootbox/common.descr"},
    {"Id":"RUB_S","ItemType":1,"CountMin":100,"CountMax":200}
  ])"));
  ASSERT_TRUE(parsed);
  // Absent texts become empty and an absent OpensAmount becomes 0. The row stays as written at
  // this stage; raising amounts to at least one belongs to the catalogue build.
  const Rows expected{
      {"Common_Case_1", "RUB_S,USD_S", EItemType::Lootbox, "3, 1", 0, 0, 2, "case_common",
       "Lootbox/common.title", "Lootbox/common.descr"},
      {"RUB_S", "", EItemType::RUB, "", 100, 200, 0, "", ""},
  };
  EXPECT_EQ(*parsed, expected);

  const LootboxBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, parsed.get());
  engine::BinaryReader reader(writer.Take());
  // The row read back is compared with the same literal rows as the parsed one, so both the parser
  // and the codec have to agree with the expected values.
  EXPECT_EQ(*std::static_pointer_cast<const Rows>(codec.Read(reader)), expected);
}

TEST(RewardContainerTest, SavedFormKeepsAnAbsentPayloadApartFromAnEmptyOne) {
  // The box has a payload with an empty entry and a weight list that is present but empty, while
  // the other container has neither list. Both optionals have to come back in the state they were
  // saved in.
  const RewardContainer box("Big_Case_1", std::vector<std::string>{"RUB_S", ""}, EItemType::Lootbox,
                            std::vector<std::int32_t>{}, 1, 1, 3, "case_big", "Lootbox/big.title");
  const RewardContainer rub("RUB", std::nullopt, EItemType::RUB, std::nullopt, 5, 5, 1, "", "");
  const auto settings = engine::serialization::JsonSettings::Save();
  for (const RewardContainer& container : {box, rub}) {
    const std::string text = engine::serialization::Serialize(container, settings);
    EXPECT_EQ(engine::serialization::Deserialize<RewardContainer>(text, settings), container) << text;
  }
  // The description key was left out of the constructor call above and defaults to an empty text.
  EXPECT_EQ(box.LocalizedDescrKey, "");
}

TEST(RewardCatalogueTest, RowsBecomeContainersWithAmountsOfAtLeastOneAndPayloadsAndWeightsAsWritten) {
  // Row takes the id, type, minimum, maximum, payload, weights and opens amount. "zero" has 0 for
  // all three numbers and each becomes 1. "inverted" has a minimum of 5 over a maximum of 3, so
  // the maximum is raised to 5, and its -2 opens become 1.
  Catalogue catalogue({
      Row("zero", EItemType::RUB, 0, 0, "", "", 0),
      Row("inverted", EItemType::USD, 5, 3, "", "", -2),
      Row("box", EItemType::Lootbox, 1, 1, "zero, inverted,,zero", " 3 ,+1,-2,0", 4),
      Row("open_all", EItemType::Lootbox, 2, 7, "zero", ""),
      LootboxDataRaw("rare", "Rare", EItemType::RandomDromak, "", 1, 2, 1, "random_rare", "title", "descr"),
      Row("more_usd", EItemType::USD, 9, 12),
  });
  // Payload entries are split at commas and otherwise untouched: " inverted" keeps its space and
  // the gap between two commas stays as an empty entry. Weights are read as numbers, so " 3 " and
  // "+1" become 3 and 1, and -2 and 0 are accepted. An empty column becomes std::nullopt, not an
  // empty list.
  const struct {
    std::string id;
    RewardContainer expected;
  } cases[] = {
      {"zero", {"zero", std::nullopt, EItemType::RUB, std::nullopt, 1, 1, 1, "", ""}},
      {"inverted", {"inverted", std::nullopt, EItemType::USD, std::nullopt, 5, 5, 1, "", ""}},
      {"box",
       {"box", Strings{"zero", " inverted", "", "zero"}, EItemType::Lootbox, Ints{3, 1, -2, 0}, 1, 1, 4, "",
        ""}},
      {"open_all", {"open_all", Strings{"zero"}, EItemType::Lootbox, std::nullopt, 2, 7, 1, "", ""}},
      {"rare",
       {"rare", Strings{"Rare"}, EItemType::RandomDromak, std::nullopt, 1, 2, 1, "random_rare", "title",
        "descr"}},
  };
  ASSERT_TRUE(catalogue.provider.IsDataReady());
  for (const auto& c : cases) EXPECT_EQ(catalogue.Get(c.id), c.expected) << c.id;

  const auto all = [](const RewardContainer&) { return true; };
  // Queries return containers in table order, so tests and callers can rely on the position of
  // rows.
  EXPECT_EQ(IdsOf(catalogue.provider.Where(all)),
            (Strings{"zero", "inverted", "box", "open_all", "rare", "more_usd"}));
  EXPECT_EQ(IdsOf(catalogue.provider.WithType(EItemType::USD)), (Strings{"inverted", "more_usd"}));
  EXPECT_TRUE(catalogue.provider.WithType(EItemType::Goods).empty());
  const auto lootbox = [](const RewardContainer& c) { return c.ItemType == EItemType::Lootbox; };
  // Two rows match, and the one listed earlier wins. When nothing matches the result is null.
  EXPECT_EQ(catalogue.provider.FirstOrDefault(lootbox)->Id, "box");
  EXPECT_EQ(catalogue.provider.FirstOrDefault([](const RewardContainer&) { return false; }), nullptr);
  // The catalogue hands out its own objects.
  EXPECT_EQ(catalogue.provider.WithId("box"), catalogue.provider.WithType(EItemType::Lootbox).front());
}

TEST(RewardCatalogueTest, WithIdLogsAMissAndTheListFormSkipsIt) {
  Catalogue catalogue({Row("a", EItemType::RUB), Row("b", EItemType::Seeds)});
  engine::LogCapture log;
  EXPECT_EQ(catalogue.provider.WithId("nope"), nullptr);
  // The result follows the order of the request, not of the table, and "b" is returned twice
  // because it was asked for twice. Unlike the factory's list form, a miss leaves no null behind.
  EXPECT_EQ(IdsOf(catalogue.provider.WithId(Strings{"b", "gone", "a", "b"})), (Strings{"b", "a", "b"}));
  // The complete list of errors is compared: one line per miss and none for the ids that were
  // found.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (Strings{"Can't find RewardContainer for id nope", "Can't find RewardContainer for id gone"}));
  EXPECT_TRUE(catalogue.provider.HasItem("a"));
  EXPECT_FALSE(catalogue.provider.HasItem("nope"));
}

// Boxes listed before the boxes they hold, so emptiness reaches them one pass at a time.
Rows CascadeRows() {
  // With both features off, the two shard rewards and pvp go by their type. shard_box then holds
  // nothing and goes next, which empties middle, which in turn empties top. Since each box stands
  // above the one it depends on, a single pass down the table would miss top.
  return {
      Row("top", EItemType::Lootbox, 1, 1, "middle"),
      Row("middle", EItemType::Lootbox, 1, 1, "shard_box", "4"),
      Row("mixed", EItemType::Lootbox, 1, 1, "RUB_S,shard_box,pvp,Seeds_S", "5,3,2,1"),
      Row("loose_weights", EItemType::Lootbox, 1, 1, "pvp,RUB_S,shards_random", "7,1"),
      Row("shard_box", EItemType::Lootbox, 1, 1, "shards_common,shards_random", "1,1"),
      Row("RUB_S", EItemType::RUB, 100, 200),
      Row("Seeds_S", EItemType::Seeds, 5, 5),
      Row("shards_common", EItemType::CommonShards, 10, 10),
      Row("shards_random", EItemType::RandomDromakShards, 3, 3, "Epic"),
      Row("pvp", EItemType::PvpTickets, 1, 2),
  };
}

TEST(RewardCatalogueTest, RewardsOfSwitchedOffFeaturesLeaveBoxesWithTheirWeightsUntilNoBoxIsLeftEmpty) {
  Catalogue off(CascadeRows());
  const auto& provider = off.provider;
  for (const char* id : {"top", "middle", "shard_box", "shards_common", "shards_random", "pvp"})
    EXPECT_FALSE(provider.IsAvailable(std::string(id))) << id;
  for (const char* id : {"mixed", "loose_weights", "RUB_S", "Seeds_S"})
    EXPECT_TRUE(provider.IsAvailable(std::string(id))) << id;
  // The entries at positions 1 and 2 are removed together with their weights, so 5,3,2,1 becomes
  // 5,1 and each remaining weight still belongs to its reward.
  EXPECT_EQ(off.Get("mixed").Payload, (Strings{"RUB_S", "Seeds_S"}));
  EXPECT_EQ(off.Get("mixed").Weights, (Ints{5, 1}));
  // Weights that do not line up with the payload are left as they are.
  EXPECT_EQ(off.Get("loose_weights").Payload, (Strings{"RUB_S"}));
  EXPECT_EQ(off.Get("loose_weights").Weights, (Ints{7, 1}));
  // A box that lost everything has empty lists, which differ from the std::nullopt of a row that
  // never had any.
  EXPECT_EQ(off.Get("shard_box").Payload, Strings{});
  EXPECT_EQ(off.Get("shard_box").Weights, Ints{});
  // An unavailable box keeps what it held when it was marked.
  EXPECT_EQ(off.Get("top").Payload, Strings{});
  // Marking does not delete: the container can still be found by its id.
  EXPECT_TRUE(provider.HasItem("top"));

  // With PvP on and shards off, shard_box still empties and takes middle and top with it, but
  // mixed loses only its second entry, so 5,3,2,1 becomes 5,2,1.
  Catalogue pvpOnly(CascadeRows(), /*shards=*/false, /*pvp=*/true);
  EXPECT_TRUE(pvpOnly.provider.IsAvailable(std::string("pvp")));
  EXPECT_FALSE(pvpOnly.provider.IsAvailable(std::string("top")));
  EXPECT_EQ(pvpOnly.Get("mixed").Payload, (Strings{"RUB_S", "pvp", "Seeds_S"}));
  EXPECT_EQ(pvpOnly.Get("mixed").Weights, (Ints{5, 2, 1}));

  // With both features on nothing is marked, and mixed keeps its payload in full.
  Catalogue on(CascadeRows(), /*shards=*/true, /*pvp=*/true);
  const auto all = [](const RewardContainer&) { return true; };
  for (const auto& container : on.provider.Where(all)) EXPECT_TRUE(on.provider.IsAvailable(container.get()));
  EXPECT_EQ(on.Get("mixed").Payload, (Strings{"RUB_S", "shard_box", "pvp", "Seeds_S"}));
}

TEST(RewardCatalogueTest, AContainerIsAvailableUnlessMarkedOrOfASwitchedOffType) {
  Catalogue off(CascadeRows());
  // These containers come from the factory and are not in the catalogue, so they carry no mark and
  // can be judged only by their type.
  const auto freshShards = ItemRewardFactory::CreateRandomDromakShards(ERarity::Rare, 5);
  const auto freshPvp = ItemRewardFactory::CreateCurrency(EItemType::PvpTickets, 1);
  const auto rub = ItemRewardFactory::CreateCurrency(EItemType::RUB, 1);
  EXPECT_TRUE(off.provider.IsAvailable(nullptr));
  EXPECT_TRUE(off.provider.IsAvailable(std::string("never_configured")));
  // "Rare" is also the id of freshShards. An id without a mark counts as available, whereas the
  // container itself is refused below because its type is visible.
  EXPECT_TRUE(off.provider.IsAvailable(std::string("Rare")));
  EXPECT_FALSE(off.provider.IsAvailable(freshShards.get()));
  EXPECT_FALSE(off.provider.IsAvailable(freshPvp.get()));
  EXPECT_TRUE(off.provider.IsAvailable(rub.get()));
  // A box is not of a switched-off type, so here it is the mark from the build that decides.
  EXPECT_FALSE(off.provider.IsAvailable(off.provider.WithId("top").get()));

  Catalogue on(CascadeRows(), /*shards=*/true, /*pvp=*/true);
  EXPECT_TRUE(on.provider.IsAvailable(freshShards.get()));
  EXPECT_TRUE(on.provider.IsAvailable(freshPvp.get()));
}

TEST(RewardCatalogueTest, HaveItemLooksThroughNestedBoxesAndEndsOnBoxesHoldingEachOther) {
  // A and B hold each other, so a search that did not remember visited boxes would never end.
  // "missing" names no row and has to be passed over without stopping the search.
  Catalogue catalogue({
      Row("A", EItemType::Lootbox, 1, 1, "B,RUB_S"),
      Row("B", EItemType::Lootbox, 1, 1, "A,missing,Seeds_S"),
      Row("RUB_S", EItemType::RUB),
      Row("Seeds_S", EItemType::Seeds),
      Row("RUB_box", EItemType::Lootbox, 1, 1, "RUB_S"),
  });
  // A finds Seeds through B, and B finds RUB through A. For USD both boxes are searched to the end
  // and give false. A plain reward counts as having its own type, and an unknown id has nothing.
  const struct {
    const char* id;
    EItemType type;
    bool expected;
  } cases[] = {
      {"A", EItemType::Seeds, true},      {"A", EItemType::RUB, true},
      {"B", EItemType::RUB, true},        {"A", EItemType::USD, false},
      {"B", EItemType::USD, false},       {"A", EItemType::Lootbox, true},
      {"RUB_S", EItemType::RUB, true},    {"RUB_box", EItemType::Seeds, false},
      {"missing", EItemType::RUB, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(catalogue.provider.HaveItem(c.id, c.type), c.expected)
        << c.id << " " << engine::Enum::ToString(c.type);
}

TEST(RewardCatalogueTest, ClosestAmountRanksEnoughBeforeTooLittleAndFixedBeforeDrawnThenListsByAmount) {
  // A range counts by its minimum: 400 to 450 counts as 400. A box with weights is a drawn one,
  // while pack has no weights. pack and loop hold each other, so the amount search must also end
  // on a cycle.
  Catalogue catalogue({
      Row("rub_400", EItemType::RUB, 400, 450),
      Row("rub_600", EItemType::RUB, 600, 900),
      Row("drawn_500", EItemType::Lootbox, 1, 1, "rub_500", "1"),
      Row("rub_500", EItemType::RUB, 500, 500),
      Row("rub_300", EItemType::RUB, 300, 300),
      Row("rub_700", EItemType::RUB, 700, 700),
      Row("pack", EItemType::Lootbox, 1, 1, "rub_300,loop,rub_700,Seeds_S"),
      Row("loop", EItemType::Lootbox, 1, 1, "pack"),
      Row("Seeds_S", EItemType::Seeds, 50, 50),
  });
  const auto& provider = catalogue.provider;
  // Scores 1 000 100, 100 and 100 000: the 600 and the drawn 500 are kept, then listed by amount.
  EXPECT_EQ(provider.SortedByClosestAmount({"rub_400", "rub_600", "drawn_500"}, EItemType::RUB, 500, 2),
            (Strings{"drawn_500", "rub_600"}));
  // The pack yields its largest amount, 700 (score 200); what yields no roubles is left out.
  EXPECT_EQ(provider.SortedByClosestAmount({"Seeds_S", "drawn_500", "pack", "rub_600", "rub_400"},
                                           EItemType::RUB, 500, 3),
            (Strings{"drawn_500", "rub_600", "pack"}));
  engine::LogCapture log;
  // A limit above the number of candidates returns all that qualify, and an unknown id is logged
  // and left out.
  EXPECT_EQ(provider.SortedByClosestAmount({"gone", "rub_600", "rub_400"}, EItemType::RUB, 100, 5),
            (Strings{"rub_400", "rub_600"}));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find RewardContainer for id gone"));
  EXPECT_TRUE(provider.SortedByClosestAmount({"rub_600"}, EItemType::RUB, 100, 0).empty());
}

TEST(RewardCatalogueTest, ABadTableFailsTheBuildNamingTheRowAndLeavesNoPartOfIt) {
  // Row numbers in the messages count from 1. "2," has an empty second weight, and 2147483648 is
  // one more than a 32-bit signed integer can hold. An absent value in rows stands for a table
  // that is missing altogether.
  const struct {
    const char* name;
    std::optional<Rows> rows;
    const char* message;
  } cases[] = {
      {"repeated id",
       Rows{Row("RUB_S", EItemType::RUB), Row("Seeds_S", EItemType::Seeds), Row("RUB_S", EItemType::RUB)},
       "[LootboxDataProvider] The id of row 3 (\"RUB_S\") of the Lootboxes table is used by an earlier row."},
      {"weight no integer",
       Rows{Row("RUB_S", EItemType::RUB), Row("box", EItemType::Lootbox, 1, 1, "RUB_S,RUB_S", "2,1.5")},
       "[LootboxDataProvider] The weight \"1.5\" of row 2 (\"box\") of the Lootboxes table is not a whole "
       "number."},
      {"empty weight", Rows{Row("box", EItemType::Lootbox, 1, 1, "a,b", "2,")},
       "[LootboxDataProvider] The weight \"\" of row 1 (\"box\") of the Lootboxes table is not a whole "
       "number."},
      {"weight too large", Rows{Row("box", EItemType::Lootbox, 1, 1, "a", "2147483648")},
       "[LootboxDataProvider] The weight \"2147483648\" of row 1 (\"box\") of the Lootboxes table is not a "
       "whole "
       "number."},
      {"missing table", std::nullopt, "[LootboxDataProvider] The Lootboxes table is missing."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto configs = std::make_shared<LootboxConfigs>();
    LootboxDataProvider provider(configs, nullptr, nullptr);
    // Puts the bad table in place on every call, since the good rows are set in between, and turns
    // the outcome into text: the exception's message, or "built" if nothing was thrown.
    const auto build = [&] {
      if (c.rows)
        configs->SetRows(*c.rows);
      else
        configs->Drop();
      try {
        provider.InitializeConfig();
      } catch (const std::exception& e) {
        return std::string(e.what());
      }
      return std::string("built");
    };
    // The first build fails: nothing is ready, and none of the rows before the bad one is there.
    EXPECT_EQ(build(), c.message);
    EXPECT_FALSE(provider.IsDataReady());
    // In the first two cases a valid RUB_S row stands before the bad one, so a catalogue filled
    // row by row in place would be caught here.
    EXPECT_FALSE(provider.HasItem("RUB_S"));

    // A later failure keeps the complete catalogue of the build before it.
    configs->SetRows({Row("Energy_S", EItemType::Energy, 5, 5), Row("shards", EItemType::CommonShards)});
    provider.InitializeConfig();
    // The same bad table is built again, this time over a working catalogue.
    EXPECT_EQ(build(), c.message);
    EXPECT_TRUE(provider.IsDataReady());
    EXPECT_TRUE(provider.HasItem("Energy_S"));
    EXPECT_FALSE(provider.HasItem("RUB_S"));
    // The availability marks have to survive the failed build along with the containers; otherwise
    // the shards would become available again.
    EXPECT_FALSE(provider.IsAvailable(std::string("shards")));
    EXPECT_EQ(IdsOf(provider.WithType(EItemType::Energy)), Strings{"Energy_S"});
  }
}

TEST(RewardCatalogueTest, ARebuildReadsTheCurrentTableAndMarksAfresh) {
  const auto configs = std::make_shared<LootboxConfigs>();
  LootboxDataProvider provider(configs, nullptr, nullptr);
  // "thing" is of a switched-off type, and the box holds nothing else, so both end up marked.
  configs->SetRows({Row("thing", EItemType::CommonShards), Row("box", EItemType::Lootbox, 1, 1, "thing")});
  provider.InitializeConfig();
  EXPECT_FALSE(provider.IsAvailable(std::string("box")));
  // The ids stay the same and only the type changes. Marks carried over from the first build would
  // keep both unavailable.
  configs->SetRows({Row("thing", EItemType::RUB), Row("box", EItemType::Lootbox, 1, 1, "thing")});
  provider.InitializeConfig();
  EXPECT_TRUE(provider.IsAvailable(std::string("box")));
  EXPECT_TRUE(provider.IsAvailable(std::string("thing")));
  // The payload comes from the row again, not from the earlier container that had been emptied.
  EXPECT_EQ(provider.WithId("box")->Payload, Strings{"thing"});
}

TEST(LootboxInstallerTest, TheShippedTableBuildsInTheConfigurationPhaseWithTermsInBothLanguages) {
  const std::string data = testing_support::ShippedDataFolder();
  const auto configs = std::make_shared<LootboxConfigs>();
  configs->SetJson(engine::fs::ReadAllText(data + "/config/Lootboxes.json"));
  engine::di::Container container;
  // The configs are bound before anything is resolved, because the provider the installer sets up
  // reads its table from them.
  container.Bind<IRemoteConfigs>().FromInstance(configs);
  container.Install<LootboxInstaller>();
  const auto phase1 = container.ResolveAll<IConfigDataProviderInitializer>();
  ASSERT_EQ(phase1.size(), 1u);
  phase1[0]->InitializeConfig();
  const auto provider = container.Resolve<ILootboxDataProvider>();
  // Both interfaces have to lead to one object. If they gave separate instances, the one
  // initialised above would not be the one that answers the queries below.
  EXPECT_EQ(dynamic_cast<ILootboxDataProvider*>(phase1[0].get()), provider.get());
  ASSERT_TRUE(provider->IsDataReady());
  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  EXPECT_EQ(codecs[0]->DataType().Type, std::type_index(typeid(std::vector<LootboxDataRaw>)));

  // Fixed rewards of every balance in a few sizes, a random character of every rarity.
  for (EItemType type : {EItemType::RUB, EItemType::USD, EItemType::Seeds, EItemType::Energy, EItemType::Exp,
                         EItemType::Authority, EItemType::MinigameHubTickets})
    EXPECT_GE(provider->WithType(type).size(), 3u) << engine::Enum::ToString(type);
  Strings rarities;
  // The rarities are collected in table order, so the comparison checks the order of the rows as
  // well. at() throws if a payload is empty.
  for (const auto& random : provider->WithType(EItemType::RandomDromak))
    rarities.push_back(random->Payload->at(0));
  EXPECT_EQ(rarities, (Strings{"Common", "Rare", "Epic", "Legendary"}));
  for (const char* id : {"Common_Case_1", "Big_Case_1", "Special_Case_1"}) {
    const auto box = provider->WithId(id);
    ASSERT_TRUE(box) << id;
    ASSERT_TRUE(box->Payload && box->Weights) << id;
    // Checked after the unavailable rewards were taken out, so equal sizes also show that the
    // weights were removed along with their entries.
    EXPECT_EQ(box->Payload->size(), box->Weights->size()) << id;
    EXPECT_TRUE(provider->IsAvailable(box.get())) << id;
    for (const std::string& entry : *box->Payload)
      EXPECT_TRUE(provider->HasItem(entry)) << id << " " << entry;
  }
  // Shards and PvP are switched off here: their rewards are gone from the boxes.
  EXPECT_FALSE(provider->HaveItem("Special_Case_1", EItemType::PvpTickets));
  EXPECT_FALSE(provider->HaveItem("Big_Case_1", EItemType::RandomDromakShards));
  EXPECT_TRUE(provider->HaveItem("Special_Case_1", EItemType::RandomDromak));
  // HasItem is asked first because WithId logs an error and returns null for an unknown id, and
  // its result is dereferenced at once.
  const auto nested = provider->FirstOrDefault([&](const RewardContainer& c) {
    if (c.ItemType != EItemType::Lootbox || !c.Payload) return false;
    for (const std::string& entry : *c.Payload)
      if (provider->HasItem(entry) && provider->WithId(entry)->ItemType == EItemType::Lootbox) return true;
    return false;
  });
  EXPECT_TRUE(nested);
  const auto opened = container.Resolve<ILootboxController>()->OpenLootbox("Big_Case_1", EMechanicName::Shop,
                                                                           EMechanicDetail::Shop);
  ASSERT_TRUE(opened);
  // No seed is set in this test, so the checks are ones that must hold for whichever rewards are
  // drawn: the number of them and that each is present and available.
  EXPECT_EQ(opened->size(), 3u);
  for (const auto& content : *opened) EXPECT_TRUE(content && provider->IsAvailable(content.get()));

  const std::string en = engine::fs::ReadAllText(data + "/localization/en.json");
  const std::string ru = engine::fs::ReadAllText(data + "/localization/ru.json");
  for (const auto& reward : provider->Where([](const RewardContainer&) { return true; })) {
    for (const std::string& key : {reward->LocalizedTitleKey, reward->LocalizedDescrKey}) {
      if (key.empty()) continue;
      // The key is searched for with its quotes, so a longer key that merely contains it does not
      // count as a match.
      EXPECT_NE(en.find("\"" + key + "\""), std::string::npos) << key;
      EXPECT_NE(ru.find("\"" + key + "\""), std::string::npos) << key;
    }
    // A title is required for each reward, while an empty description key is accepted and skipped
    // above.
    EXPECT_FALSE(reward->LocalizedTitleKey.empty()) << reward->Id;
  }
}

TEST(ItemRewardFactoryTest, EachOperationMakesANewContainerOfItsShape) {
  using F = ItemRewardFactory;
  using Strings = std::vector<std::string>;
  // Every field is filled in, so that a field lost by UpdateContainer would show in the
  // comparison.
  const RewardContainer source("Big_Case_1", Strings{"RUB_S", "USD_S"}, EItemType::Lootbox,
                               std::vector<std::int32_t>{3, 1}, 1, 1, 2, "case_big", "Lootbox/big.title",
                               "Lootbox/big.descr");
  // Currencies take their id from the type's name and have no payload, with one amount serving as
  // both minimum and maximum unless two are given. Characters, shards and goods repeat their id as
  // the only payload entry. UpdateContainer replaces the two counts and the opens amount, here
  // with 5, 7 and 3, and copies the rest from the source.
  const struct {
    std::shared_ptr<RewardContainer> made;
    RewardContainer expected;
  } cases[] = {
      {F::CreateLootbox("box", Strings{"a", "b"}, std::vector<std::int32_t>{1, 2}, 2, 3, 4, "icon", "t", "d"),
       {"box", Strings{"a", "b"}, EItemType::Lootbox, std::vector<std::int32_t>{1, 2}, 2, 3, 4, "icon", "t",
        "d"}},
      {F::CreateLootboxSlim(Strings{"a", "a"}, "title"),
       {"", Strings{"a", "a"}, EItemType::Lootbox, std::nullopt, 1, 1, 1, "", "title"}},
      {F::CreateEmpty(), {"", std::nullopt, EItemType::None, std::nullopt, 0, 0, 1, "", ""}},
      {F::UpdateContainer(source, 5, 7, 3),
       {"Big_Case_1", Strings{"RUB_S", "USD_S"}, EItemType::Lootbox, std::vector<std::int32_t>{3, 1}, 5, 7, 3,
        "case_big", "Lootbox/big.title", "Lootbox/big.descr"}},
      {F::CreateCurrency(EItemType::RUB, 250),
       {"RUB", std::nullopt, EItemType::RUB, std::nullopt, 250, 250, 1, "", ""}},
      {F::CreateCurrency(EItemType::Seeds, 2, 9),
       {"Seeds", std::nullopt, EItemType::Seeds, std::nullopt, 2, 9, 1, "", ""}},
      {F::CreateGoods("good_0_kvass", 3),
       {"good_0_kvass", Strings{"good_0_kvass"}, EItemType::Goods, std::nullopt, 3, 3, 1, "", ""}},
      {F::CreateBuilding("kiosk_3", EItemType::Kiosk, "kiosk_icon"),
       {"kiosk_3", std::nullopt, EItemType::Kiosk, std::nullopt, 1, 1, 1, "kiosk_icon", ""}},
      {F::CreateOffer(ESpecialOfferType::PremiumPack, "shop_premium"),
       {"PremiumPack", Strings{"shop_premium"}, EItemType::SpecialOffer, std::nullopt, 1, 1, 1, "", ""}},
      {F::CreateConcreteDromak("17", 1),
       {"17", Strings{"17"}, EItemType::ConcreteDromak, std::nullopt, 1, 1, 1, "", ""}},
      {F::CreateRandomDromak(ERarity::Epic, 2),
       {"Epic", Strings{"Epic"}, EItemType::RandomDromak, std::nullopt, 2, 2, 1, "", ""}},
      {F::CreateConcreteDromakShards("4", 10),
       {"4", Strings{"4"}, EItemType::ConcreteDromakShards, std::nullopt, 10, 10, 1, "", ""}},
      {F::CreateRandomDromakShards(ERarity::Legendary, 5),
       {"Legendary", Strings{"Legendary"}, EItemType::RandomDromakShards, std::nullopt, 5, 5, 1, "", ""}},
  };
  for (const auto& c : cases) {
    // Stops on a null result before the next line dereferences it.
    ASSERT_TRUE(c.made);
    EXPECT_EQ(*c.made, c.expected) << c.expected.Id;
  }
  // Compares pointers, not contents. Both results are alive until the comparison ends, so a
  // difference proves that each call makes its own object.
  EXPECT_NE(F::CreateEmpty(), F::CreateEmpty());
}

}  // namespace reward_catalogue_tests
