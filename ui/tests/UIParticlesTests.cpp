/*
 * Tests the icons that fly to a balance or a point on screen, and the radial chart with its
 * anchors. A currency flight credits the economy first and reports redraws later, as its icons
 * land, so the tests compare three records: the balance, the journal of currency events and the
 * count of light vibrations. Where no flight is possible, the same amount must still be credited
 * once and drawn at once. The chart tests need only a booted harness and read the positions of the
 * segments and anchors directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "ui/particles/CurrencyParticle.h"
#include "ui/particles/RadialChart.h"
#include "ui/particles/UIParticles.h"
#include "ui/tests/OverlayTestWorld.h"

namespace ui_particles_tests {

using engine::Vector2;
using overlay_test::OverlayWorld;

TEST(UIParticlesCountTest, AFlightHasItsBaseCountPlusOnePerStepOfTheAmountUpToTwenty) {
  // The config reads as one extra icon per 100, on a random base from 3 up to but not including 6.
  // An amount of 250 adds 2 and gives 5 to 7 icons; 5000 would add 50 but is capped at 20, giving
  // 23 to 25.
  const UIParticles::CurrencyParticleConfig config{100, 3, 6};
  struct Case {
    int amount;
    int extra;
  };
  for (const Case c : {Case{5000, 20}, Case{250, 2}, Case{99, 0}, Case{0, 0}, Case{-400, 0}}) {
    SCOPED_TRACE(c.amount);
    std::set<int> seen;
    // The count is random, so it is drawn 200 times: enough for all three values to turn up in
    // practice, which lets the set comparison check both ends of the range.
    for (int i = 0; i < 200; ++i) seen.insert(UIParticles::ParticleCount(config, c.amount));
    EXPECT_EQ(seen, (std::set<int>{3 + c.extra, 4 + c.extra, 5 + c.extra})) << "the base maximum is excluded";
  }
}

class UIParticlesTest : public ::testing::Test, public OverlayWorld {
 protected:
  UIParticlesTest() {
    overlay->Init();
    particles = overlay->uiParticles.get();
    events = Economy::OnCurrencyEvent.Subscribe([this](const CurrencyEvent& e) { journal.push_back(e); });
  }
  // The event is static and its handler writes to this fixture's journal, so the handler has to go
  // before the fixture does.
  ~UIParticlesTest() override { Economy::OnCurrencyEvent.Unsubscribe(events); }

  const std::string& Text(EItemType type) const { return Slot(type).text->text(); }
  // Counts the events for one type that asked for a redraw; events that only credited are left
  // out.
  int Drawn(EItemType type) const {
    int n = 0;
    for (const CurrencyEvent& e : journal) n += e.before.type == type && e.draw;
    return n;
  }

  UIParticles* particles = nullptr;
  std::vector<CurrencyEvent> journal;
  engine::SubscriptionToken events = 0;
};

TEST_F(UIParticlesTest, AFlightCreditsAtOnceWithoutDrawingAndTheBarShowsTheBalanceWhenTheFirstIconLands) {
  ASSERT_EQ(UIParticles::inst.get(), particles) << "the overlay publishes its particle layer";
  SetBalance(EItemType::RUB, 100);
  overlay->DrawCardUI(true);
  const std::string before = Text(EItemType::RUB);
  CurrencyOpArgs args;
  particles->AddCurrencyWithParticles({540, 960}, {EItemType::RUB, 500}, args);

  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 600) << "credited at once";
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_FALSE(journal[0].draw);
  EXPECT_FALSE(args.draw) << "the caller's context is told not to draw";
  // Taken before any frame runs, while the whole flight is still pending. The number is random, so
  // it is kept to compare with the redraws at the end.
  const int count = particles->PendingCount();
  EXPECT_GE(count, 8);
  EXPECT_LE(count, 10);
  EXPECT_EQ(Text(EItemType::RUB), before);

  h.RunUntil([&] { return Drawn(EItemType::RUB) > 0; }, 600);
  EXPECT_EQ(haptics->light, Drawn(EItemType::RUB)) << "each landing vibrates; icons may land in one frame";
  // The first icon already shows the full 100 + 500, not a share of it.
  EXPECT_EQ(Text(EItemType::RUB), "<sprite name=\"RUB\" > 600") << "the new balance at the first landing";

  // An icon is pending until launched and flying until it lands, so both counts must be zero
  // before the flight is over.
  h.RunUntil([&] { return particles->PendingCount() == 0 && particles->FlyingCount() == 0; }, 1200);
  EXPECT_EQ(Drawn(EItemType::RUB), count) << "every landing redraws";
  EXPECT_EQ(haptics->light, count);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 600) << "credited exactly once";
}

TEST_F(UIParticlesTest, AHiddenSlotOrATypeWithoutAConfigCreditsOnceAndDrawsAtOnce) {
  SetBalance(EItemType::USD, 7);
  struct Case {
    const char* name;
    bool hideBar;
    bool dropConfig;
    bool drawFlag;
  };
  // The order of the cases matters: the erased config is not put back, so that case has to come
  // last. The balance also carries over, from 7 to 10 and then to 13.
  for (const Case c : {Case{"hidden slot", true, false, true}, Case{"no config", false, true, false}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    settings->visible = c.hideBar;
    if (c.dropConfig) particles->currencyConfigs.erase(EItemType::USD);
    const std::int32_t start = Economy::Get(EItemType::USD).amount;
    CurrencyOpArgs args;
    particles->AddCurrencyWithParticles({540, 960}, {EItemType::USD, 3}, args);
    EXPECT_EQ(Economy::Get(EItemType::USD).amount, start + 3);
    // The caller's flag differs between the two fallbacks: it stays true for a hidden slot and
    // turns false without a config, though both report exactly one drawn event.
    EXPECT_EQ(args.draw, c.drawFlag);
    EXPECT_EQ(Drawn(EItemType::USD), 1) << "drawn at once";
    EXPECT_EQ(particles->PendingCount(), 0) << "nothing flies";
    EXPECT_EQ(Text(EItemType::USD), "<sprite name=\"USD\" > " + std::to_string(start + 3));
    settings->visible = false;
  }
  // Gives a stray icon time to land, which would show up as a vibration.
  h.RunFor(1);
  EXPECT_EQ(haptics->light, 0);
}

TEST_F(UIParticlesTest, TheEconomyFliesEachEntryFromTheScreenCentreOrCreditsAtOnceWithoutTheLayer) {
  CurrencyOpArgs args;
  CurrencyContainer reward = CurrencyContainer::RUB_USD(300, 0);
  reward.Set({EItemType::Seeds, 10});
  Economy::AddWithParticles(reward, args);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 300);
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, 10);
  EXPECT_GT(particles->PendingCount(), 0);
  h.RunFrames(30);
  ASSERT_GT(particles->FlyingCount(), 0);

  // Destroyed immediately, not at the end of a frame, because the next line expects the published
  // pointer to be null already. The overlay and particles pointers must not be used after this.
  engine::Object::DestroyImmediate(&overlay->gameObject());
  ASSERT_EQ(UIParticles::inst.get(), nullptr);
  journal.clear();
  CurrencyOpArgs later;
  Economy::AddWithParticles(CurrencyContainer::RUB(5), later);
  // 300 from the interrupted flight plus 5: the icons that never landed cost nothing, as their
  // amount was credited at the start.
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 305) << "no layer: credited at once";
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_TRUE(journal[0].draw);
}

TEST_F(UIParticlesTest, IconFlightsShowAtMostTwentyIconsAndNothingWithoutAmountOrName) {
  struct Case {
    int amount;
    const char* sprite;
    int count;
  };
  for (const Case c : {Case{35, "pass_exp", 20}, Case{7, "pass_exp", 7}, Case{0, "pass_exp", 0}, Case{5, "", 0}}) {
    SCOPED_TRACE(c.amount);
    particles->SpawnIconParticlesTo({100, 100}, c.sprite, c.amount, {900, 1800});
    EXPECT_EQ(particles->PendingCount(), c.count);
    // Lets the flight finish so that the next case counts its pending icons from zero.
    h.RunUntil([&] { return particles->PendingCount() == 0 && particles->FlyingCount() == 0; }, 1200);
  }
  // One vibration per landed icon over all the cases: 20 + 7 + 0 + 0.
  EXPECT_EQ(haptics->light, 27);
  EXPECT_TRUE(journal.empty()) << "icon flights redraw no balance";

  particles->SpawnParticlesTo({100, 100}, EItemType::Energy, 500, {900, 1800});
  EXPECT_EQ(particles->PendingCount(), 0) << "a type without a config flies nothing";
}

TEST_F(UIParticlesTest, AParticleSteersToItsTargetAndLandsWithinFivePercentOfTheLargerSide) {
  auto& go = engine::GameObject::CreateUI("Particle", overlay->uiParticles->containerT.get());
  auto& particle = go.AddComponent<CurrencyParticle>();
  const float side = engine::ui::LargerScreenSide();
  ASSERT_EQ(side, 1920.0f);
  go.transform().SetPosition({500, 500, 0});
  // 0.049 × 1920 is about 94 units away, just inside the landing limit of 0.05 × 1920 = 96, so the
  // first step lands.
  particle.Init({500 + 0.049f * side, 500}, {0, 0});
  EXPECT_TRUE(particle.Step(1.0f / 60, side)) << "already close enough";

  go.transform().SetPosition({100, 100, 0});
  // Launched at a right angle to the target, so it can arrive only by turning.
  particle.Init({900, 100}, {0, 300});
  EXPECT_FLOAT_EQ(particle.startDst, 800);
  // The limit turns a particle that never lands into a failed test instead of an endless loop.
  int frames = 0;
  while (!particle.Step(1.0f / 60, side) && frames < 1000) ++frames;
  EXPECT_LT(frames, 1000);
  EXPECT_LT(particle.dstToTarget(), 0.05f * side);
  EXPECT_LT(std::abs(particle.velocity.y), 300.0f) << "steered away from its launch";
}

class RadialChartTest : public ::testing::Test {
 protected:
  RadialChartTest() {
    h.Boot();
    auto& root = engine::GameObject::CreateUI("Chart");
    root.rectTransform()->SetSizeDelta({200, 200});
    root.transform().SetPosition({300, 400, 0});
    auto& anchors = engine::GameObject::CreateUI("Anchors", &root.transform());
    chart = &root.AddComponent<RadialChart>();
    chart->_rootT = root.rectTransform();
    chart->_segmentRootT = anchors.rectTransform();
    chart->_segmentColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Half the chart's width of 200 times this offset puts the anchors 50 units from the centre.
    chart->_segmentRootOffset = 0.5f;
  }
  testing_support::Harness h;
  RadialChart* chart = nullptr;
};

TEST_F(RadialChartTest, FourSegmentsFillByQuartersBehindEachOtherWithAnchorsAtTheirMiddles) {
  chart->Draw(4);
  ASSERT_EQ(chart->_segments.size(), 4u);
  // Fills are cumulative: each longer segment lies behind the shorter ones, and only its last
  // quarter stays visible.
  const float fills[] = {0.25f, 0.5f, 0.75f, 1};
  // There are three colours for four segments, so the fourth starts again with the first.
  const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::ui::Image& segment = *chart->_segments[i];
    EXPECT_FLOAT_EQ(segment.fillAmount(), fills[i]);
    EXPECT_EQ(segment.color(), colours[i]);
    // Names run against the list: entry 0, the quarter fill, is "segment 3", and the full one is
    // "segment 0".
    EXPECT_EQ(segment.gameObject().name(), "segment " + std::to_string(3 - i));
  }
  EXPECT_EQ(chart->_rootT->GetChild(0).gameObject().name(), "segment 0") << "the last made is drawn first";

  const auto& roots = chart->GetSegmentRoots();
  ASSERT_EQ(roots.size(), 4u);
  // The middle of quarter i is (i + 0.5) × 90 degrees. For the first, 45 degrees puts the anchor
  // near (335.4, 364.6).
  const float angles[] = {45, 135, 225, 315};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const float a = angles[i] * 3.14159265f / 180;
    // (0, -r) turned by the angle about the screen's normal, r = half width × offset = 50.
    EXPECT_NEAR(roots[i]->position().x, 300 + 50 * std::sin(a), 1e-3);
    EXPECT_NEAR(roots[i]->position().y, 400 - 50 * std::cos(a), 1e-3);
    EXPECT_NEAR(roots[i]->localEulerAngles().z, angles[i], 1e-3);
    EXPECT_EQ(roots[i]->gameObject().name(), "root " + std::to_string(3 - i));
  }

  chart->Draw(1);
  ASSERT_EQ(chart->_segments.size(), 1u);
  EXPECT_FLOAT_EQ(chart->_segments[0]->fillAmount(), 1);
  // The old anchors leave the hierarchy only after a frame, so the children are counted after one.
  h.RunFrames(1);
  EXPECT_EQ(chart->_segmentRootT->childCount(), 1) << "the old anchors are gone";
}

}  // namespace ui_particles_tests
