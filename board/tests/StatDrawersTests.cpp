/*
 * Checks how stat rows turn a table and a level into text, prices and button states, how the stat
 * icons are loaded, and whether the shipped icon data fits together. The row tests wire a row from
 * UI objects, call Draw and read the texts back; for an upgradable row, Draw also settles the
 * price that a later click pays and the step it hands to OnUpgrade. The icon tests go through a
 * provider that loads one table by reference and answers lookups from it. Texts are compared in
 * full, tags included, so even a moved space fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/stats/StatDrawers.h"
#include "board/stats/StatsAddressableIconProvider.h"
#include "board/stats/StatsBehaviour.h"
#include "board/stats/StatsIconsContainerSo.h"
#include "board/windows/TileStats.h"
#include "board/tests/TileWindowWorld.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/currency/ModifierStackInfoData.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "tests/support/SourceTree.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"

namespace stat_drawers_tests {

using board_testing::TileWindowTest;
using ::testing::ElementsAre;

// The green arrow before `next`, as the rows colour it ("text_green" of the art database).
std::string Green(const std::string& next) {
  return "<color=#4CD964><sprite name=\"Arrow_Green\" color=#4CD964>" + next + "</color>";
}

class StatRowsTest : public TileWindowTest {
 protected:
  // Fits any row type that has the two text fields. The texts are children of the row's object, so
  // they belong to the scene and live as long as it does.
  template <class Row>
  Row& MakeRow() {
    auto& object = engine::GameObject::CreateUI("row");
    auto& row = object.AddComponent<Row>();
    row.statNameText = &engine::GameObject::CreateUI("name", &object.transform()).AddComponent<engine::ui::Text>();
    row.statValueText = &engine::GameObject::CreateUI("value", &object.transform()).AddComponent<engine::ui::Text>();
    return row;
  }

  // An upgradable row as the kiosk template has it: its button reads "UPGRADE" until a draw says otherwise.
  StatDrawerUpgradable_Int& MakeUpgradableRow() {
    auto& object = engine::GameObject::CreateUI("upgradable");
    // Inactive while its parts are attached and switched on as the last step, so activation finds
    // the button, its label and the price view already in place.
    object.SetActive(false);
    auto& row = object.AddComponent<StatDrawerUpgradable_Int>();
    row.statNameText = &engine::GameObject::CreateUI("name", &object.transform()).AddComponent<engine::ui::Text>();
    row.statValueText = &engine::GameObject::CreateUI("value", &object.transform()).AddComponent<engine::ui::Text>();
    auto& buttonObject = engine::GameObject::CreateUI("button", &object.transform());
    auto& toolkit = buttonObject.AddComponent<engine::ui::Button>();
    auto& button = buttonObject.AddComponent<BoxWithTextButton>();
    button.Button = &toolkit;
    button._text = &engine::GameObject::CreateUI("label", &buttonObject.transform()).AddComponent<engine::ui::Text>();
    // The text that a later draw must bring back after the row has shown MAX.
    button._text->SetText("UPGRADE");
    auto& price = engine::GameObject::CreateUI("price", &object.transform()).AddComponent<ItemAmountView>();
    price._amountRange = &engine::GameObject::CreateUI("amount", &price.transform()).AddComponent<engine::ui::Text>();
    row.upgradeButton = &button;
    row.PriceAmount = &price;
    object.SetActive(true);
    return row;
  }
};

TEST_F(StatRowsTest, PlainRowsShowTheValueAndTheNextLevelsChangeBelowTheTopLevel) {
  // Seven levels from 3 to 250 lie 247 / 6 = 41.17 apart. Level 2 is 44.17 and level 3 is 85.33,
  // which read 44 and 85.
  const auto ints = Range<std::int32_t>(EStatType::Capacity, 3, 250, 7);
  // 10 and 10.25 both read 10: the next level changes nothing.
  const auto flat = Range<std::int32_t>(EStatType::Capacity, 10, 11, 5);
  const auto fee = Range(EStatType::Fee, CurrencyContainer::RUB_USD(100, 0), CurrencyContainer::RUB_USD(500, 0), 5);
  // Three levels of 300, 200 and 100. The next value is lower, so it is expected in red and
  // without the arrow.
  const auto shrinking = Range(EStatType::Fee, CurrencyContainer::RUB(300), CurrencyContainer::RUB(100), 3);
  auto& intRow = MakeRow<StatDrawer_Int>();
  auto& bagRow = MakeRow<StatDrawer_Currency>();
  // The level may lie past the table: 9 of 7 reads like 7. A currency tag is written tightly when
  // a next value follows, but with a space on each side of its closing bracket when the amount
  // stands alone, so the expected strings differ in more than the second number.
  struct Case {
    const char* name;
    StatDrawerBase* row;
    const StatContainerBase* stat;
    int level;
    bool showNext;
    std::string value;
  } const cases[] = {
      {"int below the top", &intRow, ints.get(), 2, true, "44" + Green("85")},
      {"int without the next", &intRow, ints.get(), 2, false, "44"},
      {"int at the top", &intRow, ints.get(), 7, true, "250"},
      {"int past the top", &intRow, ints.get(), 9, true, "250"},
      {"int whose next is the same", &intRow, flat.get(), 1, true, "10"},
      {"currency below the top", &bagRow, fee.get(), 1, true,
       "<sprite name=\"RUB\">100" + Green("200")},
      {"currency without the next", &bagRow, fee.get(), 1, false, "<sprite name=\"RUB\" > 100"},
      {"currency at the top", &bagRow, fee.get(), 5, true, "<sprite name=\"RUB\" > 500"},
      {"currency that shrinks", &bagRow, shrinking.get(), 1, true,
       "<sprite name=\"RUB\">300<color=#EE4444>200</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share two rows, so a draw that failed to overwrite a text would show the previous
    // case's value.
    c.row->Draw(c.level, *c.stat, c.showNext);
    // A row has one of the two value types. The cast that succeeds tells which fields to read.
    auto* plain = dynamic_cast<StatDrawer<std::int32_t>*>(c.row);
    auto* bag = dynamic_cast<StatDrawer<CurrencyContainer>*>(c.row);
    EXPECT_EQ(TextOf(plain ? plain->statValueText : bag->statValueText), c.value);
    EXPECT_EQ(TextOf(plain ? plain->statNameText : bag->statNameText), plain ? "Capacity" : "Fee");
  }
}

TEST_F(StatRowsTest, ARowGivenAnotherKindOfTableDrawsOnlyTheName) {
  auto& row = MakeRow<StatDrawer_Int>();
  row.statValueText->SetText("before");
  // This table lists its values instead of spanning a range, which the row does not read. The name
  // needs only the stat's type; the value text must stay as it was and not even be cleared.
  const auto list = board_testing::Ints(EStatType::Capacity, {5, 10});
  row.Draw(1, *list, true);
  EXPECT_EQ(TextOf(row.statNameText), "Capacity");
  EXPECT_EQ(TextOf(row.statValueText), "before");
}

TEST_F(StatRowsTest, TheUpgradableRowPricesTheStepWithTheModifierAndShowsMaxAtTheLastStep) {
  auto& row = MakeUpgradableRow();
  // Steps from 1, 2, 3 and 4 cost 100, 233, 366 and 500; × 0.9 each amount is cut: 233 → 209.
  const auto capacity = Steps(EStatType::Capacity, 10, 50, 5, 100, 500);
  // Registered before the first draw, because the row works out its price in Draw and keeps it
  // until another draw sets a new one.
  ModifierStacksManager::AddModifier(std::make_shared<MSI_TileUpgradeCost>(), std::make_shared<Modifier>(0.9f));

  row.Draw(2, *capacity, true);
  // Written out instead of calling Green(), since this row puts a space after the next value.
  EXPECT_EQ(TextOf(row.statValueText), "20<color=#4CD964><sprite name=\"Arrow_Green\" color=#4CD964>30 </color>");
  EXPECT_EQ(row.price().Get(EItemType::RUB).amount, 209);
  EXPECT_EQ(TextOf(row.PriceAmount->_amountRange), "<sprite name=\"RUB\" > 209");
  EXPECT_EQ(TextOf(row.upgradeButton->_text), "UPGRADE");
  EXPECT_TRUE(row.upgradeButton->interactable());

  row.Draw(2, *capacity, false);
  EXPECT_EQ(TextOf(row.statValueText), "20");

  // Level 5 is the last, so there is no step left to price. The label changes and the button goes
  // dead although the row's own interactable switch has not been turned off.
  row.Draw(5, *capacity, true);
  EXPECT_EQ(TextOf(row.statValueText), "50");
  EXPECT_EQ(TextOf(row.upgradeButton->_text), "MAX");
  EXPECT_FALSE(row.upgradeButton->interactable());
  EXPECT_EQ(row.price().Get(EItemType::RUB).amount, 209) << "the max draw keeps the last price";

  // The rows are reused from kiosk to kiosk: one below its last step gets the template's label back.
  row.interactable = false;
  row.Draw(1, *capacity, true);
  EXPECT_EQ(TextOf(row.upgradeButton->_text), "UPGRADE");
  EXPECT_FALSE(row.upgradeButton->interactable()) << "the window's interactable state";
  row.interactable = true;
  row.Draw(1, *capacity, true);
  EXPECT_TRUE(row.upgradeButton->interactable());
}

TEST_F(StatRowsTest, AClickPaysTheDrawnPriceAndHandsOnTheNextStepOnlyWhenTheBalanceCoversIt) {
  auto& row = MakeUpgradableRow();
  // Values 2, 4 and 6, with two steps that cost 100 and 200. Drawn at level 1, the row asks for
  // 100.
  const auto sales = Steps(EStatType::Sales, 2, 6, 3, 100, 200);
  std::vector<std::int32_t> upgraded;
  row.OnUpgrade = [&](std::int32_t step) { upgraded.push_back(step); };
  heroToken->MoveTo(&Tile(1));
  row.Draw(1, *sales, true);

  engine::LogCapture log;
  // One short of the 100. Nothing is taken, OnUpgrade stays silent, and the request for more money
  // names the missing 1, not the whole price.
  Credit(99);
  Press(*row.upgradeButton);
  EXPECT_EQ(Rub(), 99);
  EXPECT_TRUE(upgraded.empty());
  EXPECT_THAT(notEnough->asked, ElementsAre("RUB 1 Map stat upgrade Sales"));

  // Credits add up: 99 + 1 meets the price exactly, which is enough. The callback gets 2, the step
  // after the drawn one, and not the level that was drawn.
  Credit(1);
  Press(*row.upgradeButton);
  EXPECT_EQ(Rub(), 0) << "exactly the balance";
  EXPECT_THAT(upgraded, ElementsAre(2));

  // A stat kind without an analytics detail of its name pays under Error.
  const auto odd = Steps(EStatType::Int, 1, 3, 3, 10, 10);
  row.Draw(1, *odd, true);
  Credit(10);
  Press(*row.upgradeButton);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Economy] Failed to parse MechanicDetail from 'Int'"));
  EXPECT_EQ(Rub(), 0);

  // At the last step the button is disabled and a click does nothing.
  row.Draw(3, *sales, true);
  // 500 would cover either step of this table, so an unchanged balance shows that the last level
  // stops the click and not a lack of money.
  Credit(500);
  Press(*row.upgradeButton);
  EXPECT_EQ(Rub(), 500);
  EXPECT_THAT(upgraded, ElementsAre(2, 2));
}

TEST(StatsBehaviourTest, EveryStatTypeHasItsValueTypeAndAnUnknownOneIsLogged) {
  // The count and both ends pin down the list, so adding or moving a stat type at either end has
  // to be matched here.
  EXPECT_EQ(StatsBehaviour::types().size(), 22u);
  EXPECT_EQ(StatsBehaviour::types().front(), EStatType::None);
  EXPECT_EQ(StatsBehaviour::types().back(), EStatType::Float);
  // None is a listed type as well and reads as Int, so a lookup for it gives an entry and no
  // error.
  const std::pair<EStatType, EStatValueType> cases[] = {
      {EStatType::Fee, EStatValueType::CurrencyContainer},      {EStatType::Income, EStatValueType::CurrencyContainer},
      {EStatType::UpgradePrice, EStatValueType::CurrencyContainer}, {EStatType::Capacity, EStatValueType::Int},
      {EStatType::AttackCooldown, EStatValueType::Int},         {EStatType::MoveSpeed, EStatValueType::Float},
      {EStatType::EvadeChance, EStatValueType::Float},          {EStatType::None, EStatValueType::Int},
  };
  for (const auto& [type, valueType] : cases) {
    SCOPED_TRACE(engine::Enum::ToString(type));
    // Ends the test on a null answer before the next line would dereference it.
    ASSERT_TRUE(StatsBehaviour::Get(type));
    EXPECT_EQ(StatsBehaviour::Get(type)->valueType, valueType);
  }
  engine::LogCapture log;
  // 99 is no enumerator, so the answer is null and the log line can show only the number.
  EXPECT_FALSE(StatsBehaviour::Get(static_cast<EStatType>(99)));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find StatInfo for stat '99'!"));
}

TEST(StatsLocalizationProviderTest, TheTextsComeFromTheirKeys) {
  auto localization = std::make_shared<FakeLocalization>();
  // GetStatName puts the enumerator's own spelling in its key, while GetStat uses lowercase, so
  // Damage asks for Main/stat.damage. EDPS has no term here, which makes its key visible between
  // "#" marks.
  localization->terms[DeviceLanguage::English] = {{"Main/stat.name.UpgradePrice", "Upgrade price"},
                                                  {"Main/stat.damage", "dmg"},
                                                  {"Main/upgrade.max", "MAX"},
                                                  {"Main/upgrade", "UPGRADE"}};
  StatsLocalizationProvider texts(localization);
  EXPECT_EQ(texts.GetStatName(EStatType::UpgradePrice), "Upgrade price");
  EXPECT_EQ(texts.GetStat(EStatType::Damage), "dmg");
  EXPECT_EQ(texts.GetStat(EStatType::EDPS), "#Main/stat.edps#");
  EXPECT_EQ(texts.UpgradeMaxLocalized(), "MAX");
  EXPECT_EQ(texts.UpgradeLocalized(), "UPGRADE");
}

// Loads by a script: the named table's template, a failed load, an error, or a load held until released.
class ScriptedAssets final : public IRemoteAssetsManager {
 public:
  enum class Outcome { Load, Fail, Throw, Pending };
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  // Counts the call and notes the flag before choosing an outcome, so failed loads are counted
  // too. A pending load waits on release and then goes on to the normal template.
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool quietFailure) override {
    ++loads;
    quiet = quietFailure;
    if (outcome == Outcome::Throw) throw std::runtime_error("table is corrupt");
    if (outcome == Outcome::Fail) co_return engine::Template();
    if (outcome == Outcome::Pending) {
      engine::Task<> wait = release.Task();
      co_await wait;
    }
    co_return engine::Template("Icons", [](engine::GameObject&) {});
  }
  void ReleaseAsset(const AssetReference&) override {}
  Outcome outcome = Outcome::Load;
  int loads = 0;
  // Starts as true, so a false seen after a load must have been passed in by the provider.
  bool quiet = true;
  engine::TaskCompletionSource<void> release;
};

class StatIconsTest : public ::testing::Test {
 protected:
  StatIconsTest() {
    auto table = std::make_shared<StatsIconsContainerSo>();
    // Equal to the name of the template that ScriptedAssets returns. The provider finds its table
    // by that name, so the two must change together.
    table->name = "Icons";
    // The second Fee row has no sprite: if a later row won over the first, the lookup would answer
    // null.
    table->icons = {{EStatType::Fee, engine::Sprites::Get("stat_fee")}, {EStatType::Fee, nullptr}};
    containers->Add(table);
  }
  // Each call gives a provider with its own load state, while the asset stub, and with it the load
  // counter, is shared.
  std::shared_ptr<StatsAddressableIconProvider> Provider(const std::string& key) {
    return std::make_shared<StatsAddressableIconProvider>(AssetReference(key), assets, containers);
  }
  testing_support::Harness harness;
  std::shared_ptr<ScriptedAssets> assets = std::make_shared<ScriptedAssets>();
  std::shared_ptr<StatsIconsContainers> containers = std::make_shared<StatsIconsContainers>();
};

TEST_F(StatIconsTest, TheTableLoadsOnceAtStartUpAndRequestsBeforeItAnswerNone) {
  assets->outcome = ScriptedAssets::Outcome::Pending;
  const auto icons = Provider("stat_icons");
  // Starts the load, which the pending outcome holds open. The LoadAsync below therefore arrives
  // in the middle of it and has to join it.
  icons->Initialize();
  engine::Task<> second = icons->LoadAsync();
  engine::LogCapture log;
  EXPECT_EQ(icons->GetStatIcon(EStatType::Fee), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "StatsAddressableIconProvider: StatsIconsContainerSo is not loaded yet."));
  // Lets the held load go on; the frame gives both waiting tasks time to finish before they are
  // checked.
  assets->release.TrySetResult();
  harness.RunFrames(1);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(assets->loads, 1) << "the second request shares the load";
  EXPECT_FALSE(assets->quiet);
  EXPECT_EQ(icons->GetStatIcon(EStatType::Fee), engine::Sprites::Get("stat_fee")) << "the first row of the type";
  // A type the loaded table lacks also answers null, but with an error of its own, so the log
  // tells this case from a table that has not arrived.
  EXPECT_EQ(icons->GetStatIcon(EStatType::Armor), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No stat icon was found for type Armor"));
}

TEST_F(StatIconsTest, AMissingReferenceOrAFailedLoadLeavesNoTableForTheRun) {
  engine::LogCapture log;
  const auto unset = Provider("");
  unset->Initialize();
  harness.RunFrames(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "StatsAddressableIconProvider: _iconsContainerReference is not configured."));
  EXPECT_EQ(assets->loads, 0);

  for (auto outcome : {ScriptedAssets::Outcome::Fail, ScriptedAssets::Outcome::Throw}) {
    assets->outcome = outcome;
    // Reset for each outcome because the stub is shared. The count is still 1 after GetStatIcon,
    // so a lookup without a table does not start another load, and a thrown error ends the same
    // way as an empty result.
    assets->loads = 0;
    const auto icons = Provider("stat_icons");
    icons->Initialize();
    harness.RunFrames(1);
    EXPECT_FALSE(icons->IsLoaded());
    EXPECT_EQ(icons->GetStatIcon(EStatType::Fee), nullptr);
    EXPECT_EQ(assets->loads, 1) << "nothing loads it again";
  }
}

TEST(ShippedStatIconsTest, EveryShownStatHasItsDrawnIconInTheCatalogue) {
  const std::string content = testing_support::ShippedDataFolder() + "/content/";
  const auto shipped = StatsIconsContainers::Load(content + "stat_icons.json");
  // Plain JSON has no comments, so the parser must be told to accept them in the content files.
  const auto catalogue = engine::json::Parse(engine::fs::ReadAllText(content + "catalog.json"), {.allowComments = true});
  // The reference is not a table name but a key of the catalogue. The entry with that key has a
  // target, and the target names the table to look for.
  std::string target;
  for (const auto& entry : catalogue.at("entries"))
    if (entry.at("key") == shipped->reference) target = entry.at("target").get<std::string>();
  const auto table = shipped->Find(target);
  ASSERT_TRUE(table) << "the reference names a catalogue template of a shipped table";
  // Reads the same file again as raw JSON, because the check below needs the sprite names as they
  // are written there.
  const auto rows = engine::json::Parse(engine::fs::ReadAllText(content + "stat_icons.json"), {.allowComments = true})
                        .at("containers")
                        .at(0)
                        .at("icons");
  for (EStatType type : {EStatType::Exp, EStatType::Fee, EStatType::Capacity, EStatType::Sales, EStatType::Damage,
                         EStatType::HP, EStatType::EDPS, EStatType::Power}) {
    SCOPED_TRACE(engine::Enum::ToString(type));
    EXPECT_TRUE(table->GetStatIcon(type));
  }
  // Goes through every row of the first container, not just the eight types above, so a row for
  // any other stat needs its picture as well.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dump());
    EXPECT_TRUE(engine::fs::FileExists(content + "sprites/" + row.at("sprite").get<std::string>() + ".png"));
  }
}


TEST(TileStatRowsTest, TheGreenDifferenceFollowsTheRecordKindAndItsLastLevel) {
  testing_support::Harness harness;
  auto& object = engine::GameObject::CreateUI("rows");
  auto& ints = object.AddComponent<TileStatDrawer_Int>();
  auto& bags = object.AddComponent<TileStatDrawer_Currency>();
  ints.valueText = &engine::GameObject::CreateUI("int", &object.transform()).AddComponent<engine::ui::Text>();
  bags.valueText = &engine::GameObject::CreateUI("bag", &object.transform()).AddComponent<engine::ui::Text>();

  TileStat<std::int32_t> same;
  same.value = same.valueNext = 5;
  ints.Show(same);
  EXPECT_EQ(ints.valueText->text(), "5");
  // The difference is shown, not the next value: 8 - 5 gives +3. Equal values, as in the record
  // before, leave the number alone.
  TileStat<std::int32_t> growing;
  growing.value = 5;
  growing.valueNext = 8;
  ints.Show(growing);
  EXPECT_EQ(ints.valueText->text(), "5 <color=green>+3</color>");

  // A plain currency record never decides the maxed-out flag, so a fresh row shows even a zero change.
  TileStat<CurrencyContainer> flat;
  flat.value = flat.valueNext = CurrencyContainer::RUB(40);
  bags.Show(flat);
  EXPECT_EQ(bags.valueText->text(), "<sprite name=\"RUB\" > 40 <color=green>+</color>");

  TileStat_Upgradeable<CurrencyContainer> last;
  // Both pointers share one object, so the value set next is the current and the following one
  // alike. A record of this kind does settle isMaxedOut, and the row then drops the difference
  // altogether.
  last.upgradeable = last.upgradeableNext = std::make_shared<UpgradeableValue<CurrencyContainer>>();
  last.upgradeable->value = CurrencyContainer::RUB(90);
  bags.Show(last);
  EXPECT_TRUE(bags.isMaxedOut);
  EXPECT_EQ(bags.valueText->text(), "<sprite name=\"RUB\" > 90");
}

}  // namespace stat_drawers_tests
