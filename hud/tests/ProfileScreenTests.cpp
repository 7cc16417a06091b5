/*
 * Drives the profile screen through its name field, tab buttons, premium header and avatar badge,
 * then through the controller that loads and shows it. Doubles stand for the hero, the card
 * roster, the premium services and the content loader; tests set their fields and read the
 * screen's widgets. Content requests wait in the loader, so a test decides when a tab switch goes
 * on. The controller tests add a view provider that returns the fixture's screen or null, and a
 * HUD stub whose ready flag they set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "board/IHeroStorage.h"
#include "characters/DromakCard.h"
#include "content/IDemandLoader.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "features/shop/IPremiumPackController.h"
#include "hud/profile/ProfilePanels.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenController.h"
#include "hud/profile/ProfileScreenInstaller.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/UIScreen.h"

namespace profile_screen_tests {

using Lines = std::vector<std::string>;

// A hero whose writes are logged in call order. Character and avatar are fixed at 0, and setting
// them does nothing.
class Hero final : public IHeroStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return characterChanged; }
  engine::Event<const std::string&>& OnHeroNameChanged() override { return nameChanged; }
  engine::Event<bool>& OnCustomNameChanged() override { return customChanged; }
  engine::Event<std::int32_t>& OnHeroAvatarChanged() override { return avatarChanged; }
  std::int32_t HeroCharacter() const override { return 0; }
  const std::string& HeroName() const override { return name; }
  bool IsCustomName() const override { return custom; }
  std::int32_t HeroAvatar() const override { return 0; }
  void SetHeroCharacter(std::int32_t) override {}
  // Changes the name and logs it, but raises no event, so the screen hears nothing back from its
  // own write.
  void SetHeroName(const std::string& value) override {
    name = value;
    stored.push_back("name " + value);
  }
  void SetCustomName(bool value) override {
    custom = value;
    stored.push_back(value ? "custom" : "not custom");
  }
  void SetHeroAvatar(std::int32_t) override {}
  // Mixed case, so that the upper-casing done for display is visible: the field shows "VASYA"
  // while this stays as it is.
  std::string name = "Vasya";
  bool custom = true;
  Lines stored;
  engine::Event<> updated;
  engine::Event<std::int32_t> characterChanged;
  engine::Event<const std::string&> nameChanged;
  engine::Event<bool> customChanged;
  engine::Event<std::int32_t> avatarChanged;
};

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  // Read at each call, so a change counts from the next question on; no event announces it.
  bool active = false;
};

class PremiumTexts final : public IPremiumLocalizationProvider {
 public:
  std::string GetSubscriptionTextByType() override { return {}; }
  std::string GetNextPaymentStr() override { return "Next payment"; }
  std::string GetPremiumEndDate() override { return endDate; }
  // Four lines in a fixed order. The header test reads the last one, "fights", from the panel's
  // text at index 3.
  std::vector<std::string> GetPremiumContetnt() override {
    return {"no ads", "energy", "recovery", "fights"};
  }
  std::string endDate;
};

// A pack whose conditions the test sets and whose Show only leaves a record.
class Pack final : public IPremiumPackController {
 public:
  void Add() override {}
  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::PremiumPack; }
  void Confiscate() override {}
  bool ShouldHideOffer() override { return true; }
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return updated.AsObservable(); }
  std::string Timer() override { return {}; }
  engine::Event<>& OnBecameAvailable() override { return becameAvailable; }
  std::string SubscriptionId() const override { return {}; }
  engine::Task<> WaitAndInitialize() override { return engine::CompletedTask(); }
  engine::rx::Subject<ESpecialOfferType> updated;
  engine::Event<> becameAvailable;
  bool IsConditionsSatisfied() const override { return conditions; }
  // The flag becomes part of the record, so an expected "show" also checks that the offer was
  // opened without stopping time.
  void Show(bool stopTime) override { shown.push_back(stopTime ? "show stopping" : "show"); }
  bool IsReady() const override { return true; }
  std::string OfferId() const override { return {}; }
  bool conditions = false;
  Lines shown;
};

// Keeps the open action of each request until the test lets it run.
class Loader final : public IDemandLoader {
 public:
  // Keeps the labels of each request for good, while pending is emptied by RunPending.
  std::vector<std::vector<std::string>> asked;
  std::vector<std::function<void()>> pending;
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    co_return;
  }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    co_return;
  }
  // The predicate is dropped and never called. In these tests the open action itself therefore has
  // to notice that the screen was closed in the meantime.
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()>,
                                         std::function<void()> open) override {
    asked.push_back(std::move(labels));
    pending.push_back(std::move(open));
    co_return;
  }
  // Plays the arrival of the content. The actions are moved out first, so one that makes a new
  // request adds to pending and not to the vector being walked; such a request waits for the next
  // call.
  void RunPending() {
    auto actions = std::move(pending);
    pending.clear();
    // Empty actions are skipped, because calling an empty std::function throws.
    for (auto& action : actions)
      if (action) action();
  }
};

class Views final : public IViewProvider {
 public:
  int requests = 0;
  // Null until a test sets it, which makes "no view could be loaded" the default answer.
  ProfileScreen* view = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    return engine::Task<engine::Component*>::FromResult(view);
  }
  // Goes through GetByBinding, so requests counts both ways of asking.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// The profile made from its shipped template over a hero, a roster and premium services the test sets.
class ProfileScreenTest : public ::testing::Test {
 protected:
  // Services and screen bindings are in place and the locator exists before the template is
  // instantiated. The screen is left closed: a test that needs it open calls Show(true), and the
  // header and badge tests rely on it being closed.
  ProfileScreenTest() {
    h.Boot();
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IHeroStorage>().FromInstance(hero);
    container.Bind<IDromaksStorage>().FromInstance(roster);
    container.Bind<IPremiumService>().FromInstance(premium);
    container.Bind<IPremiumLocalizationProvider>().FromInstance(premiumTexts);
    container.Bind<IPremiumPackController>().FromInstance(pack);
    container.Bind<IDemandLoader>().FromInstance(loader);
    ProfileScreenInstaller().InstallBindings(container);
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
    auto& root = engine::Instantiate(engine::Templates::Get(ProfileScreen::TemplateName));
    screen = root.GetComponent<ProfileScreen>();
    h.RunFrames(1);
  }

  engine::ui::InputField& Field() { return *screen->_nameInputField; }
  // Plays the end of typing. The text is set without a change event, and the handler gets what the
  // field then holds, not the argument.
  void EndEdit(const std::string& text) {
    Field().SetTextWithoutNotify(text);
    Field().onEndEdit.Invoke(Field().text());
  }
  // Reads the panel's own flag, so the answer does not depend on whether its parents are active.
  bool Shown(const engine::Component* panel) const { return panel->gameObject().activeSelf(); }

  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Hero> hero = std::make_shared<Hero>();
  std::shared_ptr<testing_support::DromaksStorageStub> roster =
      std::make_shared<testing_support::DromaksStorageStub>();
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  std::shared_ptr<PremiumTexts> premiumTexts = std::make_shared<PremiumTexts>();
  std::shared_ptr<Pack> pack = std::make_shared<Pack>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  // A plain pointer to the component on the instantiated template; the fixture does not own it.
  ProfileScreen* screen = nullptr;
};

// The letter ё needs its own case: я (U+044F) is 0x20 above its capital, but ё (U+0451) is 0x50
// above Ё (U+0401), so one fixed offset would miss it. A capital and a digit come back unchanged.
TEST(ProfileNameTest, TypedCharactersAreUpperCased) {
  const struct {
    char32_t typed;
    char32_t shown;
  } cases[] = {{U'a', U'A'}, {U'ё', U'Ё'}, {U'я', U'Я'}, {U'Z', U'Z'}, {U'7', U'7'}};
  for (const auto& c : cases)
    EXPECT_EQ(ProfileScreen::SetToUpper(c.typed), c.shown) << static_cast<int>(c.typed);
}

// The cases share one open screen and run in order, so each starts from the name the case before
// it left behind. Moving or adding one can change what counts as "unchanged" for those after it.
TEST_F(ProfileScreenTest, OnlyAChangedTrimmedNameOfAtMostTwentyCharactersIsStored) {
  screen->Show(true);
  EXPECT_EQ(Field().text(), "VASYA") << "the custom name, upper-cased";
  ASSERT_EQ(screen->CharacterStartName(), "VASYA");

  // The last name has 22 characters and is cut to 20, losing its final two letters. The kept part
  // takes 38 bytes in UTF-8, so the cap has to count characters, not bytes. "  PETYA " is trimmed
  // before it is compared and stored. An accepted name is logged first, the custom flag second.
  const struct {
    std::string typed;
    std::string shown;
    Lines stored;
  } cases[] = {
      {"", "VASYA", {}},       // empty: the shown name comes back
      {"   ", "VASYA", {}},    // blank is empty
      {"VASYA", "VASYA", {}},  // unchanged: nothing stored, the name follows the language
      {"  PETYA ", "PETYA", {"name PETYA", "custom"}},
      {"ЁЖИКОВЫЙ КОРОЛЬ ДВОРОВ", "ЁЖИКОВЫЙ КОРОЛЬ ДВОР", {"name ЁЖИКОВЫЙ КОРОЛЬ ДВОР", "custom"}},
  };
  for (const auto& c : cases) {
    // Leaves only the writes of this case in the log.
    hero->stored.clear();
    EndEdit(c.typed);
    EXPECT_EQ(Field().text(), c.shown) << c.typed;
    EXPECT_EQ(hero->stored, c.stored) << c.typed;
  }
  // The stored name is the new start: ending again without a change stores nothing.
  hero->stored.clear();
  EndEdit("ЁЖИКОВЫЙ КОРОЛЬ ДВОР");
  EXPECT_TRUE(hero->stored.empty());
}

// The saved name has 28 characters, over the cap of 20. The cap belongs to the end of an edit, not
// to drawing, and opening the screen writes nothing to the hero.
TEST_F(ProfileScreenTest, ANameSavedLongerThanTheCapIsShownWhole) {
  hero->name = "the longest street name ever";
  screen->Show(true);
  EXPECT_EQ(Field().text(), "THE LONGEST STREET NAME EVER");
  EXPECT_TRUE(hero->stored.empty());
}

// Follows one switch that waits for content, one that does not, and one whose content arrives too
// late.
TEST_F(ProfileScreenTest, TabsShowOnePanelColourTheirButtonsAndTheAchievementsTabSwitchesOnlyWhileOpen) {
  screen->Show(true);
  ProfileStatisticsPanel* statistics = screen->_profileStatisticsPanel.get();
  ProfileAchievementsPanel* achievements = screen->_profileAchievementsPanel.get();
  ProfilePremiumPanel* premiumPanel = screen->_profilePremiumPanel.get();
  EXPECT_TRUE(Shown(statistics));
  EXPECT_FALSE(Shown(achievements));

  screen->_openAchievementsButton->OnClickEvent.Invoke();
  ASSERT_EQ(loader->asked.size(), 1u);
  EXPECT_EQ(loader->asked[0], (std::vector<std::string>{"feature_achievement"}));
  EXPECT_TRUE(Shown(statistics)) << "the tab waits for its content";
  // The content arrives while the screen is still open, so the switch goes through.
  loader->RunPending();
  EXPECT_EQ(screen->CurrentTab(), EProfileTab::Achievements);
  EXPECT_FALSE(Shown(statistics));
  EXPECT_TRUE(Shown(achievements));
  EXPECT_FALSE(Shown(premiumPanel));
  EXPECT_EQ(screen->_openAchievementsButton->buttonFaceImage->color(), screen->_activePanelButtonColor);
  EXPECT_EQ(screen->_openStatisticButton->buttonFaceImage->color(), screen->_inactivePanelButtonColor);
  EXPECT_EQ(screen->_achievementsText->color(), screen->_activePanelTextColor);
  EXPECT_EQ(screen->_premiumText->color(), screen->_inactivePanelTextColor);

  // The loader is not run after this tap, so the statistics tab has to open without waiting for
  // content.
  screen->_openStatisticButton->OnClickEvent.Invoke();
  EXPECT_EQ(screen->CurrentTab(), EProfileTab::Statistics);
  // The content comes after the screen was closed: the tab stays.
  screen->_openAchievementsButton->OnClickEvent.Invoke();
  // Closing falls between the tap and the content. The loader runs the action regardless, and the
  // action must leave the tab alone.
  screen->Show(false);
  loader->RunPending();
  EXPECT_EQ(screen->CurrentTab(), EProfileTab::Statistics);
  screen->Show(true);
  EXPECT_EQ(screen->CurrentTab(), EProfileTab::Statistics) << "an opening keeps the last tab";
}

// Conditions are asked before premium: without them neither the offer nor the tab appears. With
// them, premium decides between the two, so no case gives both.
TEST_F(ProfileScreenTest, ThePremiumTabOpensOnlyWithPremiumAndOffersThePackWhenItMayBeOffered) {
  screen->Show(true);
  const struct {
    bool conditions;
    bool active;
    Lines shown;
    EProfileTab tab;
  } cases[] = {
      {false, false, {}, EProfileTab::Statistics},       // the "not ready" message, nothing else
      {false, true, {}, EProfileTab::Statistics},        // conditions first, even with premium
      {true, false, {"show"}, EProfileTab::Statistics},  // the offer, without stopping the game
      {true, true, {}, EProfileTab::Premium},
  };
  for (const auto& c : cases) {
    // Starts each case from the same tab and an empty log, so that nothing carries over if cases
    // are added or reordered.
    screen->SwitchTab(EProfileTab::Statistics);
    pack->conditions = c.conditions;
    premium->active = c.active;
    pack->shown.clear();
    // Tab and offer are read right after the tap, with no loader run: unlike the achievements tab,
    // this one does not wait for content.
    screen->_openPremiumButton->OnClickEvent.Invoke();
    EXPECT_EQ(pack->shown, c.shown) << c.conditions << c.active;
    EXPECT_EQ(screen->CurrentTab(), c.tab) << c.conditions << c.active;
  }
}

// DrawPremium is called on a screen that was never opened, and the inactive root is checked to
// make sure of that.
TEST_F(ProfileScreenTest, ThePremiumHeaderFollowsThePremiumStateAlsoWhileClosed) {
  premium->active = true;
  premiumTexts->endDate = "31.12.2026";
  screen->DrawPremium();
  EXPECT_FALSE(screen->rootIsActive());
  EXPECT_EQ(screen->_nextSubscriptionDate->text(), "31.12.2026");
  EXPECT_EQ(screen->_profileBackground->color(), screen->_backgroundPremiumColor);
  EXPECT_EQ(screen->_profilePremiumPanel->_premiumTexts[3]->text(), "fights");
  EXPECT_EQ(screen->_profilePremiumPanel->_nextPaymentText->text(), "Next payment");
  premium->active = false;
  // The double does not tie the date to the premium state, so both are changed by hand before the
  // second draw.
  premiumTexts->endDate.clear();
  screen->DrawPremium();
  EXPECT_EQ(screen->_nextSubscriptionDate->text(), "");
  EXPECT_EQ(screen->_profileBackground->color(), screen->_backgroundColor);
}

// The screen is never opened here; the badge has to follow the roster's event alone.
TEST_F(ProfileScreenTest, TheNewAvatarBadgeShowsWhileACardIsNew) {
  engine::GameObject& badge = *screen->_newAvatarNotificationIndicator;
  DromakCard card;
  card.ID = 3;
  card.isNew = true;
  roster->cards.push_back(card);
  // Editing the card list tells nobody, so each change is followed by raising the event.
  roster->OnDromakCardsChanged().Raise();
  EXPECT_TRUE(badge.activeSelf()) << "also while the profile is closed";
  // The roster holds its own copy of the card, so the change is made there and not on the local
  // card.
  roster->cards[0].isNew = false;
  roster->OnDromakCardsChanged().Raise();
  EXPECT_FALSE(badge.activeSelf());
}

// Takes the controller from before the game is ready, through loading, to one opening and closing.
TEST_F(ProfileScreenTest, TheControllerIsReadyOnceAfterTheGameAndKeepsItsHiddenView) {
  auto views = std::make_shared<Views>();
  // The provider returns the fixture's screen, so Field() reads the very view the controller
  // shows.
  views->view = screen;
  auto hud = std::make_shared<testing_support::ReadyHudStub>();
  auto controller = std::make_shared<ProfileScreenController>(views, nullptr, hud);
  int told = 0;
  controller->OnReadyChanged().Subscribe([&told] { ++told; });
  Lines events;
  controller->OnEvent().Subscribe(
      [&events](const ScreenEvent& e) { events.push_back(std::string(engine::Enum::ToString(e.type))); });
  controller->Initialize();
  h.RunFrames(5);
  EXPECT_EQ(views->requests, 0) << "nothing loads before the game is up";
  EXPECT_FALSE(controller->IsReady());
  // There is no view yet, and both calls must cope with that. The event list checked at the end
  // shows that this Hide reported nothing.
  controller->Draw();
  controller->Hide();
  EXPECT_FALSE(controller->IsVisible());

  hud->ready = true;
  h.RunFrames(3);
  EXPECT_EQ(views->requests, 1);
  EXPECT_TRUE(controller->IsReady());
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(controller->IsVisible()) << "the view starts hidden";

  engine::Task<> showing = controller->ShowAsync();
  // The view is already loaded, so the opening is finished when the call returns, without a frame
  // in between.
  ASSERT_TRUE(showing.IsCompleted());
  EXPECT_TRUE(controller->IsVisible());
  EXPECT_EQ(Field().text(), "VASYA") << "every opening draws";
  controller->Hide();
  EXPECT_FALSE(controller->IsVisible());
  // Init comes once, with the load; opening and closing each give a before and after pair. The
  // early Hide would have put a close pair ahead of Init.
  EXPECT_EQ(events, (Lines{"Init", "BeforeOpen", "AfterOpen", "BeforeClose", "AfterClose"}));
  // Opening used the view loaded earlier and made no second request.
  EXPECT_EQ(views->requests, 1);
  EXPECT_EQ(told, 1);
}

// The game is ready but the provider returns null. The controller asks once, does not ask again in
// the frames that follow, and ShowAsync completes instead of waiting for a view.
TEST_F(ProfileScreenTest, WithoutAViewTheControllerStaysNotReadyAndOpensNothing) {
  auto views = std::make_shared<Views>();
  auto hud = std::make_shared<testing_support::ReadyHudStub>();
  hud->ready = true;
  auto controller = std::make_shared<ProfileScreenController>(views, nullptr, hud);
  controller->Initialize();
  h.RunFrames(3);
  EXPECT_EQ(views->requests, 1);
  EXPECT_FALSE(controller->IsReady());
  engine::Task<> showing = controller->ShowAsync();
  EXPECT_TRUE(showing.IsCompleted());
  EXPECT_FALSE(controller->IsVisible());
}

}  // namespace profile_screen_tests
