#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "worldmap/areas/DistrictAreaInstaller.h"
#include "worldmap/areas/DistrictAreaLocalizationProvider.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/tests/ScriptedBannerAssets.h"

namespace district_area_tests {

using worldmap_testing::ScriptedBannerAssets;

using SpritePtr = std::shared_ptr<engine::Sprite>;

// The provider as the app's container builds it, over terms the test sets.
struct BoundProvider {
  BoundProvider() {
    harness.Boot();
    container.Bind<ILocalization>().FromInstance(localization);
    DistrictAreaInstaller().InstallBindings(container);
    provider = container.Resolve<IDistrictAreaLocalizationProvider>();
  }
  // The installer binds the completion screen's view as well, which wants a running player.
  testing_support::Harness harness;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::di::Container container;
  std::shared_ptr<IDistrictAreaLocalizationProvider> provider;
};

// A missing term reads "#key#", so the texts show which key each call asked for.
TEST(DistrictAreaLocalizationProviderTest, EachTextAsksForItsKey) {
  BoundProvider bound;
  auto& concrete = dynamic_cast<DistrictAreaLocalizationProvider&>(*bound.provider);
  const struct {
    std::string text;
    const char* key;
  } cases[] = {
      {bound.provider->GetAreaNameLocalized(0), "Maps_name/area.name.0"},
      {bound.provider->GetAreaDescLocalized(12), "Maps_name/area.desc.12"},
      {bound.provider->GetAreaNameLocalized(3), "Maps_name/area.name.3"},
      {bound.provider->AreaNameFormatLocalized(), "Main/area_name_format"},
      {concrete.AreaCompleteLocalized(), "Main/area.complete"},
      {concrete.NewAreaTitleLocalized(), "Main/new_area.title"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, std::string("#") + c.key + "#");
}

// Nothing is cached: a language switch shows at the very next call.
TEST(DistrictAreaLocalizationProviderTest, ALanguageSwitchShowsAtTheNextCall) {
  BoundProvider bound;
  bound.localization->terms[DeviceLanguage::English]["Maps_name/area.name.1"] = "Market Quarter";
  bound.localization->terms[DeviceLanguage::Russian]["Maps_name/area.name.1"] = "Рыночный квартал";
  EXPECT_EQ(bound.provider->GetAreaNameLocalized(1), "Market Quarter");
  bound.localization->Switch(DeviceLanguage::Russian);
  EXPECT_EQ(bound.provider->GetAreaNameLocalized(1), "Рыночный квартал");
}

// Both shipped languages carry every district's name and description and the three area texts, and the
// name format has its one placeholder.
TEST(DistrictAreaLocalizationProviderTest, TheShippedTermsHoldEveryAreaText) {
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    const auto terms = engine::json::Parse(
        engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/localization/" + language + ".json"),
        {.allowComments = true});
    std::vector<std::string> keys{"Main/area_name_format", "Main/area.complete", "Main/new_area.title"};
    for (int i = 0; i <= 4; ++i) {
      keys.push_back(DistrictAreaLocalizationProvider::AreaNameKey + std::to_string(i));
      keys.push_back(DistrictAreaLocalizationProvider::AreaDescKey + std::to_string(i));
    }
    for (const std::string& key : keys) {
      const auto* text = engine::json::Find(terms, key);
      ASSERT_NE(text, nullptr) << key;
      EXPECT_FALSE(text->get<std::string>().empty()) << key;
    }
    const std::string format = terms.at("Main/area_name_format").get<std::string>();
    EXPECT_NE(format.find("{0}"), std::string::npos) << format;
    EXPECT_EQ(format.find("{1}"), std::string::npos) << format;
  }
}

class AreaBannerDataProviderTest : public ::testing::Test {
 protected:
  AreaBannerDataProviderTest() {
    harness.Boot();
    std::vector<ContentCatalog::Entry> entries;
    for (const char* key : {"banner_a", "banner_b", "banner_c"})
      entries.push_back({key, ContentCatalog::Kind::Data, std::string(key) + ".json", {"feature_globalMap"}, 1, {}});
    ContentCatalog::SetCurrent(ContentCatalog(std::move(entries)));
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    locator = std::make_unique<ServiceLocator>(container);
  }
  ~AreaBannerDataProviderTest() override { ContentCatalog::SetCurrent(std::nullopt); }

  void Add(int mapIndex, std::string key) {
    provider->_areaBanners.push_back(AreaBannerReference{mapIndex, AssetReference(std::move(key))});
  }
  static std::string Missing(int mapIndex) {
    return "AreaBannerDataProvider: Area banner for map index " + std::to_string(mapIndex) + " doesn't exist.";
  }

  testing_support::Harness harness;
  std::shared_ptr<ScriptedBannerAssets> assets = std::make_shared<ScriptedBannerAssets>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<AreaBannerDataProvider> provider = std::make_shared<AreaBannerDataProvider>();
};

// Of two entries for one index the later one is loaded; the sprite comes back to the caller.
TEST_F(AreaBannerDataProviderTest, TheLaterOfTwoEntriesForAnIndexWins) {
  Add(2, "banner_a");
  Add(1, "banner_c");
  Add(2, "banner_b");
  engine::Task<SpritePtr> request = provider->GetAreaBannerSprite(2);
  ASSERT_EQ(assets->loads, std::vector<std::string>{"banner_b"});
  assets->Answer("area_test_b");
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), engine::Sprites::Get("area_test_b"));
}

// A null entry, an entry without a key, one naming a key the catalogue lacks, and an empty list: each
// request logs the warning and answers none without loading; the unknown key is named with its entry.
TEST_F(AreaBannerDataProviderTest, MissingBannersAreLoggedAndAnswerNone) {
  provider->_areaBanners.push_back(std::nullopt);
  provider->_areaBanners.push_back(AreaBannerReference{1, AssetReference()});
  Add(3, "banner_unknown");
  const std::vector<std::shared_ptr<AreaBannerDataProvider>> providers{provider,
                                                                       std::make_shared<AreaBannerDataProvider>()};
  for (const auto& p : providers) {
    for (int index : {0, 1, 3}) {
      SCOPED_TRACE(index);
      engine::LogCapture log;
      engine::Task<SpritePtr> request = p->GetAreaBannerSprite(index);
      ASSERT_TRUE(request.IsCompleted());
      EXPECT_EQ(request.Result(), nullptr);
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, Missing(index))) << log.Dump();
    }
  }
  engine::LogCapture log;
  engine::Task<SpritePtr> request = provider->GetAreaBannerSprite(3);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "AreaBannerDataProvider: Area banner entry 2 for map index 3 names \"banner_unknown\", "
                           "which the content catalogue does not hold; it is skipped."))
      << log.Dump();
  EXPECT_TRUE(assets->loads.empty());
}

// A failed load is logged as an error with the failure and answers none; it takes no hold, so the next
// request loads again.
TEST_F(AreaBannerDataProviderTest, AFailedLoadIsLoggedAndTheNextRequestLoadsAgain) {
  Add(0, "banner_a");
  engine::LogCapture log;
  engine::Task<SpritePtr> failed = provider->GetAreaBannerSprite(0);
  assets->Fail();
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_EQ(failed.Result(), nullptr);
  EXPECT_TRUE(log.ContainsPart("AreaBannerDataProvider: Exception loading area banner for map index 0. ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("bundle is corrupt")) << log.Dump();
  EXPECT_FALSE(provider->HoldsBanner(0));
  engine::Task<SpritePtr> retry = provider->GetAreaBannerSprite(0);
  EXPECT_EQ(assets->loads, (std::vector<std::string>{"banner_a", "banner_a"}));
  assets->Answer("area_test_a");
  EXPECT_EQ(retry.Result(), engine::Sprites::Get("area_test_a"));
}

// One hold per index: requests while the load runs and after it share it, the release gives each index
// back once, and a request after the release loads anew.
TEST_F(AreaBannerDataProviderTest, EachIndexTakesOneHoldUntilTheRelease) {
  Add(0, "banner_a");
  Add(1, "banner_b");
  engine::Task<SpritePtr> first = provider->GetAreaBannerSprite(0);
  engine::Task<SpritePtr> whileLoading = provider->GetAreaBannerSprite(0);
  engine::Task<SpritePtr> other = provider->GetAreaBannerSprite(1);
  EXPECT_EQ(assets->loads, (std::vector<std::string>{"banner_a", "banner_b"}));
  assets->Answer("area_test_a");
  assets->Answer("area_test_b");
  engine::Task<SpritePtr> later = provider->GetAreaBannerSprite(0);
  ASSERT_TRUE(later.IsCompleted());
  for (const auto* request : {&first, &whileLoading, &later}) EXPECT_EQ(request->Result(), engine::Sprites::Get("area_test_a"));
  EXPECT_EQ(other.Result(), engine::Sprites::Get("area_test_b"));
  EXPECT_EQ(assets->loads.size(), 2u);
  EXPECT_TRUE(assets->released.empty());

  provider->ReleaseBanners();
  EXPECT_EQ(std::multiset<std::string>(assets->released.begin(), assets->released.end()),
            (std::multiset<std::string>{"banner_a", "banner_b"}));
  EXPECT_FALSE(provider->HoldsBanner(0));
  provider->ReleaseBanners();
  EXPECT_EQ(assets->released.size(), 2u) << "nothing is given back twice";

  engine::Task<SpritePtr> again = provider->GetAreaBannerSprite(0);
  EXPECT_EQ(assets->loads.size(), 3u);
  assets->Answer("area_test_a");
  EXPECT_TRUE(provider->HoldsBanner(0));
}

// A load that arrives after the release gives its banner back at once and keeps no hold.
TEST_F(AreaBannerDataProviderTest, ALoadArrivingAfterTheReleaseGivesItsBannerBack) {
  Add(0, "banner_a");
  engine::Task<SpritePtr> request = provider->GetAreaBannerSprite(0);
  provider->ReleaseBanners();
  EXPECT_TRUE(assets->released.empty());
  assets->Answer("area_test_a");
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(assets->released, std::vector<std::string>{"banner_a"});
  EXPECT_FALSE(provider->HoldsBanner(0));
}

// The shipped provider lists areas 0 to 4, each a data entry of the world map's content group whose file
// names a drawn sprite.
TEST(AreaBannerShippedDataTest, EveryAreaHasADrawnBannerInTheWorldMapGroup) {
  const std::string data = testing_support::ShippedDataFolder();
  const std::string previousRoot = engine::Sprites::ContentRoot();
  engine::Sprites::SetContentRoot(data + "/content");
  const auto provider = AreaBannerDataProvider::Load(data + "/content/" + AreaBannerDataProvider::FileName);
  const ContentCatalog catalog = ContentCatalog::LoadFile(data + "/content/catalog.json");
  std::set<int> indices;
  for (const auto& entry : provider->_areaBanners) {
    ASSERT_TRUE(entry.has_value());
    SCOPED_TRACE(entry->MapIndex);
    indices.insert(entry->MapIndex);
    const ContentCatalog::Entry* item = catalog.Find(entry->AssetReference.RuntimeKey);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, ContentCatalog::Kind::Data);
    EXPECT_EQ(item->labels, std::vector<std::string>{"feature_globalMap"});
    const auto content = engine::json::Parse(engine::fs::ReadAllText(data + "/content/" + item->target));
    const auto banner = std::dynamic_pointer_cast<AreaBannerSprite>(AreaBannerSprite::Read(content));
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->sprite, nullptr);
    EXPECT_TRUE(engine::Sprites::HasArt(banner->sprite->name())) << banner->sprite->name();
  }
  EXPECT_EQ(indices, (std::set<int>{0, 1, 2, 3, 4}));
  engine::Sprites::SetContentRoot(previousRoot);
}

}  // namespace district_area_tests
