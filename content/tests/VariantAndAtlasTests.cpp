/*
 * Checks how the texture variant is chosen and substituted into bundle ids, and how sprite atlas
 * requests turn into content loads. The first test feeds device format lists to the selector and
 * reads the result back through the runtime properties. The second binds a fake content system,
 * requests atlases by tag, and runs frames before looking at the recorded loads and callback
 * answers. Both work on static state, so each ends by resetting what it set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/AddressablesVariantSelector.h"
#include "content/AtlasLateBinder.h"
#include "content/ContentSystem.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/SystemInfo.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"

namespace variant_and_atlas_tests {

using ::testing::ElementsAre;

// Data by address; anything else fails to load.
struct AtlasContent final : IContentSystem {
  engine::Task<std::optional<std::vector<ResourceLocation>>> LoadResourceLocationsAsync(std::string) override {
    return engine::Task<std::optional<std::vector<ResourceLocation>>>::FromResult(std::vector<ResourceLocation>{});
  }
  engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string>) override {
    return engine::Task<std::int64_t>::FromResult(0);
  }
  ContentOperationHandle ProvideBundle(const ResourceLocation&) override { return {}; }
  engine::Task<engine::Template> LoadTemplateAsync(AssetReference) override {
    return engine::Task<engine::Template>::FromResult(engine::Template());
  }
  engine::Task<std::shared_ptr<const engine::Json>> LoadDataAsync(AssetReference reference) override {
    // Recorded before the address is checked, so a failing load would appear in the list too.
    loads.push_back(reference.RuntimeKey);
    if (reference.RuntimeKey != "Assets/Art/2D/Sprites/Atlas/Atlas_UI_Icons.spriteatlasv2")
      return engine::Task<std::shared_ptr<const engine::Json>>::FromException(std::runtime_error("no such atlas"));
    // The single sprite here is what makes the answers below end in ":1".
    return engine::Task<std::shared_ptr<const engine::Json>>::FromResult(
        std::make_shared<const engine::Json>(engine::json::Parse(R"({"sprites": ["icon_star"]})")));
  }
  std::vector<std::string> loads;
};

TEST(VariantSelectorTest, DxtOnlyWhereTheDeviceSamplesDxt5) {
  struct Case {
    std::vector<engine::CompressedTextureFormat> formats;
    std::string variant;
  };
  // DXT5 wins even when ASTC is also listed; a device reporting no formats at all falls back to
  // "astc".
  for (const Case& c : std::vector<Case>{{{engine::CompressedTextureFormat::DXT5, engine::CompressedTextureFormat::ASTC_6x6}, "dxt"},
                                         {{engine::CompressedTextureFormat::ASTC_6x6}, "astc"},
                                         {{}, "astc"}}) {
    engine::SystemInfo::Testing::SetSupportedTextureFormats(c.formats);
    AddressablesVariantSelector::Apply();
    EXPECT_EQ(AddressablesVariantSelector::Variant(), c.variant);
    EXPECT_EQ(ContentSystem::RuntimeProperty("DromakTextureVariant"), c.variant);
    // For the first case the id becomes "bundles/dxt/map_0.bundle".
    EXPECT_EQ(ContentSystem::TransformInternalId({"k", "bundles/{DromakTextureVariant}/map_0.bundle", "", {}}),
              "bundles/" + c.variant + "/map_0.bundle");
  }
  // A placeholder with no matching property must stay as written, braces included.
  EXPECT_EQ(ContentSystem::EvaluateRuntimeProperties("a/{Unknown}/b"), "a/{Unknown}/b");
  engine::SystemInfo::Testing::Reset();
  ContentSystem::Testing::ClearRuntimeProperties();
  AddressablesVariantSelector::SetVariant(AddressablesVariantSelector::AstcVariant);
}

TEST(AtlasLateBinderTest, ServesItsTwoAtlasesByExactTagAndLogsAFailedLoad) {
  testing_support::Harness h;
  h.Boot();
  auto content = std::make_shared<AtlasContent>();
  AtlasLateBinder::Apply(content);
  // The callback holds this by reference, so it must outlive every frame run that may answer a
  // request.
  std::vector<std::string> answered;
  const auto take = [&](std::shared_ptr<engine::SpriteAtlas> atlas) {
    answered.push_back(atlas->name() + ":" + std::to_string(atlas->spriteCount()));
  };
  EXPECT_TRUE(engine::SpriteAtlasManager::RequestAtlas("Atlas_UI_Icons", take));
  // Repeating the tag is expected to start a second load and give a second answer, not to be
  // merged with the first.
  EXPECT_TRUE(engine::SpriteAtlasManager::RequestAtlas("Atlas_UI_Icons", take));
  // A mere prefix of a served tag: it must cause neither a load nor an answer.
  engine::SpriteAtlasManager::RequestAtlas("Atlas_UI", take);
  h.RunFrames(2);
  EXPECT_THAT(content->loads, ElementsAre("Assets/Art/2D/Sprites/Atlas/Atlas_UI_Icons.spriteatlasv2",
                                          "Assets/Art/2D/Sprites/Atlas/Atlas_UI_Icons.spriteatlasv2"));
  EXPECT_THAT(answered, ElementsAre("Atlas_UI_Icons:1", "Atlas_UI_Icons:1"));

  engine::LogCapture log;
  engine::SpriteAtlasManager::RequestAtlas("Atlas_Env_Clouds", take);
  h.RunFrames(2);
  // The failed atlas never reaches the callback, so the count stays at the two earlier answers.
  EXPECT_EQ(answered.size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[AtlasLateBinder] Атлас 'Atlas_Env_Clouds' не загрузился по адресу "
                           "'Assets/Art/2D/Sprites/Clouds/Atlas_Env_Clouds.spriteatlasv2'."))
      << log.Dump();
  // Two icon requests plus the failed clouds request; the unmatched "Atlas_UI" adds no handle.
  EXPECT_EQ(AtlasLateBinder::Handles().size(), 3u);
  AtlasLateBinder::Testing::Reset();
  // After the reset nothing takes the request, even for a tag served earlier.
  EXPECT_FALSE(engine::SpriteAtlasManager::RequestAtlas("Atlas_UI_Icons", take));
}

}  // namespace variant_and_atlas_tests
