/*
 * Asks the tutorial place holder providers for spots on the screen and checks which rectangle,
 * place value and error each request yields. The table test lays out a small set of screens,
 * leaves one out or destroys it, then puts one request per row to the provider the row names. The
 * fakes at the top stand in for the controllers and are shared with the providers, so a test
 * steers an answer by changing a fake's fields. The last two tests follow providers that load
 * their view themselves, and there frames must run before a finished or failed load shows its
 * effect.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "board/IHeroStorage.h"
#include "board/granny/GrannyWindow.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "characters/cards/DromakCardDrawer.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/thimbles/IFormatController.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/raids/IRaidPlaceHolderViewProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopUiController.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightEndController.h"
#include "fight/presentation/FightUIView.h"
#include "goals/IQuestScreenController.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "hud/GameUI.h"
#include "hud/placeholders/BossfightPlaceHolderDataProvider.h"
#include "hud/placeholders/DromakCardPlaceHolderDataProvider.h"
#include "hud/placeholders/DromakPassPlaceHolderDataProvider.h"
#include "hud/placeholders/DromakPopupPlaceHolderDataProvider.h"
#include "hud/placeholders/FightPlaceHolderDataProvider.h"
#include "hud/placeholders/FightUiPlaceHolderDataProvider.h"
#include "hud/placeholders/GameEventPlaceHolderDataProvider.h"
#include "hud/placeholders/GlobalMapPlaceHolderDataProvider.h"
#include "hud/placeholders/GrannyPlaceHolderDataProvider.h"
#include "hud/placeholders/MiniGameChancesPlaceHolderDataProvider.h"
#include "hud/placeholders/QuestPlaceHolderDataProvider.h"
#include "hud/placeholders/RaidPlaceHolderDataProvider.h"
#include "hud/placeholders/ShopBuyCasePlaceHolderDataProvider.h"
#include "hud/placeholders/ShopSelectCasePlaceHolderDataProvider.h"
#include "platform/IUserSettingsStorage.h"
#include "tests/support/GangScreenControllerStub.h"
#include "tests/support/Harness.h"
#include "ui/IModalPopupController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace place_providers_tests {

using engine::LogType;

// Views by type: a listed view is cached and handed out, a listed failure throws, a held type waits.
class Views final : public IViewProvider {
 public:
  std::map<std::type_index, engine::Component*> views;
  std::map<std::type_index, std::string> failures;
  // An entry here keeps a load in flight until the test completes its source.
  std::map<std::type_index, engine::TaskCompletionSource<engine::Component*>> held;
  std::map<std::type_index, int> requests;

  template <class T>
  int Requests() {
    // Indexing adds a zero for a type never asked for, so a test can expect 0 without preparing
    // the map.
    return requests[typeid(T)];
  }

 protected:
  // The order sets the precedence: a listed failure wins over a held type, and a held type over a
  // listed view. A type in none of the maps completes at once with null, which stands for a load
  // that succeeds but yields no view.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    // Counted before the outcome is chosen, so failed, waiting and empty loads count too.
    ++requests[request.id.type];
    if (auto failure = failures.find(request.id.type); failure != failures.end())
      return engine::Task<engine::Component*>::FromException(engine::InvalidOperation(failure->second));
    if (auto wait = held.find(request.id.type); wait != held.end()) return wait->second.Task();
    const auto found = views.find(request.id.type);
    return engine::Task<engine::Component*>::FromResult(found == views.end() ? nullptr : found->second);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Reads only the listed views and leaves the request count alone, so a test can tell a view
  // taken from the cache from one that was loaded.
  engine::Component* Cached(const ViewId& id) const override {
    const auto found = views.find(id.type);
    return found == views.end() ? nullptr : found->second;
  }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

class RaidSpots final : public IRaidPlaceHolderViewProvider {
 public:
  // Hands out a copy of the record, so a provider that stamps another place value on its answer
  // leaves the stored one as it was. An unknown id gives no answer and adds no entry.
  std::optional<TutorialFocusTarget> GetPlaceHolderView(const std::string& placeId) override {
    const auto found = records.find(placeId);
    if (found == records.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, TutorialFocusTarget> records;
};

// The character window and the gang screen's cards, as the fixture lays them out.
class CharacterWindow final : public testing_support::GangScreenControllerStub {
 public:
  // An id without a card gives an empty reference, the case behind the row that asks for character
  // 8.
  engine::Ref<DromakCardDrawer> GetDromakCard(const std::string& id) const override {
    const auto found = cards.find(id);
    return found == cards.end() ? engine::Ref<DromakCardDrawer>() : found->second;
  }
  engine::Ref<engine::RectTransform> DromakRankButtonRect() const override { return rankRect; }
  engine::Ref<engine::RectTransform> DromakClassIconRect() const override { return classIcon; }
  engine::Ref<engine::RectTransform> DromakSkillsTabRect() const override { return skillsTab; }
  engine::Ref<ObservedButton> DromakUpgradeButton() const override { return upgradeButton; }
  engine::Ref<ObservedButton> DromakRankButton() const override { return rankButton; }

  std::map<std::string, engine::Ref<DromakCardDrawer>> cards;
  // These references stay empty until Lay fills them.
  engine::Ref<engine::RectTransform> rankRect, classIcon, skillsTab;
  engine::Ref<ObservedButton> upgradeButton, rankButton;
};

class QuestScreen final : public IQuestScreenController {
 public:
  // Constantly visible, so a missing quest answer in the table can't come from this flag.
  bool IsVisible() const override { return true; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> OpenAsync(ScreenWithRewardsData) override { return engine::CompletedTask(); }
  void Hide() override {}
  std::optional<TutorialFocusTarget> GetClaimRewardTutorialFocusTarget() override { return claim; }

  engine::Event<const ScreenEvent&> events;
  // Empty until Lay builds it from the claim button.
  std::optional<TutorialFocusTarget> claim;
};

// The shop screen and its lootbox window: each answers its spots with a record of its own, carrying the
// value it was asked for, while `shown`.
class ShopScreens final : public IShopUiController, public IShopLootboxUIController {
 public:
  bool IsVisible() const override { return shown; }
  bool IsReady() const override { return shown; }
  void Initialize() override {}
  void Show() override {}
  void Hide() override {}
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override { return {}; }
  void ShowBoxWindow(std::shared_ptr<const RewardContainer>, const std::string&, const std::string&,
                     EItemType) override {}
  void ShowBoxWindow(const std::string&) override {}
  // The id alone picks the button; the place value is not checked, only stamped on the answer. A
  // wrong value passed by a provider therefore shows up in the answer's ClickablePlace and not as
  // a missing spot.
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder clickablePlace, const std::string& id) override {
    const auto found = spots.find(id);
    if (!shown || found == spots.end()) return std::nullopt;
    // The record is built anew for each request, so the stamp on the next line stays out of the
    // stored button.
    TutorialFocusTarget record = found->second->AsTutorialFocusTarget();
    record.ClickablePlace = clickablePlace;
    return record;
  }
  // One switch for both roles: it drives visibility, readiness and whether spots are answered.
  bool shown = true;
  std::map<std::string, engine::Ref<ObservedButton>> spots;
};

// The name matters: the table test recognises a rectangle by the name of its object, so it must
// match the row's spot.
engine::RectTransform& UiObject(const std::string& name) { return *engine::GameObject::CreateUI(name).rectTransform(); }

ObservedButton& Button(const std::string& name) {
  return UiObject(name).gameObject().AddComponent<ObservedButton>();
}

// Absent means the screen was never laid out; Destroyed means it was laid out and then removed,
// which leaves references behind that point at dead objects.
enum class Screen { Present, Absent, Destroyed };
// Picks the provider call: GetPlaceHolderData or GetTutorialFocusTarget.
enum class Ask { Data, Focus };
// Selects both the provider to ask and the screen that Lay leaves out or destroys.
enum class Which {
  Quest,
  DromakCard,
  Fight,
  FightUi,
  GlobalMap,
  Raid,
  DromakPass,
  DromakPopup,
  Bossfight,
  GameEvent,
  ShopSelect,
  ShopBuy
};

// A board with its HUD (the character window and a card of character 7, the quest screen's claim button,
// the pass button), the fight screen with its start button, and the raid's swap button; a row makes its
// screen absent or destroys it.
class PlaceProvidersTest : public ::testing::Test {
 protected:
  // Must run before a provider is asked. It lays out every screen except the one the row makes
  // absent, so an answer can be missing only because of that one screen. Fight, GlobalMap and
  // GameEvent have nothing of their own here, so for them the Screen value removes nothing.
  void Lay(Which which, Screen screen) {
    // These five kinds reach their spots through the HUD, so their rows remove or destroy the HUD
    // itself.
    const bool hudScreen = which == Which::Quest || which == Which::DromakCard || which == Which::DromakPass ||
                           which == Which::DromakPopup || which == Which::Bossfight;
    if (!(hudScreen && screen == Screen::Absent)) {
      hud = &engine::GameObject::Create("hud").AddComponent<GameUI>();
      // Only the character window and the quest screen are real; the other collaborators are null,
      // so a row must not rely on them.
      hud->Construct(nullptr, nullptr, nullptr, gang, nullptr, quest, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
      hud->dromakPassButton = &Button("PassButton");
    }
    // The card is made even when the HUD is absent, so the row "card without a HUD" shows that the
    // missing HUD alone withholds the answer.
    auto& card = UiObject("Card7").gameObject().AddComponent<DromakCardDrawer>();
    // ClickablePlace is left at its default on purpose: the table test later expects None there,
    // to show that providers stamp a copy.
    card._placeHolderData.PlaceRect = card.gameObject().rectTransform();
    card._placeHolderData.ObservedButton = &card.gameObject().AddComponent<ObservedButton>();
    gang->cards["7"] = &card;
    gang->rankRect = &UiObject("RankRect");
    gang->classIcon = &UiObject("ClassIcon");
    gang->skillsTab = &UiObject("SkillsTab");
    gang->upgradeButton = &Button("UpgradeButton");
    gang->rankButton = &Button("RankButton");
    quest->claim = Button("ClaimButton").AsTutorialFocusTarget();
    quest->claim->ClickablePlace = EPlaceHolder::CollectQuestReward;

    // This record gets a rectangle and a place value but no button, which is why the table test
    // exempts raid rows from its button check.
    swapRecord.PlaceRect = &UiObject("SwapButton");
    swapRecord.ClickablePlace = EPlaceHolder::Raid_Swap;
    // The map stores a copy of swapRecord, so the fixture's record and the raid's are checked
    // separately afterwards.
    if (!(which == Which::Raid && screen == Screen::Absent)) raid->records["SwapButtonId"] = swapRecord;

    if (!(which == Which::FightUi && screen == Screen::Absent)) {
      auto& fightScreen = engine::GameObject::CreateUI("FightUIView");
      fight = &fightScreen.AddComponent<FightUIView>();
      // Created under the fight screen, so destroying the screen takes the button with it.
      auto& start = engine::GameObject::CreateUI("StartButton", &fightScreen.transform());
      fight->startFightButton = &start.AddComponent<MButton_Click>();
      // The focus target is expected to carry an ObservedButton, so one sits on the same object as
      // the click button.
      start.AddComponent<ObservedButton>();
    }

    // Hidden only for the absent rows of the two shop providers; in other rows the shop stays
    // shown.
    shop->shown = !((which == Which::ShopSelect || which == Which::ShopBuy) && screen == Screen::Absent);
    shop->spots["seeds_1"] = &Button("SeedsCard");
    shop->spots[""] = &Button("CloseOrBuyButton");

    // Destruction comes after everything is laid out and wired, so the fakes and the HUD still
    // hold their references when the objects go.
    if (screen == Screen::Destroyed) {
      if (hudScreen) engine::Object::Destroy(hud->gameObject());
      if (which == Which::DromakCard) engine::Object::Destroy(card.gameObject());
      // Only the button's object goes; the raid still has its record, now with a rectangle whose
      // object is gone.
      if (which == Which::Raid) engine::Object::Destroy(swapRecord.PlaceRect->gameObject());
      if (which == Which::FightUi) engine::Object::Destroy(fight->gameObject());
      // The frame lets the destruction take effect before a provider is asked.
      harness.RunFrames(1);
    }
  }

  // Has a case for each value of Which and no default; the return after the switch only gives the
  // function a result on every path. A new kind of provider needs a case here, or the quest
  // provider would answer for it.
  IDynamicTutorialPlaceHolderDataProvider& Provider(Which which) {
    switch (which) {
      case Which::Quest: return questProvider;
      case Which::DromakCard: return cardProvider;
      case Which::Fight: return fightProvider;
      case Which::FightUi: return fightUiProvider;
      case Which::GlobalMap: return mapProvider;
      case Which::Raid: return raidProvider;
      case Which::DromakPass: return passProvider;
      case Which::DromakPopup: return popupProvider;
      case Which::Bossfight: return bossProvider;
      case Which::GameEvent: return eventProvider;
      case Which::ShopSelect: return shopSelectProvider;
      case Which::ShopBuy: return shopBuyProvider;
    }
    return questProvider;
  }

  // Declared first, so it is destroyed last, after the providers and fakes below.
  testing_support::Harness harness{0.02};
  std::shared_ptr<CharacterWindow> gang = std::make_shared<CharacterWindow>();
  std::shared_ptr<QuestScreen> quest = std::make_shared<QuestScreen>();
  std::shared_ptr<RaidSpots> raid = std::make_shared<RaidSpots>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  // Plain pointers, null until Lay creates the screen. They are not cleared when a row destroys
  // it, so after a Destroyed row they must not be followed.
  GameUI* hud = nullptr;
  FightUIView* fight = nullptr;
  TutorialFocusTarget swapRecord;

  QuestPlaceHolderDataProvider questProvider;
  DromakCardPlaceHolderDataProvider cardProvider;
  FightPlaceHolderDataProvider fightProvider;
  FightUiPlaceHolderDataProvider fightUiProvider;
  GlobalMapPlaceHolderDataProvider mapProvider;
  // Members are initialised in declaration order, so the fakes passed to providers have to be
  // declared above them.
  RaidPlaceHolderDataProvider raidProvider{raid};
  // The table test lists no views, so a load started by this provider completes with null; "pass
  // screen never opened" gets its missing answer that way.
  DromakPassPlaceHolderDataProvider passProvider{views};
  DromakPopupPlaceHolderDataProvider popupProvider;
  BossfightPlaceHolderDataProvider bossProvider;
  GameEventPlaceHolderDataProvider eventProvider{views};
  // Declared before the two shop providers. Their lambdas read the member through this, so they
  // hand out the same object that Lay configures.
  std::shared_ptr<ShopScreens> shop = std::make_shared<ShopScreens>();
  ShopSelectCasePlaceHolderDataProvider shopSelectProvider{
      engine::di::Lazy<IShopUiController>([this] { return std::shared_ptr<IShopUiController>(shop); })};
  ShopBuyCasePlaceHolderDataProvider shopBuyProvider{
      engine::di::Lazy<IShopLootboxUIController>([this] { return std::shared_ptr<IShopLootboxUIController>(shop); })};
};

// The parameter is an index into kRows, not the row itself.
class PlaceProvidersTableTest : public PlaceProvidersTest,
                                public ::testing::WithParamInterface<int> {};

struct Row {
  // Also becomes the test's name, so it may hold only letters, digits and spaces and must differ
  // from the other rows, even once the spaces are dropped.
  const char* what;
  Which which;
  Screen screen;
  Ask ask;
  EPlaceHolder place;
  // A data request gets it as it stands, missing or not; a focus request takes a plain string, so
  // a missing id is replaced first.
  std::optional<std::string> id;
  // The object whose rectangle the answer holds; none for no answer.
  const char* spot;
  // The one error the request logs, if any.
  const char* miss;
};

// Rows come in three kinds: a spot that is found, a spot that is quietly missing, and a request
// that also logs one error. In most rows a screen that isn't there is quiet, while a place value
// the provider doesn't serve is logged; the boss widget logs its missing target as well. "Raid id
// decides over the value" asks for Raid_Heal with the swap button's id: the answer has to hold
// SwapButton but carry Raid_Heal, though the stored record says Raid_Swap.
const Row kRows[] = {
    {"card of the asked character", Which::DromakCard, Screen::Present, Ask::Focus, EPlaceHolder::OpenMainDromak, "7",
     "Card7", nullptr},
    {"card data is its focus target", Which::DromakCard, Screen::Present, Ask::Data, EPlaceHolder::OpenMainDromak, "7",
     "Card7", nullptr},
    {"no card of that character", Which::DromakCard, Screen::Present, Ask::Focus, EPlaceHolder::OpenMainDromak, "8",
     nullptr, nullptr},
    {"card without a HUD", Which::DromakCard, Screen::Absent, Ask::Focus, EPlaceHolder::OpenMainDromak, "7", nullptr,
     nullptr},
    {"card destroyed", Which::DromakCard, Screen::Destroyed, Ask::Focus, EPlaceHolder::OpenMainDromak, "7", nullptr,
     nullptr},
    {"claim button of the quest screen", Which::Quest, Screen::Present, Ask::Focus, EPlaceHolder::CollectQuestReward,
     "", "ClaimButton", nullptr},
    {"quest entry not on the HUD", Which::Quest, Screen::Present, Ask::Focus, EPlaceHolder::OpenQuest, "SQ_9", nullptr,
     nullptr},
    {"quest screen with its HUD destroyed", Which::Quest, Screen::Destroyed, Ask::Focus,
     EPlaceHolder::CollectQuestReward, "", nullptr, nullptr},
    {"raid id decides over the value", Which::Raid, Screen::Present, Ask::Focus, EPlaceHolder::Raid_Heal,
     "SwapButtonId", "SwapButton", nullptr},
    {"raid data is the same copy", Which::Raid, Screen::Present, Ask::Data, EPlaceHolder::Raid_FirstShow,
     "SwapButtonId", "SwapButton", nullptr},
    {"raid screen not there", Which::Raid, Screen::Absent, Ask::Focus, EPlaceHolder::Raid_Swap, "SwapButtonId",
     nullptr, nullptr},
    {"raid button destroyed", Which::Raid, Screen::Destroyed, Ask::Focus, EPlaceHolder::Raid_Swap, "SwapButtonId",
     nullptr, nullptr},
    {"start fight button", Which::FightUi, Screen::Present, Ask::Focus, EPlaceHolder::StartFight, "", "StartButton",
     nullptr},
    {"no fight screen", Which::FightUi, Screen::Absent, Ask::Data, EPlaceHolder::StartFight, std::nullopt, nullptr,
     nullptr},
    {"fight screen destroyed", Which::FightUi, Screen::Destroyed, Ask::Focus, EPlaceHolder::StartFight, "", nullptr,
     nullptr},
    {"squad card not in the fight", Which::Fight, Screen::Present, Ask::Focus, EPlaceHolder::PickFighter, "7", nullptr,
     nullptr},
    {"class icon rectangle", Which::DromakPopup, Screen::Present, Ask::Data, EPlaceHolder::CardClassInfo, std::nullopt,
     "ClassIcon", nullptr},
    {"merge info on the rank button", Which::DromakPopup, Screen::Present, Ask::Data, EPlaceHolder::CardMergeInfo,
     std::nullopt, "RankRect", nullptr},
    {"rank info on the rank button", Which::DromakPopup, Screen::Present, Ask::Data, EPlaceHolder::CardRankInfo,
     std::nullopt, "RankRect", nullptr},
    {"skills tab", Which::DromakPopup, Screen::Present, Ask::Data, EPlaceHolder::CardSkillInfo, std::nullopt,
     "SkillsTab", nullptr},
    {"merge button", Which::DromakPopup, Screen::Present, Ask::Focus, EPlaceHolder::MergeMainDromak, "", "RankButton",
     nullptr},
    {"upgrade button data", Which::DromakPopup, Screen::Present, Ask::Data, EPlaceHolder::UpgradeMainDromak,
     std::nullopt, "UpgradeButton", nullptr},
    {"info values give no focus target", Which::DromakPopup, Screen::Present, Ask::Focus, EPlaceHolder::CardClassInfo,
     "", nullptr, "DromakPopupPlaceHolderDataProvider: no tutorial focus target for CardClassInfo"},
    {"a value the window does not serve", Which::DromakPopup, Screen::Present, Ask::Data, EPlaceHolder::Raid, "",
     nullptr, "DromakPopupPlaceHolderDataProvider: Unhandled place holder Raid"},
    {"character window without a HUD", Which::DromakPopup, Screen::Absent, Ask::Data, EPlaceHolder::CardClassInfo, "",
     nullptr, nullptr},
    {"pass button on the HUD", Which::DromakPass, Screen::Present, Ask::Data, EPlaceHolder::BattlePassHUDButton,
     std::nullopt, "PassButton", nullptr},
    {"pass button focus", Which::DromakPass, Screen::Present, Ask::Focus, EPlaceHolder::BattlePassHUDButton, "",
     "PassButton", nullptr},
    {"pass screen never opened", Which::DromakPass, Screen::Present, Ask::Data, EPlaceHolder::DromakPassQuests,
     std::nullopt, nullptr, nullptr},
    {"pass button without a HUD", Which::DromakPass, Screen::Absent, Ask::Focus, EPlaceHolder::BattlePassHUDButton,
     "", nullptr, nullptr},
    {"boss widget not placed", Which::Bossfight, Screen::Present, Ask::Focus, EPlaceHolder::Bossfight, "", nullptr,
     "[BossfightPlaceHolderDataProvider] Bossfight target not found."},
    {"boss widget without a HUD", Which::Bossfight, Screen::Destroyed, Ask::Data, EPlaceHolder::Bossfight,
     std::nullopt, nullptr, "[BossfightPlaceHolderDataProvider] Bossfight target not found."},
    {"no world map", Which::GlobalMap, Screen::Absent, Ask::Focus, EPlaceHolder::Proletarka, "", nullptr, nullptr},
    {"world map asked for another value", Which::GlobalMap, Screen::Absent, Ask::Focus, EPlaceHolder::OpenQuest, "",
     nullptr, "GlobalMapPlaceHolderDataProvider: Unhandled place holder OpenQuest"},
    {"shop product card of the asked id", Which::ShopSelect, Screen::Present, Ask::Focus,
     EPlaceHolder::SelectCommonCase, "seeds_1", "SeedsCard", nullptr},
    {"no shop product card of that id", Which::ShopSelect, Screen::Present, Ask::Data, EPlaceHolder::SelectCommonCase,
     "gems_9", nullptr, nullptr},
    {"shop close button", Which::ShopSelect, Screen::Present, Ask::Data, EPlaceHolder::CloseStore, std::nullopt,
     "CloseOrBuyButton", nullptr},
    {"shop screen not loaded", Which::ShopSelect, Screen::Absent, Ask::Focus, EPlaceHolder::CloseStore, "", nullptr,
     nullptr},
    {"lootbox window buy button", Which::ShopBuy, Screen::Present, Ask::Focus, EPlaceHolder::BuyCommonCase, "",
     "CloseOrBuyButton", nullptr},
    {"lootbox window not loaded", Which::ShopBuy, Screen::Absent, Ask::Data, EPlaceHolder::BuyCommonCase,
     std::nullopt, nullptr, nullptr},
    {"board event screen not loaded", Which::GameEvent, Screen::Absent, Ask::Focus, EPlaceHolder::CloseChanceEvent,
     "", nullptr, nullptr},
};

TEST_P(PlaceProvidersTableTest, AProviderAnswersItsSpotWhileItsScreenStandsAndACopyCarriesTheAskedValue) {
  const Row& row = kRows[GetParam()];
  Lay(row.which, row.screen);
  // Starts after Lay, so that messages from building or destroying screens are not counted against
  // the provider.
  engine::LogCapture log;
  IDynamicTutorialPlaceHolderDataProvider& provider = Provider(row.which);
  // Both kinds of request end in this one variable, so the checks below serve data and focus rows
  // alike.
  std::optional<PlaceHolder> answer;
  if (row.ask == Ask::Data) {
    answer = provider.GetPlaceHolderData(row.place, row.id);
  } else {
    const auto target = provider.GetTutorialFocusTarget(row.place, row.id.value_or(""));
    if (target) {
      // A focus target keeps the button it was built from.
      EXPECT_TRUE(target->ObservedButton || row.which == Which::Raid) << row.what;
      // Only the place holder part is kept; the button has been checked just above.
      answer = *target;
    }
  }
  if (row.spot) {
    // An assertion, because the next lines go through the rectangle and can't run without it.
    ASSERT_TRUE(answer && answer->PlaceRect) << row.what;
    EXPECT_EQ(answer->PlaceRect->gameObject().name(), row.spot) << row.what;
    EXPECT_EQ(answer->ClickablePlace, row.place) << row.what;
  } else {
    // Passes for an empty answer and also for one whose rectangle is gone, so a row doesn't fix
    // which of the two a provider returns.
    EXPECT_FALSE(answer && answer->PlaceRect) << row.what;
  }
  const std::vector<std::string> expected = row.miss ? std::vector<std::string>{row.miss} : std::vector<std::string>{};
  // Compares the whole list, so an additional error fails a row just as a missing one does, and a
  // row without a miss demands silence.
  EXPECT_EQ(log.Lines(LogType::Error), expected) << row.what;
  // The screens' own records keep their values: what the providers stamp is a copy.
  if (const auto card = gang->GetDromakCard("7")) {
    // Skipped where the card has been destroyed, as the reference is then empty.
    EXPECT_EQ(card->PlaceHolderData().ClickablePlace, EPlaceHolder::None) << row.what;
  }
  EXPECT_EQ(swapRecord.ClickablePlace, EPlaceHolder::Raid_Swap) << row.what;
  // Looked up with count first: indexing would add a blank record in the row where the raid has
  // none, and the check would then fail on it.
  if (raid->records.count("SwapButtonId")) {
    EXPECT_EQ(raid->records["SwapButtonId"].ClickablePlace, EPlaceHolder::Raid_Swap) << row.what;
  }
  // No HUD exists in the rows that leave it out, and after a Destroyed row the pointer may lead to
  // a dead object, so both are passed over.
  if (hud && row.screen != Screen::Destroyed) hud->Dispose();
}

// The upper bound is excluded, so the indices run from 0 to the last row, and a row added to the
// table is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Spots, PlaceProvidersTableTest, ::testing::Range(0, static_cast<int>(std::size(kRows))),
                         [](const auto& info) {
                           // The row's words run together as its name.
                           std::string name;
                           // Starts true so that the first word gets a capital too. "card of the
                           // asked character" becomes CardOfTheAskedCharacter, and "card without a
                           // HUD" becomes CardWithoutAHUD, since letters inside a word keep their
                           // case. Spaces must go because GoogleTest doesn't accept them in a test
                           // name.
                           bool upper = true;
                           for (const char c : std::string(kRows[info.param].what)) {
                             if (c == ' ') {
                               upper = true;
                             } else {
                               // The cast to unsigned char is needed because toupper is undefined
                               // for negative values other than EOF.
                               name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                               upper = false;
                             }
                           }
                           return name;
                         });

class ViewLoadingProvidersTest : public ::testing::Test {
 protected:
  testing_support::Harness harness{0.02};
  // Starts empty; a test adds views, failures or held types between requests to change how the
  // next load ends.
  std::shared_ptr<Views> views = std::make_shared<Views>();
};

TEST_F(ViewLoadingProvidersTest, AChancesSpotTakesAHeldViewElseLoadsItOnceAndAFailedLoadLetsTheNextRequestLoadAgain) {
  // One provider serves the whole test, so each step builds on what it kept from the steps before,
  // and their order matters.
  MiniGameChancesPlaceHolderDataProvider provider(views);
  engine::LogCapture log;
  auto& lottery = UiObject("Lottery").gameObject().AddComponent<LotteryUIView>();
  lottery._chancesButton = &Button("LotteryChancesButton");

  // A load that throws leaves the spot unanswered but not stuck: the next request loads again.
  views->failures[typeid(LotteryUIView)] = "bundle missing";
  EXPECT_FALSE(provider.GetPlaceHolderData(EPlaceHolder::LotteryChances, std::nullopt));
  // The request has already returned without an answer; the failure is looked for in the log only
  // after a frame.
  harness.RunFrames(1);
  EXPECT_TRUE(log.ContainsPart("bundle missing")) << log.Dump();
  // With neither a failure nor a view listed, the next load completes with null.
  views->failures.clear();
  // A load that yields no view lets the next one start too.
  EXPECT_FALSE(provider.GetPlaceHolderData(EPlaceHolder::LotteryChances, std::nullopt));
  harness.RunFrames(1);
  // One request for the load that threw and one for the load that came back empty.
  EXPECT_EQ(views->Requests<LotteryUIView>(), 2);
  // Once the view provider holds the view (its screen is open, as when the player taps its chances button),
  // the first request takes it at once, with no load of its own, and keeps it.
  views->views[typeid(LotteryUIView)] = &lottery;
  // The id has no influence here: "x" gets the button, and so does the later request without an
  // id.
  const auto spot = provider.GetPlaceHolderData(EPlaceHolder::LotteryChances, "x");
  ASSERT_TRUE(spot && spot->PlaceRect);
  EXPECT_EQ(spot->PlaceRect->gameObject().name(), "LotteryChancesButton");
  EXPECT_EQ(spot->ClickablePlace, EPlaceHolder::LotteryChances);
  // Removes the view from the cache, so the next answer can only come from the reference the
  // provider kept.
  views->views.erase(typeid(LotteryUIView));
  EXPECT_TRUE(provider.GetPlaceHolderData(EPlaceHolder::LotteryChances, std::nullopt)) << "the view is kept";
  EXPECT_EQ(views->Requests<LotteryUIView>(), 2) << "a held view needs no load";

  // A load in flight is not started twice.
  views->held.emplace(typeid(Thimbles_MiniGame::ThimbleBidGameChoiseView),
                      engine::TaskCompletionSource<engine::Component*>());
  // The first request starts the load and returns without an answer; the second finds it still
  // waiting. A count of 1 shows that it joined no new load to it.
  EXPECT_FALSE(provider.GetPlaceHolderData(EPlaceHolder::ThimbleChances, std::nullopt));
  EXPECT_FALSE(provider.GetPlaceHolderData(EPlaceHolder::ThimbleChances, std::nullopt));
  EXPECT_EQ(views->Requests<Thimbles_MiniGame::ThimbleBidGameChoiseView>(), 1);
  // Its chances button is deliberately left unset, unlike the lottery's, to reach the error
  // checked at the end.
  auto& thimbles = UiObject("Thimbles").gameObject().AddComponent<Thimbles_MiniGame::ThimbleBidGameChoiseView>();
  // The source is copied out before the map is cleared, and completing the copy finishes the load
  // already in flight. With the entry gone, a later request would no longer be held.
  auto source = views->held.begin()->second;
  views->held.clear();
  source.TrySetResult(&thimbles);
  // Gives the provider a frame to take up the finished load before it is asked again.
  harness.RunFrames(1);
  // The earlier failure is still in the log; without clearing it the exact comparison below would
  // not match.
  log.Clear();
  // The view came without its chances button.
  EXPECT_FALSE(provider.GetPlaceHolderData(EPlaceHolder::ThimbleChances, std::nullopt));
  EXPECT_FALSE(provider.GetPlaceHolderData(EPlaceHolder::Raid, std::nullopt));
  // The two lines follow the order of the two requests: first the view without its button, then
  // the value this provider doesn't serve.
  EXPECT_EQ(log.Lines(LogType::Error),
            (std::vector<std::string>{
                "MiniGameChancesPlaceHolderDataProvider: ThimbleBidGameChoiseView.ChancesButtonRect is null",
                "MiniGameChancesPlaceHolderDataProvider: Unhandled place holder Raid"}));
}

TEST_F(ViewLoadingProvidersTest, BeforeTheGameIsReadyTheGrannySpotsGiveNothingAndNoSecondLoadStarts) {
  auto& window = UiObject("Granny").gameObject().AddComponent<GrannyWindow>();
  // The window is available from the start, so only the provider's own waiting can keep the spots
  // empty.
  views->views[typeid(GrannyWindow)] = &window;
  {
    // The inner block ends the provider's life while its load is still waiting, which is the state
    // the final check needs.
    GrannyPlaceHolderDataProvider provider(views);
    harness.RunFrames(3);
    // Still loading after three frames, though no view has been requested: the waiting itself
    // counts as loading.
    EXPECT_TRUE(provider.IsLoading());
    EXPECT_FALSE(provider.GetTutorialFocusTarget(EPlaceHolder::CloseGranny, ""));
    EXPECT_FALSE(provider.GetPlaceHolderData(EPlaceHolder::GrannyDice, std::nullopt));
    // Two spots were asked for and still no request went out, so asking neither skips the wait nor
    // starts a load of its own.
    EXPECT_EQ(views->Requests<GrannyWindow>(), 0) << "the window is asked for once the game is ready";
  }
  // The provider's end stops its waiting load, which asks for nothing after it.
  harness.RunFrames(2);
  // The harness and the views outlive the provider, so a load that carried on after its end would
  // show up in this count.
  EXPECT_EQ(views->Requests<GrannyWindow>(), 0);
}

}  // namespace place_providers_tests
