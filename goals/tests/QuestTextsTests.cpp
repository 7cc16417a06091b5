/*
 * Checks how quest titles and descriptions get their value {GV} and item {GI} filled in. The
 * fixture installs the real QuestsInstaller over fake names and a fake term table, then resolves
 * the title controller and the text provider from the container. A title call passes a kind, a
 * text key, an item and a value; the kind decides whether the item is left as a placeholder, put
 * in as it is or looked up as a name. The fake names carry their id, so an expected string shows
 * which lookup was used and with which number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "goals/quests/IQuestLocalizationProvider.h"
#include "goals/quests/IQuestTriggerLocalizationController.h"
#include "goals/quests/QuestImages.h"
#include "goals/quests/QuestsInstaller.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/IHomeInteriorLocalizationProvider.h"

namespace quest_texts_tests {

// Card and hero names have different prefixes, so a title shows which of the two lookups made it.
// The methods that return an empty string are there to complete the interface.
class Names final : public IDromakLocalizationProvider {
 public:
  std::string HintDromakMergeLocalized() override { return {}; }
  std::string MaxLocalized() override { return {}; }
  std::string LevelUpLocalized() override { return {}; }
  std::string GetDromakNameLocalizedByKey(const std::string& key) override { return key; }
  std::string GetDromakNameLocalizedById(std::int32_t id) override { return "Card" + std::to_string(id); }
  std::string GetDromakDescriptionLocalizedById(std::int32_t) override { return {}; }
  std::string GetBossNameLocalizedById(std::int32_t) override { return {}; }
  std::string GetHeroNameLocalizedById(std::int32_t id) override { return "Hero" + std::to_string(id); }
  std::string GetHeroDescLocalizedById(std::int32_t) override { return {}; }
  std::string GetDromakClassLocalized(EDromakClass) override { return {}; }
  std::string GetDromakClassDescLocalized(EDromakClass) override { return {}; }
  std::string GetRandomBotNameKey(std::int32_t, const std::string&) override { return {}; }
  std::string GetName(const std::string& key) override { return key; }
  std::string GetBossNameKey(std::int32_t) override { return {}; }
};

class Home final : public IHomeInteriorLocalizationProvider {
 public:
  std::string LevelShortLocalized() override { return "{0}"; }
  std::string GetFurnitureName(std::int32_t id) override { return "Sofa" + std::to_string(id); }
};

// The quest installer's title makers, over a short text that holds both placeholders twice.
class QuestTextsTest : public ::testing::Test {
 protected:
  // Everything the installer's classes may resolve is bound before Install, and the two tested
  // interfaces are resolved last. The members have their initial values before this body runs, so
  // terms can be filled at once.
  QuestTextsTest() {
    // The title key "k" is looked up under "QuestDescShort/" and the goods id "fish" under
    // "Goods/good.name.", so the tests pass the short forms.
    terms->terms[DeviceLanguage::English] = {{"QuestDescShort/k", "{GV} {GI} {GV} {GI}"},
                                             {"Goods/good.name.fish", "Fish"}};
    container.Bind<ILocalization>().FromInstance(terms);
    container.Bind<IDromakLocalizationProvider>().FromInstance(std::make_shared<Names>());
    container.Bind<IHomeInteriorLocalizationProvider>().FromInstance(std::make_shared<Home>());
    // The stub's hero is number 4, which the fallback test expects to see as "Hero4".
    container.Bind<IHeroStorage>().FromInstance(std::make_shared<testing_support::HeroStorageStub>(4));
    container.Install<QuestsInstaller>(std::make_shared<QuestImagesLibrary>());
    titles = container.Resolve<IQuestTriggerLocalizationController>();
    texts = container.Resolve<IQuestLocalizationProvider>();
  }
  // The installer registers the quest window's templates, which need a running player.
  testing_support::Harness harness;
  std::shared_ptr<FakeLocalization> terms = std::make_shared<FakeLocalization>();
  engine::di::Container container;
  std::shared_ptr<IQuestTriggerLocalizationController> titles;
  std::shared_ptr<IQuestLocalizationProvider> texts;
};

TEST_F(QuestTextsTest, EveryTitleKindFillsItsPlaceholdersItsOwnWay) {
  using T = EQuestShortDescType;
  // Result of the kinds that fill only the value: with 3, both {GV} become 3 and both {GI} stay in
  // the text.
  const std::string value = "3 {GI} 3 {GI}";
  // Result of the kinds that return the text untouched.
  const std::string plain = "{GV} {GI} {GV} {GI}";
  struct Case {
    T type;
    const char* item;
    std::string expected;
  };
  // The item "x" would show up wherever a kind puts the item in. Kinds that look up a name get an
  // item they can use instead: 12 becomes Sofa12, 7 becomes Card7 and fish becomes Fish.
  const std::vector<Case> cases = {
      {T::QDS_BuyBusiness, "x", value},         {T::QDS_BuyGoods, "x", value},
      {T::QDS_collect_RUB, "x", value},         {T::QDS_GetKiosk, "x", value},
      {T::QDS_SellGoods, "x", value},           {T::QDS_house, "12", "3 Sofa12 3 Sofa12"},
      {T::QDS_ReachLevel, "x", value},          {T::QDS_Upgrade_N_Businesses, "x", "3 x 3 x"},
      {T::QDS_upgrade_N_kiosks, "x", "3 x 3 x"}, {T::QDS_UpgradeBusiness, "x", value},
      {T::QDS_UpgradeKiosk, "x", value},        {T::QDS_UpgradeKiosksTotal, "x", value},
      {T::QDS_UpgradeDromak, "7", "3 Card7 3 Card7"}, {T::QDS_win, "x", value},
      {T::QDS_win_attack, "x", value},          {T::QDS_get_sport, "x", plain},
      {T::LocalizedText, "x", plain},           {T::QDS_own_RUB, "x", value},
      {T::QDS_PlayMinigames, "x", value},       {T::QDS_WinSmall, "x", value},
      {T::QDS_UpgradeDromak_Levels, "x", value}, {T::QDS_Upgrade_N_Dromaks_Levels, "x", value},
      {T::QDS_Spend, "x", "3 x 3 x"},           {T::QDS_SpendShop, "x", value},
      {T::QDS_ThrowDouble, "x", value},         {T::QDS_UpgradeKioskbyGoodsID, "fish", "3 Fish 3 Fish"},
  };
  // Guards the table against a lost row; a new title kind needs a row here and a higher count.
  ASSERT_EQ(cases.size(), 26u);
  for (const Case& c : cases)
    EXPECT_EQ(titles->GetLocalizedString(c.type, "k", c.item, 3), c.expected) << engine::Enum::ToString(c.type);
}

TEST_F(QuestTextsTest, NamedItemsFallBackAndEmptyItemsVanish) {
  using T = EQuestShortDescType;
  // An item of -1 stands for no card but for the hero from the storage, number 4.
  EXPECT_EQ(titles->GetLocalizedString(T::QDS_UpgradeDromak, "k", "-1", 2), "2 Hero4 2 Hero4") << "the player's hero";
  // An empty item leaves its surrounding spaces in place, hence the double space and the one at
  // the end. A negative value is printed with its sign.
  EXPECT_EQ(titles->GetLocalizedString(T::QDS_Spend, "k", "", -2), "-2  -2 ");
  EXPECT_EQ(titles->GetLocalizedString(T::QDS_UpgradeKioskbyGoodsID, "k", "", 1), "1  1 ");
  engine::LogCapture log;
  // Kinds that need a numeric id give back the key itself when the item is not an integer; an
  // empty item counts as such too.
  EXPECT_EQ(titles->GetLocalizedString(T::QDS_UpgradeDromak, "k", "hero", 2), "k") << "the bare key";
  EXPECT_EQ(titles->GetLocalizedString(T::QDS_house, "k", "", 2), "k");
  EXPECT_TRUE(log.Contains("Goal item hero is not a valid integer."));
  // 26 has no title maker, so the result is the number between hash signs, even though the key "k"
  // has a text.
  EXPECT_EQ(titles->GetLocalizedString(static_cast<T>(26), "k", "x", 1), "#26#");
  EXPECT_TRUE(log.Contains("Trigger type 26 is not supported for localization."));
  // A key without a term comes back as the full term name between hash signs, prefix included.
  EXPECT_EQ(titles->GetLocalizedString(T::QDS_win, "missing", "x", 1), "#QuestDescShort/missing#");
}

TEST_F(QuestTextsTest, ADescriptionFillsTheItemOnlyWhereItStandsAndTheValueEverywhere) {
  // The template is passed in directly here, not looked up by key. Both {GV} are filled, and a
  // template without {GI} simply drops the item.
  EXPECT_EQ(texts->GetQuestGvGiReplacedDescription("Buy {GV} of {GI}, {GV}!", "fish", "5"), "Buy 5 of fish, 5!");
  EXPECT_EQ(texts->GetQuestGvGiReplacedDescription("Buy {GV}", "fish", ""), "Buy ");
  // This call does look the key up and fills the value alone, leaving {GI} for the caller.
  EXPECT_EQ(texts->GetShortDescGvReplacedText("k", 9), "9 {GI} 9 {GI}");
}

}  // namespace quest_texts_tests
