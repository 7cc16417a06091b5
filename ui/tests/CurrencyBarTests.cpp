/*
 * Tests the currency bar of the overlay, along with the sliding card panel, the shadow mask and
 * the tester buttons that the same overlay controls. The fixture takes the overlay, the frame
 * harness and the fake screens from OverlayWorld and initialises the overlay, which subscribes the
 * bar to the currency event before a test starts. A change then arrives either through
 * Economy::Add, with a real balance behind it, or as a bare event carrying made-up amounts.
 * Results are read back from the slot texts, colours, positions and running tweens, and animations
 * are moved on by running the harness for a number of frames or seconds.
 */
#include <gtest/gtest.h>

#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "board/Game.h"
#include "core/MFormat.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/MButton.h"
#include "hud/GameUI.h"
#include "ui/overlay/CurrenciesView.h"
#include "ui/tests/OverlayTestWorld.h"

namespace currency_bar_tests {

using overlay_test::OverlayWorld;

class CurrencyBarTest : public ::testing::Test, public OverlayWorld {
 protected:
  CurrencyBarTest() { overlay->Init(); }
  const std::string& Text(EItemType type) const { return Slot(type).text->text(); }
  // Sends the event alone, without going through Economy::Add, so before and after are simply what
  // the test claims. Useful where the text and its animation matter and the balance does not.
  static void Raise(EItemType type, std::int32_t before, std::int32_t after, bool draw) {
    CurrencyEvent e;
    e.before = {type, before};
    e.after = {type, after};
    e.draw = draw;
    Economy::OnCurrencyEvent.Raise(e);
  }
};

TEST_F(CurrencyBarTest, TheBarShowsRoublesDollarsAndSeedsWithTheirIconsAndRedrawsOnlyDrawnChangesOfItsTypes) {
  // An assertion rather than an expectation, because the next lines index the slots.
  ASSERT_EQ(overlay->currencyViews.size(), 3u);
  EXPECT_EQ(overlay->currencyViews[0].type, EItemType::RUB);
  EXPECT_EQ(overlay->currencyViews[1].type, EItemType::USD);
  EXPECT_EQ(overlay->currencyViews[2].type, EItemType::Seeds);

  EXPECT_EQ(Text(EItemType::USD), "<sprite name=\"USD\" > 0") << "initialised from the balances";
  SetBalance(EItemType::RUB, 1000);
  // 1000 + 234: the slot shows the resulting amount 1234, not the amount added.
  Economy::Add(CurrencyContainer::RUB(234));
  EXPECT_EQ(Text(EItemType::RUB), "<sprite name=\"RUB\" > 1234") << "the full amount, its icon in front";

  CurrencyOpArgs quiet;
  // The balance moves on to 1234 + 66 = 1300 while the text stays at 1234. The difference is used
  // further down, where showing the card draws 1300 straight from the balance.
  quiet.draw = false;
  Economy::Add(CurrencyContainer::RUB(66), quiet);
  EXPECT_EQ(Text(EItemType::RUB), "<sprite name=\"RUB\" > 1234") << "a change without drawing leaves the text";

  const std::string usd = Text(EItemType::USD);
  Economy::Add(CurrencyContainer::Currency({EItemType::Energy, 5}));
  EXPECT_EQ(Text(EItemType::USD), usd) << "a type without a slot changes nothing";
  EXPECT_EQ(Text(EItemType::RUB), "<sprite name=\"RUB\" > 1234");

  overlay->DrawCardUI(true);
  EXPECT_EQ(Text(EItemType::RUB), "<sprite name=\"RUB\" > 1300") << "showing the card draws the balances";
  EXPECT_EQ(Text(EItemType::Seeds), "<sprite name=\"Seeds\" > 0");
}

TEST_F(CurrencyBarTest, ASecondChangeCompletesTheRunningPunchAndStartsAnother) {
  engine::RectTransform& rt = Slot(EItemType::USD).text->rectTransform();
  auto& tweens = engine::tween::TweenManager::Instance();
  Raise(EItemType::USD, 0, 10, true);
  // A few frames into the punch, so that the scale has left 1 and its return can be noticed.
  h.RunFrames(4);
  ASSERT_TRUE(tweens.IsTweening(&rt));
  EXPECT_NE(rt.localScale().x, 1.0f) << "punching";

  // The exact comparison with 1 works because completing the first punch puts the scale back, and
  // no frame has yet run for the second.
  Raise(EItemType::USD, 10, 25, true);
  EXPECT_EQ(rt.localScale().x, 1.0f) << "the first punch was completed";
  EXPECT_TRUE(tweens.IsTweening(&rt)) << "a second punch runs";
  EXPECT_EQ(Text(EItemType::USD), "<sprite name=\"USD\" > 25");
  // Long enough for the second punch to end by itself.
  h.RunFor(0.25);
  EXPECT_FALSE(tweens.IsTweening(&rt));
  EXPECT_FLOAT_EQ(rt.localScale().x, 1.0f);
}

TEST_F(CurrencyBarTest, TheBarListensOnceAndStopsWhenTheOverlayIsDestroyed) {
  // Taken after the constructor's Init, so it already includes the bar's listener. The checks
  // compare against this number instead of a fixed one, since other listeners may be subscribed
  // too.
  const std::size_t listeners = Economy::OnCurrencyEvent.SubscriberCount();
  overlay->Init();
  overlay->Init();
  EXPECT_EQ(Economy::OnCurrencyEvent.SubscriberCount(), listeners) << "never subscribed twice";

  // Destroys at once instead of at the end of a frame, so the count can be checked on the next
  // line. The event raised afterwards must no longer reach the panel.
  engine::Object::DestroyImmediate(&overlay->gameObject());
  EXPECT_EQ(Economy::OnCurrencyEvent.SubscriberCount(), listeners - 1) << "the panel's listener is gone";
  Raise(EItemType::RUB, 0, 5, true);
}

TEST_F(CurrencyBarTest, TheSlotIsVisibleUnlessAScreenCoversItAndSeedsStayOverTheGangScreen) {
  // The rub column is also the expectation for dollars; seeds have their own because the gang row
  // differs: roubles and dollars are hidden there and seeds stay.
  struct Case {
    const char* open;
    std::shared_ptr<overlay_test::FakeScreen> screen;
    bool rub;
    bool seeds;
  };
  const Case cases[] = {{"nothing", nullptr, true, true},
                        {"settings", settings, false, false},
                        {"profile", profile, false, false},
                        {"avatar", avatar, false, false},
                        {"gang", gang, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    // One screen at a time is made visible and hidden again at the end of the round, so no row is
    // affected by the one before it.
    if (c.screen) c.screen->visible = true;
    EXPECT_EQ(overlay->IsCurrencyViewVisible(EItemType::RUB), c.rub);
    EXPECT_EQ(overlay->IsCurrencyViewVisible(EItemType::USD), c.rub);
    EXPECT_EQ(overlay->IsCurrencyViewVisible(EItemType::Seeds), c.seeds);
    if (c.screen) c.screen->visible = false;
  }
}

TEST_F(CurrencyBarTest, ParticlesLandOnTheSlotOfTheirTypeOrOnTheFirstSlot) {
  EXPECT_EQ(overlay->GetCurrencyParticleTarget(EItemType::Seeds), &Slot(EItemType::Seeds).text->rectTransform());
  // Energy has no slot in the bar, so its particles go to the first one, which is roubles.
  EXPECT_EQ(overlay->GetCurrencyParticleTarget(EItemType::Energy), &Slot(EItemType::RUB).text->rectTransform());
}

TEST_F(CurrencyBarTest, TheCardOverlayShowsAndHidesWithTheSlidingPanel) {
  engine::RectTransform& panel = *overlay->currencies->gameObject().rectTransform();
  overlay->DrawCardUI(true);
  EXPECT_TRUE(overlay->cardUI->gameObject().activeSelf());
  EXPECT_EQ(panel.anchoredPosition().y, CurrenciesView::StartPositionY) << "slides in from above";
  // Longer than the slide, so the panel has come to rest at its target.
  h.RunFor(0.8);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, CurrenciesView::TargetPositionY);

  overlay->DrawCardUI(false);
  // The card part is switched off immediately, while the panel still needs time to slide back up.
  EXPECT_FALSE(overlay->cardUI->gameObject().activeSelf());
  h.RunFor(0.8);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, CurrenciesView::StartPositionY);
}

TEST_F(CurrencyBarTest, TheMissingCurrencysCounterTurnsToTheNotEnoughColoursUntilAllGoBackToIdle) {
  CurrenciesView& bar = *overlay->currencies;
  ASSERT_EQ(bar._currencyViews.size(), 3u) << "the panel's view holds the bar's counters";
  // Reads text and background colour as one pair, so a counter that changed only one of them fails
  // the comparison.
  const auto colours = [&](EItemType type) {
    const CurrencyView& counter = Slot(type);
    return std::make_pair(counter.text->color(), counter.BackgroundImage()->color());
  };
  const auto idle = std::make_pair(bar._idleTextColor, bar._idleBackgroundColor);
  const auto lacking = std::make_pair(bar._notEnoughTextColor, bar._notEnoughBackgroundColor);
  bar.AllCurrenciesToIdleColors();
  bar.CurrencyToNotEnoughColors(EItemType::USD);
  EXPECT_EQ(colours(EItemType::USD), lacking);
  EXPECT_EQ(colours(EItemType::RUB), idle) << "only the missing currency";
  // Two counters are switched in opposite directions to show that each keeps its own state.
  bar.CurrencyToNotEnoughColors(EItemType::Seeds);
  bar.CurrencyToIdleColors(EItemType::USD);
  EXPECT_EQ(colours(EItemType::USD), idle);
  EXPECT_EQ(colours(EItemType::Seeds), lacking);
  // Energy has no counter here; the call must be harmless, and the loop below finds the three real
  // counters idle.
  bar.CurrencyToNotEnoughColors(EItemType::Energy);
  bar.AllCurrenciesToIdleColors();
  for (EItemType type : {EItemType::RUB, EItemType::USD, EItemType::Seeds}) EXPECT_EQ(colours(type), idle);
}

TEST_F(CurrencyBarTest, ABarDrawsThePowerItsOwnerHandsIn) {
  // A bar outside the overlay, built by hand and therefore destroyed by hand at the end.
  auto& object = engine::GameObject::CreateUI("Bar");
  auto& bar = object.AddComponent<CurrenciesView>();
  auto& power = engine::GameObject::CreateUI("Power", &object.transform()).AddComponent<engine::ui::Text>();
  power.SetText("untouched");
  bar._powerText = &power;
  bar.DrawCurrencies();
  EXPECT_EQ(power.text(), "untouched") << "no power handed in";
  // The power is fetched through this callback during DrawCurrencies. With no callback set, the
  // label keeps its text, as the check before this shows.
  bar.PowerSource = [] { return 12345; };
  bar.DrawCurrencies();
  EXPECT_EQ(power.text(), MFormat::SplitThousands(12345, true));
  engine::Object::DestroyImmediate(&object);
}

TEST_F(CurrencyBarTest, TheShadowMaskFadesItsAuthoredColourAndSwitchesAtTheEnd) {
  engine::ui::Image& mask = *overlay->shadowMask;
  // A copy, because the fades below change the mask's own colour.
  const engine::Color authored = overlay->shadowMaskColor;
  ASSERT_GT(authored.a, 0.0f);
  overlay->EnableShadowmask(true, 0);
  EXPECT_TRUE(mask.enabled()) << "at once without a fade";

  // Disabling with a duration keeps the mask enabled until the fade ends: at 0.25 s of 0.5 s its
  // alpha lies between 0 and the authored value, and after 0.25 + 0.4 = 0.65 s it is off.
  overlay->EnableShadowmask(false, 0.5f);
  EXPECT_TRUE(mask.enabled()) << "drawn while it fades";
  h.RunFor(0.25);
  EXPECT_TRUE(mask.enabled());
  EXPECT_GT(mask.color().a, 0.0f);
  EXPECT_LT(mask.color().a, authored.a);
  h.RunFor(0.4);
  EXPECT_FALSE(mask.enabled());
  EXPECT_EQ(mask.color(), engine::Color(0, 0, 0, 0)) << "faded to transparent black";

  // A zero duration switches the image on without touching its colour, so it stays transparent
  // after the earlier fade. Only a timed fade brings the authored colour back.
  overlay->EnableShadowmask(true, 0);
  EXPECT_TRUE(mask.enabled());
  EXPECT_EQ(mask.color(), engine::Color(0, 0, 0, 0)) << "keeps the colour it last had";
  overlay->EnableShadowmask(true, 0.5f);
  h.RunFor(0.6);
  EXPECT_EQ(mask.color(), authored) << "fades back to the authored colour";
}


TEST_F(CurrencyBarTest, TheTesterFlagShowsOrHidesTheHudsMoveButtons) {
  // The configuration is static and shared with other tests, so it is saved here and put back at
  // the end.
  const auto savedConfig = Game::config;
  auto& hudObject = engine::GameObject::CreateUI("GameUI");
  auto& hud = hudObject.AddComponent<GameUI>();
  // The overlay is not handed this HUD, so the buttons checked below have to belong to the current
  // instance.
  ASSERT_EQ(GameUI::inst(), &hud);
  hud.moveByOneButton = &engine::GameObject::CreateUI("MoveByOne", &hudObject.transform()).AddComponent<MButton>();
  hud.moveByTwoButton = &engine::GameObject::CreateUI("MoveByTwo", &hudObject.transform()).AddComponent<MButton>();
  for (const bool tester : {true, false}) {
    SCOPED_TRACE(tester);
    Game::config = std::make_shared<GameConfigSO>();
    Game::config->IAmTester = tester;
    overlay->PreInit();
    EXPECT_EQ(hud.moveByOneButton->gameObject().activeSelf(), tester);
    EXPECT_EQ(hud.moveByTwoButton->gameObject().activeSelf(), tester);
  }
  Game::config = nullptr;
  // Without a configuration, even a request to enable the features leaves the button hidden, as
  // the last round left it.
  overlay->EnableDebugFeatures(true);
  EXPECT_FALSE(hud.moveByOneButton->gameObject().activeSelf()) << "no tester build";
  Game::config = savedConfig;
  engine::Object::DestroyImmediate(&hudObject);
}

}  // namespace currency_bar_tests
