/*
 * Checks what callers get when a character's skin or icon cannot be supplied: a completed task
 * with a null result, plus log lines that tell the causes apart. The aggregator is run over a
 * small set of templates and an empty roster, through lookups by character and index, the hero
 * lookup and a preload by skin id. A second test covers the icon bundle when it is built from
 * ready sprites instead of asset references.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakBundleAggregator.h"
#include "characters/DromakVisualDataBundle.h"
#include "characters/roster/DromaksStorage.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "tests/support/DromakTemplatesStub.h"

namespace dromak_visual_least_forms_tests {

// Character 7 has one skin id, character 8 an empty one; the hero has two skins.
class Templates final : public testing_support::DromakTemplatesStub {
 public:
  // Each template exists for one branch: 7 has a usable skin id, 8 passes the index check but has
  // empty text, -1 is the hero, and other ids have no template.
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    if (id == 7) return std::make_shared<DromakInfoData>(DromakInfoData{7, ERarity::Common, {"skin_7"}});
    if (id == 8) return std::make_shared<DromakInfoData>(DromakInfoData{8, ERarity::Rare, {""}});
    if (id == -1)
      return std::make_shared<DromakInfoData>(DromakInfoData{-1, ERarity::Common, {"hero_0", "hero_1"}});
    return nullptr;
  }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return nullptr; }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return nullptr; }
};

TEST(DromakBundleAggregatorTest, EveryMissingSkinAnswersNoneWithTheLineOfItsCase) {
  DromakBundleAggregator aggregator(std::make_shared<Templates>(), std::make_shared<DromaksStorage>());
  // Faults of the templates are errors; a skin asset that is not there (none is built yet) is a warning.
  struct Case {
    std::int32_t character;
    std::int32_t skin;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
  };
  // The cases go one check deeper at a time. Character 3 has no template; 7 has one skin, so
  // indexes 1 and -1 are both out of range; 8 at index 0 is in range but empty. Only 7 at index 0
  // reaches the asset lookup, which leaves two warnings and no error.
  const std::vector<Case> cases = {
      {3, 0, {"DromakBundleAggregator: No template found for dromak id 3"}, {}},
      {7, 1, {"DromakBundleAggregator: Invalid skin index 1 for dromak id 7"}, {}},
      {7, -1, {"DromakBundleAggregator: Invalid skin index -1 for dromak id 7"}, {}},
      {8, 0, {"DromakBundleAggregator: Empty skin id for dromak 8 at index 0"}, {}},
      {7,
       0,
       {},
       {"DromakBundleAggregator: No dromak skin found for id skin_7",
        "DromakBundleAggregator: No dromak found for id 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    engine::LogCapture log;
    auto skin = aggregator.GetDromakSkin(c.character, c.skin);
    ASSERT_TRUE(skin.IsCompleted());
    EXPECT_EQ(skin.Result(), nullptr);
    // Both lists are compared whole, so an extra line, or one logged at the wrong level, fails the
    // case.
    EXPECT_EQ(log.Lines(engine::LogType::Error), c.errors);
    EXPECT_EQ(log.Lines(engine::LogType::Warning), c.warnings);
  }
  engine::LogCapture log;
  // Index 1 picks the second of the hero's skins, hence "hero_1" in the warning.
  auto hero = aggregator.GetHeroSkin(1);
  EXPECT_EQ(hero.Result(), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "DromakBundleAggregator: No dromak skin found for id hero_1"));
  // Preloading succeeds even though neither skin exists. Looking for the line about "b" shows that
  // the missing "a" did not end the work.
  auto preload = aggregator.PreloadSkinsAsync({"a", "b"});
  EXPECT_TRUE(preload.IsSucceeded());
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "DromakBundleAggregator: No dromak skin found for id b"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST(DromakVisualDataBundleTest, CharacterIconsByIdWithHintAlwaysNone) {
  const DromakVisualDataBundle set("Icons", {{"7", engine::Sprites::Get("seven")}, {"8", nullptr}});
  engine::LogCapture log;
  EXPECT_EQ(set.GetCharacterSprite("7").Result(), engine::Sprites::Get("seven"));
  EXPECT_EQ(set.GetCharacterSprite("hint").Result(), nullptr);
  // Checked before the next two requests, since those add error lines to the same capture.
  EXPECT_EQ(log.Size(), 0u);
  // An entry with a null sprite and an id with no entry are reported alike.
  EXPECT_EQ(set.GetCharacterSprite("8").Result(), nullptr);
  EXPECT_EQ(set.GetCharacterSprite("9").Result(), nullptr);
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{"Icons: Character icon for 8 doesnt exist.",
                                      "Icons: Character icon for 9 doesnt exist."}));
}

}  // namespace dromak_visual_least_forms_tests
