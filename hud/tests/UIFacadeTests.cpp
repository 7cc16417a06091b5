/*
 * Tests how the UI facade answers when the player cannot pay: with an offer window, or with a
 * quick failure message. The fixture passes recording fakes straight to the facade's Init, while
 * localization and economy storage reach it through the service locator. Tests set the balances,
 * the limits and the stored offer state, make the call, and then read what the popup was asked,
 * what was stored and which messages were logged. The last test uses a second facade that takes
 * its services from the locator instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/scene/GameObject.h"
#include "features/offers/SpecialOffersStorage.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/MonetizationLocalizationProvider.h"
#include "goals/EventTriggersController.h"
#include "ui/tutorial/ITutorialController.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/OverlayUI.h"
#include "hud/GameUI.h"
#include "hud/MenuUI.h"
#include "hud/UI.h"

namespace ui_facade_tests {

using Type = UI::NotEnoughPopupType;

// Records each ask as "<type> <amount> <goal>"; opens while `opens` holds and runs the success action.
class RecordingPopup final : public INotEnoughPopupController {
 public:
  void Hide() override {}
  engine::Event<const NotEnoughDetails&>& OnNotEnough() override { return notEnough_; }
  engine::Event<const NotEnoughDetails&> notEnough_;
  // The success action runs before Show returns, so a test can check its effect right after the
  // call. An empty action is skipped, and with `opens` false the ask is still recorded but nothing
  // runs. A shortfall of 60 roubles in "shop" is recorded as "RUB 60 shop".
  bool Show(EItemType type, std::int32_t amount, const std::string& goal, std::function<void()> onSuccess) override {
    asked.push_back(std::string(engine::Enum::ToString(type)) + " " + std::to_string(amount) + " " + goal);
    if (opens && onSuccess) onSuccess();
    return opens;
  }
  bool opens = true;
  std::vector<std::string> asked;
};

class FakeTutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

class RecordingTriggers final : public IEventTriggersController {
 public:
  void PublishTrigger(ETriggerType type) override { published.push_back(type); }
  std::vector<ETriggerType> published;
};

class FakeMisc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // Null means no value is configured, which is the case for both limits until a test calls
  // Limits. The pointer refers into the map and stays valid while that entry exists.
  const engine::Value* GetValue(EMiscType type) const override {
    auto it = values.find(type);
    return it == values.end() ? nullptr : &it->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) != 0; }
  std::map<EMiscType, engine::Value> values;
};

class UIFacadeTest : public ::testing::Test {
 protected:
  UIFacadeTest() {
    // Keeps formatted text independent of the culture of the machine running the tests.
    engine::CultureInfo::SetCurrent(engine::CultureInfo::Invariant());
    // The currency line fills the {0} of "Main/not_enough", so dollars come out as "Not enough
    // dollars!".
    localization->terms[DeviceLanguage::English] = {
        {"Main/not_enough", "{0}!"},
        {"Main/currency.name.rub.form_0", "Not enough roubles"},
        {"Main/currency.name.usd.form_0", "Not enough dollars"},
        {"Main/currency.name.energy.form_0", "Not enough energy"}};
    container.Bind<ILocalization>().FromInstance(std::static_pointer_cast<ILocalization>(localization));
    container.BindInterfacesTo<MonetizationLocalizationProvider>().AsSingle();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    // Created after the bindings and before the facade, which is set up with the locator already
    // in place.
    locator = std::make_unique<ServiceLocator>(container);
    ui = &engine::GameObject::Create("UI").AddComponent<UI>();
    ui->PreInit();
    Init(*ui);
  }
  ~UIFacadeTest() override { locator.reset(); }

  void Init(UI& facade) {
    // Only the triggers, popup, offers, limits and tutorial are supplied. The arguments are
    // positional, so a change to Init's parameter list has to be mirrored here.
    facade.Init(triggers, nullptr, popup, nullptr, nullptr, nullptr, offers, nullptr, nullptr, misc, nullptr,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, tutorial, nullptr,
                nullptr, nullptr, nullptr);
  }
  void Limits(std::int32_t minMinutes, std::int32_t maxStreak) {
    misc->values[EMiscType::MinNotEnoughOfferTime] = minMinutes;
    misc->values[EMiscType::MaxNotEnoughOfferStreak] = maxStreak;
  }
  // Sets the balances by adding the difference, since Economy::Add takes a change and not a total.
  // Going from 200 roubles to 40 adds -160.
  static void Hold(std::int32_t rub, std::int32_t usd) {
    Economy::Add(CurrencyContainer::RUB_USD(rub - Economy::Get(EItemType::RUB).amount,
                                            usd - Economy::Get(EItemType::USD).amount));
  }
  // The failure messages shown since the capture began.
  std::vector<std::string> Messages() const {
    std::vector<std::string> shown;
    const std::string prefix = "[OverlayUI] Quick message (Failure): ";
    for (const std::string& line : log.Lines())
      if (line.rfind(prefix, 0) == 0) shown.push_back(line.substr(prefix.size()));
    return shown;
  }

  testing_support::Harness harness{0.02};
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<RecordingPopup> popup = std::make_shared<RecordingPopup>();
  std::shared_ptr<SpecialOffersStorage> offers = std::make_shared<SpecialOffersStorage>();
  std::shared_ptr<FakeMisc> misc = std::make_shared<FakeMisc>();
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<RecordingTriggers> triggers = std::make_shared<RecordingTriggers>();
  // A member, so the capture is already running when the constructor body creates the facade.
  engine::LogCapture log;
  UI* ui = nullptr;
};

TEST_F(UIFacadeTest, TheShortfallAnswerFollowsTutorialTypeTimeAndStreak) {
  struct Case {
    const char* name;
    bool tutorial;
    Type type;
    double minutesSinceLastOffer;  // negative: a new save's earliest date-time
    std::int32_t streakBefore;
    bool windowOpens;
    // What follows.
    bool offerAsked;
    std::int32_t streakAfter;
    bool stamped;
    int messages;
  };
  // MinNotEnoughOfferTime 5 minutes, MaxNotEnoughOfferStreak 2.
  const std::vector<Case> cases = {
      {"a new save", false, Type::Default, -1, 0, true, true, 1, true, 0},
      {"the offer type as the default", false, Type::Offer, 10, 1, true, true, 2, true, 0},
      {"the streak at its maximum", false, Type::Default, 10, 2, true, true, 3, true, 0},
      {"the streak past its maximum", false, Type::Default, 10, 3, true, false, 0, false, 1},
      {"too soon after the last offer", false, Type::Default, 4.5, 1, true, false, 0, false, 1},
      {"exactly the waiting time", false, Type::Default, 5, 1, true, true, 2, true, 0},
      {"the message type", false, Type::Message, 60, 1, true, false, 0, false, 1},
      {"a window that does not open", false, Type::Default, 10, 1, false, true, 0, false, 1},
      {"a running tutorial", true, Type::Default, 10, 1, true, false, 1, false, 0},
  };
  // A streak of 2 still gets an offer and becomes 3; only a streak of 3 is past the maximum, which
  // gives the message and resets the count to 0. Likewise 4.5 minutes is too soon, while exactly 5
  // is enough.
  Limits(5, 2);
  // With nothing held, the shortfall is the full price, hence "RUB 100 kiosk" in the asks.
  Hold(0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tutorial->active = c.tutorial;
    popup->opens = c.windowOpens;
    // The fakes live as long as the test, so their records are cleared for each case.
    popup->asked.clear();
    triggers->published.clear();
    const engine::DateTime last = c.minutesSinceLastOffer < 0
                                      ? engine::DateTime::MinValue()
                                      : TimeManager::UtcNow() - engine::TimeSpan::FromMinutes(c.minutesSinceLastOffer);
    offers->SetLastNotEnoughOffer(last);
    offers->SetNotEnoughOfferStreak(c.streakBefore);
    const std::size_t messagesBefore = Messages().size();

    ui->NotEnoughCurrencyPopup(CurrencyContainer::RUB(100), "kiosk", c.type);

    EXPECT_EQ(popup->asked, c.offerAsked ? std::vector<std::string>{"RUB 100 kiosk"} : std::vector<std::string>{});
    EXPECT_EQ(offers->NotEnoughOfferStreak(), c.streakAfter);
    // A stamp is taken from the running clock, so it is checked to within a second. Without a
    // stamp, the stored time must be exactly the one set above. A window that fails to open leaves
    // no stamp and resets the streak, although the offer was asked for.
    if (c.stamped)
      EXPECT_GE(offers->LastNotEnoughOffer(), TimeManager::UtcNow() - engine::TimeSpan::FromSeconds(1));
    else
      EXPECT_EQ(offers->LastNotEnoughOffer(), last);
    EXPECT_EQ(Messages().size() - messagesBefore, static_cast<std::size_t>(c.messages));
    // The trigger goes out whether an offer or a message follows; only a running tutorial holds it
    // back.
    EXPECT_EQ(triggers->published, c.tutorial ? std::vector<ETriggerType>{}
                                              : std::vector<ETriggerType>{ETriggerType::CurrencyNotEnough});
  }
}

// With no waiting time, the streak alone decides. The calls take it through 1, 2 and 3; the fourth
// finds 3 above the maximum of 2, shows the message and stores 0, so the fifth is an offer again.
TEST_F(UIFacadeTest, WithoutWaitingTimeOffersAndMessagesAlternateByTheStoredStreak) {
  Limits(0, 2);
  Hold(0, 0);
  std::vector<std::string> answers;
  std::vector<std::int32_t> streaks;
  for (int i = 0; i < 5; ++i) {
    const std::size_t asked = popup->asked.size();
    ui->NotEnoughCurrencyPopup(CurrencyContainer::USD(3), "upgrade", Type::Default);
    // The asks are not cleared here, so a longer list after the call means that this call reached
    // the popup.
    answers.push_back(popup->asked.size() > asked ? "offer" : "message");
    streaks.push_back(offers->NotEnoughOfferStreak());
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"offer", "offer", "offer", "message", "offer"}));
  EXPECT_EQ(streaks, (std::vector<std::int32_t>{1, 2, 3, 0, 1}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough dollars!"});
}

// The shortfall is the price minus what is held, per currency. For 100 roubles and 5 dollars with
// 40 roubles held, 60 is missing against 5, so roubles are asked for. Amounts are compared as
// plain numbers, without any exchange rate.
TEST_F(UIFacadeTest, TheOfferWindowAsksForTheLargestShortfallAndWithoutOneOnlyTheMessageShows) {
  struct Case {
    const char* name;
    CurrencyContainer price;
    std::int32_t rub, usd;  // held
    std::vector<std::string> asked;
    std::string message;  // when the window does not open
  };
  const std::vector<Case> cases = {
      {"roubles are covered, dollars are not", CurrencyContainer::RUB_USD(100, 5), 200, 0, {"USD 5 shop"},
       "Not enough dollars!"},
      {"the larger shortfall wins", CurrencyContainer::RUB_USD(100, 5), 40, 0, {"RUB 60 shop"},
       "Not enough roubles!"},
      {"equal shortfalls take the first", CurrencyContainer::RUB_USD(100, 10), 90, 0, {"RUB 10 shop"},
       "Not enough roubles!"},
      {"nothing is missing", CurrencyContainer::RUB_USD(100, 5), 200, 9, {}, "Not enough roubles!"},
  };
  // A closed window makes each case end in a message, which shows the currency chosen even when
  // the popup was not asked.
  popup->opens = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.rub, c.usd);
    popup->asked.clear();
    const std::size_t before = Messages().size();
    EXPECT_FALSE(ui->NotEnoughOfferWindow(c.price, "shop", nullptr));
    EXPECT_EQ(popup->asked, c.asked);
    const std::vector<std::string> shown = Messages();
    // Stops the test on a mismatch, so `back()` below is not reached with an empty list.
    ASSERT_EQ(shown.size(), before + 1) << "exactly one failure message";
    EXPECT_EQ(shown.back(), c.message);
  }
  // Streak and time are left to NotEnoughCurrencyPopup; the values here are still those of a fresh
  // storage.
  EXPECT_EQ(offers->NotEnoughOfferStreak(), 0) << "a direct call stores nothing";
  EXPECT_EQ(offers->LastNotEnoughOffer(), engine::DateTime::MinValue());
}

// The counter shows that the action is run exactly once. The price is in energy, a currency that
// Hold does not touch.
TEST_F(UIFacadeTest, AnOpenedOfferWindowRunsTheSuccessActionItIsGivenAndShowsNoMessage) {
  Hold(0, 0);
  int succeeded = 0;
  CurrencyContainer energy;
  energy.Set(Currency(EItemType::Energy, 1));
  EXPECT_TRUE(ui->NotEnoughOfferWindow(energy, "dice", [&] { ++succeeded; }));
  EXPECT_EQ(popup->asked, std::vector<std::string>{"Energy 1 dice"});
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(Messages().empty());
}

// The container has no popup, offers or limits bound, so this facade must cope without them. It
// also takes over UI::inst from the fixture's facade in PreInit.
TEST_F(UIFacadeTest, AFacadeWithoutItsServicesStillAnswersWithTheMessageAndTicksItsHud) {
  auto& hudObject = engine::GameObject::Create("HUD");
  auto& hud = hudObject.AddComponent<GameUI>();
  auto& menu = engine::GameObject::Create("MenuUI").AddComponent<MenuUI>();
  auto& bare = engine::GameObject::Create("BareUI").AddComponent<UI>();
  // The HUD and menu are linked before PreInit and InitFromServices, the latter of which publishes
  // the HUD through GameUI::inst.
  bare.gameUI = &hud;
  bare.menuUI = &menu;
  bare.PreInit();
  EXPECT_EQ(UI::inst.get(), &bare);
  EXPECT_EQ(bare.overlayUI.get(), OverlayUI::Current());
  bare.InitFromServices();
  EXPECT_EQ(GameUI::inst(), &hud) << "Init publishes the HUD";
  bare.Tick();
  Hold(0, 0);
  bare.NotEnoughCurrencyPopup(CurrencyContainer::RUB(10), "kiosk", Type::Default);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Not enough roubles!"});
  // The recording popup was handed only to the fixture's facade, so an ask here would mean that
  // the call went to the wrong one.
  EXPECT_TRUE(popup->asked.empty());
}

}  // namespace ui_facade_tests
