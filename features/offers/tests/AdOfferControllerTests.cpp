/*
 * Checks AdOfferController from the outside: which rewards it offers to multiply, what each button
 * answers, what the popup is given to show and how a failed opening ends. World builds the
 * controller on recording fakes whose public fields set the conditions beforehand and hold the
 * evidence afterwards. A test sets those fields, calls Make, starts an offer, runs frames so that
 * its tasks can advance, and raises a view event to stand for a click. The offer's task stays open
 * while the popup waits for a choice, so its completion is itself part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IAdOfferRewardView.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/offers/AdOfferController.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "tests/support/AdsControllerBase.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"
#include "ui/IBlockingUiState.h"
#include "ui/items/ItemCommonVisualData.h"

namespace ad_offer_controller_tests {

// Wraps an existing fake, so the controller resolves the same instance the test inspects. The
// lambda holds its own shared pointer, which keeps the fake alive as long as the Lazy does.
template <typename I>
engine::di::Lazy<I> LazyOf(std::shared_ptr<I> value) {
  return engine::di::Lazy<I>([value] { return value; });
}

// Gives one answer for every target. Using or refunding a permission changes nothing here, so
// permitted stays as the test set it.
class Permission final : public IAdPermissionController {
 public:
  bool HasPermission(EAdTarget) override { return permitted; }
  void UsePermission(EAdTarget) override {}
  void RefundPermission(EAdTarget) override {}
  void ResetPermission(EAdTarget) override {}
  void SetWatched(EAdTarget, std::int32_t) override {}
  void SetAvailable(EAdTarget, std::int32_t) override {}
  AdPermitionStatus GetPermissionStatus(EAdTarget) override { return {}; }
  bool permitted = true;
};

// Both IsMultipliable overloads read the same flag, so a test need not know whether the controller
// asks about one reward or a list.
class Settings final : public IRewardAdSettingsProvider {
 public:
  bool IsInitialized() const override { return true; }
  const std::vector<AdRewardSettingsData>& GetAllSettings() const override { return rows; }
  const AdRewardSettingsData* GetSettings(EAdTarget) const override { return nullptr; }
  bool IsMultipliable(const RewardContainer&) const override { return multipliable; }
  bool IsMultipliable(const std::vector<RewardContainer>&) const override { return multipliable; }
  float GetRewardValue(EAdTarget) const override { return multiplier; }
  std::vector<AdRewardSettingsData> rows;
  bool multipliable = true;
  // Reaches only callers of GetRewardValue. The AdReward fake ignores the multiplier it is handed
  // and always doubles, so changing this alters the button labels but not the amounts a trade
  // gives.
  float multiplier = 2;
};

// Doubles every amount; keeps whether each trade skipped the ad.
class AdReward final : public IAdRewardController {
 public:
  engine::Task<RewardContainerList> Handle(RewardContainerPtr reward, EAdTarget target, bool skip,
                                           const CurrencyOpArgs& args, float multiplier) override {
    // Goes through the list overload, so a trade is recorded once whichever of the two is called.
    return Handle(RewardContainerList{reward}, target, skip, std::vector<CurrencyOpArgs>{args}, multiplier);
  }
  engine::Task<RewardContainerList> Handle(RewardContainerList rewards, EAdTarget, bool skip,
                                           std::vector<CurrencyOpArgs>, float) override {
    // One entry per trade: false when an ad is to be watched, true when it is skipped. An empty
    // list therefore proves that no trade took place.
    skipped.push_back(skip);
    RewardContainerList doubled;
    // Builds new containers and leaves the incoming ones untouched: a reward of 10 comes back as
    // 20, with its OpensAmount unchanged.
    for (const auto& reward : rewards)
      doubled.push_back(ItemRewardFactory::UpdateContainer(*reward, reward->CountMin * 2, reward->CountMax * 2,
                                                           reward->OpensAmount));
    co_return doubled;
  }
  engine::Task<bool> Handle(EAdTarget, bool) override { co_return false; }
  std::vector<bool> skipped;
};

// Only the reward ad type can be loaded. A rewarded ad calls back at once with a default event, so
// no test has to wait for one to play.
class Ads final : public testing_support::AdsControllerBase {
 public:
  bool IsLoaded(AdType type) const override { return type == AdType::Reward && loaded; }
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string, EMechanicName,
                    EMechanicDetail) override {
    if (callback) callback(RewardAdEvent{});
  }
  bool loaded = true;
};

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  bool active = false;
};

// The popup as the offer drives it: what it was set up with, how often it showed and hid.
class View final : public IAdOfferRewardView {
 public:
  void Setup(bool permission, bool premium, const std::string& ad, const std::string& prem) override {
    setups.push_back({permission, premium});
    adText = ad;
    premiumText = prem;
  }
  void SetButtons(bool, bool) override {}
  void HideAllButtons() override { ++buttonsHidden; }
  void ShowCancelButton() override { ++cancelShown; }
  // The call is counted before the failure is thrown, so shows also includes an attempt that
  // broke.
  engine::Task<> Show(std::shared_ptr<const ItemVisual>, const ResultViewData&) override {
    ++shows;
    if (failShow) throw std::runtime_error("popup broke");
    co_return;
  }
  engine::Task<> Hide() override {
    ++hides;
    co_return;
  }
  // Shares its counter with Hide, so tests count closings without depending on which of the two
  // ways was taken.
  void HideNow() override { ++hides; }
  engine::Event<>& AdClicked() override { return ad; }
  engine::Event<>& PremiumClicked() override { return premium; }
  engine::Event<>& CancelClicked() override { return cancel; }

  // One pair for each Setup call, permission first and premium second.
  std::vector<std::pair<bool, bool>> setups;
  std::string adText, premiumText;
  int buttonsHidden = 0, cancelShown = 0, shows = 0, hides = 0;
  bool failShow = false;
  // Raised by the tests in place of button clicks.
  engine::Event<> ad, premium, cancel;
};

// Owns the view by value, so the pointer from Load stays valid as long as this fake does. The
// available flag drives both Load and IsAlive: when it is false, Load gives null and no view
// counts as alive.
class Views final : public IAdOfferRewardViews {
 public:
  engine::Task<IAdOfferRewardView*> Load() override {
    ++loads;
    co_return available ? &view : nullptr;
  }
  bool IsAlive(const IAdOfferRewardView* v) const override { return available && v == &view; }
  View view;
  bool available = true;
  int loads = 0;
};

class Visuals final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> items) override {
    // Each call adds its own row, even for an empty list, so the recorded value shows both how
    // often visuals were asked for and which item types each request held.
    shownTypes.emplace_back();
    for (const auto& item : items) shownTypes.back().push_back(item->ItemType);
    // The answer is an empty list rather than null, so the popup can go on to show without real
    // art.
    co_return std::make_shared<ItemCommonVisualList>(std::make_shared<std::vector<ItemCommonVisualDataRef>>());
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
  std::vector<std::vector<EItemType>> shownTypes;
};

class Details final : public IRewardPopupDetails {
 public:
  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset) override { return nullptr; }
  ResultViewData CreateRewardViewData(EColorPreset, std::string_view top, std::string_view) override {
    // Keeps the top text only; the returned data is empty, since the View fake ignores it.
    titles.emplace_back(top);
    return {};
  }
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset, std::string_view) override { return {}; }
  ResultViewData CreateForReward(const RewardContainer*) override { return {}; }
  std::string GetRandomLoseTitle() override { return {}; }
  std::string GetRandomLoseTitleKey() override { return {}; }
  std::vector<std::string> titles;
};

class Blocking final : public IBlockingUiState {
 public:
  bool IsAnyOpen() const override { return !open.empty(); }
  engine::Event<>& OnAllClosed() override { return closed; }
  void SetOpen(std::string_view id, bool isOpen) override {
    // The set holds what is open now, while the counter only grows. An empty set with a counter of
    // 0 means nothing was ever opened; with a counter of 1 it was opened and closed again. Opening
    // the same id twice adds to the counter but not to the set.
    if (isOpen) {
      open.insert(std::string(id));
      ++opened;
    } else {
      open.erase(std::string(id));
    }
  }
  std::set<std::string> open;
  int opened = 0;
  engine::Event<> closed;
};

// Words that throw, for an opening that fails before the popup shows.
class BrokenLocalization final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {}; }
  // Only this lookup throws; the other members give harmless defaults, so the failure comes from
  // fetching a text.
  std::string Get(std::string_view) override { throw std::runtime_error("no terms"); }
  std::string GetFormat(std::string_view, std::span<const engine::Value>) override { return {}; }
  std::string GetAndReplace(std::string_view, std::string_view, std::string_view) override { return {}; }
  void ConfigureLanguage() override {}
  engine::Event<> changed;
};

// One controller's surroundings. The fields are shared pointers, so a test keeps its access to
// each fake after Make has passed it on. Changes to the flags are read through the same objects,
// but replacing a pointer counts only before Make.
struct World {
  testing_support::Harness h;
  std::shared_ptr<Permission> permission = std::make_shared<Permission>();
  std::shared_ptr<Settings> settings = std::make_shared<Settings>();
  std::shared_ptr<AdReward> adReward = std::make_shared<AdReward>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<offers_test_doubles::RecordingLoader> loader =
      std::make_shared<offers_test_doubles::RecordingLoader>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<Details> details = std::make_shared<Details>();
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::shared_ptr<FakeLocalization> words = std::make_shared<FakeLocalization>();
  std::shared_ptr<Blocking> blocking = std::make_shared<Blocking>();
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
  // Starts as the working fake and has to be declared after words, which it copies. A test can
  // point it at another implementation before Make, while words still holds the terms.
  std::shared_ptr<ILocalization> localization = words;

  World() {
    h.Boot();
    // The two labels use different placeholders, {0} and {multiplier}, so both forms of
    // replacement are exercised.
    words->terms[DeviceLanguage::English] = {{"PopupInfo/ad.multiply", "x{0} for an ad"},
                                             {"PopupInfo/ad.multiply_prem", "x{multiplier} with premium"}};
  }
  std::unique_ptr<AdOfferController> Make() {
    return std::make_unique<AdOfferController>(
        permission, settings, adReward, views, assets, loader, LazyOf<IItemVisualProvider>(visuals),
        LazyOf<IRewardPopupDetails>(details), LazyOf<IPremiumService>(premium), ads,
        localization, blocking, hud);
  }
};

// One currency reward; tests that pass it hand over one CurrencyOpArgs for it.
RewardContainerList Seeds(int amount) { return {ItemRewardFactory::CreateCurrency(EItemType::Seeds, amount)}; }

// Whether the offer is made at all: multipliable rewards with a loaded, permitted ad, or premium without
// either; every other case answers none without a popup.
TEST(AdOfferControllerTest, OffersTheMultiplierOnlyForAPermittedLoadedAdOrPremium) {
  struct Case {
    const char* name;
    bool multipliable, loaded, permitted, premium;
    bool offered;
  };
  // Each declined row breaks one condition. The last one has a loaded ad, a permission and premium
  // all in place, so only the multipliable flag can be what stops the offer; the second shows that
  // premium makes up for both a missing ad and a missing permission.
  const std::vector<Case> cases{
      {"ad loaded and permitted", true, true, true, false, true},
      {"premium without an ad", true, false, false, true, true},
      {"no permission left", true, true, false, false, false},
      {"no ad loaded", true, false, true, false, false},
      {"not multipliable, even with premium", false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh World for each row, so the counters start at zero and no popup carries over.
    World w;
    w.settings->multipliable = c.multipliable;
    w.ads->loaded = c.loaded;
    w.permission->permitted = c.permitted;
    w.premium->active = c.premium;
    auto offer = w.Make();
    engine::Task<std::optional<RewardContainerList>> asked =
        offer->TryShowRewardMultiplierOffer(Seeds(10), EAdTarget::GrannyTileReward, std::vector<CurrencyOpArgs>(1), false);
    w.h.RunFrames(2);
    EXPECT_EQ(w.views->view.shows, c.offered ? 1 : 0);
    // A declined offer finishes by itself, while one that was made stays open because nobody has
    // clicked yet.
    EXPECT_EQ(asked.IsCompleted(), !c.offered);
    if (!c.offered) {
      EXPECT_FALSE(asked.Result().has_value());
      // Nothing was shown, so there is no popup state left to check for this row.
      continue;
    }
    EXPECT_EQ(w.blocking->open, (std::set<std::string>{"AdOfferPopup"}));
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(w.views->view.setups.size(), 1u);
    EXPECT_EQ(w.views->view.setups[0], std::make_pair(true, c.premium));
    EXPECT_EQ(w.details->titles, (std::vector<std::string>{"Main/title.prize"}));
  }
}

// Each choice: the ad trades a view (not skipped), premium multiplies without one, cancel answers the
// rewards as they came; the result shows in the same popup only when asked and not cancelled, and the popup
// is closed at the end.
TEST(AdOfferControllerTest, EachChoiceAnswersItsRewardsAndShowsTheResultOnlyWhenAskedAndNotCancelled) {
  struct Case {
    const char* name;
    bool premium;
    int click;  // 0 ad, 1 cancel, 2 premium
    bool sameWindow;
    std::vector<bool> skipped;
    int amount;
    int shows;
  };
  // The amounts start from 10. An ad or premium trade goes through the doubling fake and gives 20;
  // cancel never reaches it, so skipped stays empty and the amount stays 10. In the last row the
  // result was asked for, yet cancel still leaves a single show.
  const std::vector<Case> cases{
      {"ad, result in the same popup", false, 0, true, {false}, 20, 2},
      {"ad, result elsewhere", false, 0, false, {false}, 20, 1},
      {"premium", true, 2, true, {true}, 20, 2},
      {"cancel with the result asked for", false, 1, true, {}, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.premium->active = c.premium;
    auto offer = w.Make();
    engine::Task<std::optional<RewardContainerList>> asked =
        offer->TryShowRewardMultiplierOffer(Seeds(10), EAdTarget::GrannyTileReward, std::vector<CurrencyOpArgs>(1),
                                            c.sameWindow);
    w.h.RunFrames(2);
    // Without this the later checks could pass on an offer that had answered before any click.
    ASSERT_FALSE(asked.IsCompleted());
    View& view = w.views->view;
    (c.click == 0 ? view.ad : c.click == 1 ? view.cancel : view.premium).Raise();
    w.h.RunFrames(2);
    // Two shows mean that the popup has come back with the result. It offers its cancel button and
    // keeps the offer open until that is pressed, so a second click is needed; in the other rows
    // the first click already ends the offer.
    if (c.shows == 2) {
      EXPECT_EQ(view.cancelShown, 1);
      EXPECT_FALSE(asked.IsCompleted());
      view.cancel.Raise();
      w.h.RunFrames(2);
    }
    ASSERT_TRUE(asked.IsCompleted());
    ASSERT_TRUE(asked.Result().has_value());
    EXPECT_EQ(asked.Result()->at(0)->CountMax, c.amount);
    EXPECT_EQ(w.adReward->skipped, c.skipped);
    EXPECT_EQ(view.shows, c.shows);
    // Every show is matched by one hide: the rows that show the result hide the popup twice, once
    // after the choice and once after the result.
    EXPECT_EQ(view.hides, c.shows);
    EXPECT_TRUE(w.blocking->open.empty());
  }
}

// The buttons carry the configured multiplier at one decimal, a half going to the even digit; a label
// without either placeholder stays as it is.
TEST(AdOfferControllerTest, WritesTheMultiplierIntoTheButtonLabels) {
  struct Case {
    float multiplier;
    const char* text;
  };
  // 1.25 is exact in binary, so it is a true tie between 1.2 and 1.3 and goes to the even 2. 1.35
  // gives 1.4, and a whole 2.0 loses its decimal.
  for (const Case& c : std::vector<Case>{{2.0f, "2"}, {1.5f, "1.5"}, {1.25f, "1.2"}, {1.35f, "1.4"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AdOfferController::MultiplierText(c.multiplier), c.text);
  }
  EXPECT_EQ(AdOfferController::WithMultiplier("Watch and win more", "2"), "Watch and win more");

  World w;
  // A value other than the default 2, so the labels can only match if the configured multiplier
  // was read.
  w.settings->multiplier = 1.5f;
  auto offer = w.Make();
  engine::Task<std::optional<RewardContainerList>> asked =
      offer->TryShowRewardMultiplierOffer(Seeds(10), EAdTarget::GrannyTileReward, std::vector<CurrencyOpArgs>(1), false);
  w.h.RunFrames(2);
  EXPECT_EQ(w.views->view.adText, "x1.5 for an ad");
  // Premium is off in this World, yet its label is filled in too: both texts are passed to Setup
  // in the same call.
  EXPECT_EQ(w.views->view.premiumText, "x1.5 with premium");
}

// Lootboxes among the rewards are left out of what the popup draws.
TEST(AdOfferControllerTest, DrawsTheRewardsWithoutTheirLootboxes) {
  World w;
  auto offer = w.Make();
  RewardContainerList rewards = Seeds(10);
  // Built by hand with only an id and a type, which is enough here because no choice is made and
  // the rewards are never traded.
  auto box = std::make_shared<RewardContainer>();
  box->Id = "Big_Case_1";
  box->ItemType = EItemType::Lootbox;
  rewards.push_back(box);
  engine::Task<std::optional<RewardContainerList>> asked =
      offer->TryShowRewardMultiplierOffer(rewards, EAdTarget::MinigameReward, std::vector<CurrencyOpArgs>(2), false);
  w.h.RunFrames(2);
  // One row holding one type: the visuals were requested once, for the seeds alone, although two
  // rewards went in.
  EXPECT_EQ(w.visuals->shownTypes, (std::vector<std::vector<EItemType>>{{EItemType::Seeds}}));
}

// An opening that fails, before the popup shows (its texts) or while it shows, is logged, leaves the popup
// closed and answers none at once: the caller never waits for a click that cannot come.
TEST(AdOfferControllerTest, AFailedOpeningIsLoggedClosedAndAnswersNone) {
  // The first pass breaks the text lookup, before Show is reached; the second leaves the texts
  // working and makes Show itself throw.
  for (const bool failTexts : {true, false}) {
    SCOPED_TRACE(failTexts ? "texts" : "show");
    World w;
    // Must come before Make, which copies the pointer into the controller.
    if (failTexts) w.localization = std::make_shared<BrokenLocalization>();
    w.views->view.failShow = !failTexts;
    // Created before the offer starts, so that the message logged during the opening is caught.
    engine::LogCapture log;
    auto offer = w.Make();
    engine::Task<std::optional<RewardContainerList>> asked =
        offer->TryShowRewardMultiplierOffer(Seeds(10), EAdTarget::GrannyTileReward, std::vector<CurrencyOpArgs>(1), true);
    w.h.RunFrames(2);
    // No event is raised in this test, so completion here means the failure itself ended the
    // offer.
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_FALSE(asked.Result().has_value());
    // A blocking entry left behind would keep IsAnyOpen true after the popup had gone.
    EXPECT_TRUE(w.blocking->open.empty());
    EXPECT_TRUE(log.ContainsPart(failTexts ? "no terms" : "popup broke"));
    // The failed opening must not trade the rewards either.
    EXPECT_TRUE(w.adReward->skipped.empty());
  }
}

// Without the popup's content or view nothing is offered.
TEST(AdOfferControllerTest, NoViewAnswersNone) {
  World w;
  // The default World would otherwise get an offer, with its ad loaded and permitted, so the
  // missing view is the only reason left to decline.
  w.views->available = false;
  auto offer = w.Make();
  engine::Task<std::optional<RewardContainerList>> asked =
      offer->TryShowRewardMultiplierOffer(Seeds(10), EAdTarget::GrannyTileReward, std::vector<CurrencyOpArgs>(1), true);
  w.h.RunFrames(2);
  ASSERT_TRUE(asked.IsCompleted());
  EXPECT_FALSE(asked.Result().has_value());
  // Checks the running count instead of the open set, so a popup id that was opened and closed
  // again would also fail the test.
  EXPECT_EQ(w.blocking->opened, 0);
}

}  // namespace ad_offer_controller_tests
