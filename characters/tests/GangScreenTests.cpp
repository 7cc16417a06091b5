/*
 * Tests both variants of the gang screen by comparing what is drawn in the grid with what the
 * fakes around it recorded. A test usually fills the roster and templates, calls Make to bind the
 * fakes and instantiate a variant, then Open to show it and wait for a finished draw. Draws can
 * take several frames, so a click or roster change is followed by a few frames before the drawers
 * are compared. Calls to the host, the shards controller and the windows are recorded at once and
 * can be checked without waiting.
 */
#include "characters/gang/GangScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakPowerCalculator.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/IShardsController.h"
#include "characters/gang/IGangScreenHost.h"
#include "characters/shards/IDromakShardsExchangeUIController.h"
#include "characters/windows/DromakWindowData.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/GangScreenControllerStub.h"
#include "tests/support/Harness.h"
#include "tests/support/ShardsControllerStub.h"
#include "ui/MButton.h"
#include "ui/StatContainers.h"
#include "ui/drawers/MDrawer.h"

namespace gang_screen_tests {

using Lines = std::vector<std::string>;

// A template whose power (eDPS) is `edps` at every level.
std::shared_ptr<const DromakInfoData> Template(std::int32_t id, ERarity rarity, std::int32_t edps = 0) {
  auto info = std::make_shared<DromakInfoData>(id, rarity, std::vector<std::string>{});
  auto curve = std::make_shared<StatContainer<std::int32_t>>(EStatType::EDPS);
  curve->values = {{edps}};
  // EDPS is the only stat in the list, so in the sort test this number alone sets a character's
  // power.
  info->stats = std::make_shared<DromakStatList>(DromakStatList{curve});
  return info;
}

// The id is copied from the template, so card and template always agree. The template must not be
// null, because it is read before it is attached.
DromakCard Card(const std::shared_ptr<const DromakInfoData>& info, std::int32_t level, std::int32_t rank) {
  DromakCard card;
  card.ID = info->dromakID;
  card.level = level;
  card.rank = rank;
  card.SetDromakInfo(info);
  return card;
}

class Templates final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return friendly; }
  // Starts as an empty list rather than null. The list is const, so a test changes the characters
  // by putting a new list here.
  std::shared_ptr<const DromakTemplateList> friendly = std::make_shared<const DromakTemplateList>();
};

// Owned characters are unlocked; the others are summoned from their shards by the payment the test sets.
class Shards final : public testing_support::ShardsControllerStub {
 public:
  DromakRankProgress GetRankProgress(std::int32_t id) const override {
    DromakRankProgress progress;
    progress.IsUnlocked = owned(id);
    progress.Rank = 1;
    progress.MaxRank = 5;
    // Every character not owned reports that it can be upgraded, whatever the payment says, so the
    // payment cases change the outcome of a summon but not this flag.
    progress.CanUpgrade = !progress.IsUnlocked;
    return progress;
  }
  ShardsPayment GetSummonPayment(std::int32_t) const override { return payment; }
  // Records the id before deciding, so a refused summon is listed too: with 3 shards missing the
  // call returns false, yet the id is in the list. A successful summon adds no card to the roster,
  // so the character still counts as not owned afterwards.
  bool TrySummonDromak(std::int32_t id) override {
    summoned.push_back(id);
    return payment.Missing == 0;
  }
  // Make sets this in shards mode. Asking for rank progress before that would throw, as calling an
  // empty std::function does.
  std::function<bool(std::int32_t)> owned;
  ShardsPayment payment{10, 10, 0, 0};
  std::vector<std::int32_t> summoned;
};

class Exchange final : public IDromakShardsExchangeUIController {
 public:
  void Bind(engine::Ref<DromakShardsExchangeView> view) override { bound = bool(view); }
  // Writes the id and the preset amount as one string, such as "5 x6" for character 5 with 6
  // shards preset.
  void Show(const DromakCard& card, std::int32_t presetAmount) override {
    shown.push_back(std::to_string(card.ID) + " x" + std::to_string(presetAmount));
  }
  void Hide() override {}
  bool bound = false;
  Lines shown;
};

class Host final : public IGangScreenHost {
 public:
  void PushHeroViewingCard() override { calls.push_back("push ViewingCard"); }
  void RollBackHeroState() override { calls.push_back("roll back"); }
  void SetHudState(EGameUIState state) override { calls.push_back("hud " + engine::Enum::ToString(state)); }
  engine::Event<>& OnHeroModelUpdated() override { return heroUpdated; }
  bool CanOpenShop() const override { return shopReachable; }
  void OpenShop() override { calls.push_back("shop"); }
  // Off by default, so the shop buttons are expected to be disabled; the shop test turns it on
  // before the screen is made.
  bool shopReachable = false;
  // Hero, HUD and shop calls share one list, so a test can check their order relative to each
  // other.
  Lines calls;
  engine::Event<> heroUpdated;
};

class Windows final : public testing_support::GangScreenControllerStub {
 public:
  // Returns a completed task, so a tap can be checked right after the click without running a
  // frame.
  engine::Task<> OpenDromakAsync(const DromakWindowData& data) override {
    opened.push_back(data.dromakID);
    return engine::CompletedTask();
  }
  std::vector<std::int32_t> opened;
};

// A gang screen made from its shipped template over a roster, templates and, in shards mode, shards and
// exchange controllers the test sets; the rest of the game is fakes reached through the service locator.
class GangScreenTest : public ::testing::Test {
 protected:
  GangScreenTest() { h.Boot(); }
  ~GangScreenTest() override { container.Dispose(); }

  // Everything is bound before the service locator is installed and the bindings are resolved, and
  // the card and screen templates are registered before the screen is instantiated from one of
  // them. Plain mode uses the other template and also leaves the shards and exchange controllers
  // unbound.
  void Make(bool shards) {
    container.Bind<IDromaksStorage>().FromInstance(roster);
    container.Bind<IDromakTemplatesProvider>().FromInstance(templates);
    container.Bind<IGangScreenHost>().FromInstance(host);
    container.Bind<IGangScreenController>().FromInstance(windows);
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    if (shards) {
      // Asks the roster at each call, so cards added after Make count as owned as well.
      shardsController->owned = [this](std::int32_t id) { return roster->GetDromakCard(id) != nullptr; };
      container.Bind<IShardsController>().FromInstance(shardsController);
      container.Bind<IDromakShardsExchangeUIController>().FromInstance(exchange);
    }
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    DromakCardViews::Register();
    RegisterGangScreenTemplates();
    const char* name = shards ? GangScreen_Shards::TemplateName : GangScreen::TemplateName;
    screen = shards ? container.InstantiateTemplate<GangScreen_Shards>(engine::Templates::Get(name))
                    : container.InstantiateTemplate<GangScreen>(engine::Templates::Get(name));
    ASSERT_NE(screen, nullptr);
    h.RunFrames(1);
  }

  // Three owned of five friendly characters, stored out of order.
  void ThreeOfFive() {
    friendly = {Template(1, ERarity::Common), Template(2, ERarity::Rare), Template(3, ERarity::Epic),
                Template(4, ERarity::Rare), Template(5, ERarity::Legendary)};
    templates->friendly = std::make_shared<const DromakTemplateList>(friendly);
    // Characters 2 and 5 stay not owned. The stored order 1, 3, 4 differs from the rarity order 3,
    // 4, 1, so a screen that did not sort would fail.
    roster->cards = {Card(friendly[0], 5, 1), Card(friendly[2], 2, 1), Card(friendly[3], 9, 2)};
  }

  // Waits for a completed draw instead of a fixed number of frames, since filling the grid from an
  // empty pool can span several.
  void Open() {
    screen->Show(true);
    ASSERT_TRUE(h.RunUntil([this] { return screen->CompletedDraws() > 0; }, 100));
  }

  // Reads the screen's list of card drawers, so placeholders do not appear here as they do in
  // GridOrder.
  std::vector<std::int32_t> DrawnIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& drawer : screen->Drawers()) ids.push_back(drawer->Card().ID);
    return ids;
  }

  // The grid's active children in their order: each card's id, "lock" for a placeholder.
  Lines GridOrder() const {
    Lines order;
    engine::Transform& grid = *screen->dromakCardContainterT;
    for (int i = 0; i < grid.childCount(); ++i) {
      engine::GameObject& child = grid.GetChild(i).gameObject();
      // Inactive children take no visible place in the grid, so they are left out. Active ones
      // with neither drawer component, such as a pool's storage object, add nothing either.
      if (!child.activeSelf()) continue;
      if (const auto* drawer = child.GetComponent<DromakCardDrawer>())
        order.push_back(drawer->DromakId());
      else if (child.GetComponent<MDrawer>())
        order.push_back("lock");
    }
    return order;
  }

  // The idle instances of the pool stored under the grid for `kind` ("DromakCardDrawer" or "MDrawer").
  static int Idle(const GangScreen& of, const std::string& kind) {
    // A result of -1 means that no pool of this kind has storage under the grid, while 0 means
    // that the pool exists but has no idle instance left.
    const engine::Transform* storage = of.dromakCardContainterT->Find("_PoolStorage_" + kind);
    return storage ? storage->childCount() : -1;
  }

  // Raises the click event directly, without pointer input, so where a tap is expected to do
  // nothing it is the handler that has to ignore it.
  void Tap(const DromakCardDrawer& drawer) { drawer.mainButton->OnClickEvent.Invoke(); }

  testing_support::Harness h;
  engine::di::Container container;
  // Not handed to anything: the cards read their power through the calculator, so it is kept alive
  // as a member for the length of the test.
  DromakPowerCalculator power{engine::di::Lazy<IDromakTemplatesProvider>(
                                  [] { return std::make_shared<testing_support::DromakTemplatesStub>(); }),
                              nullptr, nullptr};
  std::vector<std::shared_ptr<const DromakInfoData>> friendly;
  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<Shards> shardsController = std::make_shared<Shards>();
  std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();
  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<Windows> windows = std::make_shared<Windows>();
  // Null until Make has run, so the helpers that read the screen must be called after it.
  GangScreen* screen = nullptr;
};

TEST_F(GangScreenTest, ShardsModeListsTheOwnedThenTheOthersByRarityAndIdAndOnlyTheOwnedOpenTheirWindow) {
  ThreeOfFive();
  Make(true);
  Open();
  // Owned by rarity (Epic, Rare, Common); then Legendary 5, Rare 2.
  EXPECT_EQ(DrawnIds(), (std::vector<std::int32_t>{3, 4, 1, 5, 2}));
  EXPECT_EQ(GridOrder(), (Lines{"3", "4", "1", "5", "2"}));
  // In shards mode a character not owned gets a real card, so no pool of placeholders is made.
  EXPECT_FALSE(screen->HasLockedDrawerPool());
  for (std::size_t i = 3; i < 5; ++i) {
    EXPECT_EQ(screen->Cards()[i].level, 1);
    EXPECT_EQ(screen->Cards()[i].rank, 1);
  }
  // Drawers 0 to 2 are the owned cards and 3 is Legendary 5, the first one not owned, which serves
  // for both the ignored tap and the summon.
  ASSERT_TRUE(screen->Drawers()[3]->ShardsView()->_summonButton->gameObject().activeSelf());

  Tap(*screen->Drawers()[3]);
  EXPECT_TRUE(windows->opened.empty()) << "a character not owned takes no tap";
  Tap(*screen->Drawers()[1]);
  EXPECT_EQ(windows->opened, (std::vector<std::int32_t>{4}));

  // The summon button works: the character is summoned and the list drawn again.
  const int draws = screen->CompletedDraws();
  screen->Drawers()[3]->ShardsView()->_summonButton->OnClickEvent.Invoke();
  EXPECT_EQ(shardsController->summoned, (std::vector<std::int32_t>{5}));
  // The summon is recorded within the click, but the redraw it causes is given two frames to
  // complete.
  h.RunFrames(2);
  EXPECT_EQ(screen->CompletedDraws(), draws + 1);
  // Character 5 keeps its place at index 3 because the roster has not changed. Drawers are looked
  // up by the id as text, and an unknown id gives null.
  EXPECT_EQ(screen->GetDromakCard("5"), screen->Drawers()[3].get());
  EXPECT_EQ(screen->GetDromakCard("99"), nullptr);
}

TEST_F(GangScreenTest, ASummonPaidWithUniversalShardsOpensTheExchangeAndOneThatCannotBePaidDoesNothing) {
  ThreeOfFive();
  Make(true);
  Open();
  const struct {
    // In each payment below the first number is the sum of the other three, as in 10 = 4 own + 3
    // universal + 3 missing.
    ShardsPayment payment;
    Lines exchanged;
    std::vector<std::int32_t> summoned;
  } cases[] = {
      {{10, 4, 6, 0}, {"5 x6"}, {}},  // 4 own and 6 universal: the exchange with 6
      {{10, 4, 3, 3}, {}, {5}},       // 3 missing: the summon is refused, nothing changes
      {{10, 10, 0, 0}, {}, {5}},      // own shards only: summoned
  };
  for (const auto& c : cases) {
    shardsController->payment = c.payment;
    exchange->shown.clear();
    shardsController->summoned.clear();
    const int draws = screen->CompletedDraws();
    screen->Drawers()[3]->ShardsView()->OnSummonClicked.Raise();
    h.RunFrames(2);
    EXPECT_EQ(exchange->shown, c.exchanged) << c.payment.Missing;
    EXPECT_EQ(shardsController->summoned, c.summoned) << c.payment.Missing;
    // One more draw is expected only in the last case, where nothing is missing and no exchange
    // opens. The first case ends in the exchange and the second in a refusal, so both add 0.
    EXPECT_EQ(screen->CompletedDraws(), draws + (c.payment.Missing == 0 && c.exchanged.empty() ? 1 : 0));
  }
  EXPECT_TRUE(exchange->bound);
  // Drawing again binds each shard view once: one tap, one summon.
  shardsController->summoned.clear();
  screen->Draw();
  h.RunFrames(2);
  // The payment left from the last case is covered by own shards, so this click goes to the summon
  // and not to the exchange. A view bound twice would record two summons.
  screen->Drawers()[3]->ShardsView()->OnSummonClicked.Raise();
  EXPECT_EQ(shardsController->summoned.size(), 1u);
}

TEST_F(GangScreenTest, PlainModeFollowsTheCardsWithAPlaceholderPerCharacterNotOwned) {
  ThreeOfFive();
  Make(false);
  Open();
  EXPECT_TRUE(screen->HasLockedDrawerPool());
  // Five friendly characters less three owned cards make two placeholders, placed after the cards.
  EXPECT_EQ(GridOrder(), (Lines{"3", "4", "1", "lock", "lock"}));
  Tap(*screen->Drawers()[2]);
  EXPECT_EQ(windows->opened, (std::vector<std::int32_t>{1}));
  ASSERT_TRUE(screen->Drawers()[0]->CurrentData());
  // In plain mode the card's data asks for the upgradeable mark but carries no rank progress.
  EXPECT_TRUE(screen->Drawers()[0]->CurrentData()->showUpgradeable);
  EXPECT_FALSE(screen->Drawers()[0]->CurrentData()->RankProgress);

  // More owned cards than friendly templates: no placeholders.
  for (std::int32_t id = 10; id < 13; ++id) roster->cards.push_back(Card(Template(id, ERarity::Common), 1, 1));
  // The cards were added straight to the fake's vector, so the change has to be announced by hand
  // for the screen to redraw.
  roster->changed.Raise();
  h.RunFrames(3);
  // There are now six owned cards against five friendly characters. The difference is -1, which
  // must give no placeholders rather than a bad count.
  EXPECT_EQ(GridOrder().size(), 6u);
  EXPECT_TRUE(screen->LockedDrawers().empty());
}

TEST_F(GangScreenTest, ChangesDuringARedrawCauseExactlyOneMore) {
  ThreeOfFive();
  for (std::int32_t id = 10; id < 16; ++id) roster->cards.push_back(Card(Template(id, ERarity::Common), 1, 1));
  Make(true);
  // Nine cards from a cold pool: four new drawers a frame, so the first redraw spans frames.
  screen->Draw();
  // Draw has returned with its work unfinished, which guarantees that the ten changes raised next
  // arrive while it is under way.
  ASSERT_EQ(screen->CompletedDraws(), 0);
  for (int i = 0; i < 10; ++i) roster->changed.Raise();
  h.RunFrames(10);
  // One for the draw that was running and one that covers all ten changes together.
  EXPECT_EQ(screen->CompletedDraws(), 2);
  // The nine owned cards, plus characters 2 and 5, which are not owned.
  EXPECT_EQ(screen->Drawers().size(), 11u);
}

TEST_F(GangScreenTest, PrewarmFillsThePoolsForTheCardsTheScreenWillShow) {
  ThreeOfFive();
  // This must come before the plain screen below as well, since Make registers that screen's
  // template.
  Make(true);
  // Made without injection, the same template's screen has no shards controller: the plain variant.
  GangScreen* plain =
      engine::Instantiate(engine::Templates::Get(GangScreen::TemplateName)).GetComponent<GangScreen>();
  // Both screens prewarm for the same roster and characters, so their pools can be compared: five
  // cards on one side, three cards and two placeholders on the other.
  screen->PrewarmPools();
  plain->PrewarmPools();
  h.RunFrames(3);
  EXPECT_EQ(Idle(*screen, "DromakCardDrawer"), 5) << "a card per friendly character";
  EXPECT_EQ(Idle(*screen, "MDrawer"), -1) << "no placeholders in shards mode";
  EXPECT_EQ(Idle(*plain, "DromakCardDrawer"), 3) << "a card per owned character";
  EXPECT_EQ(Idle(*plain, "MDrawer"), 2) << "a placeholder per character not owned";
  // Drawing from warm pools makes no drawer.
  plain->Draw();
  h.RunFrames(1);
  EXPECT_EQ(plain->CompletedDraws(), 1);
  EXPECT_EQ(plain->Drawers().size(), 3u);
  // Zero rather than -1: the pools are still there, but all their prewarmed instances are now in
  // the grid.
  EXPECT_EQ(Idle(*plain, "DromakCardDrawer"), 0);
  EXPECT_EQ(Idle(*plain, "MDrawer"), 0);
}

TEST_F(GangScreenTest, SortButtonsReorderAndMarkTheSelectedOne) {
  // Level and rank are equal throughout, and rarity, power and newest give 2 3 1, 1 3 2 and 3 2 1,
  // so no order can be mistaken for another.
  friendly = {Template(1, ERarity::Common, 90), Template(2, ERarity::Legendary, 10), Template(3, ERarity::Rare, 50)};
  templates->friendly = std::make_shared<const DromakTemplateList>(friendly);
  roster->cards = {Card(friendly[0], 1, 1), Card(friendly[1], 1, 1), Card(friendly[2], 1, 1)};
  Make(false);
  Open();
  EXPECT_EQ(DrawnIds(), (std::vector<std::int32_t>{2, 3, 1}));
  // The screen opens sorted by rarity, so that button is clicked last, when another order is in
  // force and its click has something to change.
  const struct {
    MButton_Click* button;
    EDromakSortType sort;
    std::vector<std::int32_t> ids;
  } cases[] = {{screen->_sortByPowerButton.get(), EDromakSortType::Power, {1, 3, 2}},
               {screen->_sortByNewestButton.get(), EDromakSortType::Newest, {3, 2, 1}},
               {screen->_sortByRarityButton.get(), EDromakSortType::Rarity, {2, 3, 1}}};
  for (const auto& c : cases) {
    c.button->OnClickEvent.Invoke();
    h.RunFrames(2);
    EXPECT_EQ(screen->CurrentSortType(), c.sort);
    EXPECT_EQ(DrawnIds(), c.ids) << engine::Enum::ToString(c.sort);
    const struct {
      EDromakSortType sort;
      engine::ui::Text* text;
      engine::ui::Image* arrow;
    } looks[] = {{EDromakSortType::Rarity, screen->_sortByRarityButtonText.get(), screen->_sortByRarityButtonImage.get()},
                 {EDromakSortType::Power, screen->_sortByPowerButtonText.get(), screen->_sortByPowerButtonImage.get()},
                 {EDromakSortType::Newest, screen->_sortByNewestButtonText.get(), screen->_sortByNewestButtonImage.get()}};
    // All three buttons are checked after each click, so the one selected before must also have
    // lost its look.
    for (const auto& look : looks) {
      const bool selected = look.sort == c.sort;
      EXPECT_EQ(look.text->color(), selected ? screen->_activeSortButtonColor : screen->_inactiveSortButtonColor);
      EXPECT_EQ(look.arrow->color(), selected ? screen->_activeSortButtonColor : screen->_inactiveSortButtonColor);
      // A vertical scale of -1 turns the arrow of the selected button upside down.
      EXPECT_EQ(look.arrow->transform().localScale().y, selected ? -1.0f : 1.0f);
    }
  }
}

TEST_F(GangScreenTest, ShowingPausesTheHudWithTheHeroViewingCardsAndHidingGivesBothBack) {
  ThreeOfFive();
  Make(true);
  screen->Show(true);
  // No frame is run after Show, so both calls must be made within it, the hero state before the
  // HUD.
  EXPECT_EQ(host->calls, (Lines{"push ViewingCard", "hud Paused"}));
  host->calls.clear();
  screen->Show(false);
  EXPECT_EQ(host->calls, (Lines{"roll back", "hud Vovurido"}));
  // The shop buttons take no taps while the shop cannot be reached; the fuse button stays hidden.
  EXPECT_FALSE(screen->_openShopButton->interactable);
  EXPECT_FALSE(screen->_addDromakButton->interactable);
  EXPECT_FALSE(screen->dromakFuseButton->gameObject().activeSelf());
}

TEST_F(GangScreenTest, TheShopButtonsOpenTheShopThroughTheHostWhenItHasOne) {
  host->shopReachable = true;
  // The roster and templates are left empty and the screen is never shown, so the shop buttons
  // must work without any card being drawn.
  Make(true);
  ASSERT_TRUE(screen->_openShopButton->interactable);
  ASSERT_TRUE(screen->_addDromakButton->interactable);
  screen->_openShopButton->OnClickEvent.Invoke();
  screen->_addDromakButton->OnClickEvent.Invoke();
  // Both buttons lead to the same host call, once per click.
  EXPECT_EQ(host->calls, (Lines{"shop", "shop"}));
}

}  // namespace gang_screen_tests
