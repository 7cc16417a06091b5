/*
 * Renders reward lists to rich text and compares the exact strings. The fixture binds fakes for
 * localisation, goods, character visuals and the colour palette in a container, then resolves the
 * renderer from it, so expected texts follow from the few values set in the constructor. The Text
 * helper runs the rendering task and returns its result. Short counts use a suffix cached outside
 * the fixture, which has to be reset around each test.
 */
#include "economy/presentation/RewardContainerRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "core/ItemRewardFactory.h"
#include "economy/tests/PresentationTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "tests/support/FakeLocalization.h"
#include "ui/ColorPresetBundle.h"

namespace reward_container_renderer_tests {

using PresentationTests::Common;
using PresentationTests::ScriptedItemVisuals;

// Knows one good, Beer with icon 3, which is where the sprite name Good_3 in the expected text
// comes from. Other ids give null, and the random and map queries are empty stubs.
class OneGood final : public IGoodsController {
 public:
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    if (id != "Beer") return nullptr;
    auto good = std::make_shared<GoodInfo>();
    good->goodID = "Beer";
    good->iconID = 3;
    return good;
  }
  std::shared_ptr<const GoodInfo> GetRandomGood() const override { return nullptr; }
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return {}; }
  GoodInfoList GetMapGoodInfos() const override { return {}; }
};

class RewardContainerRendererTest : public ::testing::Test {
 protected:
  // The fakes are filled before the renderer is resolved, and all bindings are in place before
  // ResolveNonLazy runs.
  RewardContainerRendererTest() {
    localization->terms[DeviceLanguage::English] = {{"Main/none", "Nothing"}, {"Main/thousands_short", "K"}};
    // The channels are fractions of 255: 0x12, 0xAB and 1 for blue give the colour #12ABFF
    // expected for authority.
    bundle->_mainColorPresets = {MainColorPreset{EMainColors::OldPrint, {0x12 / 255.0f, 0xAB / 255.0f, 1, 1}}};
    // Visuals are looked up by character id. Only 7 has one, so a reward for 8 exercises the
    // missing visual.
    visuals->visuals["7"] = Common("Vasya", EItemType::ConcreteDromak, "1");
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IGoodsController>().FromInstance(std::make_shared<OneGood>());
    container.Bind<IItemVisualProvider>().FromInstance(visuals);
    container.Bind<ColorPresetBundle>().FromInstance(bundle);
    container.Bind<IRewardContainerRenderer>().To<RewardContainerRenderer>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    // The thousands suffix is cached statically and may come from an earlier test's localisation.
    // Dropping it makes the next short count read K from the terms above.
    MFormat::InvalidateSuffixCache();
    renderer = container.Resolve<IRewardContainerRenderer>();
  }
  // Stops the K cached here from reaching tests that run later in the same process.
  ~RewardContainerRendererTest() override { MFormat::InvalidateSuffixCache(); }

  // The result is read without waiting, so rendering has to finish within the call. The optional
  // keeps a missing list distinct from an empty one.
  std::string Text(std::optional<RewardContainerList> rewards) {
    engine::Task<std::string> text = renderer->RewardToString(std::move(rewards));
    EXPECT_TRUE(text.IsSucceeded());
    return text.Result();
  }

  // The container is declared after the fakes and the renderer after the container, so the
  // renderer handle is released first and the fakes' own handles last.
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<ColorPresetBundle> bundle = std::make_shared<ColorPresetBundle>();
  std::shared_ptr<ScriptedItemVisuals> visuals = std::make_shared<ScriptedItemVisuals>();
  engine::di::Container container;
  std::shared_ptr<IRewardContainerRenderer> renderer;
};

RewardContainerPtr Currency(EItemType type, std::int32_t min, std::int32_t max) {
  return ItemRewardFactory::CreateCurrency(type, min, max);
}

// One part per reward by item type, joined by ", ": the icon tag and the short count minimum, the
// authority icon in the palette's print colour, goods by their catalogue icon, a character by its name.
TEST_F(RewardContainerRendererTest, OnePartPerRewardByItemType) {
  struct Case {
    const char* name;
    RewardContainerList rewards;
    std::string expected;
  };
  // Counts from a thousand up are shortened: 15000 becomes 15 K and 1200 becomes 1.2 K, while 100
  // stays as it is. A reward that renders to nothing leaves no separator behind, as the case of
  // character 8 followed by roubles shows.
  const std::vector<Case> cases = {
      {"roubles and energy", {Currency(EItemType::RUB, 100, 100), Currency(EItemType::Energy, 2, 2)},
       R"(<sprite name="RUB" >100, <sprite name="Energy" >2)"},
      {"short thousands", {Currency(EItemType::Seeds, 15000, 15000)}, R"(<sprite name="Seeds" >15 K)"},
      {"a range shows its minimum", {Currency(EItemType::USD, 5, 10)}, R"(<sprite name="USD" >5)"},
      {"tinted authority", {Currency(EItemType::Authority, 1200, 1200)},
       R"(<sprite name="Authority" color=#12ABFF>1.2 K)"},
      {"goods", {ItemRewardFactory::CreateGoods("Beer", 4)}, R"(<sprite name="Good_3" >4)"},
      {"a character's name, no amount",
       {ItemRewardFactory::CreateConcreteDromak("7", 3), Currency(EItemType::RUB, 5, 5)},
       R"(Vasya, <sprite name="RUB" >5)"},
      {"a character without a visual adds nothing",
       {ItemRewardFactory::CreateConcreteDromak("8", 1), Currency(EItemType::RUB, 5, 5)}, R"(<sprite name="RUB" >5)"},
      {"a box", {std::make_shared<RewardContainer>("Box", std::nullopt, EItemType::Lootbox, std::nullopt, 1, 1, 1, "",
                                                   "")},
       R"(<sprite name="Lootbox" >1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.rewards), c.expected) << c.name;
}

// Both inputs lead to the localised term Main/none, not to an empty string.
TEST_F(RewardContainerRendererTest, AMissingOrEmptyListReadsTheNoneText) {
  EXPECT_EQ(Text(std::nullopt), "Nothing");
  EXPECT_EQ(Text(RewardContainerList{}), "Nothing");
}

// Without the print colour in the palette the authority icon is untinted (the palette logs the miss).
TEST_F(RewardContainerRendererTest, AuthorityWithoutThePrintColourIsUntinted) {
  // The container was given this same bundle, so the renderer resolved earlier sees the emptied
  // palette.
  bundle->_mainColorPresets.clear();
  engine::LogCapture log;
  // The comparison is exact down to spacing: this tag has no space before its closing bracket,
  // unlike the untinted tags of the other rewards.
  EXPECT_EQ(Text(RewardContainerList{Currency(EItemType::Authority, 40, 40)}), R"(<sprite name="Authority">40)");
  EXPECT_TRUE(log.ContainsPart("No main color found for color OldPrint")) << log.Dump();
}

}  // namespace reward_container_renderer_tests
