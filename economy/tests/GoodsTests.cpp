/*
 * Exercises the goods catalogue from JSON rows to answers: a fake configuration feeds
 * GoodsDataProvider, which parses the rows on InitializeConfig, and GoodsController looks them up
 * by id, by district or at random. Catalogue wires that chain and loads it in its constructor, so
 * a test can query at once and move the current district through the shared storage. Random draws
 * depend on the engine's global seed, which the tests set first. The last two tests check the
 * shipped rows with their translations and the bindings made by GoodsInstaller.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "config/IRemoteConfigs.h"
#include "economy/currency/GoodsController.h"
#include "economy/currency/GoodsDataProvider.h"
#include "economy/currency/GoodsInstaller.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/random/Random.h"
#include "engine/task/Task.h"
#include "tests/support/SourceTree.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "tests/support/OneTableConfigs.h"

namespace goods_tests {

// Answers any table from JSON text, parsed as the configuration parses it.
class RowsConfigs final : public OneTableConfigs {
 public:
  explicit RowsConfigs(std::string payload) : OneTableConfigs(std::nullopt, std::move(payload)) {}
};

// The second part of an id is its district. The district 1 row sits between district 0 rows so
// that filtering and row order both show, and the last id has a fourth part, which must not
// disturb the district number.
constexpr const char* kRows = R"([
  {"ID":"good_0_kvass","BuyPrice":250,"SellPrice":300,"IconID":4},
  {"ID":"good_1_jeans","BuyPrice":400,"SellPrice":520,"IconID":1},
  {"ID":"good_0_seeds","BuyPrice":35,"SellPrice":50,"IconID":2},
  {"ID":"good_0_news_extra","BuyPrice":50,"SellPrice":70,"IconID":3}
])";

// Keeps the list's order, so comparing the result checks order as well as content.
std::vector<std::string> Ids(const GoodInfoList& goods) {
  std::vector<std::string> ids;
  for (const auto& good : goods) ids.push_back(good->goodID);
  return ids;
}

struct Catalogue {
  // Fields are built in declaration order before this body runs: the provider needs configs, and
  // the controller needs provider and district. The controller therefore exists before any row is
  // loaded.
  explicit Catalogue(std::string rows) : configs(std::make_shared<RowsConfigs>(std::move(rows))) {
    provider->InitializeConfig();
  }
  std::shared_ptr<RowsConfigs> configs;
  std::shared_ptr<GoodsDataProvider> provider = std::make_shared<GoodsDataProvider>(configs);
  std::shared_ptr<DistrictsStorage> district = std::make_shared<DistrictsStorage>();
  GoodsController controller{provider, district};
};

TEST(GoodsTest, LooksUpGoodsByIdWithRoublePricesAndNameKeys) {
  Catalogue goods(kRows);
  // One entry means that building the chain and loading it asked for the Goods table just once.
  EXPECT_EQ(goods.configs->asked, (std::vector<ERemoteConfigs>{ERemoteConfigs::Goods}));
  const auto kvass = goods.controller.GetGood("good_0_kvass");
  ASSERT_TRUE(kvass);
  // The row holds a bare number; the catalogue turns BuyPrice 250 into a currency bag with the
  // single entry RUB 250.
  EXPECT_EQ(kvass->buyPrice.dict.Values(), (std::vector<Currency>{{EItemType::RUB, 250}}));
  EXPECT_EQ(kvass->sellPrice.dict.Values(), (std::vector<Currency>{{EItemType::RUB, 300}}));
  EXPECT_EQ(kvass->iconID, 4);
  EXPECT_EQ(kvass->localizedNameKey(), "Goods/good.name.good_0_kvass");
  EXPECT_EQ(GoodInfo::LocalizedNameKey("x"), "Goods/good.name.x");
  // Both an empty and an unknown id answer null instead of throwing.
  EXPECT_EQ(goods.controller.GetGood(""), nullptr);
  EXPECT_EQ(goods.controller.GetGood("good_9_caviar"), nullptr);
}

TEST(GoodsTest, DistrictsGetTheGoodsTheirIdsNameInRowOrder) {
  Catalogue goods(kRows);
  EXPECT_EQ(Ids(goods.controller.GetMapGoodInfos(0)),
            (std::vector<std::string>{"good_0_kvass", "good_0_seeds", "good_0_news_extra"}));
  EXPECT_EQ(Ids(goods.controller.GetMapGoodInfos(1)), (std::vector<std::string>{"good_1_jeans"}));
  EXPECT_TRUE(goods.controller.GetMapGoodInfos(5).empty());
  // The district changes after the controller was built, so the overload without an argument has
  // to read the storage at the time of the call.
  goods.district->SetDistrictIndex(1);
  EXPECT_EQ(Ids(goods.controller.GetMapGoodInfos()), (std::vector<std::string>{"good_1_jeans"}));
}

TEST(GoodsTest, ARandomGoodIsDrawnFromTheCurrentDistrictAndNoneFromAnEmptyOne) {
  Catalogue goods(kRows);
  engine::Random::Seed(7);
  std::map<std::string, int> drawn;
  // 300 draws over three goods average 100 each, so a floor of 60 tolerates an uneven spread, and
  // the fixed seed makes the result repeatable.
  for (int i = 0; i < 300; ++i) ++drawn[goods.controller.GetRandomGood()->goodID];
  EXPECT_EQ(drawn.size(), 3u);
  for (const auto& [id, count] : drawn) EXPECT_GT(count, 60) << id;

  engine::Random::Seed(7);
  std::vector<std::string> first, second;
  for (int i = 0; i < 5; ++i) first.push_back(goods.controller.GetRandomGood()->goodID);
  engine::Random::Seed(7);
  for (int i = 0; i < 5; ++i) second.push_back(goods.controller.GetRandomGood()->goodID);
  EXPECT_EQ(first, second) << "the game's random source decides";

  engine::LogCapture log;
  goods.district->SetDistrictIndex(3);
  EXPECT_EQ(goods.controller.GetRandomGood(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[GoodsController] District 3 has no goods; there is no random good."))
      << log.Dump();
}

TEST(GoodsTest, AnIdWithoutADistrictNumberFailsOnlyTheDistrictLookUps) {
  // In turn: no second part, a part that is no number, an empty part, and a digit followed by a
  // letter, which shows that the whole part must be numeric.
  for (const char* bad : {"good", "good_x_beer", "good__beer", "good_1x_beer"}) {
    SCOPED_TRACE(bad);
    Catalogue goods(std::string(R"([{"ID":"good_0_kvass","BuyPrice":1},{"ID":")") + bad +
                    R"(","BuyPrice":2}])");
    EXPECT_TRUE(goods.controller.GetGood(bad));
    EXPECT_TRUE(goods.controller.GetGood("good_0_kvass"));
    // District 0 has a valid good here, yet one malformed id makes its look-up throw too, because
    // the failure is not limited to the bad row.
    EXPECT_THROW(goods.controller.GetMapGoodInfos(0), engine::FormatError);
    EXPECT_THROW(goods.controller.GetRandomGood(), engine::FormatError);
  }
}

TEST(GoodsTest, ARepeatedOrMissingIdFailsTheCatalogue) {
  // Built without Catalogue, whose constructor would already throw from InitializeConfig before
  // the expectation could catch it.
  auto repeated = std::make_shared<GoodsDataProvider>(
      std::make_shared<RowsConfigs>(R"([{"ID":"good_0_a"},{"ID":"good_0_a"}])"));
  EXPECT_THROW(repeated->InitializeConfig(), engine::ArgumentError);
  auto missing = std::make_shared<GoodsDataProvider>(std::make_shared<RowsConfigs>(R"([{"BuyPrice":3}])"));
  EXPECT_THROW(missing->InitializeConfig(), engine::ArgumentNull);
}

TEST(GoodsTest, TheShippedRowsGiveEachDistrictThreeToFiveGoodsWithNamesInBothLanguages) {
  const std::string data = testing_support::ShippedDataFolder();
  Catalogue goods(engine::fs::ReadAllText(data + "/config/Goods.json"));
  const std::string en = engine::fs::ReadAllText(data + "/localization/en.json");
  const std::string ru = engine::fs::ReadAllText(data + "/localization/ru.json");
  for (int district = 0; district < 3; ++district) {
    SCOPED_TRACE(district);
    const auto list = goods.controller.GetMapGoodInfos(district);
    EXPECT_GE(list.size(), 3u);
    EXPECT_LE(list.size(), 5u);
    for (const auto& good : list) {
      EXPECT_GT(good->sellPrice.Get(EItemType::RUB).amount, good->buyPrice.Get(EItemType::RUB).amount)
          << good->goodID;
      // The quotes are part of the search, so a key that is only the beginning of a longer one
      // does not count as found.
      const std::string key = "\"" + good->localizedNameKey() + "\"";
      EXPECT_NE(en.find(key), std::string::npos) << key;
      EXPECT_NE(ru.find(key), std::string::npos) << key;
    }
  }
}

TEST(GoodsInstallerTest, BindsTheProviderForTheConfigurationPhaseAndTheController) {
  engine::di::Container container;
  container.Bind<IRemoteConfigs>().FromInstance(std::make_shared<RowsConfigs>(kRows));
  container.BindInterfacesTo<DistrictsStorage>().AsSingle();
  container.Install<GoodsInstaller>();
  const auto phase1 = container.ResolveAll<IConfigDataProviderInitializer>();
  ASSERT_EQ(phase1.size(), 1u);
  phase1[0]->InitializeConfig();
  // The object that loads the rows must be the one that serves them; two separate instances would
  // leave the resolved IGoodsProvider empty.
  EXPECT_EQ(dynamic_cast<IGoodsProvider*>(phase1[0].get()), container.Resolve<IGoodsProvider>().get());
  EXPECT_TRUE(container.Resolve<IGoodsController>()->GetGood("good_1_jeans"));
  EXPECT_EQ(container.ResolveAll<IInitializable>().size(), 1u);
  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  EXPECT_EQ(codecs[0]->DataType().Type, std::type_index(typeid(std::vector<Goods::Data::GoodsData>)));
}

}  // namespace goods_tests
