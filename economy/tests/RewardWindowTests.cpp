/*
 * Shows rewards in a RewardWindow whose services are scripted, and checks what reaches the screen
 * and how each show ends. A reward id is looked up as a visual record, the router picks a subview
 * for the record's type, and that subview writes a line to a journal shared by the whole fixture.
 * Two or more simple rewards take the grid path instead and leave the journal empty. Frames are
 * advanced by hand, so a click or tap takes effect in a later RunFrames call. Shows follow one
 * another on the same window, mostly with a Hide between them. The last test lays out the
 * staggered grid view on its own.
 */
#include "economy/presentation/RewardWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ComplexItemViewCustomAligment.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/RewardGridWaveAnimator.h"
#include "core/ItemRewardFactory.h"
#include "economy/tests/PresentationTestSupport.h"
#include "economy/visuals/LootboxVisual.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopVisualProvider.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "tests/support/ShopStubs.h"

namespace reward_window_tests {

using PresentationTests::Common;
using PresentationTests::FakeViewProvider;
using PresentationTests::JournalSubview;
using PresentationTests::ScriptedItemVisuals;
using Journal = std::vector<std::string>;

// Frame length in seconds handed to the harness. The timeout checks allow 1.5 steps, 0.03 s, so a
// wait that ends one frame after the 3 s mark still passes.
constexpr double kStep = 0.02;

// Packs its arguments into the title, so a journal line shows which header was built and for which
// reward.
class FakeDetails final : public IRewardPopupDetails {
 public:
  ResultViewData CreateRewardViewData(EColorPreset color, std::string_view top, std::string_view bottom) override {
    ResultViewData data;
    // The bar stays even when the bottom part is empty, so "prize" with no bottom becomes
    // "prize|", and CreateForReward can append the id behind it.
    data.LocalizedUpTitle = std::string(top) + "|" + std::string(bottom);
    auto style = std::make_shared<ElementUIStylePreset>();
    style->_colorPreset = color;
    data.Style = style;
    return data;
  }
  // The id goes after the bar: RUB gives "prize|RUB". A null reward gives "prize|none" rather than
  // being dereferenced.
  ResultViewData CreateForReward(const RewardContainer* reward) override {
    ResultViewData data = CreateRewardViewData(EColorPreset::Gold, "prize", "");
    data.LocalizedUpTitle += reward ? reward->Id : "none";
    return data;
  }
  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset) override { return nullptr; }
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset color, std::string_view bottom) override {
    return CreateRewardViewData(color, "lose", bottom);
  }
  std::string GetRandomLoseTitle() override { return "lose"; }
  std::string GetRandomLoseTitleKey() override { return "lose"; }
};

// Maps a reward id to a product sprite name. With the map left empty, as in most tests here, the
// lookup answers false and leaves the output name as it was, so the reward counts as not sold in
// the shop.
class FakeShop final : public ShopDataProviderStub {
 public:
  std::map<std::string, std::string> sprites;
  bool TryGetSpriteNameByRewardId(std::string_view id, std::string& name) const override {
    const auto found = sprites.find(std::string(id));
    if (found == sprites.end()) return false;
    name = found->second;
    return true;
  }
};

// Hands out product images by sprite name, with a switch for a load that fails.
class FakeShopVisuals final : public ShopVisualProviderStub {
 public:
  std::map<std::string, std::shared_ptr<engine::Sprite>> images;
  bool failLoad = false;
  engine::Task<> EnsureLoadedAsync() override {
    // The failure travels inside the returned task, so the window meets it when it awaits the load
    // and not as a throw from the call itself.
    if (failLoad) return engine::Task<>::FromException(engine::IOError("bundle missing"));
    return engine::CompletedTask();
  }
  // Ignores the second argument. A name without an entry gives null, which is how a product that
  // is sold but has no image is played.
  std::shared_ptr<engine::Sprite> GetProductImage(const std::string& name, const std::string&) const override {
    const auto found = images.find(name);
    return found == images.end() ? nullptr : found->second;
  }
};

// A window over a router of three subviews (common records, lists, boxes), its three buttons, a grid
// under a result view and a wave animator, built through a container with scripted services.
class RewardWindowTest : public ::testing::Test {
 protected:
  // Builds the router first and registers it, then binds the five services, and only then
  // instantiates the window, because the container fills the window's dependencies from those
  // bindings.
  RewardWindowTest() : h(kStep) {
    h.Boot();
    ItemViewTemplates::Register();
    engine::Template routerTemplate(
        "Router",
        [this](engine::GameObject& root) {
          auto& router = root.AddComponent<LootViewRouter>();
          router._blackout = &engine::GameObject::CreateUI("Blackout", &root.transform()).AddComponent<engine::ui::Image>();
          // The order matters to AShopProductShowsItsProductImage, which takes entry 0 as the
          // common view and entry 2 as the box view and casts them statically. Reordering this
          // list would make those casts wrong without a compile error.
          router._lootViews = {&Sub<ItemCommonVisualData>(root, "Common"), &Sub<ItemCommonVisualList>(root, "List"),
                               &Sub<LootboxVisual>(root, "Box")};
        },
        true);
    router = engine::Instantiate(routerTemplate).GetComponent<LootViewRouter>();
    // Views are found by type. RewardWindowRouterTest uses a provider without this entry to play a
    // router that cannot be had.
    views->views[typeid(LootViewRouter)] = router;

    container.Bind<IViewProvider>().FromInstance(views);
    container.Bind<IItemVisualProvider>().FromInstance(visuals);
    container.Bind<IRewardPopupDetails>().FromInstance(std::make_shared<FakeDetails>());
    container.Bind<IShopDataProvider>().FromInstance(shop);
    container.Bind<IShopVisualProvider>().FromInstance(shopVisuals);
    window = container.InstantiateTemplate<RewardWindow>(WindowTemplate());
    // Filled after the window exists, which works because the window's provider and this one are
    // the same shared object. For the same reason a test can add a record, such as "Offer", just
    // before a show. The keys must match the ids passed to Reward.
    visuals->visuals = {{"RUB", Common("Roubles", EItemType::RUB, "50")},
                        {"USD", Common("Dollars", EItemType::USD, "5")},
                        {"Seeds", Common("Seeds", EItemType::Seeds, "7")},
                        {"Energy", Common("Energy", EItemType::Energy, "2")},
                        {"Exp", Common("Experience", EItemType::Exp, "10")},
                        {"Authority", Common("Authority", EItemType::Authority, "3")},
                        {"Box", Box("Strongbox")}};
  }

  // Builds the window's object tree in code and wires its fields by hand: a content root holding
  // the result view, the grid and the three buttons. The builder captures nothing from the
  // fixture, so everything it links is created inside it.
  engine::Template WindowTemplate() {
    return engine::Template(
        "Window",
        [](engine::GameObject& root) {
          auto& window = root.AddComponent<RewardWindow>();
          engine::GameObject& content = engine::GameObject::CreateUI("Root", &root.transform());
          window._root = &content;
          engine::GameObject& result = engine::GameObject::CreateUI("Result", &content.transform());
          window._resultView = &result.AddComponent<ResultView>();
          auto& group = result.AddComponent<engine::ui::CanvasGroup>();
          auto& animator = result.AddComponent<RewardGridWaveAnimator>();
          // The animator fades this group, and the grid test reads its alpha to tell that the grid
          // has finished appearing.
          animator._resultContainer = &group;
          window._waveAnimator = &animator;
          engine::GameObject& grid = engine::Instantiate(ItemViewTemplates::MakeGrid(), &content.transform());
          window._complexItemView = grid.GetComponentInChildren<ComplexItemView>(true);
          window._gridLayout = grid.GetComponentInChildren<engine::ui::GridLayoutGroup>(true);
          window._claimButton = &Button<BoxWithTextButton>("Claim", content, {400, 100});
          window._openButton = &Button<ObservedButton>("Open", content, {400, 100});
          window._doubleButton = &Button<ObservedButton>("Double", content, {400, 200});
        },
        true);
  }
  // Makes a UI object carrying both the toolkit button and the game's own button type T, then
  // links the two. T's Button field has to point at the toolkit button on the same object.
  template <class T>
  static T& Button(const char* name, engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject& go = engine::GameObject::CreateUI(name, &parent.transform());
    go.rectTransform()->SetAnchoredPosition(position);
    go.AddComponent<engine::ui::Image>();
    auto& toolkit = go.AddComponent<engine::ui::Button>();
    T& button = go.AddComponent<T>();
    button.Button = &toolkit;
    return button;
  }
  // Creates a subview for records of type T. The name becomes the prefix of its journal lines, as
  // in "Common show ..." or "List show ...", and the common journal keeps the order of calls
  // across all three views.
  template <class T>
  JournalSubview<T>& Sub(engine::GameObject& root, const char* name) {
    auto& view = engine::GameObject::CreateUI(name, &root.transform()).AddComponent<JournalSubview<T>>();
    view.name = name;
    view.journal = &journal;
    return view;
  }
  // A lootbox with an empty content list. Its closed and open sprites differ from the product
  // sprite of the shop test, so that test can tell that both were replaced.
  static std::shared_ptr<const LootboxVisual> Box(std::string name) {
    return std::make_shared<LootboxVisual>(
        Common(name, EItemType::Lootbox), std::make_shared<ItemCommonVisualDataList>(), nullptr,
        std::make_shared<LootboxVisualSizedData>("box", engine::Sprites::Get("closed"), engine::Sprites::Get("open")),
        "", false);
  }
  // The id is the key into both the visual records and the shop's sprite map. The amounts of 1 do
  // not decide the drawn text: a RUB reward made here is shown as "50", taken from its visual
  // record.
  static RewardContainerPtr Reward(const std::string& id, EItemType type) {
    return std::make_shared<RewardContainer>(id, std::nullopt, type, std::nullopt, 1, 1, 1, "", "");
  }
  // Runs until the show ends; answers the unscaled seconds it took.
  double Answer(const engine::Task<>& show, int maxFrames = 2000) {
    // Unscaled time keeps the measure in real seconds when a test slows the game. The default 2000
    // frames of 0.02 s cover 40 s, far beyond the 3 s timeout.
    const double start = engine::Time::unscaledTimeAsDouble();
    h.RunUntil([&] { return show.IsCompleted(); }, maxFrames);
    return engine::Time::unscaledTimeAsDouble() - start;
  }
  // Presses for one frame and then only queues the release, so the caller has to run at least one
  // more frame before it checks that the wait ended. The point is not one of the positions given
  // to the buttons.
  void Tap() {
    engine::Input::QueueMouseButton(0, true, {5, 900});
    h.RunFrames(1);
    engine::Input::QueueMouseButton(0, false, {5, 900});
  }

  // Declared first so that it is built before the other members and destroyed after them, which
  // keeps the engine up while the container and the services go away.
  testing_support::Harness h;
  std::shared_ptr<FakeViewProvider> views = std::make_shared<FakeViewProvider>();
  std::shared_ptr<ScriptedItemVisuals> visuals = std::make_shared<ScriptedItemVisuals>();
  std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
  std::shared_ptr<FakeShopVisuals> shopVisuals = std::make_shared<FakeShopVisuals>();
  engine::di::Container container;
  // Borrowed pointers to components in the scene; the fixture does not delete them.
  LootViewRouter* router = nullptr;
  RewardWindow* window = nullptr;
  Journal journal;
};

TEST_F(RewardWindowTest, StartsClosedWithItsButtonsHidden) {
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsOpen());
  // WindowTemplate does not hide the buttons, so their inactive state has to come from
  // initialisation.
  EXPECT_FALSE(window->_claimButton->gameObject().activeSelf());
  EXPECT_FALSE(window->_openButton->gameObject().activeSelf());
  EXPECT_FALSE(window->_doubleButton->gameObject().activeSelf());
  window->Open();
  EXPECT_TRUE(window->IsOpen());
  window->Close();
  EXPECT_FALSE(window->IsOpen());
}

// A single reward is drawn by its subview with the reward's header and waits on its button; experience and
// authority go to the list subview as one-item lists.
TEST_F(RewardWindowTest, ASingleShowDrawsTheRewardThroughItsSubview) {
  // Show runs up to its wait before it returns, since the scripted services answer at once. That
  // is why the checks below need no frame in between.
  engine::Task<> show = window->Show({Reward("RUB", EItemType::RUB)});
  EXPECT_TRUE(window->IsOpen());
  EXPECT_EQ(journal, (Journal{"Common show Roubles / prize|RUB"}));
  EXPECT_TRUE(router->gameObject().activeSelf());
  EXPECT_TRUE(router->_blackout->enabled());
  EXPECT_TRUE(window->_claimButton->gameObject().activeSelf());
  EXPECT_EQ(window->VisibleContainers().size(), 1u);
  window->_claimButton->Click();
  // The wait notices the click while a frame runs, so the task is not expected to be done straight
  // after Click.
  h.RunFrames(1);
  EXPECT_TRUE(show.IsSucceeded());

  engine::Task<> hide = window->Hide();
  // Hide is already finished when it returns; no frame is run for it.
  EXPECT_TRUE(hide.IsSucceeded());
  EXPECT_EQ(journal.back(), "Common hide");
  EXPECT_FALSE(router->_blackout->enabled());
  EXPECT_FALSE(window->_claimButton->gameObject().activeSelf());
  EXPECT_TRUE(window->IsOpen()) << "the flow closes the window";

  for (const char* id : {"Exp", "Authority"}) {
    journal.clear();
    engine::Task<> wrapped = window->Show({Reward(id, id == std::string("Exp") ? EItemType::Exp : EItemType::Authority)});
    // "List" names the subview and "Rewards" is the name drawn for the wrapped record, while the
    // header is still made from the single reward, as "prize|Exp" shows.
    EXPECT_EQ(journal, (Journal{"List show Rewards / prize|" + std::string(id)})) << id;
    Tap();
    h.RunFrames(1);
    EXPECT_TRUE(wrapped.IsSucceeded());
    // The task is dropped on purpose, but Hide itself must run so that the next pass starts from a
    // hidden subview and button.
    window->Hide().Forget();
  }
}

// The three endings of a wait: the button, a tap anywhere, and the auto-close after 3 real seconds, which
// counts even while game time is slowed; a lootbox waits on its open button with no timeout, and an
// auto-close of 0 turns every timeout off.
TEST_F(RewardWindowTest, TheWaitEndsByTheButtonATapOrTheRealTimeTimeout) {
  // At a quarter of normal speed, 3 seconds of game time would take 12 real ones. An answer within
  // 0.03 of 3.0 therefore proves that the timeout counts real time.
  engine::Time::SetTimeScale(0.25f);
  engine::Task<> timed = window->Show({Reward("RUB", EItemType::RUB)});
  EXPECT_NEAR(Answer(timed), 3.0, kStep * 1.5);
  window->Hide().Forget();

  engine::Task<> box = window->Show({Reward("Box", EItemType::Lootbox)});
  EXPECT_TRUE(window->_openButton->gameObject().activeSelf());
  EXPECT_FALSE(window->_claimButton->gameObject().activeSelf());
  // More than three times the timeout, so a lootbox show that is still pending has no timeout at
  // all.
  h.RunFor(10);
  EXPECT_FALSE(box.IsCompleted()) << "no timeout for a lootbox";
  Tap();
  h.RunFrames(1);
  EXPECT_TRUE(box.IsSucceeded());
  window->Hide().Forget();

  // The first box was ended by a tap; this one is ended by its own button, to cover both ways.
  engine::Task<> opened = window->Show({Reward("Box", EItemType::Lootbox)});
  window->_openButton->Click();
  h.RunFrames(1);
  EXPECT_TRUE(opened.IsSucceeded());
  window->Hide().Forget();

  // Read by the shows that follow, so it can be changed on a window that has already been used.
  // RUB timed out above, while USD now outlasts 10 seconds.
  window->_autoCloseSeconds = 0;
  engine::Task<> untimed = window->Show({Reward("USD", EItemType::USD)});
  h.RunFor(10);
  EXPECT_FALSE(untimed.IsCompleted());
  window->_claimButton->Click();
  h.RunFrames(1);
  EXPECT_TRUE(untimed.IsSucceeded());
  // The time scale is set on a static class and not on the fixture, so it is put back to keep the
  // slowdown out of whatever runs next.
  engine::Time::SetTimeScale(1);
}

// What goes wrong is logged and the show still waits for the player, with the timeout on even for a box.
TEST_F(RewardWindowTest, AMissingVisualRouterOrSubviewIsLoggedAndTheShowStillWaits) {
  // Must exist before the shows, because the errors are logged while Show is still running.
  engine::LogCapture log;
  // No visual record has this id. The reward is of the lootbox type, which normally waits without
  // limit, yet the 3 second timeout applies here because there is no box to open.
  engine::Task<> noVisual = window->Show({Reward("Nothing", EItemType::Lootbox)});
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "RewardWindow: visual provider returned null for Nothing"));
  EXPECT_NEAR(Answer(noVisual), 3.0, kStep * 1.5);

  // A record type that none of the three subviews accepts, so the lookup of the visual succeeds
  // and the choice of a subview fails.
  visuals->visuals["Offer"] = std::make_shared<SpecialOfferVisual>("Offer", nullptr);
  engine::Task<> noSubview = window->Show({Reward("Offer", EItemType::SpecialOffer)});
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "RewardWindow: no LootSubview for SpecialOfferVisual"));
  EXPECT_NEAR(Answer(noSubview), 3.0, kStep * 1.5);
  // Neither failure may reach a subview, not even with a partial record.
  EXPECT_TRUE(journal.empty());
}

// Stands outside the fixture because it needs the opposite setup: a view provider with no router
// and a window without any wired fields.
TEST(RewardWindowRouterTest, WithoutARouterTheRewardIsShownWithoutSubviewAndWaits) {
  testing_support::Harness h(kStep);
  h.Boot();
  auto visuals = std::make_shared<ScriptedItemVisuals>();
  visuals->visuals["RUB"] = Common("Roubles", EItemType::RUB);
  engine::di::Container container;
  container.Bind<IViewProvider>().FromInstance(std::make_shared<FakeViewProvider>());
  container.Bind<IItemVisualProvider>().FromInstance(visuals);
  container.Bind<IRewardPopupDetails>().FromInstance(std::make_shared<FakeDetails>());
  container.Bind<IShopDataProvider>().FromInstance(std::make_shared<FakeShop>());
  container.Bind<IShopVisualProvider>().FromInstance(std::make_shared<FakeShopVisuals>());
  // Only the component is added, so the window's buttons, grid and result view stay unassigned.
  engine::Template bare("Bare", [](engine::GameObject& root) { root.AddComponent<RewardWindow>(); }, true);
  RewardWindow* window = container.InstantiateTemplate<RewardWindow>(bare);
  engine::LogCapture log;
  engine::Task<> show =
      window->Show({std::make_shared<RewardContainer>("RUB", std::nullopt, EItemType::RUB, std::nullopt, 5, 5, 1, "", "")});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[RewardWindow] Loot view router unavailable (offline?), reward RUB shown without subview."));
  // With no button to wait on, the show completes during the call, and so no frame is run before
  // the check that it succeeded.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RewardWindow: action button is not assigned"));
  EXPECT_TRUE(show.IsSucceeded()) << "a template without buttons ends the wait at once";
}

// A grid of 4 takes 2 columns, of 3 or 5 takes 3; it shows under the list header, appears, then waits on
// the claim button; its Hide leaves the router alone.
TEST_F(RewardWindowTest, AGridShowsTheRewardsUnderTheListHeaderInTheColumnsOfItsCount) {
  // Each pass takes a prefix of this list, so a count of 3 shows RUB, USD and Seeds. Exp joins
  // only at 5 and is drawn as a tile there, not through the list subview.
  const RewardContainerList all{Reward("RUB", EItemType::RUB), Reward("USD", EItemType::USD),
                                Reward("Seeds", EItemType::Seeds), Reward("Energy", EItemType::Energy),
                                Reward("Exp", EItemType::Exp)};
  // Turns the blackout on before any grid is shown. It has to be still on after three Hide calls,
  // which would fail if a grid's Hide also hid the router.
  router->Show();
  for (const std::size_t count : {3u, 4u, 5u}) {
    engine::Task<> grid = window->Show(RewardContainerList(all.begin(), all.begin() + static_cast<long>(count)));
    // Four tiles in 2 columns make two full rows; in 3 columns they would leave one tile alone.
    // Five tiles in 3 columns make rows of 3 and 2.
    EXPECT_EQ(window->_gridLayout->constraintCount, count == 4 ? 2 : 3) << count;
    EXPECT_EQ(window->_complexItemView->ItemTransforms().size(), count);
    EXPECT_FALSE(window->_claimButton->gameObject().activeSelf()) << "the wait starts once the grid has appeared";
    // Long enough for the appearing animation to end. The claim button is inactive before this
    // span and active after it, which pins the order of animation and wait.
    h.RunFor(0.45);
    EXPECT_FLOAT_EQ(window->_waveAnimator->_resultContainer->alpha, 1);
    EXPECT_EQ(window->_waveAnimator->OriginalPositions().size(), count) << "the tiles wave";
    EXPECT_TRUE(window->_claimButton->gameObject().activeSelf());
    EXPECT_TRUE(journal.empty()) << "a grid uses no subview";
    window->_claimButton->Click();
    h.RunFrames(1);
    EXPECT_TRUE(grid.IsSucceeded());
    window->Hide().Forget();
    EXPECT_FALSE(window->_complexItemView->gameObject().activeSelf());
  }
  EXPECT_TRUE(router->_blackout->enabled()) << "a grid's Hide leaves the router alone";
}

// A reward sold in the shop with a product sprite shows that sprite as its default icon; a box also as its
// closed and opened look. A product without an image keeps its icons, and a failed shop load only costs
// the icon, with a warning.
TEST_F(RewardWindowTest, AShopProductShowsItsProductImage) {
  const auto product = engine::Sprites::Get("product_big_case");
  // Three cases in one table: Box and RUB share a product that has an image, while USD has a
  // sprite name for which no image exists.
  shop->sprites = {{"Box", "big_case"}, {"RUB", "big_case"}, {"USD", "no_such_image"}};
  shopVisuals->images = {{"big_case", product}};
  // These indices and types follow the order in which the fixture's constructor fills the router's
  // list. Each view keeps the record it last drew, which the checks read after the show has ended.
  auto& boxView = *static_cast<JournalSubview<LootboxVisual>*>(router->_lootViews[2].get());
  auto& commonView = *static_cast<JournalSubview<ItemCommonVisualData>*>(router->_lootViews[0].get());
  // Runs one full cycle of show, tap and hide, with a frame after each half, so the next call
  // starts from a finished show.
  const auto answer = [&](const char* id, EItemType type) {
    engine::Task<> show = window->Show({Reward(id, type)});
    Tap();
    h.RunFrames(1);
    EXPECT_TRUE(show.IsSucceeded()) << id;
    window->Hide().Forget();
    h.RunFrames(1);
  };

  answer("Box", EItemType::Lootbox);
  ASSERT_TRUE(boxView.last);
  EXPECT_EQ(boxView.last->Icons->at(EItemSize::Default), product);
  // The box was built with two different sprites for closed and open; both are expected to give
  // way to the single product sprite.
  EXPECT_EQ(boxView.last->VisualSizedData->Closed(), product);
  EXPECT_EQ(boxView.last->VisualSizedData->Opened(), product);
  EXPECT_EQ(boxView.last->LocalizedName, "Strongbox");

  answer("RUB", EItemType::RUB);
  ASSERT_TRUE(commonView.last);
  EXPECT_EQ(commonView.last->Icons->at(EItemSize::Default), product);
  EXPECT_EQ(commonView.last->Amount, "50");
  EXPECT_TRUE(visuals->visuals["RUB"].get() != commonView.last.get()) << "a copy, the provider's record untouched";

  answer("USD", EItemType::USD);
  // The very same record object, not an equal copy: without an image there is nothing to replace,
  // so the provider's record is passed on as it is.
  EXPECT_EQ(commonView.last, visuals->visuals["USD"]);

  // Earlier shows loaded the shop visuals successfully, and this failure is still noticed, so the
  // window asks for the load again on a later show instead of trusting the first result.
  shopVisuals->failLoad = true;
  engine::LogCapture log;
  answer("RUB", EItemType::RUB);
  // RUB had the product sprite a moment ago. With the load failed it falls back to the provider's
  // own record, and the show still completes.
  EXPECT_EQ(commonView.last, visuals->visuals["RUB"]);
  EXPECT_TRUE(log.ContainsPart("RewardWindow: визуальные настройки магазина не загрузились, награда RUB без иконки "
                               "товара: bundle missing"))
      << log.Dump();
}

// Six tiles of the staggered grid: rows of four 90 apart, the second row shifted right by half a cell.
TEST(ComplexItemViewCustomAligmentTest, LaysTilesOutInStaggeredRows) {
  testing_support::Harness h;
  h.Boot();
  ItemViewTemplates::Register();
  // This ordinary grid is made only to borrow its tile prefab for the staggered view, which is
  // added to an empty object.
  engine::GameObject& grid = engine::Instantiate(ItemViewTemplates::MakeGrid());
  const ComplexItemView& plain = *grid.GetComponentInChildren<ComplexItemView>(true);
  engine::GameObject& holder = engine::GameObject::CreateUI("Staggered");
  auto& view = holder.AddComponent<ComplexItemViewCustomAligment>();
  view._prefab = plain._prefab;
  auto items = std::make_shared<ItemCommonVisualDataList>();
  for (int i = 0; i < 6; ++i) items->push_back(Common("Item", EItemType::RUB, "1"));
  view.Show(items);
  const auto tiles = view.ItemTransforms();
  ASSERT_EQ(tiles.size(), 6u);
  // Index 4 is the first tile of the second row: x is half of 90, so 45, and y is -90 because rows
  // grow downwards. Index 5 is one cell further, 45 + 90 = 135.
  const std::vector<engine::Vector2> expected{{0, 0}, {90, 0}, {180, 0}, {270, 0}, {45, -90}, {135, -90}};
  for (std::size_t i = 0; i < 6; ++i) {
    // The view returns plain transforms, while the layout is expressed in anchored positions,
    // which exist only on a RectTransform.
    auto* rect = dynamic_cast<engine::RectTransform*>(tiles[i].get());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition(), expected[i]) << i;
  }
}

}  // namespace reward_window_tests
