/*
 * Runs the quest window and the daily task window inside a container assembled by the fixture, and
 * checks what the player would see. A test fills a ScreenWithRewardsData, opens it through the
 * controller or on the view, lets the harness run frames until loading settles, then reads the
 * view's widgets or clicks its buttons. Fakes stand in for ads, premium, names and reward text, so
 * their answers are fixed by the test. The catalogue, the culture, the game config and the
 * currency balances are reached through statics, so a test that changes one affects whatever runs
 * after it until it is set again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/IDromakLocalizationProvider.h"
#include "content/ContentCatalog.h"
#include "content/DemandLoader.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/LoadingSpinner.h"
#include "content/RemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyStorage.h"
#include "economy/presentation/IRewardContainerRenderer.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/offers/IAdsController.h"
#include "tests/support/AdsControllerBase.h"
#include "features/shop/IPremiumService.h"
#include "goals/DailyInfoData.h"
#include "goals/IDailyManager.h"
#include "goals/quests/DailyScreenView.h"
#include "goals/quests/QuestImages.h"
#include "goals/quests/QuestScreenController.h"
#include "goals/quests/QuestScreenView.h"
#include "goals/quests/QuestLocalizationProvider.h"
#include "goals/quests/QuestViews.h"
#include "goals/tests/QuestWorld.h"
#include "hud/GameUI.h"
#include "hud/HudLink.h"
#include "startup/ViewProvider.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "ui/ViewBinding.h"
#include "tests/support/ShopStubs.h"

namespace quest_screen_tests {

using testing_support::Harness;

// Answers with a task that is already finished, so the reward text never adds a wait of its own. A
// list of two rewards gives "rewards:2" and no list gives "none".
class FakeRewardLine final : public IRewardContainerRenderer {
 public:
  engine::Task<std::string> RewardToString(std::optional<RewardContainerList> rewards) override {
    return engine::Task<std::string>::FromResult(std::string(rewards ? "rewards:" + std::to_string(rewards->size())
                                                                     : "none"));
  }
};

// Lets a test decide through one flag whether an ad is ready. Only the Reward type follows the
// flag; other ad types are reported as not loaded.
class FakeAds final : public testing_support::AdsControllerBase {
 public:
  bool loaded = false;
  bool IsLoaded(AdType type) const override { return loaded && type == AdType::Reward; }
  // The callback runs before this returns, so whatever a click on the ad button leads to has
  // happened when Click comes back, with no frames to run.
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string, EMechanicName,
                    EMechanicDetail) override {
    if (callback) callback(RewardAdEvent{});
  }
};

// Premium is off throughout, which leaves FakeAds::loaded as the one thing the ad test varies.
class FakePremium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return false; }
};

// Names a character "char <id>" and the hero "hero <id>".
class FakeNames final : public IDromakLocalizationProvider {
 public:
  std::string HintDromakMergeLocalized() override { return {}; }
  std::string MaxLocalized() override { return {}; }
  std::string LevelUpLocalized() override { return {}; }
  std::string GetDromakNameLocalizedByKey(const std::string& key) override { return key; }
  // The different prefixes here and in the hero lookup let a test tell from the text alone which
  // of the two was asked, and with which id.
  std::string GetDromakNameLocalizedById(std::int32_t id) override { return "char " + std::to_string(id); }
  std::string GetDromakDescriptionLocalizedById(std::int32_t) override { return {}; }
  std::string GetBossNameLocalizedById(std::int32_t) override { return {}; }
  std::string GetHeroNameLocalizedById(std::int32_t id) override { return "hero " + std::to_string(id); }
  std::string GetHeroDescLocalizedById(std::int32_t) override { return {}; }
  std::string GetDromakClassLocalized(EDromakClass) override { return {}; }
  std::string GetDromakClassDescLocalized(EDromakClass) override { return {}; }
  std::string GetRandomBotNameKey(std::int32_t, const std::string&) override { return {}; }
  std::string GetName(const std::string& key) override { return key; }
  std::string GetBossNameKey(std::int32_t) override { return {}; }
};

// The target of a template entry must match a registered template: the window's class name, or the
// database name given to the images parser in the fixture. The two features have separate labels,
// so that loading one does not bring in the other's pictures.
constexpr const char* kCatalog = R"({"entries": [
  {"key": "quest_screen", "kind": "template", "target": "QuestScreenView", "labels": ["feature_quests"]},
  {"key": "quest_images", "kind": "template", "target": "TestQuestImages", "labels": ["feature_quests"]},
  {"key": "daily_screen", "kind": "template", "target": "DailyScreenView", "labels": ["feature_dailies"]},
  {"key": "daily_images", "kind": "template", "target": "TestDailyImages", "labels": ["feature_dailies"]}
]})";

// Builds a quest definition in which only the id, the goal and the kind of short description vary.
// The empty tracker passed just before the goal is a separate argument; swapping the two would
// leave the quest without its goal.
QuestInfoPtr Info(std::string id, EEventTrackerType goal, std::string item, int value,
                  EQuestShortDescType title = EQuestShortDescType::QDS_GetKiosk) {
  EventTrackerInfo tracker;
  tracker.type = goal;
  tracker.item = item;
  tracker.value = value;
  return std::make_shared<QuestInfoData>(std::move(id), "0", EventTrackerInfo{}, tracker, "QDS", "full", title, "",
                                         "", std::nullopt, "");
}

// The real loader, asset manager, view provider and unload scheduler over a catalogue of the test's own
// with one images database of two pictures; the window's own template; the economy's real storage.
class QuestScreenTest : public ::testing::Test {
 protected:
  // Templates, catalogue and bindings are all in place before the first resolve at the end,
  // because the resolved services are built from them. A new binding belongs above the ResolveAll
  // call.
  QuestScreenTest() {
    h.Boot();
    // Number texts must not depend on the machine's locale. Setting the culture for each test also
    // undoes the change made by the ad test.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
    QuestViews::Register();
    UseCatalog(kCatalog);
    // The database name has to equal the target of "quest_images" in the catalogue; the two sprite
    // names are what tests put into a record's image.
    images = QuestImages::Parse(R"({"databases": [{"name": "TestQuestImages", "sprites": ["pic_a", "pic_b"]}]})",
                                "test");
    QuestImages::RegisterTemplates(*images);
    dailyImages = DailyImages::Parse(
        R"({"databases": [{"name": "TestDailyImages", "sprites": ["daily_a", "daily_b"]}]})", "test");
    DailyImages::RegisterTemplates(*dailyImages);
    // The {0} takes the formatted number, so a multiplier of 1.5 is expected to read "CLAIM x1.5".
    localization->terms[DeviceLanguage::English] = {{"Main/claim_x", "CLAIM x{0}"},
                                                    {"Main/pay.and.get.reward", "PAY {0} AND GET"}};
    container.Bind<ILocalization>().FromInstance(localization);
    container.BindInstance(images);
    container.BindInstance(ViewBinding::Of<QuestScreenView>("quest_screen"));
    container.BindInstance(dailyImages);
    container.BindInstance(ViewBinding::Of<DailyScreenView>("daily_screen"));
    container.BindInterfacesAndSelfTo<RemoteAssetsManager>().AsSingle();
    container.BindInterfacesTo<ViewProvider>().AsSingle();
    container.Bind<ILoadingSpinner>().FromInstance(std::make_shared<LoadingSpinner>(nullptr));
    container.BindInterfacesTo<DemandLoader>().AsSingle();
    container.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
    container.Bind<IRewardContainerRenderer>().FromInstance(std::make_shared<FakeRewardLine>());
    // The ads, the quest list and the localization are bound as instances that the fixture also
    // keeps, so a test can change them after the container has been built.
    container.Bind<IAdsController>().FromInstance(ads);
    container.Bind<IPremiumService>().FromInstance(std::make_shared<FakePremium>());
    container.Bind<IQuestDataProvider>().FromInstance(quests);
    container.Bind<IDromakLocalizationProvider>().FromInstance(std::make_shared<FakeNames>());
    container.BindInterfacesTo<QuestLocalizationProvider>().AsSingle();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    container.BindInterfacesTo<QuestScreenController>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    // The returned list is dropped on purpose: the call is made for what resolving does, not for
    // its result.
    static_cast<void>(container.ResolveAll<engine::IDisposable>());
    hud = &engine::GameObject::Create("HUD").AddComponent<GameUI>();
    controller = container.Resolve<IQuestScreenController>();
    assets = container.Resolve<RemoteAssetsManager>();
  }
  // The catalogue and the config are process-wide. Left set, they would carry a test's catalogue
  // or its tester flag into the next test.
  ~QuestScreenTest() override {
    ContentCatalog::SetCurrent(std::nullopt);
    GameConfigSO::inUse = nullptr;
  }

  // Can be called again in the middle of a test to replace the fixture's catalogue before the next
  // load.
  static void UseCatalog(const char* json) { ContentCatalog::SetCurrent(ContentCatalog::Parse(json)); }

  // Asks for the view that is already there and does not load one. The result is null before the
  // first open and again after the view has been unloaded, which the tests use as their sign that
  // it is gone.
  QuestScreenView* View() {
    QuestScreenView* view = nullptr;
    container.Resolve<IViewProvider>()->TryGet(view);
    return view;
  }
  // Waits for the open to complete and then runs three more frames for work that goes on after it.
  // It does not look at the view, so it also serves the cases where none appears.
  void Open(ScreenWithRewardsData data) {
    engine::Task<> open = controller->OpenAsync(std::move(data));
    ASSERT_TRUE(h.RunUntil([&] { return open.IsCompleted(); }, 600));
    open.Result();
    h.RunFrames(3);
  }
  // Opens a record that the test fills.
  template <class Fill>
  QuestScreenView& OpenWith(Fill fill) {
    // Starts from an ordinary quest record with a goal of one kiosk; fill may override any field.
    // The view is dereferenced at the end, so use Open where the view may be missing. The
    // reference holds only as long as the view stays loaded.
    ScreenWithRewardsData data;
    data.Id = "Q_0_01";
    data.eventType = EEventTrackerType::GetKiosk;
    data.goal = 1;
    data.isQuest = true;
    fill(data);
    Open(std::move(data));
    return *View();
  }
  static void Click(const engine::Ref<ObservedButton>& button) {
    ASSERT_TRUE(button);
    button->Click();
  }
  // Sets the balance to exactly the amount by adding the difference: going from 499 to 500 adds 1,
  // and a lower target adds a negative amount.
  static void Hold(EItemType type, int amount) {
    Economy::Add(CurrencyContainer::Currency(Currency(type, amount - Economy::Get(type).amount)));
  }
  // Counts the holders of the quest pictures: 1 while a window has its database, 0 once it has
  // been given back.
  int ImagesReferences() const { return assets->ReferenceCount("quest_images"); }

  // Declared first so that it is built before the container and the services and destroyed after
  // them.
  Harness h{0.05};
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<quest_world::ListedQuests> quests = std::make_shared<quest_world::ListedQuests>();
  std::shared_ptr<QuestImagesLibrary> images;
  std::shared_ptr<DailyImagesLibrary> dailyImages;
  GameUI* hud = nullptr;
  std::shared_ptr<IQuestScreenController> controller;
  std::shared_ptr<RemoteAssetsManager> assets;
};

// --- The window ---------------------------------------------------------------------------------------

TEST_F(QuestScreenTest, TheProgressTextRoundsHalvesToEvenAndCountsTheGoodsIdsOfAGoodsGoal) {
  // Worked through: 0.5 of 5 is 2.5 and goes down to the even 2, while 0.7 of 5 is 3.5 and goes up
  // to the even 4. For a goods goal the total is the number of ids and not the goal of 9, so 0.34
  // of 3 is 1.02 and shows 1. "1,2," still counts as three, because the empty part after the last
  // comma is counted.
  const struct {
    EEventTrackerType kind;
    float progress;
    int goal;
    const char* item;
    const char* shown;
  } cases[] = {
      {EEventTrackerType::UpgradeKiosk, 0.5f, 5, "", "2 / 5"},
      {EEventTrackerType::UpgradeKiosk, 0.7f, 5, "", "4 / 5"},
      {EEventTrackerType::UpgradeKioskbyGoodsID, 0.34f, 9, "1,2,3", "1 / 3"},
      {EEventTrackerType::UpgradeKioskbyGoodsID, 0.34f, 9, "1,2,", "1 / 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    QuestScreenView& view = OpenWith([&](ScreenWithRewardsData& d) {
      d.eventType = c.kind;
      d.progress = c.progress;
      d.goal = c.goal;
      d.goalItem = c.item;
    });
    EXPECT_EQ(view.progressText->text(), c.shown);
    // The bar keeps the raw fraction; only the text is rounded.
    EXPECT_FLOAT_EQ(view.progressbarSlider->value(), c.progress);
  }
}

TEST_F(QuestScreenTest, SomeGoalKindsShowNoProgressAndAGoallessRecordNoRewards) {
  // The cases share one loaded view, and those that hide widgets come first. The last two
  // therefore also show that a later open turns the progress widgets back on.
  const struct {
    EEventTrackerType kind;
    bool progress;
    bool rewards;
  } cases[] = {{EEventTrackerType::None, false, false},        {EEventTrackerType::ReachMap, false, true},
               {EEventTrackerType::UpgradeHome, false, true},  {EEventTrackerType::WinBoss, false, true},
               {EEventTrackerType::GetKiosk, true, true},      {EEventTrackerType::PlayMinigames, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.kind));
    QuestScreenView& view = OpenWith([&](ScreenWithRewardsData& d) { d.eventType = c.kind; });
    EXPECT_EQ(view.progressText->gameObject().activeSelf(), c.progress);
    EXPECT_EQ(view._progressTitleText->gameObject().activeSelf(), c.progress);
    EXPECT_EQ(view.progressbarSlider->gameObject().activeSelf(), c.progress);
    EXPECT_EQ(view._rewardsPanel->activeSelf(), c.rewards);
  }
}

TEST_F(QuestScreenTest, TheClaimButtonIsOfferedOnlyForACompletedUnclaimedGoalAndClaimsOnceAfterTwoOpens) {
  // The cases are unfinished, finished but already claimed, and finished and unclaimed. Being
  // claimed takes away the button only: the completed mark and the dimming to 0.4 depend on
  // progress reaching 1.
  const struct {
    float progress;
    bool claimed;
    bool usable;
  } cases[] = {{0.5f, false, false}, {1.0f, true, false}, {1.0f, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.progress << " claimed " << c.claimed);
    QuestScreenView& view = OpenWith([&](ScreenWithRewardsData& d) {
      d.progress = c.progress;
      d.hasClaimedReward = c.claimed;
    });
    EXPECT_EQ(view.claimRewardButton->gameObject().activeSelf(), c.usable);
    EXPECT_EQ(view.claimRewardButton->interactable(), c.usable);
    EXPECT_EQ(view.completeImageGroup->activeSelf(), c.progress >= 1);
    EXPECT_FLOAT_EQ(view.infoGroup->alpha, c.progress >= 1 ? 0.4f : 1.0f);
    EXPECT_EQ(QuestScreenView::IsCompleted(view.currentData()), c.progress >= 1);
  }

  int claims = 0;
  const auto completed = [&](ScreenWithRewardsData& d) {
    d.progress = 1;
    d.callback = [&] { ++claims; };
  };
  // Both opens hand over the same counting callback. If click handlers piled up from one open to
  // the next, the single click below would count 2.
  OpenWith(completed);
  QuestScreenView& view = OpenWith(completed);
  // Opening puts the HUD into Tile, and closing through the claim puts it into Vovurido, so the
  // window has to change the state on both paths.
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Tile);
  const auto target = controller->GetClaimRewardTutorialFocusTarget();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->ClickablePlace, EPlaceHolder::CollectQuestReward);
  Click(view.claimRewardButton);
  EXPECT_EQ(claims, 1) << "the second open replaced the first one's claim";
  EXPECT_FALSE(controller->IsVisible());
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Vovurido);
  EXPECT_FALSE(controller->GetClaimRewardTutorialFocusTarget()) << "no target while the window is closed";
}

TEST_F(QuestScreenTest, TheDescriptionFillsTheGoalAndACharacterGoalNamesItsCharacter) {
  // Only Q_D is listed, with a title kind that asks for a character. Q_0_01 is unknown to the
  // provider, so its item goes into the text as it stands.
  quests->infos = {Info("Q_D", EEventTrackerType::UpgradeDromak, "", 0, EQuestShortDescType::QDS_UpgradeDromak)};
  // For Q_D the item is read as an id: 12 gives the character's name and -1 the hero's, with id 0.
  // "boss" is no integer, so an error is logged and id 0 is used. The value 7 comes from the
  // record, not from the 0 in the listed quest.
  const struct {
    const char* id;
    const char* item;
    const char* shown;
    bool error;
  } cases[] = {
      {"Q_0_01", "RUB", "Get RUB x 7", false},
      {"Q_D", "-1", "Get hero 0 x 7", false},
      {"Q_D", "12", "Get char 12 x 7", false},
      {"Q_D", "boss", "Get char 0 x 7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // A fresh capture for each case keeps an error logged by one case from counting in the next.
    engine::LogCapture log;
    QuestScreenView& view = OpenWith([&](ScreenWithRewardsData& d) {
      d.Id = c.id;
      d.goalItem = c.item;
      d.goalValue = 7;
      d.desc = "Get {GI} x {GV}";
      d.descShort = "Title";
    });
    EXPECT_EQ(view.descrText->text(), c.shown);
    EXPECT_EQ(view.nameText->text(), "Title");
    EXPECT_EQ(log.ContainsPart("is not a valid integer."), c.error);
  }
}

TEST_F(QuestScreenTest, TheAdDoubledClaimShowsItsMultiplierInvariantlyOnlyWithARewardedAdLoaded) {
  // Russian formatting writes 1.5 as "1,5", so the expected "x1.5" can only come from invariant
  // formatting. The assertion guards the dereference that follows.
  ASSERT_TRUE(engine::CultureInfo::Find("ru-RU"));
  engine::CultureInfo::SetCurrent(*engine::CultureInfo::Find("ru-RU"));
  // The window's template has no ad button: one is added as a window template could carry it.
  OpenWith([](ScreenWithRewardsData&) {});
  QuestScreenView* view = View();
  auto& rt = *engine::GameObject::CreateUI("Double", view->contentRootT.get()).rectTransform();
  // The object stays inactive until Button is assigned, because the observed button picks up its
  // toolkit button when it wakes.
  rt.gameObject().SetActive(false);
  auto& toolkit = rt.gameObject().AddComponent<engine::ui::Button>();
  auto& button = rt.gameObject().AddComponent<ObservedButton>();
  button.Button = &toolkit;
  rt.gameObject().SetActive(true);
  view->claimDoubleRewardButton = &button;
  view->_doubleRewardButtonText = &rt.gameObject().AddComponent<engine::ui::Text>();

  int doubled = 0;
  // The label is written whether or not an ad is loaded; only the visibility follows the ad. The
  // loaded case comes last so that the button is on offer for the click below.
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    ads->loaded = loaded;
    OpenWith([&](ScreenWithRewardsData& d) {
      d.progress = 1;
      d.advertismentMultiplier = 1.5f;
      d.doubleCallback = [&] { ++doubled; };
    });
    EXPECT_EQ(view->_doubleRewardButtonText->text(), "CLAIM x1.5");
    EXPECT_EQ(button.gameObject().activeSelf(), loaded);
  }
  Click(view->claimDoubleRewardButton);
  EXPECT_EQ(doubled, 1);
  EXPECT_FALSE(controller->IsVisible());
}

TEST_F(QuestScreenTest, PayAndGetSpendsTheGoalValueAtTheClickAndAShortBalanceRefusesInRed) {
  // The price is the goal value, 500, in the currency named by the goal item. The lowercase "rub"
  // has to be matched to EItemType::RUB.
  const auto payAndGet = [](ScreenWithRewardsData& d) {
    d.eventType = EEventTrackerType::OwnANDPay;
    d.goalItem = "rub";
    d.goalValue = 500;
  };
  int claims = 0;
  // One short of the price, the closest balance that must still be refused.
  Hold(EItemType::RUB, 499);
  QuestScreenView& view = OpenWith([&](ScreenWithRewardsData& d) {
    payAndGet(d);
    d.callback = [&] { ++claims; };
  });
  EXPECT_TRUE(view._payAndGetRewardButton->gameObject().activeSelf());
  EXPECT_FALSE(view.claimRewardButton->gameObject().activeSelf());
  EXPECT_FALSE(view._payAndGetRewardButton->interactable());
  EXPECT_NE(view._payAndGetRewardText->text().find("<color=#DD4B34>"), std::string::npos)
      << view._payAndGetRewardText->text();

  // The balance is tested again at the click: a short one keeps the window open and pays nothing.
  view._payAndGetRewardButton->SetInteractable(true);
  // The marker shows that the red text found after the click was written by the click and not left
  // over from the open.
  view._payAndGetRewardText->SetText("stale");
  Click(view._payAndGetRewardButton);
  EXPECT_EQ(claims, 0);
  EXPECT_TRUE(controller->IsVisible());
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 499);
  EXPECT_NE(view._payAndGetRewardText->text().find("<color=#DD4B34>"), std::string::npos);

  // Exactly the price is enough. The callback sees a balance of 0, which fixes the order: the
  // payment is taken first and the reward claimed second.
  Hold(EItemType::RUB, 500);
  OpenWith([&](ScreenWithRewardsData& d) {
    payAndGet(d);
    d.callback = [&] {
      ++claims;
      EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0) << "paid before the claim";
    };
  });
  EXPECT_TRUE(view._payAndGetRewardButton->interactable());
  EXPECT_EQ(view._payAndGetRewardText->text().find("#DD4B34"), std::string::npos);
  // Leaves time after the refused click, so that the button's debounce does not swallow the next
  // one.
  h.RunFor(0.5);
  Click(view._payAndGetRewardButton);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0);
  EXPECT_FALSE(controller->IsVisible());
}

TEST_F(QuestScreenTest, ThePictureComesFromTheDatabaseLoadedOnceAndAnUnknownNameClearsIt) {
  // The picture's database may arrive after the window has opened, hence the extra frames before
  // the sprite is read. The record has no rewards, so the fake reward line shows "none".
  QuestScreenView& view = OpenWith([](ScreenWithRewardsData& d) { d.image = "pic_a"; });
  h.RunFrames(3);
  ASSERT_TRUE(view.questImage->sprite());
  EXPECT_EQ(view.questImage->sprite()->name(), "pic_a");
  EXPECT_EQ(view.rewardText->text(), "none");
  // Follows a successful picture on purpose: an unknown name must remove pic_a and not leave it
  // showing. The database stays loaded, so the count remains 1 over both opens.
  OpenWith([](ScreenWithRewardsData& d) { d.image = "pic_missing"; });
  h.RunFrames(3);
  EXPECT_FALSE(view.questImage->sprite());
  EXPECT_EQ(ImagesReferences(), 1);
}

TEST_F(QuestScreenTest, OverlappingImageLoadsKeepOneReferenceAndADestroyedWindowGivesItBack) {
  ScreenWithRewardsData data;
  data.Id = "a";
  data.image = "pic_a";
  auto first = controller->OpenAsync(data);
  ASSERT_TRUE(h.RunUntil([&] { return first.IsCompleted(); }, 600));
  ScreenWithRewardsData second;
  second.image = "pic_b";
  // Goes straight to the view, with no frames run since the first open completed, so the second
  // request can meet the first load still under way. The later picture must win and the database
  // must be held once, not twice.
  View()->Open(second);
  h.RunFrames(5);
  EXPECT_TRUE(View()->imagesDbLoaded());
  EXPECT_EQ(View()->questImage->sprite()->name(), "pic_b");
  EXPECT_EQ(ImagesReferences(), 1);
  // Destroying the window is what returns its hold on the pictures; after two frames the count
  // must be back to 0.
  engine::Object::DestroyImmediate(&View()->gameObject());
  h.RunFrames(2);
  EXPECT_EQ(ImagesReferences(), 0);
}

TEST_F(QuestScreenTest, TheTesterSeesTheIdAndTheCompleteButtonOfAnUnfinishedQuest) {
  // The flag is read at each open: the same view, opened again with the flag off, must clear the
  // id and hide the button. The destructor sets the config back to null.
  GameConfigSO::inUse = std::make_shared<GameConfigSO>();
  GameConfigSO::inUse->IAmTester = true;
  QuestScreenView& view = OpenWith([](ScreenWithRewardsData& d) { d.progress = 0.2f; });
  EXPECT_EQ(view._devIdDisplay->text(), "Q_0_01");
  EXPECT_TRUE(view._devCompleteButton->gameObject().activeSelf());
  GameConfigSO::inUse->IAmTester = false;
  OpenWith([](ScreenWithRewardsData& d) { d.progress = 0.2f; });
  EXPECT_EQ(view._devIdDisplay->text(), "");
  EXPECT_FALSE(view._devCompleteButton->gameObject().activeSelf());
}

// --- The controller -----------------------------------------------------------------------------------

TEST_F(QuestScreenTest, AReopenWithinTwentySecondsKeepsTheViewAndLaterBothViewAndContentGo) {
  EXPECT_FALSE(controller->IsVisible());
  // Hiding before anything has been opened must simply go through, although there is no view yet.
  controller->Hide();
  int events = 0;
  controller->OnEvent().Subscribe(this, [&](const ScreenEvent& e) {
    if (e.type == ScreenEventType::AfterOpen) ++events;
  });

  OpenWith([](ScreenWithRewardsData&) {});
  QuestScreenView* view = View();
  ASSERT_NE(view, nullptr);
  // Opening while already visible sends no second AfterOpen, so the count stays at 1. It rises to
  // 2 only after a hide and a reopen.
  OpenWith([](ScreenWithRewardsData&) {});
  EXPECT_EQ(events, 1) << "one relay however often the screen opens";
  controller->Hide();
  h.RunFor(15);
  OpenWith([](ScreenWithRewardsData&) {});
  EXPECT_EQ(View(), view) << "reopened within 20 s";
  EXPECT_EQ(events, 2);

  controller->Hide();
  // The reopen must have cancelled the first countdown: 34 seconds after the first hide, but only
  // 19 after the second, the view is still there. Another 1.5 makes 20.5 and passes the limit.
  h.RunFor(19);
  EXPECT_EQ(View(), view);
  h.RunFor(1.5);
  EXPECT_EQ(View(), nullptr);
  EXPECT_FALSE(assets->IsGroupLoaded({QuestScreenController::QuestsLabel}));
  // The window's hold on the pictures is given back shortly after the view goes, so the count is
  // read only after two frames.
  h.RunFrames(2);
  EXPECT_EQ(ImagesReferences(), 0);

  // This open builds a new view, and the controller must relay that view's events too, which
  // brings the count to 3.
  OpenWith([](ScreenWithRewardsData&) {});
  ASSERT_NE(View(), nullptr) << "loaded again";
  EXPECT_TRUE(controller->IsVisible());
  EXPECT_TRUE(assets->IsGroupLoaded({QuestScreenController::QuestsLabel}));
  EXPECT_EQ(events, 3);
  // The handler captures a local counter, so it has to be removed before the test returns.
  controller->OnEvent().UnsubscribeAll(this);
}

// A screen opened by itself (the arrival in a district) may still be loading when something that needs the
// board closes it: it stays closed once loaded, and the next open shows it.
TEST_F(QuestScreenTest, AHideWhileTheScreenIsOnItsWayKeepsItClosed) {
  ScreenWithRewardsData data;
  data.Id = "Q_0_01";
  data.isQuest = true;
  engine::Task<> open = controller->OpenAsync(data);
  // Guards the premise: had the open finished at once, the hide below would be an ordinary one and
  // the test would prove nothing.
  ASSERT_FALSE(open.IsCompleted()) << "the content loads first";
  controller->Hide();
  ASSERT_TRUE(h.RunUntil([&] { return open.IsCompleted(); }, 600));
  open.Result();
  h.RunFrames(3);
  EXPECT_FALSE(controller->IsVisible());

  Open(data);
  EXPECT_TRUE(controller->IsVisible()) << "an open after the hide shows the screen";
}

TEST_F(QuestScreenTest, NothingOpensWhenTheContentOrTheViewCannotBeHad) {
  // The first catalogue fails in the loader, because no entry has the label. The second gets past
  // the label but names a template that was not registered, so it is the view that cannot be made.
  const struct {
    const char* name;
    const char* catalog;
    const char* line;
  } cases[] = {
      {"the feature's content is unknown", R"({"entries": []})", "[DemandLoader] Requested label(s) not found"},
      {"the window's template is missing",
       R"({"entries": [{"key": "quest_screen", "target": "NotInThisBuild", "labels": ["feature_quests"]}]})",
       "the remote view template is unavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseCatalog(c.catalog);
    engine::LogCapture log;
    // The open still completes in both cases; the failure shows only in the log and in the absence
    // of a view.
    Open(ScreenWithRewardsData{});
    EXPECT_TRUE(log.ContainsPart(c.line)) << log.Dump();
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_FALSE(controller->GetClaimRewardTutorialFocusTarget());
  }
}

// --- The daily task window ---------------------------------------------------------------------------

// The tasks of the daily and weekly lists; a re-check after a cheat completes the task.
class ListedDailies final : public IDailyManager {
 public:
  // Makes this object the current manager, so a test needs only a local instance and no binding in
  // the container.
  ListedDailies() { MakeCurrent(); }
  void Init() override {}
  std::vector<DailyRef> GetDailies(EDailyType type) const override {
    // Kinds other than Common and Weekly give an empty list.
    return type == EDailyType::Common ? common : type == EDailyType::Weekly ? weekly : std::vector<DailyRef>{};
  }
  engine::TimeSpan GetTimeRemaining(EDailyType) const override { return {}; }
  bool HasUnclaimedDailies() const override { return false; }
  void ClaimRewards(const DailyRef&) override {}
  void UpdateDaily(const DailyRef& daily) override {
    updated.push_back(daily->info.DailyID);
    // The state follows the task's own progress: the id is recorded on every update, but a task
    // short of 1 stays as it was.
    if (daily->Progress() >= 1) daily->state = EDailyState::Completed;
  }
  std::vector<DailyRef> common, weekly;
  std::vector<std::string> updated;
};

// Makes a running task of 20 tiles. The state is set after Init so that Active is what the task
// ends up with.
DailyRef Task(const std::string& id, EDailyType type) {
  DailyInfoData info;
  info.DailyID = id;
  info.DailyType = type;
  info.Goal.type = EEventTrackerType::PassTile;
  info.Goal.value = 20;
  auto daily = std::make_shared<Daily>();
  daily->Init(info);
  daily->state = EDailyState::Active;
  return daily;
}

class DailyScreenTest : public QuestScreenTest {
 protected:
  // Takes the view from the provider and opens it directly, without the quest controller. The
  // checks are EXPECT because a helper that returns a value cannot use ASSERT.
  DailyScreenView& OpenDaily(const std::string& id, const std::string& image, float progress) {
    engine::Task<DailyScreenView*> getting = container.Resolve<IViewProvider>()->GetAsync<DailyScreenView>();
    EXPECT_TRUE(h.RunUntil([&] { return getting.IsCompleted(); }, 600));
    DailyScreenView* view = getting.Result();
    EXPECT_NE(view, nullptr);
    ScreenWithRewardsData data;
    data.Id = id;
    data.image = image;
    data.progress = progress;
    data.goal = 20;
    data.eventType = EEventTrackerType::PassTile;
    view->Open(data);
    h.RunFrames(3);
    return *view;
  }
};

TEST_F(DailyScreenTest, TheTaskPictureComesFromTheDailyDatabaseUntintedAndANameItLacksClearsIt) {
  // pic_a exists only in the quest database, so for this window it is an unknown name. It comes
  // last, when daily_b is showing, so the old picture must really be cleared and its object
  // hidden. Progress varies between cases to show that completion does not tint the picture.
  const struct {
    const char* image;
    float progress;
    const char* shown;
  } cases[] = {{"daily_a", 0.3f, "daily_a"}, {"daily_b", 1.0f, "daily_b"}, {"pic_a", 1.0f, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    DailyScreenView& view = OpenDaily("dp1_daily_2", c.image, c.progress);
    if (c.shown) {
      ASSERT_TRUE(view.questImage->sprite());
      EXPECT_EQ(view.questImage->sprite()->name(), c.shown);
    } else {
      EXPECT_FALSE(view.questImage->sprite()) << "a quest picture is not a daily one";
    }
    EXPECT_EQ(view.questImage->gameObject().activeSelf(), c.shown != nullptr);
    EXPECT_EQ(view.questImage->color(), (engine::Color{1, 1, 1, 1})) << "completed or not, the picture keeps its colour";
  }
  // Three opens must leave a single hold on the daily pictures.
  EXPECT_EQ(assets->ReferenceCount("daily_images"), 1);
  EXPECT_EQ(ImagesReferences(), 0) << "the daily window never loads the quest pictures";
}

TEST_F(DailyScreenTest, TheTestersButtonCompletesTheShownDailyOrWeeklyTaskAndShowsTheWindowAgain) {
  GameConfigSO::inUse = std::make_shared<GameConfigSO>();
  GameConfigSO::inUse->IAmTester = true;
  ListedDailies dailies;
  // One task in each list: completing the weekly one has to leave the common one untouched, which
  // shows that the id decides and not the position.
  dailies.common = {Task("dp1_daily_1", EDailyType::Common)};
  dailies.weekly = {Task("dp1_weekly_3", EDailyType::Weekly)};

  // At 0.2 the task is unfinished, so the tester's button is offered and the claim button is not.
  // The click is expected to swap them.
  DailyScreenView& view = OpenDaily("dp1_weekly_3", "daily_a", 0.2f);
  ASSERT_TRUE(view._devCompleteButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(view.claimRewardButton->gameObject().activeSelf());
  Click(view._devCompleteButton);
  h.RunFrames(2);
  EXPECT_EQ(dailies.updated, (std::vector<std::string>{"dp1_weekly_3"}));
  EXPECT_TRUE(dailies.weekly[0]->IsCompletedByCheat);
  EXPECT_FALSE(dailies.common[0]->IsCompletedByCheat);
  EXPECT_TRUE(view.rootIsActive()) << "shown again";
  EXPECT_FLOAT_EQ(view.currentData().progress, 1.0f);
  EXPECT_TRUE(view.claimRewardButton->gameObject().activeSelf()) << "the completed task is claimable";
  EXPECT_FALSE(view._devCompleteButton->gameObject().activeSelf());

  engine::LogCapture log;
  // This id is in neither list. The click must log an error, update nothing and leave the shown
  // progress at 0.2.
  OpenDaily("dp1_seasonal_1", "daily_a", 0.2f);
  Click(view._devCompleteButton);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find active daily or weekly quest with id: dp1_seasonal_1"));
  EXPECT_EQ(dailies.updated.size(), 1u) << "only the daily and weekly lists are searched";
  EXPECT_FLOAT_EQ(view.currentData().progress, 0.2f);
}

}  // namespace quest_screen_tests
