/*
 * Builds the world in which tests open and press the kiosk and business windows. The fixture
 * extends the plain tile world by swapping the building stats for small round ranges, binding
 * recording fakes into the container and wiring a watched HUD, its two windows and a hero token
 * together. A test moves the hero onto a tile, which leaves an open-window callback on the HUD,
 * then fires that callback and presses buttons. What the windows do comes back through the fakes'
 * lists, the events list and the state of the hero and HUD.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/HeroBehaviour.h"
#include "board/MapLocalizationProvider.h"
#include "board/stats/StatsLocalizationProvider.h"
#include "board/tests/TileWorld.h"
#include "board/windows/BusinessWindow.h"
#include "board/windows/KioskWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Text.h"
#include "player/IPlayerExperienceController.h"
#include "tests/support/FakeLocalization.h"
#include "ui/IModalPopupController.h"
#include "ui/MButton.h"
#include "hud/UI.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/MonetizationLocalizationProvider.h"
#include "features/shop/PurchaseStrategy_GameCurrency.h"
#include "core/VezaDB.h"
#include "tests/support/SourceTree.h"

namespace board_testing {

// Experience() stays 0 and SetExperience drops its value, so a test sees just the amounts granted
// through AddExperience, in call order.
class RecordingExperience final : public IPlayerExperienceController {
 public:
  std::int32_t Experience() const override { return 0; }
  void AddExperience(std::int32_t value) override { added.push_back(value); }
  void SetExperience(std::int32_t) override {}
  engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() override { return changed; }
  engine::Event<std::int32_t>& PlayerLevelChanged() override { return levelChanged; }
  std::vector<std::int32_t> added;
  engine::Event<std::int32_t, std::int32_t> changed;
  engine::Event<std::int32_t> levelChanged;
};

// Answers each question when the test says so; remembers what it was asked.
class AnsweringPopups final : public IModalPopupController {
 public:
  // The returned task stays open until Answer is called, which lets a test change the balance
  // while the question stands. A second question replaces the pending one, though asked keeps
  // both.
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode, EModalPopupSize) override {
    asked.push_back(data);
    pending = engine::TaskCompletionSource<bool>();
    return pending->Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
  // Needs an open question, since it reads pending without a check: call it once after each
  // ShowModal.
  void Answer(bool yes) {
    auto open = *pending;
    // Cleared before the result is set, because code waiting on the task may run inside
    // TrySetResult and ask again; clearing afterwards would drop that new question.
    pending.reset();
    open.TrySetResult(yes);
  }
  std::vector<ModalPopupParams> asked;
  std::optional<engine::TaskCompletionSource<bool>> pending;
};

// Records each not-enough-currency offer the HUD asks for, as "<currency> <amount> <goal>".
class RecordingNotEnough final : public INotEnoughPopupController {
 public:
  void Hide() override {}
  engine::Event<const NotEnoughDetails&>& OnNotEnough() override { return notEnough_; }
  engine::Event<const NotEnoughDetails&> notEnough_;
  // The amount is what the caller passes, which the tests expect to be the shortfall and not the
  // price: 299 roubles against a price of 300 records "RUB 1 Kiosk BuyTile". The callback is
  // dropped, so nothing is retried after an offer.
  bool Show(EItemType type, std::int32_t amount, const std::string& goal, std::function<void()>) override {
    asked.push_back(engine::Enum::ToString(type) + " " + std::to_string(amount) + " " + goal);
    return true;
  }
  std::vector<std::string> asked;
};

// The tile world with the HUD's kiosk and business windows, a hero token standing on the ring and range
// stats as the buildings configuration makes them. Kiosk T1_01 (tile 1): price 300 roubles, Exp 10..50 over
// 5 levels, Fee 100..500 roubles over 5 levels, Capacity 10..50 and Sales 2..6 over 3 steps with step
// prices 100..200 roubles. Business B1_01 (tile 2), the "Car Wash": price 400 roubles, 5 levels, Fee
// 50..250, upgrade price 100..400 (levels 1 to 4), Exp 20..100.
class TileWindowTest : public TileWorldTest {
 protected:
  std::shared_ptr<VezaDB> artDB = VezaDB::Load(testing_support::ShippedDataFolder() + "/content/vezadb.json");
  TileWindowTest() {
    // The stat rows colour their changes from the shipped art database.
    VezaDB::TryInit(artDB);
    // The labels the tests expect, such as "Lv." and "MAX LEVEL", come from this table, so a term
    // and its expectations change together.
    localization->terms[DeviceLanguage::English] = {
        {"Main/stat.name.Fee", "Fee"},        {"Main/stat.name.Capacity", "Capacity"},
        {"Main/stat.name.Sales", "Sales"},    {"Main/upgrade", "UPGRADE"},
        {"Main/upgrade.max", "MAX"},          {"Main/buy", "BUY"},
        {"Main/max", "MAX LEVEL"},            {"Main/level_short", "Lv."},
        {"Goods/good.name.fish", "Fish"},     {"Buildings/business.name.B1_01", "Car Wash"}};
    // The casts give each argument the interface as its static type, so the binding is made for
    // the interface while the fixture keeps the concrete pointer to read the records from.
    container.BindInstance(std::static_pointer_cast<ILocalization>(localization));
    container.BindInstance(std::static_pointer_cast<IPlayerExperienceController>(experience));
    container.BindInstance(std::static_pointer_cast<IModalPopupController>(popups));
    container.BindInterfacesTo<StatsLocalizationProvider>().AsSingle();
    container.BindInterfacesTo<MapLocalizationProvider>().AsSingle();
    container.BindInterfacesTo<MonetizationLocalizationProvider>().AsSingle();
    container.BindInterfacesTo<PurchaseStrategy_GameCurrency>().AsSingle();
    container.BindInterfacesTo<HomeInteriorLocalizationProvider>().AsSingle();
    // Run after the base fixture has filled the buildings configuration, because both helpers copy
    // an entry that must already exist.
    for (const char* id : {"T1_01", "T1_02", "T1_03"}) RangeKiosk(id, CurrencyContainer::RUB(300));
    for (const char* id : {"B1_01", "B1_02"}) RangeBusiness(id, CurrencyContainer::RUB(400));

    auto& hudObject = engine::GameObject::Create("hud");
    hud = &hudObject.AddComponent<WatchedGameUI>();
    // Both windows hang under the HUD object and are reached through its pointers; Kiosks() and
    // Businesses() cast these same pointers back.
    hud->kioskWindow = &KioskWindow::Build(hudObject.transform());
    hud->businessWindow = &BusinessWindow::Build(hudObject.transform());
    auto& facade = engine::GameObject::Create("UI").AddComponent<UI>();
    UI::inst = &facade;
    // Only the not-enough popup is supplied. Code under test that reaches for another service
    // through UI gets a null pointer, so a test that needs one must add it here.
    facade.Init(nullptr, nullptr, notEnough, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr);
    heroToken = &engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
    game->hero = heroToken;
    // Both subscriptions append to one list, so a test can check the order across the two event
    // types, for example "level T1_01 2" before "stat T1_01 Sales 2".
    MEvent::Subscribe<PlayEvent_UpgradeStat>(this, [this](const PlayEvent_UpgradeStat& e) {
      events.push_back("stat " + e.tileID + " " + engine::Enum::ToString(e.statType) + " " + std::to_string(e.level));
    });
    MEvent::Subscribe<PlayEvent_UpgradeTile>(this, [this](const PlayEvent_UpgradeTile& e) {
      events.push_back("level " + e.tileID + " " + std::to_string(e.level));
    });
  }

  // Start is the value at level 1 and max the value at the last level. Exp 10..50 over 5 levels
  // rises by 40 / 4 = 10 a level, so level 2 grants 20.
  template <class T>
  static std::shared_ptr<StatContainerRange<T>> Range(EStatType type, T start, T max, int levels) {
    auto table = std::make_shared<StatContainerRange<T>>(type);
    table->range = {start, max};
    table->maxLevel = levels;
    return table;
  }
  // Prices belong to the step being left, so 3 steps have two prices: 100 from step 1 to 2 and 200
  // from step 2 to 3. At step 3 there is nothing left to buy.
  static std::shared_ptr<StatContainerUpgradableRange<std::int32_t>> Steps(EStatType type, std::int32_t start,
                                                                          std::int32_t max, int steps,
                                                                          std::int32_t priceStart,
                                                                          std::int32_t priceMax) {
    auto table = std::make_shared<StatContainerUpgradableRange<std::int32_t>>(type);
    table->range = {start, max};
    table->maxLevel = steps;
    table->upgradePriceStart = CurrencyContainer::RUB(priceStart);
    table->upgradePriceMax = CurrencyContainer::RUB(priceMax);
    return table;
  }

  // Can be called again inside a test to change the price, as long as that happens before the
  // window is opened.
  void RangeKiosk(const std::string& id, CurrencyContainer cost) {
    // A copy is changed and put in the map, so the object that was there before keeps its values
    // for whoever still holds it.
    auto info = std::make_shared<KioskInfo>(*buildings->kiosks[id]);
    info->cost = std::move(cost);
    info->stats.clear();
    info->stats[EStatType::Exp] = Range<std::int32_t>(EStatType::Exp, 10, 50, 5);
    info->stats[EStatType::Fee] = Range(EStatType::Fee, CurrencyContainer::RUB_USD(100, 0), CurrencyContainer::RUB_USD(500, 0), 5);
    info->stats[EStatType::UpgradePrice] =
        Range(EStatType::UpgradePrice, CurrencyContainer::RUB_USD(100, 0), CurrencyContainer::RUB_USD(400, 0), 5);
    info->upgradableStats[EStatType::Capacity] = Steps(EStatType::Capacity, 10, 50, 3, 100, 200);
    info->upgradableStats[EStatType::Sales] = Steps(EStatType::Sales, 2, 6, 3, 100, 200);
    buildings->kiosks[id] = info;
    auto row = std::make_shared<BuildingsData>();
    row->ID = id;
    // The counts fit together: two stats with 3 steps have two upgrades each, and 1 + 2 + 2 gives
    // 5 levels.
    row->Levels = 5;
    row->UpgradeLevels = 3;
    buildings->rows[id] = row;
  }

  // Unlike a kiosk, a business gets no upgradable stats and no new row here; its level rises as a
  // whole.
  void RangeBusiness(const std::string& id, CurrencyContainer price) {
    auto info = std::make_shared<BusinessInfo>(*buildings->businesses[id]);
    info->price = std::move(price);
    info->stats.clear();
    info->stats[EStatType::Exp] = Range<std::int32_t>(EStatType::Exp, 20, 100, 5);
    info->stats[EStatType::Fee] = Range(EStatType::Fee, CurrencyContainer::RUB_USD(50, 0), CurrencyContainer::RUB_USD(250, 0), 5);
    // The top level sells no upgrade, so the price reaches its maximum one level earlier: 100,
    // 200, 300 and 400 at levels 1 to 4.
    info->stats[EStatType::UpgradePrice] =
        Range(EStatType::UpgradePrice, CurrencyContainer::RUB_USD(100, 0), CurrencyContainer::RUB_USD(400, 0), 5);
    buildings->businesses[id] = info;
  }

  // Puts the hero on the tile as a stop does and taps the tile panel.
  void StopAndTap(int number) {
    heroToken->MoveTo(&Tile(number));
    // A failed assertion returns from this helper only, and the test body carries on after the
    // call.
    ASSERT_TRUE(hud->lastOpenWindow);
    hud->lastOpenWindow();
    harness.RunFrames(1);
  }

  KioskWindow& Kiosks() { return static_cast<KioskWindow&>(*hud->kioskWindow); }
  BusinessWindow& Businesses() { return static_cast<BusinessWindow&>(*hud->businessWindow); }
  static std::string TextOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : "<none>"; }
  // Index i picks from the button's text list; past the end of that list the single buttonText is
  // read instead.
  static std::string Label(MButton& button, std::size_t i) {
    return i < button.buttonTextList.size() ? TextOf(button.buttonTextList[i]) : TextOf(button.buttonText);
  }
  // The taps on an observed button come farther apart than its debounce.
  void Press(ObservedButton& button) {
    harness.RunFor(0.3);
    button.Click();
    harness.RunFrames(1);
  }
  // Sends the pointer click straight to the button with no wait before it, so repeated presses
  // land in consecutive frames.
  void Press(MButton_Click& button) {
    engine::ui::PointerEventData e;
    button.OnPointerClick(e);
    harness.RunFrames(1);
  }

  // Declared below the constructor but ready inside it, since default member initialisers run
  // before the constructor's body.
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<RecordingExperience> experience = std::make_shared<RecordingExperience>();
  std::shared_ptr<AnsweringPopups> popups = std::make_shared<AnsweringPopups>();
  std::shared_ptr<RecordingNotEnough> notEnough = std::make_shared<RecordingNotEnough>();
  WatchedGameUI* hud = nullptr;
  HeroBehaviour* heroToken = nullptr;
};

}  // namespace board_testing
