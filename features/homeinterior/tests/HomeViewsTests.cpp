/*
 * Runs the home's badges, item list and furniture window against the real HomeController and a
 * live economy, while fakes decide when the game, the content group, the view and the pictures
 * arrive. HomeServices makes the fakes, InteriorWorld takes a callback that binds them, and the
 * fixture then boots, creates the economy, resolves the controller and instantiates the view. A
 * test calls Furnish first, so that the save is filled and the board knows its manager, and then
 * lets the controller show the home. Loading and showing finish over frames, so the harness has to
 * run before a view or a counter is read. The fakes count requests and releases, which is how
 * loading and unloading are checked.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "board/IGameBoard.h"
#include "board/IWarehouseRefresh.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/VezaDB.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IEconomyStorage.h"
#include "economy/currency/IGoodsController.h"
#include "economy/currency/ModifierStacksLocalizationProvider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/FurnitureImagesDB.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/tests/HomeInteriorWorld.h"
#include "features/homeinterior/ui/FurnitureStatIconItem.h"
#include "features/homeinterior/ui/FurnitureWindowView.h"
#include "features/homeinterior/ui/HomeScreenView.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "features/homeinterior/ui/HomeViews.h"
#include "features/homeinterior/ui/StartDrawer.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/SourceTree.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/drawers/MDrawer.h"

namespace home_views_tests {

using namespace home_interior_world;

// Items 1..3 of five steps (Sell prices of three goods for item 3); item 4 of two. Steps cost 100 and
// need "open", but item 1's first step needs "first".
std::string FiveStepTable() {
  std::string rows = "[";
  auto row = [&](int index, const std::string& modifier, int value, const char* condition) {
    // While rows holds nothing but the opening bracket its size is 1, so the first row gets no
    // comma in front and every later one does.
    if (rows.size() > 1) rows += ",";
    rows += "{\"Index\": " + std::to_string(index) + ", \"Type\": 1, \"Price\": 100, \"Modifier\": \"" + modifier +
            "\", \"Value\": " + std::to_string(value) + ", \"ConditionId\": \"" + condition + "\"}";
  };
  // A step's value is three times its number, so the five steps give 3, 6, 9, 12 and 15. Item 3 at
  // level 2 therefore has a bonus of 6, which the stat icon test reads as "+6%".
  for (int i = 1; i <= 3; ++i)
    for (int step = 1; step <= 5; ++step)
      row(i, step > 1 ? "" : i == 3 ? "GoodsPrice:Sell:g_a,g_b,g_c" : "FeeIncome", step * 3,
          i == 1 && step == 1 ? "first" : "open");
  // Item 4 is the sole item of the second room; with it there, paging and counting in room 0 can
  // be seen to stop at item 3.
  row(4, "ExpGain", 5, "open"), row(4, "", 9, "open");
  return rows + "]";
}

// Builds a new good for whatever id it is asked for, so the tests need no goods table.
class Goods final : public IGoodsController {
 public:
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    auto good = std::make_shared<GoodInfo>();
    good->goodID = std::string(id);
    // g_a and g_b share icon 7 and g_c has icon 9. Item 3's three goods thus have two distinct
    // icons, the number the stat icon test expects.
    good->iconID = id == "g_c" ? 9 : 7;
    return good;
  }
  std::shared_ptr<const GoodInfo> GetRandomGood() const override { return nullptr; }
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return {}; }
  GoodInfoList GetMapGoodInfos() const override { return {}; }
};

class Board final : public IGameBoard {
 public:
  // Not owned. It is null until Furnish sets it, and GetInteriorManager then gives this one
  // manager for whichever interior type is asked.
  IInteriorManager* home = nullptr;
  bool HasBoard() const override { return true; }
  void VisitTiles(ETileType, const std::function<void(const BoardTileView&)>&) const override {}
  void StopHero() override {}
  IInteriorManager* GetInteriorManager(EInteriorType) const override { return home; }
};

// Hands out the view the test made, once asked; counts requests and releases.
class Views final : public IViewProvider {
 public:
  // Not owned. The fixture sets it once, and a request made after a release hands out the same
  // object again.
  HomeView* view = nullptr;
  int requests = 0, releases = 0;

 protected:
  // The task is complete on return, so a wait seen in a test comes from what the controller awaits
  // before it asks for the view, not from the request itself.
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    return engine::Task<engine::Component*>::FromResult(view);
  }
  // Passes on to GetByBinding so that both ways of asking add to one requests counter.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return view; }
  // Counts the release but leaves the view alive and the pointer set; the reload in the unload
  // test depends on that.
  bool ReleaseBinding(const ViewId&) override {
    ++releases;
    return true;
  }
};

// The home's content group arrives when the test completes `group`; picture sets load when the test answers.
class HomeContent final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  // Reads the same completion source that WaitForGroupAsync hands out, so the two answers cannot
  // disagree about whether the group is in.
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return group.Task().IsCompleted(); }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader) override {
    // Adds one source per load and suspends on it, so the size of pictures is the number of loads
    // asked for, and a load ends when the test completes its source.
    pictures.emplace_back();
    engine::Task<std::shared_ptr<engine::Object>> wait = pictures.back().Task();
    co_return co_await wait;
  }
  void ReleaseAsset(const AssetReference&) override {}
  engine::Task<> WaitForGroupAsync(std::string) override { return group.Task(); }
  // Records the label without resetting group. The group still counts as loaded after a release,
  // so a later load passes that wait at once.
  void ReleaseGroup(const std::string& label) override { releasedGroups.push_back(label); }

  engine::TaskCompletionSource<void> group;
  // A deque, because adding a source at the back leaves references to the earlier ones valid while
  // loads are still waiting on them.
  std::deque<engine::TaskCompletionSource<std::shared_ptr<engine::Object>>> pictures;
  std::vector<std::string> releasedGroups;
};

// Counts the board's warehouse redraws a purchase asks for.
struct WarehouseRedraws final : IWarehouseRefresh {
  void UpdateWarehouseData() override { ++count; }
  int count = 0;
};

// The services the home's views find, made before the world binds them.
struct HomeServices {
  std::shared_ptr<WarehouseRedraws> warehouses = std::make_shared<WarehouseRedraws>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Goods> goods = std::make_shared<Goods>();
  std::shared_ptr<Board> board = std::make_shared<Board>();
  std::shared_ptr<testing_support::BoardHudStub> boardHud = std::make_shared<testing_support::BoardHudStub>();
  std::shared_ptr<HomeContent> content = std::make_shared<HomeContent>();
  std::shared_ptr<testing_support::ReadyHudStub> hudState = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
};

// The home's views from their template over a live economy and the real controller, with the interior of
// one room of items 1, 2, 3 and a second room of item 4.
class HomeViewsTest : protected HomeServices, public InteriorWorld {
 protected:
  // HomeServices is the first base, so its pointers are filled before InteriorWorld's constructor
  // receives the callback that reads them through this. With the bases the other way round the
  // callback could bind pointers that are not constructed yet.
  HomeViewsTest()
      : InteriorWorld(FiveStepTable(), [this](engine::di::Container& c) {
          // The economy, the two localization providers, the unload scheduler and the controller
          // are the real types. Whatever is bound with FromInstance is a fake that the test keeps
          // a pointer to and can steer.
          c.Install<EconomyInstaller>();
          c.Bind<ILocalization>().FromInstance(localization);
          c.BindInterfacesTo<HomeInteriorLocalizationProvider>().AsSingle();
          c.BindInterfacesTo<ModifierStacksLocalizationProvider>().AsSingle();
          c.Bind<IGoodsController>().FromInstance(goods);
          c.Bind<IGameBoard>().FromInstance(board);
          c.Bind<IBoardHud>().FromInstance(boardHud);
          c.Bind<IWarehouseRefresh>().FromInstance(warehouses);
          c.Bind<IRemoteAssetsManager>().FromInstance(content);
          c.Bind<IHudState>().FromInstance(hudState);
          c.Bind<IViewProvider>().FromInstance(views);
          c.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
          c.BindInterfacesTo<HomeController>().AsSingle();
        }) {
    harness.Boot();
    // artDB is filled by its member initializer, which runs before this body, so the colours are
    // in place before a view is instantiated.
    VezaDB::TryInit(artDB);
    // Both conditions named in the table hold from the start; a test that wants a locked step
    // narrows this set.
    conditions->held = {"open", "first"};
    // Short formats keep the expected texts simple: "L{0}" at level 5 gives "L5".
    localization->terms[DeviceLanguage::English] = {{"Main/level_short", "L{0}"}, {"Main/buy", "Buy"},
                                                    {"Main/upgrade", "Upgrade"}, {"Main/max", "Max"},
                                                    {"Main/home.upgradeable.count", "{0} of {1}"},
                                                    {"Main/not_enough_map_id", "Locked"}};
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
    // Resolved through the interface, as other users of the service would, then cast so that the
    // tests can use the concrete class. The cast gives null if the interface is ever bound to
    // another class.
    controller = std::dynamic_pointer_cast<HomeController>(container.Resolve<IHomeController>());
    // Registers the templates first, because the next line looks HomeView's template up by name.
    HomeViews::Register();
    views->view = engine::Instantiate(engine::Templates::Get(HomeView::TemplateName)).GetComponent<HomeView>();
  }
  // The economy is reached through static calls such as Economy::Get, so its object is removed at
  // once and does not linger into the next test.
  ~HomeViewsTest() override { engine::Object::DestroyImmediate(&economy->gameObject()); }

  // The interior over the save's levels: room 0 holds items 1, 2, 3, room 1 item 4.
  void Furnish(std::vector<std::int32_t> levels) {
    // Each level makes one saved item, in order. Callers pass three levels, to match the three ids
    // of room 0 below.
    std::vector<FurnitureModel> room0;
    for (const std::int32_t level : levels) room0.push_back({level});
    // The save is written before Init, since the items take their levels from it. The board gets
    // the manager last, so the controller cannot find an interior that is not set up yet.
    homeSave->SetRooms({{true, 0, room0}, {false, 1, {{0}}}});
    Home({{1, 2, 3}, {4}}).Init();
    board->home = manager;
  }
  // Replaces the balance and does not add to it, so a test can lower it too: 1000 followed by 0
  // leaves 0.
  void SetRoubles(int amount) { container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::RUB, amount}); }
  // The controller shows the home as the HUD's Home state does.
  void ShowHome() {
    // The game and the group are made ready before ShowAsync, so that neither holds it back, and
    // two frames let it go on. The task is not checked here; a test that depends on readiness asks
    // IsReady itself.
    hudState->ready = true;
    content->group.TrySetResult();
    engine::Task<> shown = controller->ShowAsync();
    harness.RunFrames(2);
  }
  HomeView& View() { return *views->view; }

  std::shared_ptr<HomeController> controller;
  Economy* economy = nullptr;
  std::shared_ptr<VezaDB> artDB = VezaDB::Load(testing_support::ShippedDataFolder() + "/content/vezadb.json");
};

// Opens the gates one by one and runs three frames after each, so a check made before the next
// gate shows that the step behind it has not happened early.
TEST_F(HomeViewsTest, TheHomeIsReadyOnlyOnceTheGameItsGroupItsBundleAndTheRoomsPicturesAreThere) {
  Furnish({0, 1, 5});
  // Adds the picture gate. The unload test sets no images database and is ready without answering
  // a picture load.
  manager->furnitureImagesDB = std::make_shared<FurnitureImagesDB>();
  int changes = 0;
  // Subscribed before Initialize, so a change raised too early would be counted as well.
  controller->OnReadyChanged().Subscribe([&] { ++changes; });
  controller->Initialize();
  harness.RunFrames(3);
  EXPECT_FALSE(controller->IsReady()) << "the game is not up";
  hudState->ready = true;
  harness.RunFrames(3);
  EXPECT_EQ(views->requests, 0) << "the bundle waits for the home's group";
  content->group.TrySetResult();
  harness.RunFrames(3);
  EXPECT_EQ(views->requests, 1);
  EXPECT_FALSE(View().HomeUI()->gameObject().activeSelf()) << "a loaded bundle keeps its HUD hidden";
  // The room has three items, but every row of the table has Type 1, so the pictures are asked for
  // once per kind and not once per item.
  ASSERT_EQ(content->pictures.size(), 1u) << "the room's one kind of picture";
  EXPECT_FALSE(controller->IsReady()) << "the pictures are not in memory yet";
  // An empty sprite list is enough, as readiness waits for the load to finish and not for a number
  // of pictures.
  content->pictures.front().TrySetResult(FurnitureImagesSprites::Read(engine::json::Parse(R"({"FurnitureType": "Bed", "_sprites": []})")));
  harness.RunFrames(3);
  EXPECT_TRUE(controller->IsReady());
  EXPECT_EQ(changes, 1);
}

TEST_F(HomeViewsTest, LeavingTheHomeUnloadsItTwentySecondsLaterUnlessAWindowOfItIsStillOpen) {
  Furnish({1, 1, 1});
  // Keeps the state at each change instead of a count, so that the order of loading and unloading
  // can be checked.
  std::vector<bool> readiness;
  controller->OnReadyChanged().Subscribe([&] { readiness.push_back(controller->IsReady()); });
  controller->Initialize();
  ShowHome();
  ASSERT_TRUE(controller->IsReady());
  controller->OpenFurniture({engine::Ref<Furniture>(&Item(1))});
  controller->Hide();
  // One second more than the delay, so the unload would have happened by now if the open window
  // did not hold it off.
  harness.RunFor(HomeController::UnloadDelaySeconds + 1);
  EXPECT_EQ(views->releases, 0) << "the open furniture window puts the unload off";
  View().FurnitureWindow()->Show(false);
  harness.RunFor(HomeController::UnloadDelaySeconds + 1);
  EXPECT_EQ(views->releases, 1);
  // After the unload the game is still up and the fake group still complete, so the controller
  // loads the home again by itself. That gives the last true and the second request below.
  EXPECT_EQ(readiness, (std::vector<bool>{true, false, true})) << "unloaded, then loaded again with its group";
  EXPECT_EQ(views->requests, 2);
  EXPECT_EQ(content->releasedGroups, std::vector<std::string>{HomeController::HomeLabel});
}

TEST_F(HomeViewsTest, ComingBackWithinTheDelayKeepsTheBundleAndHidingAHiddenHomeSchedulesNothing) {
  Furnish({1, 1, 1});
  controller->Initialize();
  ShowHome();
  controller->Hide();
  harness.RunFor(HomeController::UnloadDelaySeconds / 2);
  // Showing the home halfway through the delay has to call off the unload that the first Hide
  // scheduled.
  engine::Task<> back = controller->ShowAsync();
  harness.RunFrames(1);
  controller->Hide();
  controller->Hide();
  // With a delay of 20 s this is 10 + 19 = 29 s after the first Hide but 19 s after the second. No
  // release yet means that the first countdown was dropped and not merely paused.
  harness.RunFor(HomeController::UnloadDelaySeconds - 1);
  EXPECT_EQ(views->releases, 0);
  // Now 21 s after the second Hide, so the unload has come. A single release shows that the
  // repeated Hide started no countdown of its own.
  harness.RunFor(2);
  EXPECT_EQ(views->releases, 1);
}

TEST_F(HomeViewsTest, BadgesShowAPictureForAnItemNotBoughtAndALevelGreenOnlyWhileItCanBeUpgraded) {
  Furnish({0, 1, 5});
  SetRoubles(1000);
  controller->Initialize();
  ShowHome();
  const HomeUIView& hud = *View().HomeUI();
  // Badges stand in the order of the room's items: index 0 is item 1 at level 0, index 1 is item 2
  // at level 1 and index 2 is item 3 at level 5.
  ASSERT_EQ(hud.drawersDict.size(), 3u);
  EXPECT_TRUE(hud.drawersDict[0].second->gameObject().GetComponent<StartDrawer>());
  struct Case {
    std::size_t badge;
    const char* text;
    const char* textColour;
    const char* faceColour;
  };
  // Level 1 of 5 with 1000 roubles for a step of 100 can be upgraded, so it is white on green.
  // Level 5 of 5 has no next step, so it is dark on light whatever the balance.
  for (const Case& c : {Case{1, "L1", VezaDB::TEXT_WHITE, VezaDB::GREEN}, Case{2, "L5", VezaDB::TEXT_DARK, VezaDB::LIGHT}}) {
    SCOPED_TRACE(c.text);
    const auto* drawer = hud.drawersDict[c.badge].second->gameObject().GetComponent<MDrawer>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->textArray[0]->text(), c.text);
    EXPECT_EQ(drawer->textArray[0]->color(), VezaDB::Color(c.textColour));
    EXPECT_EQ(drawer->imageArray[0]->color(), VezaDB::Color(c.faceColour));
  }
  // Without the roubles for its step the level-1 item is no longer upgradeable now.
  SetRoubles(0);
  // Draw repaints from the present balance. The drawer is then fetched anew, so the check holds
  // whether Draw recolours the old badge or makes another.
  controller->Draw();
  const auto* poor = hud.drawersDict[1].second->gameObject().GetComponent<MDrawer>();
  EXPECT_EQ(poor->imageArray[0]->color(), VezaDB::Color(VezaDB::LIGHT));
}

TEST_F(HomeViewsTest, TheListCountsItemsUpgradeableNowAndNotAtTheirMaximum) {
  Furnish({0, 1, 5});
  SetRoubles(1000);
  controller->Initialize();
  ShowHome();
  // Drops "first" but keeps "open". Item 1 at level 0 is then locked, item 2 can still go to its
  // second step, and item 3 at its maximum is left out of both numbers: 1 of 2.
  conditions->held = {"open"};
  controller->DrawHomeScreen(manager->room());
  EXPECT_TRUE(controller->IsHomeScreenVisible());
  EXPECT_EQ(View().HomeScreen()->upgradeableCountText->text(), "1 of 2") << "item 1's first step is locked";
  conditions->held.clear();
  // Refreshes the list that is already on screen; the total stays 2 because a locked item still
  // counts as not at its maximum.
  controller->UpdateHomeScreen(manager->room());
  EXPECT_EQ(View().HomeScreen()->upgradeableCountText->text(), "0 of 2") << "a locked step is not upgradeable";
}

TEST_F(HomeViewsTest, PagingWrapsAroundTheRoomBothWays) {
  struct Case {
    std::int32_t index, dir, count, expected;
  };
  // A step off either end comes out at the other: 0 - 1 of 4 gives 3 and 3 + 1 of 4 gives 0. A
  // lone item leads back to itself, and an empty room gives -1, which is no valid index.
  for (const Case& c : {Case{0, -1, 4, 3}, Case{3, 1, 4, 0}, Case{1, 1, 4, 2}, Case{0, 1, 1, 0}, Case{0, 1, 0, -1}})
    EXPECT_EQ(WrapFurnitureIndex(c.index, c.dir, c.count), c.expected) << c.index << " " << c.dir << " " << c.count;

  Furnish({1, 1, 1});
  controller->Initialize();
  ShowHome();
  FurnitureWindowView& window = *View().FurnitureWindow();
  controller->OpenFurniture({engine::Ref<Furniture>(&Item(1))});
  // Back from item 1 leads to item 3, not to item 4, because paging stays inside the room of the
  // item shown.
  window.GetNextFurniture(-1);
  EXPECT_EQ(window._furniture.get(), &Item(3));
  window.GetNextFurniture(1);
  EXPECT_EQ(window._furniture.get(), &Item(1));
}

TEST_F(HomeViewsTest, AGoodsPriceBonusShowsOneIconPerDistinctGoodsIconAndOtherBonusesNone) {
  Furnish({1, 2, 2});
  controller->Initialize();
  ShowHome();
  FurnitureWindowView& window = *View().FurnitureWindow();
  // Item 3 is at level 2, where the table's value is 2 * 3 = 6.
  controller->OpenFurniture({engine::Ref<Furniture>(&Item(3))});
  ASSERT_EQ(window.statIcons.size(), 2u) << "goods icons 7, 7 and 9";
  EXPECT_EQ(window.statIcons[0]->valueText->text(), "+6%");
  EXPECT_TRUE(window.sliderButton->gameObject().activeSelf());
  window.ToggleTooltip();
  EXPECT_EQ(window.tooltipStatIcons.size(), 2u);
  // Pages back from item 3 to item 2 while the tooltip is open, so the same window has to clear
  // the icons, the button and the tooltip of the item before.
  window.GetNextFurniture(-1);
  EXPECT_TRUE(window.statIcons.empty()) << "a fee-income bonus";
  EXPECT_FALSE(window.sliderButton->gameObject().activeSelf());
  EXPECT_FALSE(window.tooltip->activeSelf()) << "paging hides the tooltip";
}

TEST_F(HomeViewsTest, APictureThatArrivesAfterANewerDrawIsDropped) {
  Furnish({1, 1, 1});
  manager->furnitureImagesDB = std::make_shared<FurnitureImagesDB>();
  // Shows the home through ShowAsync alone, without Initialize; the picture load stays pending
  // until the test answers it below.
  hudState->ready = true;
  content->group.TrySetResult();
  engine::Task<> shown = controller->ShowAsync();
  harness.RunFrames(2);
  FurnitureWindowView& window = *View().FurnitureWindow();
  controller->OpenFurniture({engine::Ref<Furniture>(&Item(1))});
  // A second draw, of item 2, starts while the first still waits for its picture.
  window.GetNextFurniture(1);
  ASSERT_EQ(content->pictures.size(), 1u) << "both draws wait on the one load of the kind";
  // The image as it stands during the load, kept to show that the answer replaces it.
  const std::shared_ptr<engine::Sprite> before = window.image->sprite();
  auto set = std::make_shared<FurnitureImagesSprites>();
  set->FurnitureType = EHomeInteriorType::Bed;
  set->_sprites->push_back(engine::Sprites::Get("home_test_bed_1"));
  // One answer serves both waiting draws, and two frames let them go on before the image is read.
  content->pictures.front().TrySetResult(set);
  harness.RunFrames(2);
  EXPECT_EQ(window.image->sprite(), set->GetSprite(0)) << "the newer draw's picture is placed";
  EXPECT_NE(window.image->sprite(), before);
}

TEST_F(HomeViewsTest, ABuyRaisesTheLevelThenPaysAndALockedStepOrAShortBalanceChangesNothing) {
  Furnish({0, 1, 5});
  controller->Initialize();
  ShowHome();
  FurnitureWindowView& window = *View().FurnitureWindow();
  // Takes the balance from inside the upgrade event, which is how the test sees whether the price
  // was already paid at that moment.
  std::vector<std::int64_t> roublesAtUpgrade;
  MEvent::Subscribe<PlayEvent_UpgradeHome>(this, [&](const PlayEvent_UpgradeHome&) {
    roublesAtUpgrade.push_back(Economy::Get(EItemType::RUB).amount);
  });

  // The same item is tried three times: too few roubles, then a locked step, then both in order.
  // The level has to stay 0 until the third.
  SetRoubles(50);
  controller->OpenFurniture({engine::Ref<Furniture>(&Item(1))});
  EXPECT_EQ(window.mainButton->buttonTextList[0]->text(), "Buy");
  window.mainButton->OnClickEvent.Invoke();
  EXPECT_EQ(Item(1).Level(), 0) << "50 roubles do not pay 100";
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 50);
  EXPECT_TRUE(roublesAtUpgrade.empty());

  conditions->held.clear();
  // 500 roubles cover the price of 100, so the lock alone is what stops this purchase.
  SetRoubles(500);
  // The conditions changed while the window was open, so it is drawn again to pick up the lock.
  window.Draw(engine::Ref<Furniture>(&Item(1)));
  EXPECT_TRUE(window._lock->activeSelf());
  EXPECT_FALSE(window.priceContainer->activeSelf());
  EXPECT_EQ(window.mainButton->buttonTextList[1]->text(), "");
  window.mainButton->OnClickEvent.Invoke();
  EXPECT_EQ(Item(1).Level(), 0) << "a locked step is explained, not bought";
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 500);
  EXPECT_EQ(warehouses->count, 0) << "nothing bought, no prices changed";

  conditions->held = {"open", "first"};
  window.Draw(engine::Ref<Furniture>(&Item(1)));
  EXPECT_FALSE(window._lock->activeSelf());
  window.mainButton->OnClickEvent.Invoke();
  EXPECT_EQ(Item(1).Level(), 1);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 400);
  // One entry means one event for the one purchase. The listener saw 500 and the balance is now
  // 400, so a handler of this event must not expect the price to be gone already.
  EXPECT_EQ(roublesAtUpgrade, std::vector<std::int64_t>{500})
      << "the level's change reaches its event before the price is paid, in the same tap";
  EXPECT_FALSE(window.rootIsActive()) << "a purchase closes the window";
  EXPECT_EQ(warehouses->count, 1) << "the board's goods prices are drawn again";

  // Item 3 is at level 5 of 5: the button says so and cannot be pressed, and no lock is shown,
  // because the maximum is not a locked step.
  controller->OpenFurniture({engine::Ref<Furniture>(&Item(3))});
  EXPECT_EQ(window.mainButton->buttonTextList[0]->text(), "Max");
  EXPECT_FALSE(window.mainButton->interactable);
  EXPECT_FALSE(window._lock->activeSelf());
}

}  // namespace home_views_tests
