/*
 * Checks how the minigame result screen reacts to finished games: which popup, banner, offer and
 * ad appear, in which order, and which buttons the player gets. A real MinigameUIController runs
 * against hand-written doubles, most of which write their calls into one shared journal. A test
 * sends a result through Flow::End, raises the popup's button events, and compares the whole
 * journal, so an extra, absent or misplaced step fails it. The ticket count is shared too: the hub
 * reads it from the tickets double to decide whether a game can start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/ResultViewData.h"
#include "economy/rewards/RewardNode.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/IMinigameResultPopup.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/MinigameUIController.h"
#include "features/offers/IAdOfferController.h"
#include "features/offers/IAdsController.h"
#include "tests/support/AdsControllerBase.h"
#include "features/shop/IPremiumService.h"
#include "tests/support/Harness.h"
#include "ui/ColorPresetBundle.h"
#include "ui/items/ItemCommonVisualData.h"
#include "tests/support/ShopStubs.h"

namespace minigame_result_flow_tests {

using Journal = std::vector<std::string>;

// The count defaults to 0, which is why many expected journal lines end in "x0".
RewardContainerPtr Reward(const std::string& id, EItemType type = EItemType::RUB, std::int32_t count = 0) {
  auto reward = std::make_shared<RewardContainer>();
  reward->Id = id;
  reward->ItemType = type;
  reward->CountMin = count;
  return reward;
}

// What a shown visual is, as the journal writes it: "empty", "list a,b" or the item's name.
std::string Describe(const std::shared_ptr<const ItemVisual>& visual) {
  // A null visual and an Empty one read the same, so a test cannot tell them apart by the journal.
  if (!visual || dynamic_cast<const Empty*>(visual.get())) return "empty";
  if (auto list = std::dynamic_pointer_cast<const ItemCommonVisualList>(visual)) {
    std::string text = "list";
    // Each item is preceded by a blank, so two rewards read "list RUB_S x0 Exp_M x0".
    for (const auto& item : *list->Items) text += " " + item->LocalizedName;
    return text;
  }
  return visual->LocalizedName;
}

// An empty base that lets the same template make a plain popup, which a test can hold by value
// without a scene object.
struct NoBase {};

// The popup, on its own or (Base a component) as a scene object that a content release destroys.
template <class Base>
class PopupOn final : public Base, public IMinigameResultPopup {
 public:
  explicit PopupOn(Journal& journal) : journal(journal) {}
  void HideAllButtons() override {
    // Clears the four button and panel flags but not shown, which follows Show and Hide alone.
    again = bigClose = close = noAttempts = false;
  }
  engine::Task<> Show(std::shared_ptr<const ItemVisual> visual, const ResultViewData& viewData) override {
    // The down title comes first because the Details double puts the colour scheme there; a prize
    // thus starts with "popup Positive".
    journal.push_back("popup " + viewData.LocalizedDownTitle + " " + viewData.LocalizedUpTitle + ": " +
                      Describe(visual));
    shown = true;
    return engine::CompletedTask();
  }
  engine::Task<> Hide() override {
    journal.push_back("popup hide");
    shown = false;
    return engine::CompletedTask();
  }
  void SetAgainButtonActive(bool active) override { again = active; }
  void SetBigCloseButtonActive(bool active) override { bigClose = active; }
  void SetCloseButtonActive(bool active) override { close = active; }
  // Opening the panel takes the play-again button away but leaves the small close button, which
  // gives "none+close+panel".
  void ShowNoAttempts() override {
    again = false;
    noAttempts = true;
  }
  void HideNoAttempts() override { noAttempts = false; }
  engine::Event<>& AgainClicked() override { return againClicked; }
  engine::Event<>& CloseClicked() override { return closeClicked; }
  engine::Event<>& WatchAdClicked() override { return watchAdClicked; }

  // The buttons as "again", "big close" or "none", with "+close" for the small one and "+panel".
  std::string Buttons() const {
    // The play-again button wins if both large buttons are on, so "big close" also tells that play
    // again is off.
    std::string text = again ? "again" : bigClose ? "big close" : "none";
    if (close) text += "+close";
    if (noAttempts) text += "+panel";
    return text;
  }

  // A reference, so the journal must outlive the popup.
  Journal& journal;
  bool again = false, bigClose = false, close = false, noAttempts = false, shown = false;
  engine::Event<> againClicked, closeClicked, watchAdClicked;
};
using Popup = PopupOn<NoBase>;
using ScenePopup = PopupOn<engine::Component>;

// Finishes at once, so the offer and popup lines can follow the banner's within the same few
// frames.
class Banner final : public IMinigameWinBanner {
 public:
  explicit Banner(Journal& journal) : journal(journal) {}
  engine::Task<> ShowBanner(const ResultViewData& viewData) override {
    journal.push_back("banner " + viewData.LocalizedDownTitle + " " + viewData.LocalizedUpTitle);
    return engine::CompletedTask();
  }
  Journal& journal;
};

// The popup and the banner, each either there at once, held back until released, or missing.
class Views final : public IMinigameResultViews {
 public:
  // Neither pointer is owned; null stands for a view that could not be loaded.
  IMinigameResultPopup* popup = nullptr;
  IMinigameWinBanner* banner = nullptr;
  // While this is set, LoadPopup ignores the popup field, even after the result was given. Reset
  // it to make the field count again.
  std::optional<engine::TaskCompletionSource<IMinigameResultPopup*>> heldPopup;
  engine::Task<IMinigameResultPopup*> LoadPopup() override {
    if (heldPopup) return heldPopup->Task();
    return engine::Task<IMinigameResultPopup*>::FromResult(popup);
  }
  engine::Task<IMinigameWinBanner*> LoadBanner() override {
    return engine::Task<IMinigameWinBanner*>::FromResult(banner);
  }
};

// Retry and Close only leave a journal line: no game starts, no ticket is spent and no event is
// raised, so a test sets up the next state itself.
class Hub final : public IMinigameHubController {
 public:
  explicit Hub(Journal& journal) : journal(journal) {}
  engine::Event<>& OnLeaved() override { return leaved; }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return ended.AsObservable(); }
  engine::rx::Observable<EMinigameType> Begun() override { return begun.AsObservable(); }
  const std::vector<EMinigameType>& ConnectedMinigames() const override { return types; }
  // Reads the count through a pointer into the Tickets double, which must be set before the first
  // call.
  bool CanStart() const override { return *tickets > 0; }
  std::optional<EMinigameType> CurrentMinigame() const override { return current; }
  bool IsMenuOpen() const override { return false; }
  void OpenMenu() override {}
  std::optional<RewardNodeList> ForceEnd(const MinigameEndedEventData&) override { return std::nullopt; }
  void Open(EMinigameType, std::string_view, bool) override {}
  void Retry() override { journal.push_back("retry"); }
  void Close() override { journal.push_back("close game"); }
  engine::Event<const MinigamesDetails&>& OnMinigamesResultReady() override { return ready; }

  Journal& journal;
  const std::int32_t* tickets = nullptr;
  // A wheel is open by default, which is where the FortuneWheel detail in the ad lines comes from.
  std::optional<EMinigameType> current = EMinigameType::FortuneWheel;
  engine::rx::Subject<MinigameEndedEventData> ended;
  engine::rx::Subject<EMinigameType> begun;
  engine::Event<> leaved;
  engine::Event<const MinigamesDetails&> ready;
  std::vector<EMinigameType> types;
};

// Only a ticket granted for an ad is journaled. Adding or removing tickets otherwise just moves
// the count.
class Tickets final : public IMinigameTicketsController {
 public:
  explicit Tickets(Journal& journal) : journal(journal) {}
  void AddTicket(std::int32_t amount, const CurrencyOpArgs*) override { count += amount; }
  void AddTicketForAd(EMechanicDetail detail) override {
    journal.push_back("ad ticket " + engine::Enum::ToString(detail));
    ++count;
  }
  void RemoveTicket(std::int32_t amount) override { count -= amount; }
  std::int32_t GetTickets() const override { return count; }
  void SetTimeBeforeNextTicket(engine::TimeSpan) override {}
  void StartTimer() override {}
  bool AdTicketsAvailable() override { return adTickets; }
  engine::TimeSpan GetTimeUntilNextTicket() const override { return engine::TimeSpan::Zero(); }
  Journal& journal;
  // Starts at zero, so a test that sets nothing plays as someone without tickets who may still get
  // one for an ad.
  std::int32_t count = 0;
  bool adTickets = true;
};

// Names each visual after its reward's id and amount, so a changed amount is visible in the
// journal: 5 gives "USD_S x5", doubled "USD_S x10".
class Visuals final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef> rewards) override {
    auto list = std::make_shared<std::vector<VisualRef>>();
    for (const auto& reward : rewards) list->push_back(Make(reward));
    co_return list;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    co_return nullptr;
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef reward, VisualKind) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override {
    co_return std::make_shared<std::vector<VisualRef>>();
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }

 private:
  static std::shared_ptr<const ItemCommonVisualData> Make(const RewardRef& reward) {
    // No reward gives a null visual, which the journal shows as "empty".
    if (!reward) return nullptr;
    return std::make_shared<ItemCommonVisualData>(reward->Id + " x" + std::to_string(reward->CountMin), "",
                                                  nullptr, reward->ItemType);
  }
};

// Titles are their keys; the scheme's name stands in the down title.
class Details final : public IRewardPopupDetails {
 public:
  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset) override { return nullptr; }
  // The last argument is dropped, so the journal says nothing about it.
  ResultViewData CreateRewardViewData(EColorPreset color, std::string_view top, std::string_view) override {
    return ResultViewData{std::string(top), engine::Enum::ToString(color), nullptr};
  }
  // A fixed key replaces the random one, which makes the text of a lost game predictable.
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset color, std::string_view) override {
    return CreateRewardViewData(color, GetRandomLoseTitleKey(), "");
  }
  ResultViewData CreateForReward(const RewardContainer*) override { return {}; }
  std::string GetRandomLoseTitle() override { return "Not this time!"; }
  std::string GetRandomLoseTitleKey() override { return "Lottery/lose_3"; }
};

// No offer, or the amounts doubled; every offer is written down.
class Offers final : public IAdOfferController {
 public:
  explicit Offers(Journal& journal) : journal(journal) {}
  // Wraps the single reward and its context in lists and forwards them, so both forms leave the
  // same kind of journal line.
  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerPtr reward, EAdTarget target,
                                                                                const CurrencyOpArgs& args,
                                                                                bool sameWindow) override {
    return TryShowRewardMultiplierOffer(RewardContainerList{reward}, target, std::vector<CurrencyOpArgs>{args},
                                        sameWindow);
  }
  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerList rewards,
                                                                                EAdTarget target,
                                                                                std::vector<CurrencyOpArgs> args,
                                                                                bool sameWindow) override {
    std::string line = "offer " + engine::Enum::ToString(target);
    // Rewards and contexts are paired by index, so args must have at least as many entries as
    // rewards.
    for (std::size_t i = 0; i < rewards.size(); ++i)
      line += " " + rewards[i]->Id + "/" + engine::Enum::ToString(args[i].MechanicName) + "/" +
              engine::Enum::ToString(args[i].MechanicDetail) + "/" + args[i].ObjectName.value_or("");
    if (sameWindow) line += " same window";
    journal.push_back(line);
    // The line is already written here, so a refused offer still shows in the journal.
    if (!multiply) return engine::Task<std::optional<RewardContainerList>>::FromResult(std::nullopt);
    RewardContainerList doubled;
    for (const auto& reward : rewards) {
      // Doubles a copy, because the caller's reward is shared: the test's own USD_S keeps 5 while
      // the popup gets 10.
      auto copy = std::make_shared<RewardContainer>(*reward);
      copy->CountMin *= 2;
      doubled.push_back(copy);
    }
    return engine::Task<std::optional<RewardContainerList>>::FromResult(std::move(doubled));
  }
  Journal& journal;
  bool multiply = false;
};

class Ads final : public testing_support::AdsControllerBase {
 public:
  explicit Ads(Journal& journal) : journal(journal) {}
  // Only the rewarded kind can be loaded; other kinds report false whatever the flag says.
  bool IsLoaded(AdType type) const override { return loaded && type == AdType::Reward; }
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId, EMechanicName name,
                    EMechanicDetail detail) override {
    journal.push_back("ad " + rewardId + " " + engine::Enum::ToString(name) + " " + engine::Enum::ToString(detail));
    // The callback runs before ShowRewarded returns, so the effects of an ad can be checked right
    // after the click. A failed ad is also reported through it, with succeeds as false.
    callback(RewardAdEvent{succeeds, rewardId, name, detail});
  }
  Journal& journal;
  bool loaded = true;
  bool succeeds = true;
};

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  // Off by default, so the ad route is the one taken unless a test turns this on.
  bool active = false;
};

// A board that is ready, has no chance tiles and no lap event, and writes nothing to the journal.
class Board final : public IMinigameBoard {
 public:
  bool HasGame() const override { return true; }
  bool IsGameReady() const override { return true; }
  bool IsLoadReady() const override { return true; }
  engine::Event<>* LapCompleted() override { return nullptr; }
  std::int32_t ChanceTileCount() const override { return 0; }
  void ChangeToChance(std::int32_t) override {}
  void ChangeToMinigame(std::int32_t, EMinigameType) override {}
};

// The closure holds a share of the value, so resolving gives the same object each time and keeps
// it alive.
template <class T>
engine::di::Lazy<T> LazyOf(std::shared_ptr<T> value) {
  return engine::di::Lazy<T>([value] { return value; });
}

// One controller with its doubles, built anew for each scenario so that no streak of ads or
// journal line carries over.
struct Flow {
  // The ticket pointer and the views are set before Initialize, since the controller may use them
  // from then on. The two frames let work started there move on before the test acts.
  explicit Flow(bool withBanner = true, bool heldPopup = false) {
    h.Boot();
    hub->tickets = &tickets->count;
    views->popup = &popup;
    if (withBanner) views->banner = &banner;
    if (heldPopup) views->heldPopup.emplace();
    controller = std::make_shared<MinigameUIController>(
        views, hub, tickets, LazyOf<IItemVisualProvider>(std::make_shared<Visuals>()),
        LazyOf<IRewardPopupDetails>(std::make_shared<Details>()), LazyOf<IAdOfferController>(offers), ads, premium,
        nullptr, std::make_shared<Board>());
    controller->Initialize();
    h.RunFrames(2);
  }
  // Sends a result as the hub would and runs two frames, so the journal can be compared straight
  // after the call. Without a granted list the reward itself stands for the prize.
  void End(EMinigameEndOption option, RewardContainerPtr reward, std::optional<RewardNodeList> granted = std::nullopt,
           EMinigameType type = EMinigameType::FortuneWheel) {
    hub->ended.OnNext(MinigameEndedEventData(std::move(reward), option, type, {}, std::move(granted)));
    h.RunFrames(2);
  }

  testing_support::Harness h;
  // Declared ahead of the popup, the banner and the doubles that keep a reference to it, so it is
  // built before them and destroyed after them.
  Journal journal;
  Popup popup{journal};
  Banner banner{journal};
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Hub> hub = std::make_shared<Hub>(journal);
  std::shared_ptr<Tickets> tickets = std::make_shared<Tickets>(journal);
  std::shared_ptr<Offers> offers = std::make_shared<Offers>(journal);
  std::shared_ptr<Ads> ads = std::make_shared<Ads>(journal);
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  // Declared last, so the fixture's share is released before the popup, banner and doubles go.
  std::shared_ptr<MinigameUIController> controller;
};

TEST(MinigameResultFlowTest, EachOutcomeShowsItsPopup) {
  {
    Flow f;
    f.tickets->count = 2;
    // A lost game goes straight to the popup, with no banner and no offer; the two tickets allow
    // play again.
    f.End(EMinigameEndOption::Lose, nullptr);
    EXPECT_EQ(f.journal, Journal{"popup Neutral Lottery/lose_3: empty"});
    EXPECT_EQ(f.popup.Buttons(), "again+close");
  }
  {
    // A box shows what it gave, without itself; the offer is asked for the list with one context each.
    Flow f;
    auto box = Reward("Common_Case_1", EItemType::Lootbox);
    auto children = std::make_shared<RewardNodeList>(
        RewardNodeList{std::make_shared<RewardNode>(Reward("RUB_S")), std::make_shared<RewardNode>(Reward("Exp_M"))});
    auto root = std::make_shared<RewardNode>(box, children);
    // The granted list is flat: the box's node first, then its two children. Offer and popup list
    // the children alone, and each child's id is also the object name of its context.
    f.End(EMinigameEndOption::AlwaysWin, box, RewardNodeList{root, children->at(0), children->at(1)});
    EXPECT_EQ(f.journal, (Journal{"banner Positive Main/transition.fight.win",
                                  "offer MinigameReward RUB_S/Minigame/FortuneWheel/RUB_S "
                                  "Exp_M/Minigame/FortuneWheel/Exp_M",
                                  "popup Positive Main/title.prize: list RUB_S x0 Exp_M x0"}));
  }
  {
    // A single prize, offer refused or not made: the reward as granted; accepted: the multiplied amount.
    Flow f;
    auto usd = Reward("USD_S", EItemType::USD, 5);
    f.End(EMinigameEndOption::Win, usd);
    f.offers->multiply = true;
    // The hub still reports the wheel as current, so "Lottery" in the offer line shows that the
    // detail comes from the result itself.
    f.End(EMinigameEndOption::Win, usd, std::nullopt, EMinigameType::Lottery);
    EXPECT_EQ(f.journal, (Journal{"banner Positive Main/transition.fight.win",
                                  "offer MinigameReward USD_S/Minigame/FortuneWheel/USD_S",
                                  "popup Positive Main/title.prize: USD_S x5",
                                  "banner Positive Main/transition.fight.win",
                                  "offer MinigameReward USD_S/Minigame/Lottery/USD_S",
                                  "popup Positive Main/title.prize: USD_S x10"}));
    // The player has no tickets here, so play again rests on the available ad ticket and the
    // loaded ad.
    EXPECT_EQ(f.popup.Buttons(), "again+close") << "a ticket for an ad is offered";
  }
}

TEST(MinigameResultFlowTest, AWinIsNeverShownAsNothing) {
  engine::LogCapture log;
  // No banner, and a popup that is held back.
  Flow f(false, true);
  // Two results before the popup is there wait, and show in order once it is.
  f.End(EMinigameEndOption::Win, Reward("RUB_S"));
  // A win without a reward makes no offer, yet its popup still appears, with an empty visual.
  f.End(EMinigameEndOption::AlwaysWin, nullptr);
  // Not even the offer is made while the popup is loading.
  EXPECT_TRUE(f.journal.empty());
  f.views->heldPopup->TrySetResult(&f.popup);
  f.h.RunFrames(3);
  // The missing banner costs its journal line and a log message, but does not stop the results
  // that follow.
  EXPECT_EQ(f.journal, (Journal{"offer MinigameReward RUB_S/Minigame/FortuneWheel/RUB_S",
                                "popup Positive Main/title.prize: RUB_S x0", "popup Positive Main/title.prize: empty"}));
  EXPECT_TRUE(log.ContainsPart("the win banner is unavailable"));
}

// The popup goes with the content that made it: a result after it was destroyed loads a new one and shows
// there, its buttons wired, and never reaches the dead one.
TEST(MinigameResultFlowTest, APopupDestroyedBetweenTwoResultsIsLoadedAgainForTheNext) {
  // The popup is held back so that a scene object can be handed over instead of Flow's own popup,
  // which no test step could destroy.
  Flow f(true, true);
  engine::GameObject& firstObject = engine::GameObject::Create("first popup");
  ScenePopup& first = firstObject.AddComponent<ScenePopup>(f.journal);
  f.views->heldPopup->TrySetResult(&first);
  f.h.RunFrames(2);
  f.End(EMinigameEndOption::Lose, nullptr);
  EXPECT_TRUE(first.shown);
  // The reference first dangles from here on and must not be read again.
  engine::Object::DestroyImmediate(&firstObject);

  engine::GameObject& secondObject = engine::GameObject::Create("second popup");
  ScenePopup& second = secondObject.AddComponent<ScenePopup>(f.journal);
  // The held source would keep giving the destroyed popup, so it has to go before the second one
  // can be loaded.
  f.views->heldPopup.reset();
  f.views->popup = &second;
  f.tickets->count = 1;
  f.End(EMinigameEndOption::Lose, nullptr);
  EXPECT_TRUE(second.shown);
  EXPECT_EQ(second.Buttons(), "again+close");
  f.journal.clear();
  // Raising the event on the new popup shows that the controller subscribed to it, not just that
  // it was displayed.
  second.againClicked.Raise();
  EXPECT_EQ(f.journal, (Journal{"popup hide", "retry"}));
}

// A ticket in hand is enough by itself. Without one, play again needs both an ad ticket and a
// loaded ad; if either is absent, the big close button takes its place.
TEST(MinigameResultFlowTest, TheButtonsOfferPlayAgainWithATicketOrOneAdTicketPerStretch) {
  struct Case {
    std::int32_t tickets;
    bool adTickets;
    bool loaded;
    std::string buttons;
  };
  for (const Case& c : {Case{1, false, false, "again+close"}, Case{0, true, true, "again+close"},
                        Case{0, false, true, "big close+close"}, Case{0, true, false, "big close+close"}}) {
    Flow f;
    f.tickets->count = c.tickets;
    f.tickets->adTickets = c.adTickets;
    f.ads->loaded = c.loaded;
    f.End(EMinigameEndOption::Lose, nullptr);
    // The failure message runs the three inputs together: no tickets, ad tickets allowed and no ad
    // loaded reads "010".
    EXPECT_EQ(f.popup.Buttons(), c.buttons) << c.tickets << c.adTickets << c.loaded;
  }
}

TEST(MinigameResultFlowTest, PlayAgainWithoutATicketOpensThePanelWhoseAdGrantsOneTicketAndRestarts) {
  Flow f;
  f.End(EMinigameEndOption::Lose, nullptr);
  f.journal.clear();
  // With a ticket in hand play again restarts at once.
  f.tickets->count = 1;
  f.popup.againClicked.Raise();
  EXPECT_EQ(f.journal, (Journal{"popup hide", "retry"}));
  // Set back by hand, because the hub double spends no ticket on a retry.
  f.tickets->count = 0;
  f.End(EMinigameEndOption::Lose, nullptr);
  f.journal.clear();

  f.popup.againClicked.Raise();
  // The click only swaps the button for the panel: the popup is not hidden and no game is
  // restarted.
  EXPECT_EQ(f.popup.Buttons(), "none+close+panel");
  EXPECT_TRUE(f.journal.empty());
  // A failed ad keeps the panel and chooses the buttons again.
  f.ads->succeeds = false;
  f.popup.watchAdClicked.Raise();
  // Choosing the buttons again turns play again back on, since an ad ticket can still be had, and
  // nothing closes the panel.
  EXPECT_EQ(f.popup.Buttons(), "again+close+panel");
  // A failed ad does not count towards the streak, so the player may try again.
  EXPECT_EQ(f.controller->AdsShownInRow(), 0);
  f.ads->succeeds = true;
  f.popup.watchAdClicked.Raise();
  // The first ad line is the failed try, as the journal was last cleared before the panel opened.
  // On this route the retry comes before the popup is hidden; with a ticket in hand it is the
  // other way round.
  EXPECT_EQ(f.journal, (Journal{"ad MinigameTicket Minigame FortuneWheel", "ad MinigameTicket Minigame FortuneWheel",
                                "ad ticket FortuneWheel", "retry", "popup hide"}));
  EXPECT_EQ(f.controller->AdsShownInRow(), 1);

  // The ad route was taken in this stretch: the next result without tickets offers only the big close,
  // until the popup is closed.
  f.tickets->count = 0;
  f.End(EMinigameEndOption::Lose, nullptr);
  // Ad tickets are still allowed and an ad is loaded, so the streak of 1 alone switches the button
  // to the big close.
  EXPECT_EQ(f.popup.Buttons(), "big close+close");
  f.journal.clear();
  f.popup.closeClicked.Raise();
  EXPECT_EQ(f.journal, (Journal{"close game", "popup hide"}));
  // Closing ends the streak, which is why the same ticketless result offers play again once more.
  EXPECT_EQ(f.controller->AdsShownInRow(), 0);
  f.End(EMinigameEndOption::Lose, nullptr);
  EXPECT_EQ(f.popup.Buttons(), "again+close");
}

TEST(MinigameResultFlowTest, APremiumPlayerGetsTheTicketWithoutAnAdAndAnUnknownGameIsAnError) {
  Flow f;
  f.premium->active = true;
  f.End(EMinigameEndOption::Lose, nullptr);
  f.journal.clear();
  // The event is raised directly, without opening the panel first.
  f.popup.watchAdClicked.Raise();
  // The ticket is granted with no ad line before it, and it still counts as one in the streak.
  EXPECT_EQ(f.journal, (Journal{"ad ticket FortuneWheel", "retry", "popup hide"}));
  EXPECT_EQ(f.controller->AdsShownInRow(), 1);

  // Capturing starts after the premium part, so the error found below comes from the unknown game.
  engine::LogCapture log;
  f.premium->active = false;
  // Premium is off and no game is current, so the detail has to be worked out for an ad request.
  f.hub->current = std::nullopt;
  f.journal.clear();
  f.popup.watchAdClicked.Raise();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException(currentMinigame, null)"));
  // The error is logged but not fatal: the ad is still requested, with Error as its detail. Only
  // the first journal line is checked.
  EXPECT_EQ(f.journal.front(), "ad MinigameTicket Minigame Error");
}

TEST(MinigameResultFlowTest, TheDetailOfEachGameIsItsNamesake) {
  EXPECT_EQ(MinigameUIController::DetailOf(EMinigameType::Lottery), EMechanicDetail::Lottery);
  EXPECT_EQ(MinigameUIController::DetailOf(EMinigameType::ThimblesNoBid), EMechanicDetail::ThimblesNoBid);
  EXPECT_EQ(MinigameUIController::DetailOf(EMinigameType::ThimblesBid), EMechanicDetail::ThimblesBid);
  EXPECT_EQ(MinigameUIController::DetailOf(EMinigameType::FortuneWheel), EMechanicDetail::FortuneWheel);
  // A number cast to the enum without matching a known game gives Error instead of throwing.
  EXPECT_EQ(MinigameUIController::DetailOf(static_cast<EMinigameType>(9)), EMechanicDetail::Error);
}

}  // namespace minigame_result_flow_tests
