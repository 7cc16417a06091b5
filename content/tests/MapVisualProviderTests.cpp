/*
 * Checks how the visual provider picks banner sprites and fight locations, and that it gives back
 * the assets it no longer uses. A request reads district and locale from the context, loads the
 * matching pack or locations through the fake asset manager, and hands out sprites by index. With
 * holdAssets set, loads stay open until CompleteHeldAsset, which lets a test change district,
 * language or ownership in the middle of one. The last test leaves the fakes and compares the
 * shipped tables with the shipped packs.
 */
#include "content/MapVisualProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/AddressablesMapLoadController.h"
#include "content/tests/FakeRemoteAssets.h"
#include "core/EItemType.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace map_visual_provider_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using content_testing::FakeDistrictContext;
using content_testing::FakeRemoteAssets;

// Turns a missing sprite into "none", so hits and misses can both be compared as text.
std::string Name(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->name() : "none"; }

// Sprite names start with the pack's key, so a result tells which pack it came from. The pack has
// two kiosk icons but one business and one warehouse icon, which makes banner id 1 valid for
// kiosks and out of range for the other two.
std::shared_ptr<LocalizedBannerAssetPack> Pack(const std::string& prefix) {
  return std::static_pointer_cast<LocalizedBannerAssetPack>(LocalizedBannerAssetPack::Read(engine::json::Parse(
      R"({"kioskIcons": [")" + prefix + R"(_k0", ")" + prefix + R"(_k1"], "businessIcons": [")" + prefix +
      R"(_b0"], "warehouseIcons": [")" + prefix + R"(_w0"]})")));
}

std::shared_ptr<SpriteAsset> Location(const std::string& name) {
  return std::static_pointer_cast<SpriteAsset>(SpriteAsset::Read(engine::json::Parse(R"({"sprite": ")" + name + R"("})")));
}

// Banner packs "pack_<district>_<ru|en>" for two districts; district 0 has four fight locations.
class MapVisualTest : public ::testing::Test {
 protected:
  MapVisualTest() {
    h.Boot();
    for (const std::string key : {"pack_0_ru", "pack_0_en", "pack_1_ru", "pack_1_en"}) assets->assets[key] = Pack(key);
    for (int i = 0; i < 4; ++i) assets->assets["loc_" + std::to_string(i)] = Location("loc_" + std::to_string(i));
    provider.Initialize();
  }
  ~MapVisualTest() override { provider.Dispose(); }

  // Runs frames until the request ends, so it suits loads that are not held: a held one needs
  // CompleteHeldAsset from the test first.
  std::string Banner(std::int32_t id, EItemType type) {
    auto request = provider.GetBannerSprite(id, type);
    h.RunUntil([&] { return request.IsCompleted(); });
    return Name(request.Result());
  }

  testing_support::Harness h;
  std::shared_ptr<FakeRemoteAssets> assets = std::make_shared<FakeRemoteAssets>();
  std::shared_ptr<FakeDistrictContext> context = std::make_shared<FakeDistrictContext>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<IAddressablesMapLoadController> mapLoad = std::make_shared<AddressablesMapLoadController>(
      assets, engine::di::Lazy<IDistrictContentContext>([this] { return std::shared_ptr<IDistrictContentContext>(context); }),
      nullptr, nullptr);
  // The position in each pack list is the district. The tests get the first list under locale 0
  // and the second under the context's starting locale. District 0 names "loc_broken", for which
  // the fake has no asset, so its location 1 cannot load.
  MapVisualProvider provider{
      std::make_shared<MapAssetPackReferenceBundle>(
          std::vector<AssetReference>{AssetReference("pack_0_ru"), AssetReference("pack_1_ru")},
          std::vector<AssetReference>{AssetReference("pack_0_en"), AssetReference("pack_1_en")}),
      std::make_shared<MapAdditionalArtsBundle>(std::vector<MapAdditionalArt>{
          {0, {AssetReference("loc_0"), AssetReference("loc_broken"), AssetReference("loc_2"), AssetReference("loc_3")}, {}, {}}}),
      assets,
      engine::di::Lazy<IDistrictContentContext>([this] { return std::shared_ptr<IDistrictContentContext>(context); }),
      localization, mapLoad};
};

TEST_F(MapVisualTest, BannersComeFromOnePackPerDistrictAndLanguage) {
  engine::LogCapture log;
  struct Case {
    std::int32_t id;
    EItemType type;
    std::string sprite;
    std::string error;
  };
  // Store reads the warehouse list. An id outside its list gives no sprite and an error, while a
  // type without a banner list, such as RUB, gives no sprite and no error.
  for (const Case& c : std::vector<Case>{{1, EItemType::Kiosk, "pack_0_en_k1", ""},
                                         {0, EItemType::Business, "pack_0_en_b0", ""},
                                         {0, EItemType::Store, "pack_0_en_w0", ""},
                                         {1, EItemType::Business, "none", "Banner id 1 is out of range for businessIcons"},
                                         {-1, EItemType::Store, "none", "Banner id -1 is out of range for warehouseIcons"},
                                         {0, EItemType::RUB, "none", ""}}) {
    // Without this the errors of the two out-of-range cases would still be counted in the RUB
    // case, which expects none.
    log.Clear();
    EXPECT_EQ(Banner(c.id, c.type), c.sprite) << c.id;
    if (c.error.empty())
      EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
    else
      EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
  EXPECT_THAT(assets->dataLoads, ElementsAre("pack_0_en")) << "one load for the district and language";

  // The district's content load with nothing changed loads nothing.
  mapLoad->OnMapLoaded.Raise(0);
  EXPECT_THAT(assets->dataLoads, ElementsAre("pack_0_en"));

  // A language change loads the other pack first, then gives the old one back.
  assets->holdAssets = true;
  // The locale has to change before the switch is announced: the new load starts inside Switch, as
  // the check with no frame in between shows, and it takes its pack by the context's locale.
  context->locale = 0;
  localization->Switch(DeviceLanguage::Russian);
  EXPECT_THAT(assets->dataLoads, ElementsAre("pack_0_en", "pack_0_ru"));
  EXPECT_THAT(assets->releasedAssets, IsEmpty());
  assets->CompleteHeldAsset();
  h.RunFrames(1);
  EXPECT_THAT(assets->releasedAssets, ElementsAre("pack_0_en"));
  assets->holdAssets = false;
  EXPECT_EQ(Banner(0, EItemType::Kiosk), "pack_0_ru_k0");
  EXPECT_EQ(assets->HeldCount(), 1);
}

TEST_F(MapVisualTest, AnOvertakenLoadGivesItsPackBackAndAMissingPackIsRetried) {
  assets->holdAssets = true;
  auto first = provider.GetBannerSprite(0, EItemType::Kiosk);
  // The first request is still loading for district 0 when the context moves to district 1, so the
  // second one needs another pack and overtakes it. The late pack_0_en is released on arrival
  // instead of being put in use.
  context->district = 1;
  auto second = provider.GetBannerSprite(0, EItemType::Kiosk);
  assets->CompleteHeldAsset();  // the older load ends first
  h.RunFrames(1);
  EXPECT_THAT(assets->releasedAssets, ElementsAre("pack_0_en"));
  assets->CompleteHeldAsset();
  h.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
  EXPECT_EQ(Name(first.Result()), "none") << "its own load was overtaken";
  EXPECT_EQ(Name(second.Result()), "pack_1_en_k0");
  EXPECT_EQ(assets->HeldCount(), 1);

  assets->holdAssets = false;
  // Locale 0 now asks for a pack that cannot be loaded. The English pack is released all the same,
  // so the provider is left with no pack rather than one in the wrong language.
  assets->assets.erase("pack_1_ru");
  context->locale = 0;
  EXPECT_EQ(Banner(0, EItemType::Kiosk), "none");
  EXPECT_THAT(assets->releasedAssets, ElementsAre("pack_0_en", "pack_1_en"));
  assets->assets["pack_1_ru"] = Pack("pack_1_ru");
  EXPECT_EQ(Banner(0, EItemType::Kiosk), "pack_1_ru_k0") << "no pack in use: the next request tries again";
}

TEST_F(MapVisualTest, FightLocationsKeepAnEntryPerReferenceAndJoinARunningLoad) {
  assets->holdAssets = true;
  auto first = provider.GetFightLocationSprite(2);
  auto second = provider.GetRandomFightLocationIndex();
  // The locations load one after another; the frame after each completion lets the load move on to
  // the next reference.
  for (int i = 0; i < 4; ++i) {
    assets->CompleteHeldAsset();
    h.RunFrames(1);
  }
  h.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
  EXPECT_EQ(assets->dataLoads.size(), 4u) << "the second request joined the first load";
  EXPECT_EQ(Name(first.Result()), "loc_2");
  EXPECT_GE(second.Result(), 0);
  EXPECT_LT(second.Result(), 4);
  EXPECT_EQ(provider.FightLocationCount(), 4u);
  // Four entries but three held assets: the failed reference 1 stays as an empty entry. Were it
  // dropped, index 2 would give loc_3 instead of loc_2.
  EXPECT_EQ(provider.HeldFightLocationCount(), 3u);
  auto broken = provider.GetFightLocationSprite(1);
  EXPECT_EQ(Name(broken.Result()), "none");

  provider.ReleaseFightLocations();
  EXPECT_EQ(assets->HeldCount(), 0);

  // Released during a load: the load gives back what it gets next and stops.
  auto again = provider.GetFightLocationSprite(0);
  provider.ReleaseFightLocations();
  assets->CompleteHeldAsset();
  h.RunUntil([&] { return again.IsCompleted(); });
  EXPECT_EQ(Name(again.Result()), "none");
  EXPECT_EQ(provider.FightLocationCount(), 0u);
  EXPECT_EQ(assets->HeldCount(), 0);

  // A district without extra art has no fight locations.
  assets->holdAssets = false;
  context->district = 1;
  auto index = provider.GetRandomFightLocationIndex();
  // Index 0 is also the answer when there are no locations, so it does not prove that one exists;
  // the sprite request after it still has to cope with a miss.
  EXPECT_EQ(index.Result(), 0);
  EXPECT_EQ(Name(provider.GetFightLocationSprite(0).Result()), "none");
}

// Every kiosk, business and warehouse row of the shipped Buildings table finds drawn art for its banner in
// every shipped district's pack of both languages.
TEST(MapVisualShippedTest, TheShippedBannerPacksHaveArtForEveryBuildingsRow) {
  const std::string data = testing_support::ShippedDataFolder();
  const std::string previousRoot = engine::Sprites::ContentRoot();
  engine::Sprites::SetContentRoot(data + "/content");
  const auto rows = engine::json::Parse(engine::fs::ReadAllText(data + "/config/Buildings.json"));
  // The first letter of a row's ID picks the icon list. Rows with another letter have no banner to
  // check and are passed over.
  const std::map<char, std::string> lists{{'T', "kioskIcons"}, {'B', "businessIcons"}, {'S', "warehouseIcons"}};
  const auto bundle = MapAssetPackReferenceBundle::Load(data + "/content/map_asset_packs.json");
  ASSERT_EQ(bundle->GetMapsCount(), 3);
  int checked = 0;
  for (std::int32_t district = 0; district < bundle->GetMapsCount(); ++district)
    for (std::int32_t locale : {0, 1}) {
      const std::string key = bundle->GetBannerAssetPack(locale, district).RuntimeKey;
      const auto pack = engine::json::Parse(engine::fs::ReadAllText(data + "/content/banner_packs/" + key + ".json"));
      for (const auto& row : rows) {
        const std::string id = row.at("ID").get<std::string>();
        const auto list = lists.find(id.front());
        if (list == lists.end()) continue;
        const std::size_t banner = row.at("BannerImageID").get<std::size_t>();
        // Has to stop the test before the next line, which would index past the end of the list.
        ASSERT_LT(banner, pack.at(list->second).size()) << key << " " << id;
        EXPECT_TRUE(engine::Sprites::HasArt(pack.at(list->second)[banner].get<std::string>())) << key << " " << id;
        ++checked;
      }
    }
  // Guards against an empty pass: had no row matched a letter, the loops would have checked
  // nothing.
  EXPECT_GT(checked, 0);
  // With three maps the valid districts are 0 to 2, so 3 is the first one past the end.
  EXPECT_THROW(bundle->GetBannerAssetPack(1, 3), engine::ArgumentOutOfRange);
  engine::Sprites::SetContentRoot(previousRoot);
}

}  // namespace map_visual_provider_tests
