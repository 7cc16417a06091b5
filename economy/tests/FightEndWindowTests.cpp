/*
 * Runs the window shown at the end of a fight on a stepped clock and checks what is on screen at
 * given moments. The fixture takes the window out of a loot view router and gives it stub
 * controllers; tests fill the stubs with cards and ally lines before showing, because the window
 * draws its squad and popups from them. Play opens the window and returns its story as a task,
 * which then moves on as the harness runs frames. Cases inside one test share the same window, so
 * each must end with Hide or be replaced by a new show.
 */
#include "economy/presentation/FightEndWindowView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "characters/FightDromakCardDrawer.h"
#include "core/Pool.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/FightEndGlowSpinAnimation.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/LootViewRouterTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/UIPopup.h"

namespace fight_end_window_tests {

// Seconds per frame: a wait of 0.6 s takes 12 frames, and a popup's time can be measured no finer
// than one frame.
constexpr double kStep = 0.05;

class AllyResults final : public IFightAllyResultsController {
 public:
  // Hands out the list itself, so a test may assign `lines` after Construct and the next call sees
  // the new content.
  const std::vector<AllyAfterFightDifference>& Differences() const override { return lines; }
  void SetDifferences(const std::vector<AllyAfterFightDifference>& differences) override { lines = differences; }
  std::vector<AllyAfterFightDifference> lines;
};

// Any fight costs or brings `change`.
class FixedAuthority final : public IAuthorityController {
 public:
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return changed.AsObservable();
  }
  std::int32_t Authority() const override { return 0; }
  void Init() override {}
  void SetAuthority(std::int32_t) override {}
  void AddAuthority(std::int32_t) override {}
  float GetProfitPercent() const override { return 1.0f; }
  // Ignores both arguments, so a victory gets -7 as well; whether the number is visible is then up
  // to the window alone.
  std::int32_t GetFightAuthority(float, EFightResult) const override { return change; }
  std::int32_t GetStartingAuthority() const override { return 0; }
  std::int32_t change = -7;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> changed;
};

// Writes down how the hero token is parked.
class Board final : public IFightBoard {
 public:
  void DrawFight(bool) override {}
  std::optional<FightHeroTile> HeroTile() const override { return std::nullopt; }
  void ReopenHeroTile() override {}
  const FightData* CurrentFight() const override { return nullptr; }
  // Adds an entry per call, so the list proves order as well as count: one show and one hide leave
  // {true, false}.
  void SetHeroViewingCard(bool viewing) override { parked.push_back(viewing); }
  std::vector<bool> parked;
};

// gtest builds a new fixture for each test, so stubs and window start empty every time. The raw
// pointers at the end lead into the instantiated router and own nothing.
class FightEndWindowTest : public ::testing::Test {
 protected:
  FightEndWindowTest() : h(kStep) {
    h.Boot();
    ItemViewTemplates::Register();
    // The parent is switched off before the popup template is built under it, so the template
    // itself is never active in the scene. The template list has to be filled before Init.
    auto& templates = engine::GameObject::Create("PoolTemplates");
    templates.SetActive(false);
    pool.templates.emplace_back(&FightEndWindowView::MakePopupTemplate(templates.transform()));
    pool.Init();
    router = engine::Instantiate(LootViewRouterTemplate::Make()).GetComponent<LootViewRouter>();
    // Views are held by a base type, so the cast picks out the fight-end one. The router template
    // must contain it, since the next step uses the pointer unchecked.
    for (const auto& view : router->_lootViews)
      if (auto* end = dynamic_cast<FightEndSubview*>(view.get())) subview = end;
    window = subview->fightEndWindowView.get();
    // The last dependency is passed empty, so these tests run the window without a shards marker.
    window->Construct(engine::di::Optional<IFightAllyResultsController>(results),
                      engine::di::Optional<IAuthorityController>(authority),
                      engine::di::Optional<IHeroStorage>(hero), engine::di::Optional<IDromaksStorage>(roster),
                      engine::di::Optional<ILocalization>(texts), engine::di::Optional<IFightBoard>(board),
                      engine::di::Optional<IDromakShardsActiveMarker>());
    // The popup's subview with its frame on screen, the window closed until a show.
    for (engine::Transform* t = &window->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
    // The loop starts at the window and so switches it on too. Closing it again leaves only its
    // parents active, which is what lets a later show make it visible.
    window->gameObject().SetActive(false);
    // The popup and title texts compared in the tests come from these terms; {0} takes the new
    // level, so level 6 reads "Lv. 6".
    texts->terms[texts->language]["Main/level_short"] = "Lv. {0}";
    texts->terms[texts->language]["Main/max"] = "MAX LEVEL";
    texts->terms[texts->language]["Main/fight.end.rewards"] = "REWARDS";
  }

  // A card of template `templateId` (its own id when 0).
  void Own(std::int32_t id, std::int32_t templateId = 0) {
    DromakCard card;
    card.ID = id;
    // Two cards may share a template: Own(6, 1) gives card 6 the template of card 1.
    card.SetDromakInfo(std::make_shared<DromakInfoData>(templateId ? templateId : id, ERarity::Common,
                                                        std::vector<std::string>{}));
    roster->cards.push_back(card);
  }
  static AllyAfterFightDifference Line(std::int32_t id, std::int32_t xp, std::int32_t health = 10,
                                       std::int32_t newLevel = 0) {
    // Any `newLevel` above 0 marks a level-up: Line(1, 40, 10, 6) is 40 XP and a rise to level 6.
    // Health 0, as in Line(2, 1, 0), is a knocked-out ally.
    AllyAfterFightDifference line;
    line.DromakId = id;
    line.GainedXP = xp;
    line.Health = health;
    line.NewLevel = newLevel;
    line.HasLeveledUp = newLevel > 0;
    return line;
  }
  static FightData Fight(EFightResult result, std::vector<std::int32_t> allies,
                         EFightType type = EFightType::Attack) {
    FightData data;
    data.result = result;
    data.mobData.type = type;
    data.SelectedAllies = std::move(allies);
    return data;
  }
  static ItemCommonVisualDataListRef Rewards(int count) {
    auto list = std::make_shared<ItemCommonVisualDataList>();
    for (int i = 0; i < count; ++i)
      list->push_back(std::make_shared<ItemCommonVisualData>(
          "RUB", "100", std::make_shared<IconMap>(IconMap{{EItemSize::Default, engine::Sprites::Get("RUB")}}),
          EItemType::RUB));
    return list;
  }

  // Show has to come first, as it opens the window and draws the squad that the routine then plays
  // over. Callers keep the task to see when the story ends.
  engine::Task<> Play(const FightData& data, ItemCommonVisualDataListRef rewards) {
    window->Show(data);
    return window->PlayLevelRoutine(data, std::move(rewards));
  }
  std::vector<std::string> PopupTexts() const {
    std::vector<std::string> texts;
    for (UIPopup* popup : window->ShowingPopups()) texts.push_back(popup->text->text());
    return texts;
  }
  // All three must hold together: rewards on screen with the squad still there do not count as
  // final.
  bool FinalState() const {
    return window->complexItemView->gameObject().activeSelf() && window->glowAnimation->activeSelf() &&
           !window->dromakRow->activeSelf();
  }

  // Declared first so that it is destroyed last, after the pool and the stubs.
  testing_support::Harness h;
  Pool pool;
  std::shared_ptr<AllyResults> results = std::make_shared<AllyResults>();
  std::shared_ptr<FixedAuthority> authority = std::make_shared<FixedAuthority>();
  std::shared_ptr<testing_support::HeroStorageStub> hero = std::make_shared<testing_support::HeroStorageStub>();
  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();
  std::shared_ptr<FakeLocalization> texts = std::make_shared<FakeLocalization>();
  std::shared_ptr<Board> board = std::make_shared<Board>();
  LootViewRouter* router = nullptr;
  FightEndSubview* subview = nullptr;
  FightEndWindowView* window = nullptr;
};

TEST_F(FightEndWindowTest, TheStoryOfEachKindOfEndRunsOnTheClockToItsOwnEnd) {
  struct Case {
    const char* name;
    EFightResult result;
    EFightType type;
    int rewards;
    bool authorityShown;
    // Seconds until the story ends: 0 at once, else D + 2 popups + L + 1 s.
    double storySeconds;
    bool finalState;
  };
  // Both allies gain XP and neither levels up, so there are two popups at 0.35 s each: 0.6 + 0.7 +
  // 0.5 + 1 = 2.8 s. Only a raid skips the story, and only a defeat shows the authority change.
  const std::vector<Case> cases{
      {"raid", EFightResult::Victory, EFightType::Raid, 2, false, 0, true},
      {"defeat", EFightResult::Defeat, EFightType::Attack, 2, true, 0.6 + 0.7 + 0.5 + 1, false},
      {"victory without rewards", EFightResult::Victory, EFightType::Attack, 0, false, 0.6 + 0.7 + 0.5 + 1, false},
      {"victory with rewards", EFightResult::Victory, EFightType::Attack, 2, false, 0.6 + 0.7 + 0.5 + 1, true},
  };
  Own(1);
  Own(2);
  results->lines = {Line(1, 20), Line(2, 5)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Task<> story = Play(Fight(c.result, {1, 2}, c.type), Rewards(c.rewards));
    EXPECT_EQ(window->authorityContainer->activeSelf(), c.authorityShown);
    // The text is written even where its container stays hidden.
    EXPECT_EQ(window->authorityCounter->text(), "-7");
    if (c.storySeconds == 0) {
      h.RunFrames(1);
      EXPECT_TRUE(story.IsCompleted()) << "nothing waits";
      EXPECT_FALSE(window->AcceptsTaps()) << "a raid never takes taps";
    } else {
      // Brackets the end: at 2.6 s the story still runs, at 2.9 s it is over.
      h.RunFor(c.storySeconds - 0.2);
      EXPECT_FALSE(story.IsCompleted());
      h.RunFor(0.3);
      EXPECT_TRUE(story.IsCompleted());
    }
    EXPECT_TRUE(story.IsSucceeded());
    EXPECT_EQ(FinalState(), c.finalState);
    EXPECT_EQ(window->downTitleText->gameObject().activeSelf(), c.finalState);
    if (c.finalState) {
      EXPECT_EQ(window->complexItemView->ItemTransforms().size(), 2u);
      // The story's task may complete before the title and rewards have reached full opacity, so
      // they get another 0.6 s.
      h.RunFor(0.6);
      EXPECT_EQ(window->mainTitle->text(), "REWARDS");
      EXPECT_FLOAT_EQ(window->mainTitle->color().a, 1) << "the title ends opaque";
      EXPECT_FLOAT_EQ(window->rewardsRoot->alpha, 1);
    } else {
      EXPECT_TRUE(window->dromakRow->activeSelf()) << "the squad stays until the close";
    }
    window->Hide();
    EXPECT_FALSE(window->gameObject().activeSelf());
    EXPECT_TRUE(window->ShowingPopups().empty());
  }
  // Four cases, each one show and one hide, give four pairs of true and false.
  EXPECT_EQ(board->parked, (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

// Read backwards, the allies give 4 (no line, skipped), 3, 9 (not owned, skipped), 2 and 1. XP
// popups come at 0.6, 0.95 and 1.3 s; the last one's 0.35 s and a further 0.5 s put the first
// level-up at 1.3 + 0.35 + 0.5 = 2.15 s, and the next at 2.5 s. A gain of 0 XP reads "MAX LEVEL".
TEST_F(FightEndWindowTest, PopupsComeLastAllyFirstAPopupDelayApartThenTheLevelUps) {
  Own(1);
  Own(2);
  Own(3);
  // Ally 2 is at its cap; ally 9 is not owned and ally 4 has no line: neither costs a wait.
  results->lines = {Line(1, 40, 10, 6), Line(2, 0), Line(3, 12, 10, 3)};
  engine::Task<> story = Play(Fight(EFightResult::Victory, {1, 2, 9, 3, 4}), Rewards(0));
  // A popup back in the pool may show again with the next text.
  std::vector<std::pair<double, std::string>> seen;
  std::vector<std::pair<UIPopup*, std::string>> all;
  double t = 0;
  // The 10 s limit ends the loop even if the story never completes.
  while (!story.IsCompleted() && t < 10) {
    h.RunFrames(1);
    t += kStep;
    for (UIPopup* popup : window->ShowingPopups()) {
      // Popup and text together form the key: the pointer alone would miss a reused popup. All
      // five texts differ, so none is merged with another.
      const std::pair<UIPopup*, std::string> key{popup, popup->text->text()};
      if (std::find(all.begin(), all.end(), key) != all.end()) continue;
      all.push_back(key);
      seen.emplace_back(t, key.second);
    }
  }
  ASSERT_EQ(seen.size(), 5u);
  const std::vector<std::string> order{"+12 XP", "MAX LEVEL", "+40 XP", "Lv. 3", "Lv. 6"};
  const std::vector<double> at{0.6, 0.95, 1.3, 2.15, 2.5};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(seen[i].second, order[i]) << i;
    // Slightly more than one 0.05 s frame, far less than the 0.35 s between popups.
    EXPECT_NEAR(seen[i].first, at[i], 0.06) << order[i];
  }
}

TEST_F(FightEndWindowTest, ATapIsIgnoredBeforeTheFirstWaitAndMidStoryJumpsToTheFinalState) {
  Own(1);
  Own(2);
  results->lines = {Line(1, 20), Line(2, 5)};
  engine::Task<> story = Play(Fight(EFightResult::Victory, {1, 2}), Rewards(3));
  h.RunFor(0.3);
  window->Tap();
  h.RunFrames(1);
  EXPECT_FALSE(story.IsCompleted()) << "taps wait for the first delay";
  // Now at 0.85 s: past the first wait of 0.6 s and before the second popup at 0.95 s, so only
  // ally 2's text is up.
  h.RunFor(0.5);
  ASSERT_EQ(PopupTexts(), std::vector<std::string>{"+5 XP"});
  window->Tap();
  h.RunFrames(1);
  EXPECT_TRUE(story.IsSucceeded());
  EXPECT_TRUE(FinalState());
  EXPECT_TRUE(window->ShowingPopups().empty()) << "the popups shown go back to the pool";
  // Longer than the whole 2.8 s story, so any popup still to come would have shown itself.
  h.RunFor(3);
  EXPECT_TRUE(window->ShowingPopups().empty()) << "the story does not go on";

  // A tap in a defeat stops the story where it is, without a final state.
  engine::Task<> defeat = Play(Fight(EFightResult::Defeat, {1, 2}), Rewards(3));
  // Just past the 0.6 s in which taps are ignored.
  h.RunFor(0.7);
  window->Tap();
  h.RunFrames(1);
  EXPECT_TRUE(defeat.IsSucceeded());
  EXPECT_FALSE(FinalState());
  EXPECT_TRUE(window->dromakRow->activeSelf());
}

// The first three places are 1, 2 and 77, so the top row draws two cards. Card 6 shares template 1
// and gets no drawer of its own, which leaves 3, 4 and 5 for the bottom row.
TEST_F(FightEndWindowTest, TheSquadRowPlacesThreeOnTopOneDrawerPerTemplateAndKnockedOutAlliesShaded) {
  for (int id = 1; id <= 5; ++id) Own(id);
  Own(6, 1);  // Another card of ally 1's template.
  results->lines = {Line(1, 1), Line(2, 1, 0), Line(3, 1), Line(5, 1)};
  window->Show(Fight(EFightResult::Victory, {1, 2, 77, 6, 3, 4, 5}));
  ASSERT_EQ(window->Drawers().size(), 5u);
  std::vector<std::int32_t> top, bottom;
  std::vector<bool> dead;
  for (const auto& drawer : window->Drawers()) {
    (drawer->transform().parent() == window->rowTopT.get() ? top : bottom).push_back(drawer->Card().ID);
    dead.push_back(drawer->_deadGroup->activeSelf());
  }
  EXPECT_EQ(top, (std::vector<std::int32_t>{1, 2})) << "the unowned 77 still holds its place";
  EXPECT_EQ(bottom, (std::vector<std::int32_t>{3, 4, 5}));
  EXPECT_EQ(dead, (std::vector<bool>{false, true, false, true, false})) << "knocked out, or without a line";
  FightDromakCardDrawer* drawer = nullptr;
  // Lookup goes by template, so card 6 finds the drawer made for card 1.
  EXPECT_TRUE(window->TryGetDrawer(6, drawer)) << "a card of a drawn template";
  EXPECT_EQ(drawer, window->Drawers()[0].get());
  EXPECT_FALSE(window->TryGetDrawer(77, drawer));

  // A replaced hero model redraws the row from the roster.
  roster->cards[0].level = 9;
  // No frame runs between this and the checks: the redraw must happen within the event itself.
  hero->updated.Raise();
  EXPECT_EQ(window->Drawers()[0]->Card().level, 9);
  EXPECT_TRUE(window->Drawers()[1]->_deadGroup->activeSelf()) << "still knocked out after the redraw";

  // A second show starts afresh.
  window->Show(Fight(EFightResult::Victory, {4}));
  h.RunFrames(1);
  ASSERT_EQ(window->Drawers().size(), 1u);
  // Counting children as well as drawers proves that the first show's objects have left both rows.
  EXPECT_EQ(window->rowTopT->childCount(), 1);
  EXPECT_EQ(window->rowBottomT->childCount(), 0);
}

TEST_F(FightEndWindowTest, TheGlowTurnsEndlesslyWhileShownAndStopsWhenHidden) {
  auto* glow = window->glowAnimation->GetComponent<FightEndGlowSpinAnimation>();
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->IsSpinning());
  Own(1);
  // A raid reaches the final state without a wait, so the glow is already on before any frame has
  // run.
  engine::Task<> story = Play(Fight(EFightResult::Victory, {1}, EFightType::Raid), Rewards(1));
  ASSERT_TRUE(FinalState());
  EXPECT_TRUE(glow->IsSpinning());
  h.RunFor(1);
  // From 0, a quarter turn clockwise is -90 degrees, read back as 270. One frame turns 4.5
  // degrees, so a tolerance of 2 would not hide a lost frame. Four more seconds add a full 360 and
  // return to the same angle.
  const float quarter = glow->endGlowSpin->localEulerAngles().z;
  EXPECT_NEAR(quarter, 270, 2) << "a quarter turn clockwise a second";
  h.RunFor(4);
  EXPECT_NEAR(glow->endGlowSpin->localEulerAngles().z, quarter, 2) << "and round again";
  window->Hide();
  EXPECT_FALSE(glow->IsSpinning());
}

}  // namespace fight_end_window_tests
