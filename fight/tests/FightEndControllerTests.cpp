/*
 * Runs the end-of-fight sequence against fakes and checks what is shown, credited and reported, in
 * what order and at what moment. A test sets up the fakes, hands a fight to the controller with
 * End or LeaveFight, and lets the harness move time on. Most fakes and the controller's own events
 * write to one shared journal, so a single comparison covers the order across them. While a result
 * is up, the controller counts as showing and holds the blocking UI state, and each way out has to
 * release both. The fakes answer at once unless a test holds them back, so delays seen here come
 * from the controller.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/RewardContainer.h"
#include "core/playevents/PlayEvent.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/IAdsController.h"
#include "tests/support/AdsControllerBase.h"
#include "features/offers/OfferBattleConditionsStorage.h"
#include "fight/FightAllyResultsController.h"
#include "fight/FightEndController.h"
#include "fight/IFightAftermath.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightBoard.h"
#include "fight/IFightEndDialogue.h"
#include "fight/IFightRestartController.h"
#include "fight/IFightResultPopup.h"
#include "player/IAuthorityController.h"
#include "tests/support/Harness.h"
#include "ui/BlockingUiState.h"
#include "ui/items/ItemCommonVisualData.h"

namespace fight_end_controller_tests {

using testing::ElementsAre;

// One journal of what every fake was asked, in order, so the tests read the sequence as the player sees it.
using Journal = std::vector<std::string>;

// Stands in for the result view. The flag for the continue button is the only screen state it
// keeps, and Hide leaves that flag as it was.
class Popup final : public IFightResultPopup {
 public:
  explicit Popup(Journal& journal) : journal_(journal) {}
  void HideButtons() override { closeEndShown = false; }
  void ShowCloseEndButton() override { closeEndShown = true; }
  void HideCloseEndButton() override { closeEndShown = false; }
  bool IsCloseEndButtonActiveAndEnabled() const override { return closeEndShown; }
  engine::Event<>& CloseEndClicked() override { return clicked; }
  engine::Task<engine::GameObject*> EndStateViewAsync() override {
    return engine::Task<engine::GameObject*>::FromResult(nullptr);
  }
  // The entry is written before the failure and before the hook, so a journal that ends in "popup"
  // means showing was at least attempted. The hook runs while the call is still in progress, which
  // lets a test remove the popup at that very moment.
  engine::Task<> Show(const FightData&, ItemCommonVisualDataList rewards, ResultViewData viewData) override {
    journal_.push_back("popup");
    shownRewards = rewards.size();
    // Both titles are joined into one string, so one comparison checks the two of them and their
    // order.
    shownTitles = viewData.LocalizedUpTitle + "|" + viewData.LocalizedDownTitle;
    if (failShow) throw std::runtime_error("popup broke");
    if (onShow) onShow();
    return engine::CompletedTask();
  }
  engine::Task<> Hide() override {
    journal_.push_back("hide");
    return engine::CompletedTask();
  }
  bool closeEndShown = false;
  bool failShow = false;
  // Optional. When set, it runs inside Show, before the returned task is complete.
  std::function<void()> onShow;
  std::size_t shownRewards = 0;
  std::string shownTitles;
  engine::Event<> clicked;

 private:
  Journal& journal_;
};

// An intro whose encounter popup stays up until the test lets it hand over.
class Intro final : public IFightBeginController {
 public:
  explicit Intro(Journal& journal) : journal_(journal) {}
  engine::Event<>& OnTransitionEnded() override { return transitionEnded; }
  void InFightTransition(const FightData&, std::function<void()>) override {}
  // Only notes the request and leaves the playing flag alone, so the test decides when the intro
  // hands over.
  void HidePopup() override { journal_.push_back("intro hidden"); }
  bool IsIntroPlaying() const override { return playing; }
  engine::Task<> PrewarmIntroAsync() override { return engine::CompletedTask(); }
  void ReleaseIntroViews() override {}
  bool playing = true;
  engine::Event<> transitionEnded;

 private:
  Journal& journal_;
};

// Hands out a popup it doesn't own. A null pointer stands for a view that isn't there, and a test
// may change it halfway through a fight. Only GetAsync counts as a load; asking for the loaded
// popup doesn't.
class PopupProvider final : public IFightResultPopupProvider {
 public:
  engine::Task<IFightResultPopup*> GetAsync() override {
    ++loads;
    return engine::Task<IFightResultPopup*>::FromResult(popup);
  }
  IFightResultPopup* Loaded() const override { return popup; }
  IFightResultPopup* popup = nullptr;
  int loads = 0;
};

// One object plays both board roles, so the aftermath and the HUD switch land in the same journal.
// The fixture therefore passes it to the controller twice.
class Board final : public IFightAftermath, public IFightBoard {
 public:
  explicit Board(Journal& journal) : journal_(journal) {}
  // Calls back before returning, with whatever trophy the test set or with none. The journal notes
  // whether a callback was given, which tells the path that shows a result from the ones that
  // leave without it.
  void OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted) override {
    journal_.push_back(onCompleted ? "aftermath" : "aftermath without callback");
    fights.push_back(fightData);
    if (onCompleted) onCompleted(trophy);
  }
  void DrawFight(bool show) override { journal_.push_back(show ? "hud fight" : "hud board"); }
  std::optional<FightHeroTile> HeroTile() const override { return tile; }
  void ReopenHeroTile() override { journal_.push_back("reopen"); }
  const FightData* CurrentFight() const override { return nullptr; }
  void SetHeroViewingCard(bool) override {}
  std::optional<TrophyData> trophy;
  // Empty by default, so a defeat gets no restart offer unless the test names a tile.
  std::optional<FightHeroTile> tile;
  std::vector<FightData> fights;

 private:
  Journal& journal_;
};

class Restart final : public IFightRestartController {
 public:
  explicit Restart(Journal& journal) : journal_(journal) {}
  // Answers immediately with the preset choice, which is to decline unless a test changes it.
  engine::Task<bool> RequestRestart() override {
    journal_.push_back("restart offer");
    return engine::Task<bool>::FromResult(accept);
  }
  void ReleaseView() override {}
  bool accept = false;

 private:
  Journal& journal_;
};

// Reports only rewarded ads as loaded, so a check for some other ad type would find nothing. A
// shown ad calls back at once with a default event.
class Ads final : public testing_support::AdsControllerBase {
 public:
  bool IsLoaded(AdType type) const override { return loaded && type == AdType::Reward; }
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string, EMechanicName,
                    EMechanicDetail) override {
    if (callback) callback(RewardAdEvent{});
  }
  bool loaded = true;
};

// +7 after a victory, -3 otherwise, whatever the power factor.
class AuthorityBook final : public IAuthorityController {
 public:
  explicit AuthorityBook(Journal& journal) : journal_(journal) {}
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return changed.AsObservable();
  }
  std::int32_t Authority() const override { return value; }
  void Init() override {}
  void SetAuthority(std::int32_t v) override { value = v; }
  // Journals the amount as it was passed, sign included, so a defeat reads "authority -3". The
  // total changes, but the change event isn't raised.
  void AddAuthority(std::int32_t v) override {
    journal_.push_back("authority " + std::to_string(v));
    value += v;
  }
  float GetProfitPercent() const override { return 1; }
  std::int32_t GetFightAuthority(float, EFightResult result) const override {
    return result == EFightResult::Victory ? 7 : -3;
  }
  std::int32_t GetStartingAuthority() const override { return 0; }
  // Starts above zero so that either direction shows: a victory gives 57, and 50 means nothing was
  // credited.
  std::int32_t value = 50;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> changed;

 private:
  Journal& journal_;
};

// Plays a known dialogue until the test finishes it.
class Dialogue final : public IFightEndDialogue {
 public:
  // An unknown id returns false without calling back, so the caller has to carry on by itself. For
  // the known id the callback is kept, and the sequence stands still until the test calls it.
  bool Play(std::string_view id, std::function<void()> onFinished) override {
    if (id != known) return false;
    played.push_back(std::string(id));
    finish = std::move(onFinished);
    return true;
  }
  std::string known = "d_known";
  std::vector<std::string> played;
  std::function<void()> finish;
};

class Titles final : public IRewardPopupDetails {
 public:
  // Returns both strings unchanged, so the titles that reach the popup are exactly those the
  // controller passed in.
  ResultViewData CreateRewardViewData(EColorPreset color, std::string_view top, std::string_view bottom) override {
    colors.push_back(color);
    ResultViewData data;
    data.LocalizedUpTitle = std::string(top);
    data.LocalizedDownTitle = std::string(bottom);
    return data;
  }
  ResultViewData CreateForReward(const RewardContainer*) override { return {}; }
  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset) override { return nullptr; }
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset, std::string_view) override { return {}; }
  std::string GetRandomLoseTitle() override { return {}; }
  std::string GetRandomLoseTitleKey() override { return {}; }
  std::vector<EColorPreset> colors;
};

// One common visual per reward; keeps the rewards it was given as "type amount" (goods with their id).
class Visuals final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef) override { co_return nullptr; }
  // Builds one visual per reward, so the number the popup receives equals the number of rewards
  // listed.
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef> items) override {
    auto list = std::make_shared<std::vector<VisualRef>>();
    for (const RewardRef& r : items) {
      // Gives "RUB 300" for money and "Goods G_bread 12" for goods, which need the id because the
      // type alone doesn't say which goods.
      listed.push_back(engine::Enum::ToString(r->ItemType) + " " + (r->ItemType == EItemType::Goods ? r->Id + " " : "") +
                       std::to_string(r->CountMin));
      list->push_back(std::make_shared<ItemCommonVisualData>(r->Id, std::to_string(r->CountMin), nullptr, r->ItemType));
    }
    co_return list;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    co_return nullptr;
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
  std::vector<std::string> listed;
};

// Wires the controller to its fakes and puts its events in the same journal as their calls.
class FightEndControllerTest : public ::testing::Test {
 protected:
  FightEndControllerTest() {
    harness.Boot();
    provider->popup = &popup;
    // A missing status is written as empty, so such a report reads "fight ended " with the space
    // at the end. The flee test compares against exactly that.
    controller->OnFightEnded().Subscribe([this](const Analytics::Data::FightDetails& d) {
      journal.push_back("fight ended " + d.Status.value_or(""));
    });
    controller->OnFightTransitionEnded().Subscribe([this] { journal.push_back("transition ended"); });
    // This subscription goes through a static call and not through the controller, so it doesn't
    // end with the fixture's members. The destructor has to remove it under the same key.
    MEvent::Subscribe<PlayEvent_WinBoss>(this, [this](const PlayEvent_WinBoss& e) {
      journal.push_back("win boss " + std::to_string(e.bossId));
    });
  }
  ~FightEndControllerTest() override {
    MEvent::Unsubscribe<PlayEvent_WinBoss>(this);
    // The time scale is global and one test halves it. Without the reset, later tests would wait
    // twice as long for the pause.
    engine::Time::SetTimeScale(1);
  }

  // The bare minimum of a fight: no mobsters, no end dialogues and no flee mark. Tests add just
  // what they examine.
  static FightData Fight(EFightResult result, EFightType type = EFightType::Attack) {
    FightData fight;
    fight.result = result;
    fight.mobData.type = type;
    return fight;
  }
  static Analytics::Data::FightDetails Details(std::string status) {
    Analytics::Data::FightDetails details;
    details.Status = std::move(status);
    return details;
  }
  void End(FightData fight, std::string status = "s") { controller->OutFightTransition(fight, Details(status)); }
  // Long enough for the pause, the popup and the next frame, short of the auto-close.
  void RunToPopup() { harness.RunFor(1.5); }

  engine::LogCapture log;
  testing_support::Harness harness;
  // Declared before the fakes because they keep a reference to it. Members are built in order and
  // destroyed in reverse, so the journal is there for as long as they are.
  Journal journal;
  Popup popup{journal};
  std::shared_ptr<PopupProvider> provider = std::make_shared<PopupProvider>();
  std::shared_ptr<Board> board = std::make_shared<Board>(journal);
  std::shared_ptr<Restart> restart = std::make_shared<Restart>(journal);
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::shared_ptr<AuthorityBook> authority = std::make_shared<AuthorityBook>(journal);
  std::shared_ptr<Dialogue> dialogue = std::make_shared<Dialogue>();
  std::shared_ptr<Titles> titles = std::make_shared<Titles>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<OfferBattleConditionsStorage> boss = std::make_shared<OfferBattleConditionsStorage>();
  std::shared_ptr<BlockingUiState> blocking = std::make_shared<BlockingUiState>();
  // Comes last because its initialiser uses the fakes above. No intro is passed, so results here
  // don't wait for one.
  std::shared_ptr<FightEndController> controller = std::make_shared<FightEndController>(
      provider, titles, visuals, restart, boss, ads, authority, dialogue, blocking, board, board, nullptr);
};

TEST_F(FightEndControllerTest, AWonFightGoesThroughPauseAftermathAuthorityPopupAndReportInOrder) {
  End(Fight(EFightResult::Victory));
  // The result counts as showing and input is blocked from the call itself, well before the popup
  // appears. Otherwise the pause would leave the board open to the player.
  EXPECT_TRUE(controller->IsResultShowing());
  EXPECT_TRUE(blocking->IsAnyOpen());
  EXPECT_FALSE(popup.closeEndShown);

  harness.RunFor(0.9);
  EXPECT_TRUE(journal.empty()) << "the board's aftermath waits a second";
  // Stops at the first frame that writes anything. As the whole list is already there, the steps
  // from aftermath to popup must happen within that one frame.
  ASSERT_TRUE(harness.RunUntil([this] { return !journal.empty(); }, 60));
  EXPECT_THAT(journal, ElementsAre("aftermath", "hud board", "authority 7", "popup")) << "the report waits a frame";
  harness.RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("aftermath", "hud board", "authority 7", "popup", "fight ended s"));
  EXPECT_EQ(popup.shownTitles, "Main/title.fight.dromaks|Main/title.fight.dromaks.success");
  EXPECT_THAT(titles->colors, ElementsAre(EColorPreset::Positive));
  EXPECT_TRUE(popup.closeEndShown);
  EXPECT_TRUE(controller->IsResultShowing());

  // Just over three seconds without a click, enough for the popup to close by itself.
  harness.RunFor(3.1);
  EXPECT_THAT(journal, ElementsAre("aftermath", "hud board", "authority 7", "popup", "fight ended s", "hide",
                                   "transition ended"));
  EXPECT_FALSE(controller->IsResultShowing());
  EXPECT_FALSE(blocking->IsAnyOpen());
}

// A fight ended inside its intro (a tester's win with no end delay): the encounter's hold is cut short and
// the result, drawn into the same popup, comes only once the intro has handed over, so its continue button
// stays up and the auto-close ends the transition.
TEST_F(FightEndControllerTest, AResultThatEndsInsideTheIntroWaitsForTheIntroToHandOver) {
  auto intro = std::make_shared<Intro>(journal);
  // Replaces the fixture's controller with one that knows the intro. The fixture's subscriptions
  // belonged to the old one, so both events are subscribed again below.
  controller = std::make_shared<FightEndController>(provider, titles, visuals, restart, boss, ads, authority,
                                                    dialogue, blocking, board, board, nullptr, intro);
  controller->OnFightEnded().Subscribe([this](const Analytics::Data::FightDetails& d) {
    journal.push_back("fight ended " + d.Status.value_or(""));
  });
  controller->OnFightTransitionEnded().Subscribe([this] { journal.push_back("transition ended"); });
  End(Fight(EFightResult::Victory));
  // Twice the usual one-second pause, so it is the playing intro and not the pause that holds the
  // result back.
  harness.RunFor(2);
  EXPECT_THAT(journal, ElementsAre("intro hidden")) << "nothing of the result while the intro plays";
  intro->playing = false;
  harness.RunFor(1.5);
  EXPECT_THAT(journal, ElementsAre("intro hidden", "aftermath", "hud board", "authority 7", "popup", "fight ended s"));
  EXPECT_TRUE(popup.closeEndShown);
  harness.RunFor(3.1);
  EXPECT_FALSE(controller->IsResultShowing());
  EXPECT_EQ(journal.back(), "transition ended");
}

TEST_F(FightEndControllerTest, TheAftermathPauseCountsScaledTimeAndTheAutoCloseUnscaledTime) {
  // At half speed 1.5 seconds are only 0.75 of game time, short of the one-second pause. Another
  // 0.7 brings it to 1.1 and the sequence runs.
  engine::Time::SetTimeScale(0.5f);
  End(Fight(EFightResult::Defeat));
  harness.RunFor(1.5);
  EXPECT_TRUE(journal.empty()) << "a second of game time is two at half speed";
  harness.RunFor(0.7);
  ASSERT_THAT(journal, ElementsAre("aftermath", "hud board", "authority -3", "popup", "fight ended s"));
  EXPECT_EQ(popup.shownTitles, "Main/title.fight.dromaks|Main/title.fight.dromaks.failure");
  EXPECT_THAT(titles->colors, ElementsAre(EColorPreset::Defeat));
  // The speed is still half. If the auto-close counted game time, 3.1 seconds would be 1.55 and
  // the result would still be up.
  harness.RunFor(3.1);
  EXPECT_FALSE(controller->IsResultShowing());
}

// The trophy's own money is what the board pays two seconds later; the authority goes through the
// authority controller once, so neither it nor the goods may be added to that money as well.
TEST_F(FightEndControllerTest, TheTrophyIsListedWithAuthorityAndGoodsButTheBoardsTrophyIsLeftAsDelivered) {
  TrophyData trophy;
  trophy.goodsID = "G_bread";
  trophy.goodsCount = 12;
  trophy.money = CurrencyContainer::RUB_USD(300, 0);
  board->trophy = trophy;
  End(Fight(EFightResult::Victory));
  RunToPopup();

  // The popup's list has money, authority and goods, three entries made from a trophy whose own
  // money holds only the 300.
  EXPECT_THAT(visuals->listed, ElementsAre("RUB 300", "Authority 7", "Goods G_bread 12"));
  EXPECT_EQ(popup.shownRewards, 3u);
  // The stored trophy is checked after listing, because adding the extra entries to it directly
  // would show up here.
  ASSERT_TRUE(controller->Trophy());
  EXPECT_FALSE(controller->Trophy()->money.Has(EItemType::Authority));
  EXPECT_FALSE(controller->Trophy()->money.Has(EItemType::Goods));
  EXPECT_EQ(controller->Trophy()->money.Get(EItemType::RUB).amount, 300);
  EXPECT_EQ(authority->value, 57) << "credited once";
}

TEST_F(FightEndControllerTest, ATrophyWithNothingInItListsNothingWhileTheAuthorityIsStillGranted) {
  TrophyData empty;
  // The trophy exists but holds neither money nor goods. The authority gain alone doesn't make a
  // list, though it is credited all the same.
  empty.money = CurrencyContainer::Zero();
  board->trophy = empty;
  End(Fight(EFightResult::Victory));
  RunToPopup();
  EXPECT_TRUE(visuals->listed.empty());
  EXPECT_EQ(popup.shownRewards, 0u);
  EXPECT_EQ(authority->value, 57);
}

// One row of the restart table: the fight and surroundings as input, and offered as the expected
// answer.
struct RestartCase {
  // Becomes the last part of the generated test's name, so it must be unique and made of letters
  // and digits.
  const char* name;
  EFightResult result;
  std::optional<FightHeroTile> tile;
  EFightType type;
  bool adLoaded;
  bool offered;
};

class FightEndRestartOfferTest : public FightEndControllerTest,
                                 public ::testing::WithParamInterface<RestartCase> {};

// The starting point for the table below, a tile on which a lost fight does lead to an offer.
const FightHeroTile kNeutralKiosk{"T1_01", ETileType::Trade, ETileState::Neutral};

TEST_P(FightEndRestartOfferTest, TheRestartIsOfferedOnlyAfterAQualifyingDefeatWithAnAdLoaded) {
  const RestartCase& c = GetParam();
  board->tile = c.tile;
  ads->loaded = c.adLoaded;
  End(Fight(c.result, c.type));
  RunToPopup();
  // Looks for the one entry instead of comparing the whole journal, because the rows differ in
  // result and so in the authority written.
  const bool offered = std::find(journal.begin(), journal.end(), "restart offer") != journal.end();
  EXPECT_EQ(offered, c.offered);
  EXPECT_EQ(popup.shownRewards, 0u);
  // The fake declines by default, so even the rows with an offer go on to the popup.
  EXPECT_THAT(journal, testing::Contains("popup")) << "a declined or absent offer still shows the result";
}

// The first row is the plain accepted case. The rows for no ad, a win, a captured kiosk, no tile
// and a boss fight each differ from it in one value, so a failure points at the condition that
// broke. An acquired kiosk lost in defence also qualifies, while a tile of the fight type doesn't.
INSTANTIATE_TEST_SUITE_P(
    Cases, FightEndRestartOfferTest,
    ::testing::Values(
        RestartCase{"LostOnNeutralKiosk", EFightResult::Defeat, kNeutralKiosk, EFightType::Claim, true, true},
        RestartCase{"LostOnAcquiredKiosk", EFightResult::Defeat,
                    FightHeroTile{"T1_01", ETileType::Trade, ETileState::Acquired}, EFightType::Defence, true, true},
        RestartCase{"NoAdLoaded", EFightResult::Defeat, kNeutralKiosk, EFightType::Claim, false, false},
        RestartCase{"Won", EFightResult::Victory, kNeutralKiosk, EFightType::Claim, true, false},
        RestartCase{"CapturedKiosk", EFightResult::Defeat,
                    FightHeroTile{"T1_01", ETileType::Trade, ETileState::Captured}, EFightType::Claim, true, false},
        RestartCase{"FightTile", EFightResult::Defeat, FightHeroTile{"F1_01", ETileType::Fight, ETileState::Neutral},
                    EFightType::Attack, true, false},
        RestartCase{"NoTile", EFightResult::Defeat, std::nullopt, EFightType::Claim, true, false},
        RestartCase{"BossFight", EFightResult::Defeat, kNeutralKiosk, EFightType::Bossfight, true, false}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

TEST_F(FightEndControllerTest, AnAcceptedRestartSkipsAuthorityAndPopupButStillReportsTheFightAndEndsTheTransition) {
  board->tile = kNeutralKiosk;
  restart->accept = true;
  End(Fight(EFightResult::Defeat, EFightType::Claim), "lost");
  RunToPopup();
  // With no result to show, the popup is hidden and the transition ends first. The report still
  // waits for the next frame and so comes last, the reverse of an ordinary fight.
  EXPECT_THAT(journal, ElementsAre("aftermath", "hud board", "restart offer", "hide", "transition ended",
                                   "fight ended lost"));
  // The 3 points a defeat costs aren't taken when the fight is going to be played again.
  EXPECT_EQ(authority->value, 50);
  EXPECT_FALSE(controller->IsResultShowing());
  EXPECT_FALSE(blocking->IsAnyOpen());
}

TEST_F(FightEndControllerTest, WithoutAPopupViewTheAftermathRunsAndTheTransitionCompletesAtOnce) {
  provider->popup = nullptr;
  End(Fight(EFightResult::Victory));
  // Checked before any time has passed: without a view the pause is skipped and the whole path
  // runs inside the call to End.
  EXPECT_THAT(journal, ElementsAre("aftermath without callback", "hud board", "transition ended"));
  EXPECT_FALSE(controller->IsResultShowing());
  EXPECT_FALSE(blocking->IsAnyOpen());
  // Five seconds cover both the pause and the auto-close, so a step that was merely postponed
  // would turn up.
  harness.RunFor(5);
  EXPECT_EQ(journal.size(), 3u) << "no authority change, no report";
  EXPECT_EQ(authority->value, 50);
}

// A popup destroyed while it shows (the game quitting under it) is not touched again.
TEST_F(FightEndControllerTest, APopupDestroyedWhileItShowsIsNotTouchedAgain) {
  // The provider loses its popup while Show is running, so what the controller looked up earlier
  // no longer counts and it has to ask again before going on.
  popup.onShow = [this] { provider->popup = nullptr; };
  End(Fight(EFightResult::Victory));
  ASSERT_TRUE(harness.RunUntil([this] { return !journal.empty() && journal.back() == "popup"; }, 120));
  harness.RunFor(5);
  EXPECT_FALSE(popup.closeEndShown);
  // The sequence stops where it was: no button, no hiding and no report.
  EXPECT_THAT(journal, ElementsAre("aftermath", "hud board", "authority 7", "popup"));
}

TEST_F(FightEndControllerTest, AFailureInTheSequenceIsLoggedAndStillEndsTheTransitionAndReleasesTheBlock) {
  popup.failShow = true;
  End(Fight(EFightResult::Victory));
  RunToPopup();
  EXPECT_TRUE(log.ContainsPart("popup broke"));
  // The failed step is in the journal because the fake writes before it throws. The report is
  // dropped, but the transition must still end or the board would stay blocked.
  EXPECT_THAT(journal, ElementsAre("aftermath", "hud board", "authority 7", "popup", "transition ended"));
  EXPECT_FALSE(controller->IsResultShowing());
  EXPECT_FALSE(blocking->IsAnyOpen());
}

TEST_F(FightEndControllerTest, AFailingTransitionHandlerStillReleasesTheBlock) {
  provider->popup = nullptr;
  // The fixture's own listener was added first and still writes its entry, so the journal shows
  // that the event was raised before this one threw.
  controller->OnFightTransitionEnded().Subscribe([] { throw std::runtime_error("listener broke"); });
  End(Fight(EFightResult::Victory));
  harness.RunFrames(2);
  EXPECT_TRUE(log.ContainsPart("listener broke"));
  // The failure has to be caught and logged in the sequence itself, not surface later from a task
  // that nobody awaited.
  EXPECT_FALSE(log.ContainsPart("Unobserved"));
  // Exactly once: handling the failure must not raise the event a second time.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "transition ended"), 1);
  EXPECT_FALSE(blocking->IsAnyOpen());
  EXPECT_FALSE(controller->IsResultShowing());
}

TEST_F(FightEndControllerTest, APopupClosedByThePlayerIsNotClosedAgainAndAnEarlierAutoCloseSparesALaterPopup) {
  End(Fight(EFightResult::Victory));
  RunToPopup();
  // Closes the popup as the player would, about half a second after it appeared and long before
  // its auto-close.
  controller->HidePopup().Forget();
  harness.RunFrames(1);
  EXPECT_FALSE(controller->IsResultShowing());

  // A second fight whose popup shows 2 s after the first one's: the first auto-close comes and goes.
  harness.RunFor(0.4);
  End(Fight(EFightResult::Victory));
  RunToPopup();
  // Counted from the first End, the first popup shows at about 1.0 s and its auto-close is due at
  // about 4.0. The second fight starts near 1.9 and shows near 2.9, so its own close is due near
  // 5.9. This step ends at about 4.7, between the two, and the next one ends at about 6.7, after
  // both.
  harness.RunFor(1.3);
  EXPECT_TRUE(controller->IsResultShowing()) << "the first fight's auto-close is due by now";
  harness.RunFor(2);
  EXPECT_FALSE(controller->IsResultShowing());
  // One hide is the player's and one the second auto-close. A third would mean that the first
  // auto-close acted on a popup that wasn't its own.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hide"), 2);
}

TEST_F(FightEndControllerTest, OnceTheGameIsUpTheContinueButtonClosesTheResult) {
  // This test connects the button by starting the controller up and giving it two frames. The
  // others leave that out and rely on the auto-close or a direct call.
  controller->Initialize();
  harness.RunFrames(2);
  End(Fight(EFightResult::Victory));
  RunToPopup();
  // Only about half a second after the popup appeared, so it is the click that closes it and not
  // the timer.
  popup.clicked.Raise();
  harness.RunFrames(1);
  EXPECT_FALSE(controller->IsResultShowing());
  EXPECT_EQ(provider->loads, 1) << "the popup is loaded once and kept";
}

TEST_F(FightEndControllerTest, TheEndDialogueOfTheResultRunsFirstAndAnUnknownOneIsSkipped) {
  FightData won = Fight(EFightResult::Victory);
  // Both ids are set so that the choice by result is tested: a victory must ask for the winning
  // one.
  won.dialogeEndWin = "d_known";
  won.dialogeEndLose = "d_other";
  End(won);
  // Three times the usual pause, so only the unfinished dialogue can be holding the sequence.
  harness.RunFor(3);
  EXPECT_THAT(dialogue->played, ElementsAre("d_known"));
  EXPECT_TRUE(journal.empty()) << "the pause starts when the dialogue ends";
  dialogue->finish();
  RunToPopup();
  EXPECT_THAT(journal, testing::Contains("popup"));

  controller->HidePopup().Forget();
  harness.RunFrames(1);
  // Emptied so that the popup entry found below belongs to the second fight.
  journal.clear();
  FightData lost = won;
  lost.result = EFightResult::Defeat;
  // The fake refuses this id and doesn't call back. A controller that waited for the callback
  // regardless would never show the result.
  lost.dialogeEndLose = "d_unknown";
  End(lost);
  RunToPopup();
  EXPECT_THAT(dialogue->played, ElementsAre("d_known"));
  EXPECT_THAT(journal, testing::Contains("popup"));
}

// One row of the boss table: the gang and the result as input, then the boss id that should be
// announced, empty when nothing should be, and the attempts left on the counter.
struct BossCase {
  const char* name;
  std::vector<std::int32_t> mobsters;
  EFightResult result;
  std::optional<std::int32_t> reported;
  std::int32_t attemptsAfter;
};

class FightEndBossTest : public FightEndControllerTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(FightEndBossTest, AWonBossFightResetsTheAttemptsAndReportsTheBossCard) {
  const BossCase& c = GetParam();
  // A count other than zero, so that a reset and an untouched counter give different values.
  boss->SetAttemptsOnCurrentBoss(4);
  FightData fight = Fight(c.result, EFightType::Bossfight);
  for (const std::int32_t id : c.mobsters) {
    DromakCard card;
    card.ID = id;
    fight.mobData.mobsters.push_back(card);
  }
  End(fight);
  RunToPopup();
  EXPECT_EQ(boss->AttemptsOnCurrentBoss(), c.attemptsAfter);
  // Finds the first entry that begins with "win boss", whatever id follows, so the rows without a
  // report can show that none was made.
  const auto reported = std::find_if(journal.begin(), journal.end(),
                                     [](const std::string& s) { return s.rfind("win boss", 0) == 0; });
  if (c.reported)
    EXPECT_EQ(*reported, "win boss " + std::to_string(*c.reported));
  else
    EXPECT_EQ(reported, journal.end());
}

// With 101, 1001 and 1002 the first id above 999 is announced, which is 1001. With 101 and 102 no
// id is that high and the first card stands in. An empty gang has no card to announce, yet the win
// still clears the attempts. A defeat announces nothing and keeps all 4.
INSTANTIATE_TEST_SUITE_P(Cases, FightEndBossTest,
                         ::testing::Values(BossCase{"BossCardAbove999", {101, 1001, 1002}, EFightResult::Victory, 1001, 0},
                                           BossCase{"NoneAbove999", {101, 102}, EFightResult::Victory, 101, 0},
                                           BossCase{"EmptyGang", {}, EFightResult::Victory, std::nullopt, 0},
                                           BossCase{"Lost", {1001}, EFightResult::Defeat, std::nullopt, 4}),
                         [](const ::testing::TestParamInfo<BossCase>& info) { return std::string(info.param.name); });

TEST_F(FightEndControllerTest, AFleeEndsTheTransitionAtOnceAndReportsTheFightOnTheNextFrame) {
  FightData fled = Fight(EFightResult::Defeat);
  fled.didFlee = true;
  controller->LeaveFight(fled);
  // Checked with no time passed. Fleeing skips the pause and the popup, and the missing callback
  // shows that no trophy is awaited.
  EXPECT_THAT(journal, ElementsAre("aftermath without callback", "hud board", "transition ended"));
  harness.RunFrames(1);
  // The report carries no status because LeaveFight is given only the fight, not its details.
  EXPECT_THAT(journal, ElementsAre("aftermath without callback", "hud board", "transition ended", "fight ended "));
  ASSERT_EQ(board->fights.size(), 1u);
  EXPECT_TRUE(board->fights[0].didFlee);
  EXPECT_FALSE(blocking->IsAnyOpen());
  EXPECT_EQ(authority->value, 50);
}

TEST_F(FightEndControllerTest, DisposalReleasesAResultAndDropsTheReportsStillToCome) {
  FightData fled = Fight(EFightResult::Defeat);
  End(Fight(EFightResult::Victory));
  // Leaves two kinds of unfinished work for disposal: a result still in its pause and a flee whose
  // report is due in the next frame.
  controller->LeaveFight(fled);
  controller->Dispose();
  EXPECT_FALSE(blocking->IsAnyOpen());
  EXPECT_FALSE(controller->IsResultShowing());
  // One frame would already deliver the flee's report, so two are enough to show that it was
  // dropped.
  harness.RunFrames(2);
  EXPECT_THAT(journal, testing::Not(testing::Contains(testing::StartsWith("fight ended"))));
}

TEST(FightAllyResultsControllerTest, KeepsACopyOfTheLinesUntilDisposed) {
  FightAllyResultsController results;
  std::vector<AllyAfterFightDifference> lines{{1, 20, 2, 80, 0.8f, true}};
  results.SetDifferences(lines);
  // Emptying the source shows that the controller kept its own copy. The 20 read back below is the
  // second value of the line.
  lines.clear();
  ASSERT_EQ(results.Differences().size(), 1u);
  EXPECT_EQ(results.Differences()[0].GainedXP, 20);
  results.Dispose();
  EXPECT_TRUE(results.Differences().empty());
}

}  // namespace fight_end_controller_tests
