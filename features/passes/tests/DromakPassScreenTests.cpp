/*
 * Drives a DromakPassScreenController and the screen it loads through clicks, raised events and
 * direct calls, and checks what reaches the HUD, the popups and the pass. The fakes at the top
 * keep plain public state: a test sets a field to choose what the controller will read, and
 * inspects counters and vectors to see what it did. Offers, modals and purchases hand out tasks
 * that stay pending until the test answers them, so a flow can be examined halfway. Time moves
 * through the harness, which is why an answer is usually followed by a few frames before the next
 * check. The fixture wires these pieces together, and its helpers take the controller from
 * nothing, to a served HUD button, to a loaded screen, to an open one.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/IDemandLoader.h"
#include "core/MEvent.h"
#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEconomyStorage.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/dromakpass/DromakPassScreenController.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/IDromakPassHud.h"
#include "features/passes/dromakpass/IDromakPassOfferPopups.h"
#include "features/passes/dromakpass/IDromakPassQuests.h"
#include "features/passes/dromakpass/IDromakPassStorage.h"
#include "features/passes/dromakpass/ui/DromakPassClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassQuestsPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "features/passes/dromakpass/ui/DromakPassViews.h"
#include "features/passes/tests/PassTestSupport.h"
#include "features/shop/INotEnoughPopupController.h"
#include "goals/IQuestScreenController.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/IPlatformController.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "ui/IModalPopupController.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreen.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/tutorial/ITooltipController.h"

namespace dromak_pass_screen_tests {

using engine::TimeSpan;
using pass_tests::LazyOf;

// Three levels of 100 points on two lines; reward ids "f1".."f3" and "p1".."p3".
std::vector<BattlePassLineModel> Lines(bool passUnlocked) {
  std::vector<BattlePassLineModel> lines(2);
  for (int line = 0; line < 2; ++line) {
    // The first line is open to every player; the second follows the argument. Lines(false)
    // therefore gives an open "f" line and a locked "p" line.
    lines[line]._isUnlocked = line == 0 || passUnlocked;
    // Levels count from 1 but rewards are indexed from 0, so level 2 of the second line is stored
    // at index 1 as "p2", reached at 200 points and not yet claimed.
    for (int level = 1; level <= 3; ++level)
      lines[line]._rewards[level - 1] = {(line ? "p" : "f") + std::to_string(level), level * 100, false};
  }
  return lines;
}

// The pass as the screen reads it, set by the test; purchases wait for the test's answer.
class Pass final : public IDromakPassController {
 public:
  std::int32_t Progress() const override { return progress; }
  std::int32_t CurrentLevel() const override { return level; }
  bool HasRegularPass() const override { return regular; }
  bool HasPremiumPass() const override { return plus; }
  bool IsUnlocked() const override { return unlocked; }
  bool WasButtonTooltipShown() const override { return false; }
  void MarkButtonTooltipShown() override {}
  void Initialize() override { ++initializations; }
  void AddBPexp(std::int32_t) override {}
  // Accepts every claim and notes its position, but leaves `claimable` and `lines` alone and
  // raises no event. A test that wants the claim to have an effect has to change those fields
  // itself.
  bool TryClaimReward(std::pair<std::int32_t, std::int32_t> position) override {
    claims.push_back(position);
    return true;
  }
  void ClaimAllRewards() override { ++claimAlls; }
  std::vector<BattlePassLineModel> GetDromakPassLines() const override { return lines; }
  bool CanClaimReward() const override { return claimable; }
  // The three purchases share one pending answer and differ in the recorded name. The callback is
  // ignored, so the returned task is the sole way the controller learns the outcome.
  engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)>) override { return Buy("regular"); }
  engine::Task<bool> TryUnlockPassPlusAsync(std::function<void(bool)>) override { return Buy("plus"); }
  engine::Task<bool> TryUnlockUpgradeAsync(std::function<void(bool)>) override { return Buy("upgrade"); }
  ShopData GetPremiumShopData() const override { return Product("dromak_pass"); }
  ShopData GetPassPlusShopData() const override { return Product("dromak_pass_plus"); }
  ShopData GetUpgradeShopData() const override { return Product("dromak_pass_upgrade"); }
  std::int32_t GetPassPlusExpBonus() const override { return 500; }
  std::int32_t GetPassPlusExpBoostPercent() const override { return 20; }
  bool HasActiveSeason() const override { return activeSeason; }
  // Counts its reads, so a test can tell how often the season timer asks. The counter is mutable
  // because the interface makes this method const.
  TimeSpan GetTimeUntilSeasonEnd() const override {
    ++timeReads;
    return timeLeft;
  }
  // Succeeds whatever the balance is and takes no money; it does not raise `level` either. Checks
  // of the balance and of a changed price therefore have to come from the controller before this
  // call.
  bool TryBuyLevel(std::int32_t& costUSD) override {
    costUSD = cost;
    ++levelsBought;
    return true;
  }
  bool CanBuyLevel(std::int32_t& costUSD) const override { return TryGetBuyLevelCost(costUSD); }
  // Writes the cost even when it returns false. A cost of 0, the default, means that no level is
  // for sale.
  bool TryGetBuyLevelCost(std::int32_t& costUSD) const override {
    costUSD = cost;
    return cost > 0;
  }
  std::pair<std::optional<std::string>, std::optional<std::string>> GetNextLevelRewardIds() const override {
    return nextRewards;
  }
  std::int32_t GetInfiniteRewardCount() const override { return bonusWaiting; }
  std::int32_t GetInfiniteRewardProgress() const override { return 0; }
  std::int32_t GetInfiniteRewardRequired() const override { return 200; }
  std::string GetInfiniteRewardId() const override { return "bonus"; }
  std::int32_t GetClaimedInfiniteRewardsCount() const override { return 0; }
  void ClaimInfiniteRewards() override { ++bonusClaims; }
  bool HasPreviousSeasonRewardsToShow() const override { return false; }
  bool TryShowPreviousSeasonRewards() override { return false; }
  engine::Event<>& OnProgressChanged() override { return progressChanged; }
  engine::Event<>& OnLevelUp() override { return levelUp; }
  engine::Event<>& OnPreviousSeasonRewardsBecameAvailable() override { return previous; }
  void CheckSeason() override {}

  // With levels of 100 points, 150 points is level 1 with half of the next level done, which
  // agrees with "f2" and "p2" as the next rewards below.
  std::int32_t progress = 150;
  std::int32_t level = 1;
  bool regular = false;
  bool plus = false;
  bool unlocked = true;
  bool activeSeason = true;
  bool claimable = false;
  std::int32_t bonusWaiting = 0;
  std::int32_t cost = 0;
  TimeSpan timeLeft = TimeSpan::FromDays(20);
  std::pair<std::optional<std::string>, std::optional<std::string>> nextRewards{"f2", "p2"};
  std::vector<BattlePassLineModel> lines = Lines(false);
  int initializations = 0;
  int claimAlls = 0;
  int bonusClaims = 0;
  int levelsBought = 0;
  mutable int timeReads = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> claims;
  std::vector<std::string> purchases;
  // Holds a single answer for whichever purchase is running. Once answered it stays completed, so
  // a test that buys twice must put a fresh source here or the second purchase would end at once.
  engine::TaskCompletionSource<bool> purchase;
  engine::Event<> progressChanged, levelUp, previous;

 private:
  // Records the name before handing out the task, so `purchases` shows a purchase that has started
  // even while its answer is pending.
  engine::Task<bool> Buy(std::string what) {
    purchases.push_back(std::move(what));
    return purchase.Task();
  }
  static ShopData Product(const std::string& sku) {
    ShopData data;
    data.Sku = sku;
    return data;
  }
};

// Serves the screen from its template; refused while `refuse` counts above zero, each request's time kept.
class Views final : public IViewProvider {
 public:
  // Keeps a reference to the container, which must outlive this object; the fixture declares the
  // container first for that reason.
  explicit Views(engine::di::Container& container) : container_(container) {}
  int refuse = 0;
  std::vector<double> requests;
  DromakPassScreenView* screen = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // The time is noted before the refusal check, so refused requests are listed too and the gaps
    // between retries can be measured.
    requests.push_back(engine::Time::realtimeSinceStartupAsDouble());
    if (refuse > 0) {
      --refuse;
      // A refusal is a task already completed with null, neither a pending one nor an exception,
      // so the caller sees the missing view immediately.
      return engine::Task<engine::Component*>::FromResult(nullptr);
    }
    // The screen is built on the first accepted request and reused afterwards. The fixture's
    // destructor destroys it.
    if (!screen) screen = engine::InstantiateTemplate<DromakPassScreenView>(container_, DromakPassViews::MakeScreen());
    return engine::Task<engine::Component*>::FromResult(screen);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return screen; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
};

// Opens once the presenter says it is ready.
class Loader final : public IDemandLoader {
 public:
  // The first three ways of loading finish at once and do not run the callback they are given. The
  // last one does the work, so opening the screen has to go through it to have an effect here.
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                         std::function<void()> open) override {
    // Noted before the wait begins, so a test can see that loading was requested while the screen
    // is still not ready.
    asked.push_back(labels);
    // The parameters are taken by value and so live in the coroutine's frame; `isReady` and `open`
    // stay valid for as many frames as the wait lasts.
    engine::Wait ready = engine::WaitUntil(isReady);
    co_await ready;
    open();
  }
  std::vector<std::vector<std::string>> asked;
};

// One of the three conditions that hold back the start-up. `ready` is set by the test or through
// MarkUserDataReady, and starts false.
class UserData final : public IPlatformController {
 public:
  void OpenBlackBoxValveEarly() override {}
  void FlushStartupBlackBox(bool) override {}
  engine::Task<> Initialization() override { co_return; }
  void MarkUserDataReady(std::string_view) override { ready = true; }
  bool UserDataIsReady() const override { return ready; }
  bool ready = false;
};

// Counts how often it is told to hide, and lets a test raise screen events by hand. It never
// reports itself visible.
class QuestScreenStub final : public IQuestScreenController {
 public:
  bool IsVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events; }
  engine::Task<> OpenAsync(ScreenWithRewardsData) override { co_return; }
  void Hide() override { ++hides; }
  std::optional<TutorialFocusTarget> GetClaimRewardTutorialFocusTarget() override { return std::nullopt; }
  engine::Event<const ScreenEvent&> events;
  int hides = 0;
};

// A HUD with the PASS button (its face the background), its badge and a quest screen, once `exists`.
class Hud final : public IDromakPassHud {
 public:
  // The button starts inactive and not interactable. When a test later finds it shown and
  // clickable, that is the controller's doing and not left over from this setup.
  Hud() {
    auto& object = engine::GameObject::CreateUI("PassButton", nullptr);
    object.SetActive(false);
    face = &object.AddComponent<engine::ui::Image>();
    auto& toolkit = object.AddComponent<engine::ui::Button>();
    toolkit.targetGraphic = face;
    button = &object.AddComponent<ObservedButton>();
    button->Button = &toolkit;
    badge = &engine::GameObject::CreateUI("Badge", &object.transform());
    button->SetInteractable(false);
  }
  // The badge was created under the button's transform, so the button's object is the root of what
  // this class built and the one destroyed here.
  ~Hud() override { engine::Object::DestroyImmediate(&button->gameObject()); }
  bool HudExists() const override { return exists; }
  // The objects exist from construction on, but the getters return null until `exists` is set.
  // That imitates a HUD that arrives later than the controller.
  ObservedButton* PassButton() const override { return exists ? button : nullptr; }
  engine::GameObject* PassNotification() const override { return exists ? badge : nullptr; }
  engine::ui::Image* PassButtonBackground() const override { return exists ? face : nullptr; }
  engine::Color PassButtonNormalColor() const override { return {0, 0, 1, 1}; }
  engine::Color PassButtonPremiumColor() const override { return {1, 0.8f, 0, 1}; }
  // Needs both flags, so a HUD can be present without a quest screen. `quests` is mutable because
  // this const method hands out a pointer that can change it.
  IQuestScreenController* QuestScreen() const override { return exists && questScreenShown ? &quests : nullptr; }

  // Reads the object's own active flag, and Badged does the same, so neither answer depends on
  // whether a parent is hidden.
  bool Shown() const { return button->gameObject().activeSelf(); }
  bool Badged() const { return badge->activeSelf(); }

  bool exists = false;
  bool questScreenShown = true;
  ObservedButton* button = nullptr;
  engine::GameObject* badge = nullptr;
  engine::ui::Image* face = nullptr;
  mutable QuestScreenStub quests;
};

// Remembers just the flag for the first show of the button. The other setters drop their value and
// their getters return fixed defaults.
class Storage final : public IDromakPassStorage {
 public:
  bool HasPassPlus() const override { return false; }
  void SetHasPassPlus(bool) override {}
  std::int32_t InfiniteRewardsClaimed() const override { return 0; }
  void SetInfiniteRewardsClaimed(std::int32_t) override {}
  std::string LastSeasonEventId() const override { return ""; }
  void SetLastSeasonEventId(const std::string&) override {}
  bool WasButtonTooltipShown() const override { return false; }
  void SetWasButtonTooltipShown(bool) override {}
  bool WasButtonFirstShown() const override { return firstShown; }
  void SetWasButtonFirstShown(bool value) override { firstShown = value; }
  bool firstShown = false;
};

// Every request waits for the test's answer; a forced close answers the one on screen as cancelled.
class Modals final : public IModalPopupController {
 public:
  struct Shown {
    ModalPopupParams data;
    EModalViewMode mode;
    EModalPopupSize size;
  };
  // Adds one entry to `shown` and one to `answers` per request. The answers sit in a deque because
  // adding at its end leaves references to the earlier sources valid.
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override {
    shown.push_back({std::move(data), mode, size});
    answers.emplace_back();
    return answers.back().Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  // Offers "no" to every source. Those already answered keep their result, since TrySetResult
  // changes nothing on a completed source.
  void ForceClose() override {
    ++forceCloses;
    for (auto& answer : answers) answer.TrySetResult(false);
  }
  // Answers the oldest request still open. `answers` is never cleared, even when a test clears
  // `shown`, so the loop passes over completed sources: with two answered and a third pending, the
  // third gets the result.
  void Answer(bool yes) {
    for (auto& answer : answers)
      if (answer.TrySetResult(yes)) return;
  }
  std::vector<Shown> shown;
  std::deque<engine::TaskCompletionSource<bool>> answers;
  int forceCloses = 0;
};

// Records which currency was short, by how much and for what goal. The callback is ignored, so
// nothing resumes after the popup.
class NotEnough final : public INotEnoughPopupController {
 public:
  void Hide() override {}
  engine::Event<const NotEnoughDetails&>& OnNotEnough() override { return notEnough_; }
  engine::Event<const NotEnoughDetails&> notEnough_;
  struct Asked {
    EItemType type;
    std::int32_t amount;
    std::string goal;
  };
  bool Show(EItemType currencyType, std::int32_t amount, const std::string& goal, std::function<void()>) override {
    asked.push_back({currencyType, amount, goal});
    return true;
  }
  std::vector<Asked> asked;
};

// Records the placeholder for the plain Show overload alone; tooltips shown through the other
// overloads leave no trace in `shown`.
class Tooltips final : public ITooltipController {
 public:
  engine::Event<>& OnClosed() override { return closed; }
  void Show(EPlaceHolder tooltipId, const std::optional<std::string>&) override { shown.push_back(tooltipId); }
  void Show(EPlaceHolder, const std::optional<std::string>&, const std::vector<engine::Value>&) override {}
  void ShowLocalized(const std::string&, EPlaceHolder, const std::optional<std::string>&) override {}
  void ShowWithTextId(EPlaceHolder, const std::string&, const std::optional<std::string>&) override {}
  void Hide() override {}
  engine::Event<> closed;
  std::vector<EPlaceHolder> shown;
};

// `unclaimed` is reported even while `exists` is false, so it is up to the controller to ask
// Exists before it believes the answer.
class Quests final : public IDromakPassQuests {
 public:
  bool Exists() const override { return exists; }
  bool HasUnclaimedQuests() const override { return unclaimed; }
  engine::Event<>& OnQuestsUpdated() override { return updated; }
  bool exists = true;
  bool unclaimed = false;
  engine::Event<> updated;
};

// Each offer waits for the test's answer; a hide answers no choice; `fail` throws from the next show.
class Offers final : public IDromakPassOfferPopups {
 public:
  engine::Task<std::optional<EPremiumPurchaseType>> ShowSelection(
      BattlepassPremiumSelectionParams offer) override {
    // Neither show method is a coroutine, so the exception leaves the call itself and the caller
    // gets no task to await. `fail` stays set until the test clears it.
    if (fail) throw std::runtime_error("panel missing");
    selections.push_back(std::move(offer));
    // A new source for each offer keeps the answer of an earlier one from completing this one. A
    // test must therefore answer after the offer is shown, not before.
    selection = engine::TaskCompletionSource<std::optional<EPremiumPurchaseType>>();
    return selection.Task();
  }
  engine::Task<bool> ShowUpgrade(BattlepassPremiumUpgradeParams offer) override {
    if (fail) throw std::runtime_error("panel missing");
    upgrades.push_back(std::move(offer));
    upgrade = engine::TaskCompletionSource<bool>();
    return upgrade.Task();
  }
  // Answers both kinds of offer because it does not track which one is open. The kind that is not
  // waiting is unaffected in practice, as its next show replaces the source.
  void HideOffers() override {
    ++hides;
    selection.TrySetResult(std::nullopt);
    upgrade.TrySetResult(false);
  }
  bool fail = false;
  int hides = 0;
  std::vector<BattlepassPremiumSelectionParams> selections;
  std::vector<BattlepassPremiumUpgradeParams> upgrades;
  engine::TaskCompletionSource<std::optional<EPremiumPurchaseType>> selection;
  engine::TaskCompletionSource<bool> upgrade;
};

// Every reward id but "unknown" has a preset of 5, whose visual carries one default icon.
class Table final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string&) const override { return true; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  // Returning null for "unknown" lets a test follow a reward id that has no preset. The other ids
  // get a new container on each call, so a change to one does not reach the next.
  RewardContainerPtr WithId(const std::string& id) const override {
    if (id == "unknown") return nullptr;
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    reward->ItemType = EItemType::RUB;
    reward->CountMax = 5;
    return reward;
  }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
};

// Creates a visual for a single reward and returns null for lists and currencies. The single
// visuals are ready without waiting for a frame.
class Visuals final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    co_return nullptr;
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef reward, VisualKind) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }

 private:
  // Needs a non-null reward, since its id names both the visual and the sprite. "f1" gets the
  // sprite "icon_f1", which tests fetch again by the same name, and "f2" is read back as the
  // LocalizedName of the visual.
  static std::shared_ptr<const ItemCommonVisualData> Make(const RewardRef& reward) {
    auto icons = std::make_shared<IconMap>();
    (*icons)[EItemSize::Default] = engine::Sprites::Get("icon_" + reward->Id);
    return std::make_shared<ItemCommonVisualData>(reward->Id, "5", icons, EItemType::RUB);
  }
};

// Keeps the requested game states in order, so a test can check the whole sequence or just the
// latest one.
class HudState final : public IPassHudState {
 public:
  void SetGameUIState(EGameUIState state) override { states.push_back(state); }
  std::vector<EGameUIState> states;
};

// Answers every statistic with zero or the minimum date and forgets what is written, so no test
// inherits play time or counters.
class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  TimeSpan TotalTimeInGame() const override { return TimeSpan::Zero(); }
};

// Builds a fresh set of fakes and one controller per test. The constructor does not start the
// controller: a test either calls Initialize itself, to watch the start-up, or uses StartHud or
// StartReady to get past it.
class DromakPassScreenTest : public ::testing::Test {
 protected:
  DromakPassScreenTest() : harness(0.1) {
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(std::make_shared<Stats>());
    container.Install<ServiceLocatorInstaller>();
    container.Bind<ILootboxDataProvider>().FromInstance(table);
    container.Bind<IItemVisualProvider>().FromInstance(visuals);
    container.Bind<IPassHudState>().FromInstance(hudState);
    container.Bind<IDromakPassHud>().FromInstance(hud);
    // The doubled backslash puts the two characters backslash and n into the term, as opposed to a
    // line break. Tests expect a real line break in the displayed text, so they also cover that
    // conversion. The {0} marks are filled by the controller, except in the points format, which
    // is passed on to the offer as it is.
    localization->terms[DeviceLanguage::English] = {
        {DromakPassScreenView::BattlepassTitleNormalKey, "PASS"},
        {DromakPassScreenView::BattlepassTitlePremiumKey, "PASS\\nPLUS"},
        {DromakPassScreenView::BattlepassButtonGetPassKey, "GET"},
        {DromakPassScreenView::BattlepassButtonUpgradePassKey, "UP\\nGRADE"},
        {DromakPassScreenController::LastDayWarningKey, "Days left: {0}"},
        {DromakPassScreenController::LastDayWarningTodayKey, "Ends\\ntoday"},
        {DromakPassScreenController::BuyLevelDescriptionKey, "Buy level {0}?"},
        {DromakPassScreenController::ExpBonusFormatKey, "+{0} points"},
    };
    container.Bind<ILocalization>().FromInstance(localization);
    container.ResolveNonLazy();
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
    // Pass Plus is the one product with a price. The regular pass and the upgrade have none, which
    // is how the offers come to show "N/A" for them.
    prices->products["dromak_pass_plus"].displayPrice = "$9.99";
    presenter = std::make_shared<DromakPassScreenController>(
        pass, views, assets, loader, LazyOf<IHudState>(game), LazyOf<IPlatformController>(userData),
        LazyOf<IDromakPassHud>(hud), LazyOf<IModalPopupController>(modals), LazyOf<IDromakPassStorage>(storage),
        LazyOf<INotEnoughPopupController>(notEnough), LazyOf<ITooltipController>(tooltips),
        LazyOf<ILocalization>(localization), engine::di::Optional<sdk::store::IPaymentChannel>(prices),
        LazyOf<IDromakPassQuests>(quests), LazyOf<IDromakPassOfferPopups>(offers));
  }
  ~DromakPassScreenTest() override {
    // The controller goes first, while the HUD, the screen and the container it works with still
    // exist. Some tests have already disposed it by now, so a second Dispose has to be harmless.
    presenter->Dispose();
    // There is a screen to destroy only if a request was accepted. Destroying from the root also
    // removes whatever the screen was placed under.
    if (views->screen) engine::Object::DestroyImmediate(&views->screen->transform().root().gameObject());
    engine::Object::DestroyImmediate(&economy->gameObject());
    container.Dispose();
  }

  // Everything the start-up waits for, at once; the HUD button served, the screen not yet loaded.
  void StartHud() {
    // Opens the three gates together, for tests that do not care about their order. The content
    // group stays pending, so no view has been requested when this returns.
    game->ready = userData->ready = hud->exists = true;
    presenter->Initialize();
    // The condition turns true as soon as the pass is initialized, in the middle of the start-up.
    // One more frame is run before a test looks at the button.
    harness.RunUntil([&] { return pass->initializations > 0; }, 20);
    harness.RunFrames(1);
  }
  void StartReady() {
    StartHud();
    // Completing the content group is what lets the controller request the view; IsReady turns
    // true once the screen is there.
    assets->group.TrySetResult();
    harness.RunUntil([&] { return presenter->IsReady(); }, 200);
  }
  void Open() {
    presenter->OpenDromakPassScreen();
    // Long enough for the opening slide to finish, so callers see the screen at rest. Tests that
    // need it in motion call the controller directly and run a shorter time.
    harness.RunFor(0.7);
  }
  // Dereferences without a check, so it may be used only after the screen has loaded, usually
  // after StartReady.
  DromakPassScreenView& Screen() { return *presenter->ScreenView(); }
  static void SetUsd(std::int32_t amount) {
    // Goes through the global service locator and not through a fixture member, so it needs the
    // bindings made in the constructor.
    ServiceLocator::Instance()->Get<IEconomyStorage>()->SetCurrency({EItemType::USD, amount});
  }

  // Members are destroyed in reverse order of declaration: the controller, declared last, goes
  // before the fakes, and the harness goes after everything else. Keep `container` above `views`,
  // whose initializer uses it.
  testing_support::Harness harness;
  engine::di::Container container;
  Economy* economy = nullptr;
  std::shared_ptr<Pass> pass = std::make_shared<Pass>();
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<testing_support::ReadyHudStub> game = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<UserData> userData = std::make_shared<UserData>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Modals> modals = std::make_shared<Modals>();
  std::shared_ptr<Storage> storage = std::make_shared<Storage>();
  std::shared_ptr<NotEnough> notEnough = std::make_shared<NotEnough>();
  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<sdk::store::FakePaymentChannel> prices = std::make_shared<sdk::store::FakePaymentChannel>();
  std::shared_ptr<Quests> quests = std::make_shared<Quests>();
  std::shared_ptr<Offers> offers = std::make_shared<Offers>();
  std::shared_ptr<Table> table = std::make_shared<Table>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<HudState> hudState = std::make_shared<HudState>();
  std::shared_ptr<DromakPassScreenController> presenter;
};

// ----- The presenter -----

TEST_F(DromakPassScreenTest, StartUpWaitsForTheGameThePlayerDataAndTheHudThenStartsThePassOnceAndLoadsTheScreen) {
  presenter->Initialize();
  // A second call must not start a second start-up; the count of one initialization below would
  // become two.
  presenter->Initialize();
  // Each step first proves that the gates opened so far are not enough, then opens the next one.
  // With the game ready but no player data, for instance, three frames pass and the pass is still
  // not initialized.
  const auto step = [&](bool* ready) {
    harness.RunFrames(3);
    EXPECT_EQ(pass->initializations, 0);
    *ready = true;
  };
  step(&game->ready);
  step(&userData->ready);
  step(&hud->exists);
  harness.RunFrames(3);
  EXPECT_EQ(pass->initializations, 1);
  // The button is served before the screen's content is there.
  EXPECT_TRUE(hud->Shown());
  EXPECT_TRUE(hud->button->interactable());
  EXPECT_EQ(assets->waited, std::vector<std::string>{"feature_dromakPass"});
  // The content was asked for but has not arrived, and the view must not be requested before it
  // has.
  EXPECT_TRUE(views->requests.empty());
  assets->group.TrySetResult();
  harness.RunUntil([&] { return presenter->IsReady(); }, 50);
  ASSERT_TRUE(presenter->ScreenView());
  EXPECT_FALSE(Screen().gameObject().activeSelf());  // loaded closed
  // One reward view for each of the three levels from Lines, already built although the screen has
  // not been opened.
  EXPECT_EQ(Screen().Panel()->LineViews()[0]->RewardViews().size(), 3u);
  EXPECT_EQ(pass->initializations, 1);
}

// Checks that a refused view is requested again after growing pauses, that this does not disturb
// the HUD button, and that Dispose ends the retries.
TEST_F(DromakPassScreenTest, AMissingViewIsRetriedOneTwoFourSecondsApartUntilDisposed) {
  // More refusals than the test can use up, so the view is never served.
  views->refuse = 1000;
  StartHud();
  assets->group.TrySetResult();
  harness.RunFor(15.5);
  ASSERT_GE(views->requests.size(), 4u);
  std::vector<long> gaps;
  // The first four requests fall at about 0, 1, 3 and 7 seconds, well inside the time run above.
  // Rounding absorbs the part of a frame by which each retry comes late.
  for (std::size_t i = 1; i < 4; ++i) gaps.push_back(std::lround(views->requests[i] - views->requests[i - 1]));
  EXPECT_EQ(gaps, (std::vector<long>{1, 2, 4}));
  // The board plays on: the button is served all along.
  EXPECT_TRUE(hud->Shown());
  presenter->Dispose();
  const auto requests = views->requests.size();
  // Far longer than the pauses measured above, so a retry still pending at disposal would have had
  // time to show up.
  harness.RunFor(70);
  EXPECT_EQ(views->requests.size(), requests);
}

// The button needs both a running season and the unlock. The first half checks the combinations
// through a direct update, the second half which events make the controller look again.
TEST_F(DromakPassScreenTest, TheButtonShowsWithAnActiveSeasonAndTheUnlockAndIsCheckedAgainAfterTheUnlockEvents) {
  struct Case {
    bool season, unlocked, shown;
  };
  pass->unlocked = false;
  StartHud();
  for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    pass->activeSeason = c.season;
    pass->unlocked = c.unlocked;
    presenter->UpdateDromakPassScreen();
    EXPECT_EQ(hud->Shown(), c.shown) << c.season << c.unlocked;
  }
  // Each of these re-checks the unlock on its own.
  const std::vector<std::function<void()>> checks = {
      [] { MEvent::Trigger(PlayEvent_ReachLevel()); },
      [] { MEvent::Trigger(PlayEvent_ReachMap()); },
      [] { MEvent::Trigger(PlayEvent_QuestComplete()); },
      [&] { hud->quests.events.Raise(ScreenEvent(ScreenEventType::AfterClose)); },
  };
  // The update while locked hides the button, and setting `unlocked` afterwards tells nobody. Only
  // the event raised next can bring the button back, so each check is tested by itself.
  for (std::size_t i = 0; i < checks.size(); ++i) {
    pass->unlocked = false;
    presenter->UpdateDromakPassScreen();
    pass->unlocked = true;
    checks[i]();
    EXPECT_TRUE(hud->Shown()) << "check " << i;
  }
  // The quest screen's other events do not.
  pass->unlocked = false;
  // The same preparation as in the loop, so a hidden button here means that AfterOpen caused no
  // new check.
  presenter->UpdateDromakPassScreen();
  pass->unlocked = true;
  hud->quests.events.Raise(ScreenEvent(ScreenEventType::AfterOpen));
  EXPECT_FALSE(hud->Shown());
  // After disposal nothing listens.
  presenter->Dispose();
  // This same event brought the button back in the loop above, so it staying hidden shows that the
  // subscription is gone.
  MEvent::Trigger(PlayEvent_ReachLevel());
  EXPECT_FALSE(hud->Shown());
}

// The button must be locked before StartHud, or the first show would happen during the start-up
// and the check for zero reports would fail.
TEST_F(DromakPassScreenTest, TheFirstShowIsReportedOncePerSave) {
  int reported = 0;
  MEvent::Subscribe<PlayEvent_BattlePassHUDButtonFirstShow>(
      this, [&](const PlayEvent_BattlePassHUDButtonFirstShow&) { ++reported; });
  pass->unlocked = false;
  StartHud();
  EXPECT_EQ(reported, 0);  // hidden: not shown yet
  pass->unlocked = true;
  presenter->UpdateDromakPassScreen();
  // The second update finds the stored flag set and reports nothing, which keeps the count at one.
  presenter->UpdateDromakPassScreen();
  EXPECT_EQ(reported, 1);
  EXPECT_TRUE(storage->firstShown);
  // The handler captures a local variable, so it has to be removed from the global event before
  // this function returns.
  MEvent::Unsubscribe<PlayEvent_BattlePassHUDButtonFirstShow>(this);
}

// Sets all causes anew for every case, so none carries over from the one before, and each of the
// three is seen to light the badge without the others.
TEST_F(DromakPassScreenTest, TheBadgeShowsForEachCauseAloneAndNeverWhileTheButtonIsHidden) {
  struct Case {
    const char* name;
    int bonus;
    bool claimable, quest, visible, badged;
  };
  StartHud();
  for (const Case c : {Case{"none", 0, false, false, true, false}, Case{"bonus", 2, false, false, true, true},
                       Case{"line", 0, true, false, true, true}, Case{"quest", 0, false, true, true, true},
                       Case{"hidden", 2, true, true, false, false}}) {
    pass->bonusWaiting = c.bonus;
    pass->claimable = c.claimable;
    quests->unclaimed = c.quest;
    pass->unlocked = c.visible;
    // The quests' event stands for any refresh here: the controller reads the bonus count, the
    // line rewards and the unlock again along with the quests.
    quests->updated.Raise();
    // In the "hidden" case all three causes are present. Since Badged reads the badge's own flag,
    // the badge itself must be switched off; being under a hidden button is not enough.
    EXPECT_EQ(hud->Badged(), c.badged) << c.name;
  }
}

// `unclaimed` is true from the start, so the keeper's existence is what decides. No event is
// raised when it appears: the controller has to notice it within two frames and refresh the badge.
TEST_F(DromakPassScreenTest, TheQuestsAreHeardOnceTheirKeeperComes) {
  quests->exists = false;
  quests->unclaimed = true;
  StartHud();
  EXPECT_FALSE(hud->Badged());  // no keeper: no quest waits
  quests->exists = true;
  harness.RunFrames(2);
  EXPECT_TRUE(hud->Badged());
}

TEST_F(DromakPassScreenTest, TheButtonTakesThePremiumColourWithPassPlus) {
  StartHud();
  EXPECT_EQ(hud->face->color(), hud->PassButtonNormalColor());
  pass->plus = true;
  // The colour must follow the pass's own progress event, with no direct update call from the
  // test.
  pass->progressChanged.Raise();
  EXPECT_EQ(hud->face->color(), hud->PassButtonPremiumColor());
}

// The tap comes before the content has loaded. It must be remembered by the loader and open the
// screen once the view is ready, without a second tap.
TEST_F(DromakPassScreenTest, AHudTapOpensTheScreenUnderTheLoaderOnceReady) {
  StartHud();
  hud->button->Click();
  harness.RunFrames(3);
  EXPECT_EQ(loader->asked, std::vector<std::vector<std::string>>{{"feature_dromakPass"}});
  EXPECT_FALSE(presenter->ScreenView());  // waits for the content
  assets->group.TrySetResult();
  harness.RunUntil([&] { return presenter->ScreenView() && Screen().IsOpen(); }, 100);
  ASSERT_TRUE(presenter->ScreenView());
  EXPECT_TRUE(Screen().IsOpen());
  // Exactly one state change: waiting for the content must not pause the game early or twice.
  EXPECT_EQ(hudState->states, std::vector<EGameUIState>{EGameUIState::Paused});
  EXPECT_EQ(hud->quests.hides, 1);  // the quest screen gives way
}

TEST_F(DromakPassScreenTest, ASeasonWithoutLinesLogsAndOpensNothing) {
  StartReady();
  // Cleared after loading, so the screen itself is ready and the missing lines are the sole reason
  // not to open.
  pass->lines.clear();
  // The capture begins right before the attempt, so messages from the start-up are not in it. The
  // text is compared literally and has to change together with the controller's message.
  engine::LogCapture log;
  Open();
  EXPECT_TRUE(log.ContainsPart("[DromakPass] Экран не открыт: у текущего сезона нет линий наград."));
  EXPECT_FALSE(Screen().IsOpen());
  EXPECT_TRUE(hud->Shown());  // the button still follows the season and the unlock
}

// The tab is chosen anew at each opening, not kept from the last one: the second opening, with no
// quest waiting, must leave the quests tab.
TEST_F(DromakPassScreenTest, AWaitingQuestOpensTheQuestsTabElseThePassTab) {
  StartReady();
  quests->unclaimed = true;
  Open();
  EXPECT_EQ(Screen().CurrentMode(), EDromakPassMode::Quests);
  EXPECT_TRUE(Screen().QuestsPanel()->activeSelf());
  ASSERT_NE(Screen().QuestsPanelView(), nullptr);
  EXPECT_TRUE(Screen().QuestsPanelView()->gameObject().activeInHierarchy());
  EXPECT_EQ(Screen().QuestsPanelView()->_passPanel.get(), Screen().Panel())
      << "the rows fly to the pass's score";
  EXPECT_FALSE(Screen().Panel()->gameObject().activeSelf());
  presenter->CloseDromakPassScreen();
  // Lets the closing slide finish, so the next opening starts from a closed screen.
  harness.RunFor(0.7);
  quests->unclaimed = false;
  Open();
  EXPECT_EQ(Screen().CurrentMode(), EDromakPassMode::BattlePass);
  EXPECT_FALSE(Screen().QuestsPanel()->activeSelf());
}

TEST_F(DromakPassScreenTest, ClaimsGoToThePassAndRedraw) {
  StartReady();
  Open();
  pass->claimable = true;
  presenter->UpdateDromakPassScreen();
  ASSERT_TRUE(hud->Badged());
  // Changed without an update, so the badge is still lit at this moment. The fake raises no event
  // on a claim, so the badge can go out only if the controller redraws after the click.
  pass->claimable = false;
  Screen().Panel()->LineViews()[0]->RewardViews()[0]->_claimButton->onClick.Invoke();
  // The pair is the line and the reward's index within it: the first reward of the free line is
  // {0, 0}.
  EXPECT_EQ(pass->claims, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_FALSE(hud->Badged());
  Screen().Panel()->ClaimAllButton()->UseButton()->onClick.Invoke();
  EXPECT_EQ(pass->claimAlls, 1);
  Screen().InfoButton->Click();
  EXPECT_EQ(tooltips->shown, std::vector<EPlaceHolder>{EPlaceHolder::BattlePassInfo});
}

// Counts reads of the remaining time in four stages: before a view exists, with it loaded but
// closed, while open, and after closing. Only the open screen may cause reads.
TEST_F(DromakPassScreenTest, TheSeasonTimerTicksEverySecondWhileTheScreenIsShown) {
  StartHud();
  harness.RunFor(3);
  EXPECT_EQ(pass->timeReads, 0);  // no view bound yet
  assets->group.TrySetResult();
  harness.RunUntil([&] { return presenter->IsReady(); }, 200);
  harness.RunFor(3.05);
  EXPECT_EQ(pass->timeReads, 0);  // bound but closed: the board's frames read nothing
  Open();
  // Taken after the opening, so reads made while the screen is being filled do not count as ticks.
  const int before = pass->timeReads;
  harness.RunFor(3.05);
  // The extra 0.05 seconds takes the run just past the third tick and well short of a fourth.
  EXPECT_EQ(pass->timeReads - before, 3);
  presenter->CloseDromakPassScreen();
  // The closing gets a second to finish before the count is taken; from then on it must stand
  // still.
  harness.RunFor(1);
  const int closed = pass->timeReads;
  harness.RunFor(3.05);
  EXPECT_EQ(pass->timeReads, closed);
}

// ----- The screen -----

TEST_F(DromakPassScreenTest, RewardModelsKeepEveryRewardInTheLinesOrder) {
  // The result is keyed by line, and a reward's position in its list is its index. A reward
  // without a preset, such as "unknown", keeps its place as a blank model, so the rewards after it
  // do not shift to the wrong level.
  StartReady();
  std::vector<BattlePassLineModel> lines(3);
  lines[0]._rewards[0] = {"f1", 100, false};
  lines[0]._rewards[1] = {"", 200, false};
  lines[0]._rewards[2] = {"unknown", 300, false};
  lines[1]._rewards[0] = {"p1", 100, false};
  engine::Task<std::map<std::int32_t, std::vector<DromakPassRewardModel>>> building =
      Screen().GetRewardModelsForViewDictionary(lines);
  // The icons are fetched asynchronously, so the task has to complete before its result is read.
  harness.RunUntil([&] { return building.IsCompleted(); }, 10);
  const auto models = building.Result();
  ASSERT_EQ(models.size(), 3u);
  ASSERT_EQ(models.at(0).size(), 3u);
  EXPECT_EQ(models.at(0)[0].Icon, engine::Sprites::Get("icon_f1"));
  EXPECT_EQ(models.at(0)[0].Amount, 5);
  for (int empty : {1, 2}) {
    EXPECT_FALSE(models.at(0)[empty].Icon) << empty;
    EXPECT_EQ(models.at(0)[empty].Amount, 0) << empty;
  }
  EXPECT_EQ(models.at(1).size(), 1u);
  EXPECT_TRUE(models.at(2).empty());  // a line without rewards has its empty list
}

// A claimable reward makes the claim-all button available, but the tab decides whether it is
// visible: it must go with the quests tab and come back with the pass tab.
TEST_F(DromakPassScreenTest, ClaimAllShowsOnThePassTabOnlyAndTabBadgesFollowTheirFlags) {
  StartReady();
  pass->claimable = true;
  Open();
  engine::GameObject& claimAll = Screen().Panel()->ClaimAllButton()->gameObject();
  EXPECT_TRUE(claimAll.activeSelf());
  Screen()._questsModeButton->onClick.Invoke();
  EXPECT_EQ(Screen().CurrentMode(), EDromakPassMode::Quests);
  EXPECT_FALSE(claimAll.activeSelf());
  Screen()._battlePassModeButton->onClick.Invoke();
  EXPECT_TRUE(claimAll.activeSelf());
  // One flag is set at a time, so a badge wired to the wrong flag would be noticed.
  for (const auto& [rewards, quests] : {std::pair{true, false}, std::pair{false, true}}) {
    Screen().UpdateTabNotifications(rewards, quests);
    EXPECT_EQ(Screen()._battlePassModeNotification->activeSelf(), rewards);
    EXPECT_EQ(Screen()._questsModeNotification->activeSelf(), quests);
  }
}

// Walks the player from no pass, to the regular pass, to Pass Plus, and checks the button's text,
// the title and the button's visibility along the way.
TEST_F(DromakPassScreenTest, ThePremiumButtonHidesWithPassPlusOnBothTabsAndOffersTheUpgradeWithTheRegularPass) {
  StartReady();
  Open();
  engine::GameObject& premium = Screen().PremiumButton()->gameObject();
  EXPECT_TRUE(premium.activeSelf());
  EXPECT_EQ(Screen()._premiumButtonText->text(), "GET");
  EXPECT_EQ(Screen()._titleText->text(), "PASS");
  pass->regular = true;
  presenter->UpdateDromakPassScreen();
  EXPECT_EQ(Screen()._premiumButtonText->text(), "UP\nGRADE");
  pass->plus = true;
  presenter->UpdateDromakPassScreen();
  EXPECT_EQ(Screen()._titleText->text(), "PASS\nPLUS");
  for (EDromakPassMode mode : {EDromakPassMode::Quests, EDromakPassMode::BattlePass}) {
    // Switching tabs refreshes the buttons, so both directions are tried: neither may bring the
    // premium button back once Pass Plus is owned.
    Screen().SwitchMode(mode);
    EXPECT_FALSE(premium.activeSelf()) << static_cast<int>(mode);
  }
}

// Closing has two parts. The game state, the popups and the quests panel are dealt with at the
// click, while the screen object and its spinning icons last until the slide ends.
TEST_F(DromakPassScreenTest, CloseFreesTheHudAtOnceHidesTheQuestsPanelAndStopsTheSpins) {
  StartReady();
  quests->unclaimed = true;
  Open();
  ASSERT_TRUE(Screen().QuestsPanel()->activeSelf());
  EXPECT_EQ(Screen().RunningIconSpins(), 1u);
  engine::Transform& icon = *Screen()._spinningIcons[0];
  int closed = 0;
  Screen().OnClosed.Subscribe([&] { ++closed; });
  Screen()._closeButton->onClick.Invoke();
  // No frame has run since the click, so the player gets the HUD back without waiting for the
  // slide.
  EXPECT_EQ(hudState->states.back(), EGameUIState::Vovurido);
  EXPECT_FALSE(Screen().QuestsPanel()->activeSelf());
  EXPECT_FALSE(Screen().QuestsPanelView()->gameObject().activeSelf()) << "its timer stops with the close";
  EXPECT_EQ(modals->forceCloses, 1);
  EXPECT_EQ(offers->hides, 1);
  harness.RunFor(0.3);
  // After 0.3 seconds the slide is still running and OnClosed has not been raised; 0.6 seconds in
  // total is enough for it.
  EXPECT_EQ(closed, 0);
  harness.RunFor(0.3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Screen().RunningIconSpins(), 0u);
  // A stopped spin must put the icon back upright, or it would stay tilted at whatever angle the
  // close caught it.
  EXPECT_EQ(icon.localRotation(), engine::Quaternion::identity());
  EXPECT_FALSE(Screen().gameObject().activeSelf());
}

TEST_F(DromakPassScreenTest, OpeningAnOpenScreenOrClosingMidSlideKeepsTheScreensPlace) {
  StartReady();
  engine::RectTransform& root = *Screen().gameObject().rectTransform();
  // The resting place is read before the first slide. Each later call interrupts a slide that has
  // not finished, so a slide that took the current position as its target would leave the screen
  // displaced at the end.
  const engine::Vector2 rest = root.anchoredPosition();
  presenter->OpenDromakPassScreen();
  harness.RunFor(0.2);  // mid-slide
  presenter->OpenDromakPassScreen();
  harness.RunFor(0.2);
  presenter->CloseDromakPassScreen();
  harness.RunFor(0.1);
  presenter->OpenDromakPassScreen();
  harness.RunFor(0.8);
  EXPECT_TRUE(Screen().IsOpen());
  EXPECT_EQ(root.anchoredPosition(), rest);
}

// The tutorial points at places on this screen by placeholder. Both lookups must return the
// rectangle of the view's own object, which is compared by pointer and not by position.
TEST_F(DromakPassScreenTest, TheTutorialPlacesAreTheScreensOwn) {
  StartReady();
  DromakPassScreenView& screen = Screen();
  const std::vector<std::pair<EPlaceHolder, engine::RectTransform*>> places = {
      {EPlaceHolder::DromakPassQuests, screen._questsPlaceholder->gameObject().rectTransform()},
      {EPlaceHolder::DromakPassPrizeLines, screen._prizeLinePlaceholder.get()},
      {EPlaceHolder::DromakPassQuestLineButton, screen._questLineButton->gameObject().rectTransform()},
      {EPlaceHolder::DromakPassScore, screen._scorePlaceholder.get()},
      {EPlaceHolder::BattlePassInfo, screen._infoButtonPlaceholder.get()},
  };
  for (const auto& [target, rect] : places) {
    ASSERT_NE(rect, nullptr) << static_cast<int>(target);
    const auto place = screen.GetPlaceHolder(target);
    ASSERT_TRUE(place) << static_cast<int>(target);
    EXPECT_EQ(place->PlaceRect.get(), rect) << static_cast<int>(target);
    EXPECT_EQ(place->ClickablePlace, target);
    const auto focus = screen.GetTutorialFocusTarget(target);
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->PlaceRect.get(), rect);
  }
  // The HUD button is a known placeholder, but it is not part of this screen, so the lookup gives
  // nothing instead of some default place.
  EXPECT_FALSE(screen.GetPlaceHolder(EPlaceHolder::BattlePassHUDButton));
  EXPECT_FALSE(screen.GetPlaceHolder(EPlaceHolder::None));
}

// ----- The purchase popups -----

TEST_F(DromakPassScreenTest, ThePremiumButtonOpensTheOfferThePlayerCanBuy) {
  // Goes through the three ownership states with direct calls: nothing is offered with Pass Plus,
  // the upgrade with the regular pass, and a choice of both with neither.
  StartReady();
  pass->plus = true;
  presenter->OnPremiumClicked();
  EXPECT_TRUE(offers->selections.empty());
  EXPECT_TRUE(offers->upgrades.empty());
  pass->plus = false;
  pass->regular = true;
  presenter->OnPremiumClicked();
  ASSERT_EQ(offers->upgrades.size(), 1u);
  EXPECT_EQ(offers->upgrades[0].UpgradePrice, "N/A");  // no price known
  EXPECT_FALSE(presenter->CanPurchase());
  presenter->OnPremiumClicked();  // one flow at a time
  EXPECT_EQ(offers->upgrades.size(), 1u);
  offers->upgrade.TrySetResult(false);
  // The waiting flow resumes on a later frame, so the button becomes free again one frame after
  // the answer.
  harness.RunFrames(1);
  EXPECT_TRUE(presenter->CanPurchase());
  pass->regular = false;
  presenter->OnPremiumClicked();
  ASSERT_EQ(offers->selections.size(), 1u);
  const BattlepassPremiumSelectionParams& offer = offers->selections[0];
  EXPECT_EQ(offer.PassPlusPrice, "$9.99");
  EXPECT_EQ(offer.RegularPassPrice, "N/A");
  EXPECT_EQ(offer.PassPlusExpBonus, 500);
  EXPECT_EQ(offer.PassPlusExpBoostPercent, 20);
  EXPECT_EQ(offer.ExpBonusFormat, "+{0} points");
  // Showing or declining an offer must not start a purchase.
  EXPECT_TRUE(pass->purchases.empty());
}

// Ends the offer in three ways without a choice: dismissed by the player, hidden by the closing
// screen, and failed with an exception. CanPurchase must be true again after each, or the premium
// button would stay dead.
TEST_F(DromakPassScreenTest, AClosedOrHiddenSelectionBuysNothingAndFreesTheButton) {
  StartReady();
  Open();
  presenter->OnPremiumClicked();
  offers->selection.TrySetResult(std::nullopt);
  harness.RunFrames(1);
  EXPECT_TRUE(presenter->CanPurchase());
  // Closing the screen hides the offer from outside: it answers no choice.
  presenter->OnPremiumClicked();
  EXPECT_FALSE(presenter->CanPurchase());
  // Closing reaches HideOffers, which answers the pending selection with no choice; the test gives
  // no answer of its own here.
  presenter->CloseDromakPassScreen();
  harness.RunFrames(1);
  EXPECT_TRUE(presenter->CanPurchase());
  EXPECT_TRUE(pass->purchases.empty());
  // A failing offer gives the button back as well.
  offers->fail = true;
  engine::LogCapture log;
  presenter->OnPremiumClicked();
  harness.RunFrames(1);
  EXPECT_TRUE(presenter->CanPurchase());
  // The exception is caught and its text logged, so the failure is visible although the flow
  // carries on as if nothing was chosen.
  EXPECT_TRUE(log.ContainsPart("panel missing"));
}

// The default 20 days left keep the last-day warning out of the way, so the choice leads straight
// to the purchase.
TEST_F(DromakPassScreenTest, ThePassChosenIsBoughtAndTheScreenRedrawsWhenItEnds) {
  StartReady();
  for (const auto& [choice, bought] : {std::pair{EPremiumPurchaseType::PassPlus, "plus"},
                                      std::pair{EPremiumPurchaseType::RegularPass, "regular"}}) {
    pass->purchases.clear();
    presenter->OnPremiumClicked();
    offers->selection.TrySetResult(choice);
    harness.RunFrames(1);
    EXPECT_EQ(pass->purchases, std::vector<std::string>{bought});
    EXPECT_FALSE(presenter->CanPurchase());  // until the purchase ends
    pass->purchase.TrySetResult(true);
    harness.RunFrames(1);
    EXPECT_TRUE(presenter->CanPurchase());
    // The old source is already completed. Without a new one, the second purchase would end at
    // once and the check that the button is still blocked would fail.
    pass->purchase = engine::TaskCompletionSource<bool>();
  }
}

TEST_F(DromakPassScreenTest, OnTheSeasonsLastDayAWarningComesFirstAndTheUpgradeHasNone) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  StartReady();
  // Ten hours are a started day and count as 1, while no time at all switches to the text for
  // today.
  for (const Case c : {Case{TimeSpan::FromHours(10), "Days left: 1"}, Case{TimeSpan::Zero(), "Ends\ntoday"}}) {
    // Clears the record, not the pending answers; Answer finds the open request by itself.
    modals->shown.clear();
    pass->timeLeft = c.left;
    presenter->OnPremiumClicked();
    offers->selection.TrySetResult(EPremiumPurchaseType::PassPlus);
    harness.RunFrames(1);
    ASSERT_EQ(modals->shown.size(), 1u);
    EXPECT_EQ(modals->shown[0].data.TitleKey, DromakPassScreenController::LastDayWarningTitleKey);
    EXPECT_EQ(modals->shown[0].data.DescriptionText, c.text);
    EXPECT_EQ(modals->shown[0].mode, EModalViewMode::HaveChoiceMode);
    EXPECT_EQ(modals->shown[0].size, EModalPopupSize::TitleAndDescription);
    modals->Answer(false);
    harness.RunFrames(1);
    // Declining the warning drops the purchase, although Pass Plus had already been chosen.
    EXPECT_TRUE(pass->purchases.empty());
    EXPECT_TRUE(presenter->CanPurchase());
  }
  modals->shown.clear();
  // The time left is still zero from the last case, so the missing warning below is due to the
  // upgrade and not to the date.
  pass->regular = true;
  presenter->OnPremiumClicked();
  offers->upgrade.TrySetResult(true);
  harness.RunFrames(1);
  EXPECT_TRUE(modals->shown.empty());
  EXPECT_EQ(pass->purchases, std::vector<std::string>{"upgrade"});
  pass->purchase.TrySetResult(true);
}

// Follows the purchase from the button on the panel: level 1 leads to an offer of level 2 at 7
// dollars, and 10 dollars are enough to go through without the not-enough popup.
TEST_F(DromakPassScreenTest, BuyLevelConfirmsTheNextLevelItsPriceAndRewardsThenBuysIt) {
  StartReady();
  pass->cost = 7;
  pass->level = 1;
  SetUsd(10);
  Screen().Panel()->_buyLevelButton->onClick.Invoke();
  // The popup's reward visuals are created asynchronously, so the request for the modal arrives
  // some frames after the click.
  harness.RunFrames(2);
  ASSERT_EQ(modals->shown.size(), 1u);
  // Refers into the `shown` vector and would dangle if another modal were requested, so it is not
  // used after the answer below.
  const Modals::Shown& shown = modals->shown[0];
  EXPECT_EQ(shown.size, EModalPopupSize::LevelPurchaseConfirmation);
  EXPECT_EQ(shown.mode, EModalViewMode::HaveChoiceMode);
  EXPECT_EQ(shown.data.TitleKey, DromakPassScreenController::BuyLevelTitleKey);
  EXPECT_EQ(shown.data.DescriptionText, "Buy level 2?");
  EXPECT_EQ(shown.data.TargetLevel, 2);
  EXPECT_EQ(shown.data.PurchaseCost, 7);
  ASSERT_TRUE(shown.data.Reward1ViewData);
  EXPECT_EQ(shown.data.Reward1ViewData->LocalizedName, "f2");
  ASSERT_TRUE(shown.data.Reward2ViewData);
  // Neither pass is owned, so the paid reward is displayed but marked as locked.
  EXPECT_TRUE(shown.data.IsPremiumLocked);
  modals->Answer(true);
  harness.RunFrames(1);
  EXPECT_EQ(pass->levelsBought, 1);
  EXPECT_TRUE(notEnough->asked.empty());
}

// Either paid pass unlocks the second reward. When the next level has no paid reward, there is
// nothing to lock and no visual is passed.
TEST_F(DromakPassScreenTest, ThePaidRewardIsLockedOnlyWithoutAPaidPassAndOnlyWhenItExists) {
  struct Case {
    bool regular, plus;
    std::optional<std::string> paid;
    bool locked;
  };
  StartReady();
  pass->cost = 3;
  for (const Case& c : {Case{false, false, "p2", true}, Case{true, false, "p2", false}, Case{false, true, "p2", false},
                       Case{false, false, std::nullopt, false}}) {
    modals->shown.clear();
    pass->regular = c.regular;
    pass->plus = c.plus;
    pass->nextRewards = {"f2", c.paid};
    presenter->ShowBuyLevelConfirmation();
    harness.RunFrames(2);
    ASSERT_EQ(modals->shown.size(), 1u);
    EXPECT_EQ(modals->shown[0].data.IsPremiumLocked, c.locked) << c.regular << c.plus << c.paid.has_value();
    EXPECT_EQ(modals->shown[0].data.Reward2ViewData != nullptr, c.paid.has_value());
    // Declining ends the flow, which frees it for the next case and leaves the number of bought
    // levels at zero.
    modals->Answer(false);
    harness.RunFrames(1);
  }
  EXPECT_EQ(pass->levelsBought, 0);
}

// The balance is checked after the player confirms, not before the popup is shown. With a price of
// 12 and 5 dollars in hand, the popup asks for the missing 7 and not for the full price.
TEST_F(DromakPassScreenTest, TooFewDollarsOpenTheNotEnoughPopupForTheShortfall) {
  StartReady();
  pass->cost = 12;
  SetUsd(5);
  presenter->ShowBuyLevelConfirmation();
  harness.RunFrames(2);
  modals->Answer(true);
  harness.RunFrames(1);
  ASSERT_EQ(notEnough->asked.size(), 1u);
  EXPECT_EQ(notEnough->asked[0].type, EItemType::USD);
  EXPECT_EQ(notEnough->asked[0].amount, 7);
  EXPECT_EQ(notEnough->asked[0].goal, "DromakPass_BuyLevel");
  EXPECT_EQ(pass->levelsBought, 0);
}

// Covers a level that is not for sale, repeated taps, and a price that changes between the
// confirmation being shown and being answered.
TEST_F(DromakPassScreenTest, BuyLevelRunsOneAtATimeAndARaisedPriceBuysNothing) {
  StartReady();
  pass->cost = 0;
  presenter->ShowBuyLevelConfirmation();
  harness.RunFrames(2);
  EXPECT_TRUE(modals->shown.empty());  // no price: no confirmation
  pass->cost = 4;
  SetUsd(100);
  presenter->ShowBuyLevelConfirmation();
  // The second call comes in the same frame, before the first has shown its modal, and the third
  // while that modal is open. Both must be ignored, leaving one request.
  presenter->ShowBuyLevelConfirmation();
  harness.RunFrames(2);
  presenter->ShowBuyLevelConfirmation();
  harness.RunFrames(2);
  EXPECT_EQ(modals->shown.size(), 1u);
  pass->cost = 6;  // the level was priced again while the player looked
  engine::LogCapture log;
  // The player agreed to 4 and the level now costs 6. The balance of 100 would cover it, so it is
  // the higher price that stops the purchase.
  modals->Answer(true);
  harness.RunFrames(1);
  EXPECT_EQ(pass->levelsBought, 0);
  EXPECT_TRUE(log.ContainsPart("nothing is bought"));
  // The flow has ended: the next tap confirms again, and a lower price is taken.
  presenter->ShowBuyLevelConfirmation();
  harness.RunFrames(2);
  ASSERT_EQ(modals->shown.size(), 2u);
  // This confirmation was shown at 6. A drop to 5 is within what the player agreed to, so the
  // level is bought without asking again.
  pass->cost = 5;
  modals->Answer(true);
  harness.RunFrames(1);
  EXPECT_EQ(pass->levelsBought, 1);
}

}  // namespace dromak_pass_screen_tests
