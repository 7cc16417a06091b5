/*
 * Checks how a bundle of speaker icons answers requests by character id when the icons are asset
 * references loaded on demand. The fake assets manager reaches the bundle through a container and
 * service locator, builds sprites from JSON and counts holds per key. The test follows one good
 * icon through repeated requests, then the silent "hint" id, then ids that end in a logged error
 * and a null sprite.
 */
#include "characters/DromakVisualDataBundle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace dromak_visual_data_bundle_tests {

// Sprite assets by key, counting holds; a key without content answers none.
class IconAssets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult({});
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override {
    return engine::CompletedTask();
  }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    return engine::Task<engine::Template>::FromResult({});
  }
  // A missing key completes successfully with null and takes no hold, so the caller must check the
  // result and not just the task's state. A found key adds one hold per call, and the given reader
  // turns the JSON into the object.
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader read) override {
    auto it = contents.find(reference.RuntimeKey);
    if (it == contents.end()) return engine::Task<std::shared_ptr<engine::Object>>::FromResult(nullptr);
    ++holds[reference.RuntimeKey];
    return engine::Task<std::shared_ptr<engine::Object>>::FromResult(read(it->second));
  }
  // Loaded means at least one hold is outstanding, so two loads need two releases before this
  // turns false.
  bool IsLoaded(const AssetReference& reference) const override {
    auto it = holds.find(reference.RuntimeKey);
    return it != holds.end() && it->second > 0;
  }
  void ReleaseAsset(const AssetReference& reference) override { --holds[reference.RuntimeKey]; }

  std::map<std::string, engine::Json> contents;
  std::map<std::string, int> holds;
};

TEST(DromakVisualDataBundleTest, SpeakerIconsLoadByIdWithAHoldPerRequestAndHintAnswersNoneSilently) {
  testing_support::Harness h;
  auto assets = std::make_shared<IconAssets>();
  assets->contents["icon_7"] = engine::Json{{"sprite", "speaker_seven"}};
  engine::di::Container container;
  container.Bind<IRemoteAssetsManager>().FromInstance(assets);
  // The bundle's constructor receives no assets manager, so the binding and the locator are set up
  // before any icon is requested.
  ServiceLocator locator(container);
  // The id "7" appears twice and the first reference must win: "icon_other" has no content and
  // would give null. "8" has an empty reference, and "9" names a key without content.
  const DromakVisualDataBundle set("Icons", {{"7", AssetReference("icon_7")},
                                             {"7", AssetReference("icon_other")},
                                             {"8", AssetReference()},
                                             {"9", AssetReference("icon_missing")}});
  engine::LogCapture log;
  EXPECT_FALSE(set.Loaded("7"));
  for (int request = 1; request <= 2; ++request) {
    engine::Task<std::shared_ptr<engine::Sprite>> sprite = set.GetCharacterSprite("7");
    ASSERT_TRUE(sprite.IsSucceeded());
    EXPECT_EQ(sprite.Result(), engine::Sprites::Get("speaker_seven"));
    EXPECT_EQ(assets->holds["icon_7"], request) << "every request keeps its hold";
  }
  EXPECT_TRUE(set.Loaded("7"));
  EXPECT_FALSE(set.Loaded("8"));
  engine::Task<std::shared_ptr<engine::Sprite>> hint = set.GetCharacterSprite("hint");
  EXPECT_EQ(hint.Result(), nullptr);
  EXPECT_EQ(log.Size(), 0u);

  // Three different causes share one outcome: an empty reference, a key without content and an id
  // that is not in the set. Each pass has its own capture, so exactly one error line is expected
  // per id.
  for (const char* id : {"8", "9", "10"}) {
    SCOPED_TRACE(id);
    engine::LogCapture missing;
    engine::Task<std::shared_ptr<engine::Sprite>> sprite = set.GetCharacterSprite(id);
    ASSERT_TRUE(sprite.IsSucceeded());
    EXPECT_EQ(sprite.Result(), nullptr);
    EXPECT_EQ(missing.Lines(engine::LogType::Error),
              std::vector<std::string>{std::string("Icons: Character icon for ") + id + " doesnt exist."});
  }
}

}  // namespace dromak_visual_data_bundle_tests
