#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/MapVisualProvider.h"
#include "core/EItemType.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/SourceTree.h"

namespace map_visual_provider_tests {

std::shared_ptr<engine::Sprite> Banner(MapVisualProvider& provider, std::int32_t id, EItemType type) {
  auto request = provider.GetBannerSprite(id, type);
  EXPECT_TRUE(request.IsCompleted());
  return request.Result();
}

std::string Name(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->name() : "none"; }

TEST(MapVisualProviderTest, BannersAreFoundByIdInTheListOfTheirBuildingKind) {
  codec_test::TempFolder folder;
  engine::fs::WriteAllText(folder.File("banners.json"), R"({
    "kioskIcons": ["k0", "k1"], "businessIcons": ["b0"], "warehouseIcons": ["w0", "w1", "w2"]})");
  MapVisualProvider provider(folder.File("banners.json"));
  engine::LogCapture log;
  struct Case {
    std::int32_t id;
    EItemType type;
    std::string sprite;
    std::string error;
  } cases[] = {
      {1, EItemType::Kiosk, "k1", ""},
      {0, EItemType::Business, "b0", ""},
      {2, EItemType::Store, "w2", ""},
      {1, EItemType::Business, "none", "Banner id 1 is out of range for businessIcons"},
      {2, EItemType::Kiosk, "none", "Banner id 2 is out of range for kioskIcons"},
      {-1, EItemType::Store, "none", "Banner id -1 is out of range for warehouseIcons"},
      {0, EItemType::RUB, "none", ""},
  };
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(Name(Banner(provider, c.id, c.type)), c.sprite) << c.id << " " << engine::Enum::ToString(c.type);
    if (c.error.empty())
      EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
    else
      EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

TEST(MapVisualProviderTest, WithoutABannerSetEveryBannerIsNone) {
  codec_test::TempFolder folder;
  engine::fs::WriteAllText(folder.File("broken.json"), R"({"kioskIcons": "k0"})");
  for (const std::string& path : {folder.File("missing.json"), folder.File("broken.json")}) {
    engine::LogCapture log;
    MapVisualProvider provider(path);
    EXPECT_EQ(Banner(provider, 0, EItemType::Kiosk), nullptr);
    EXPECT_EQ(Banner(provider, 0, EItemType::Store), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "read once: " << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[MapVisualProvider] " + path + " is unreadable")) << log.Dump();
  }
}

// Every kiosk, business and warehouse row of the shipped Buildings table finds drawn art for its banner.
TEST(MapVisualProviderTest, TheShippedBannerSetHasArtForEveryBuildingsRow) {
  const std::string data = testing_support::ShippedDataFolder();
  const std::string previousRoot = engine::Sprites::ContentRoot();
  engine::Sprites::SetContentRoot(data + "/content");
  MapVisualProvider provider(data + "/content/" + MapVisualProvider::BannerSetFileName);
  const std::map<char, EItemType> kinds{{'T', EItemType::Kiosk}, {'B', EItemType::Business}, {'S', EItemType::Store}};
  const auto rows = engine::json::Parse(engine::fs::ReadAllText(data + "/config/Buildings.json"));
  int checked = 0;
  engine::LogCapture log;
  for (const auto& row : rows) {
    const std::string id = row.at("ID").get<std::string>();
    const auto kind = kinds.find(id.front());
    if (kind == kinds.end()) continue;
    const auto banner = Banner(provider, row.at("BannerImageID").get<std::int32_t>(), kind->second);
    ASSERT_NE(banner, nullptr) << id << ": " << log.Dump();
    EXPECT_TRUE(engine::Sprites::HasArt(banner->name())) << id << " " << banner->name();
    ++checked;
  }
  EXPECT_GT(checked, 0);
  engine::Sprites::SetContentRoot(previousRoot);
}

}  // namespace map_visual_provider_tests
