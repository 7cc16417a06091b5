/*
 * Tests the places fighters stand on before a fight: the ally slots, the enemy markers and the
 * dragging of allies between slots. Slot views come from an in-memory asset manager that counts
 * loads and releases and can be told to fail, so the reload behaviour can be checked. The drag
 * tests join the real selection and slots to AllyDragController and play pointer input frame by
 * frame. There a press goes to the fighter, holding turns it into a drag, and the release, seen in
 * a tick, changes the selection.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "fight/FightSlotSettings.h"
#include "fight/FighterTemplates.h"
#include "fight/slots/AllyDragController.h"
#include "fight/slots/AllySlotsController.h"
#include "fight/slots/EnemySlotsController.h"
#include "fight/slots/FightSlotTemplates.h"
#include "fight/slots/SlotSwapButton.h"
#include "fight/tests/FightFixture.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/ITutorialController.h"

namespace squad_slots_tests {

using fight_fixture::FightFixture;
using fight_fixture::Stats;
using Assignment = std::vector<std::optional<std::int32_t>>;

// The three slot views by content key; a key in `missing` loads nothing. Loads and releases are counted.
class SlotAssets final : public IRemoteAssetsManager {
 public:
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override {
    return engine::CompletedTask();
  }
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    // Counted before the missing check, so failed attempts count as loads too.
    ++loads[reference.RuntimeKey];
    // A missing key gives a finished task with an empty template, not an exception; a key that is
    // not in templates ends the same way.
    if (missing.contains(reference.RuntimeKey)) return engine::Task<engine::Template>::FromResult(engine::Template());
    const auto it = templates.find(reference.RuntimeKey);
    return engine::Task<engine::Template>::FromResult(it == templates.end() ? engine::Template() : it->second);
  }
  void ReleaseAsset(const AssetReference& reference) override { ++releases[reference.RuntimeKey]; }

  std::map<std::string, engine::Template> templates{{FightSlotTemplates::OccupiedKey, FightSlotTemplates::MakeOccupied()},
                                                    {FightSlotTemplates::SelectableKey, FightSlotTemplates::MakeSelectable()},
                                                    {FightSlotTemplates::EmptyKey, FightSlotTemplates::MakeEmpty()}};
  std::set<std::string> missing;
  std::map<std::string, int> loads, releases;
};

class Tutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

// Only the overload taking an id and a place records anything, so a hint shown through another one
// would leave shown empty. An absent place is stored as an empty string.
class Tooltips final : public ITooltipController {
 public:
  engine::Event<>& OnClosed() override { return closed; }
  void Show(EPlaceHolder id, const std::optional<std::string>& place) override {
    shown.emplace_back(id, place.value_or(""));
  }
  void Show(EPlaceHolder, const std::optional<std::string>&, const std::vector<engine::Value>&) override {}
  void ShowLocalized(const std::string&, EPlaceHolder, const std::optional<std::string>&) override {}
  void ShowWithTextId(EPlaceHolder, const std::string&, const std::optional<std::string>&) override {}
  void Hide() override {}
  engine::Event<> closed;
  std::vector<std::pair<EPlaceHolder, std::string>> shown;
};

// The ally views are references loaded through the asset manager, while the enemy template is set
// directly and needs no load. The class sprites have no texture, since the tests only compare
// which of them an icon carries.
std::shared_ptr<FightSlotSettings> Settings() {
  auto settings = std::make_shared<FightSlotSettings>();
  settings->_occupiedTemplate = AssetReference(FightSlotTemplates::OccupiedKey);
  settings->_selectableTemplate = AssetReference(FightSlotTemplates::SelectableKey);
  settings->_emptyTemplate = AssetReference(FightSlotTemplates::EmptyKey);
  settings->EnemyTemplate = FightSlotTemplates::MakeEnemy();
  settings->RatClassSprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 1, 1});
  settings->FighterClassSprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 1, 1});
  settings->ToughguyClassSprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 1, 1});
  return settings;
}

// A card whose class the slots can read.
DromakCard CardOf(std::int32_t id, EDromakClass dromakClass) {
  auto info = std::make_shared<DromakInfoData>(id, ERarity::Common, std::vector<std::string>{});
  info->dromakClass = dromakClass;
  DromakCard card;
  card.ID = id;
  card.SetDromakInfo(info);
  return card;
}

// Finds the icon by object name, because a view may hold other sprite renderers as well. The
// result is null when no renderer has that name.
engine::SpriteRenderer* ClassIcon(engine::GameObject* child) {
  for (auto* renderer : child->GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (renderer->gameObject().name() == AllySlotsController::ClassSpriteObjectName) return renderer;
  return nullptr;
}

// The layer a dragged ally's places are lifted to, named as the game names it.
struct TopLayerName {
  static constexpr int Layer = 9;
  // The fixture declares this member ahead of the slots, so the layer name is registered before
  // the controller is built.
  TopLayerName() { engine::LayerMask::SetLayerName(Layer, "TopCharacter"); }
};

// Ally slots over the fake content, under a parent at the origin; slots stand 2 apart along z from z = 0.
class AllySlotsTest : public ::testing::Test {
 protected:
  AllySlotsTest() {
    harness.Boot();
    parent = &engine::GameObject::Create("FightArea").transform();
  }
  void Rebuild(const Assignment& assignment, const std::vector<DromakCard>& cards = {}) {
    slots->Rebuild(assignment, cards, *parent, {0, 0}, 2);
    harness.RunFrames(1);
  }
  // Goes by SlotCount, which includes hidden slots, so slots left over from a longer assignment
  // appear as Hidden.
  std::vector<EAllySlotState> States() const {
    std::vector<EAllySlotState> states;
    for (std::int32_t i = 0; i < slots->SlotCount(); ++i) states.push_back(slots->StateOf(i));
    return states;
  }

  testing_support::Harness harness;
  engine::LogCapture log;
  TopLayerName topLayer;
  // Members are built in the order they are declared, and the controller takes both settings and
  // assets, so these two have to stay above it.
  std::shared_ptr<SlotAssets> assets = std::make_shared<SlotAssets>();
  std::shared_ptr<FightSlotSettings> settings = Settings();
  std::shared_ptr<AllySlotsController> slots =
      std::make_shared<AllySlotsController>(engine::di::Optional<FightSlotSettings>(settings), assets);
  engine::Transform* parent = nullptr;
};

// Only the first free slot is Selectable and the later free ones are Empty. The cases run on one
// controller, and slots are kept once made: after five, an assignment of two still reports five
// states, the last three Hidden.
TEST_F(AllySlotsTest, EachSlotShowsItsStateAndAShorterAssignmentHidesTheRest) {
  using S = EAllySlotState;
  struct Case {
    Assignment assignment;
    std::vector<S> states;
  };
  const Case cases[] = {
      {{1, std::nullopt, std::nullopt}, {S::Occupied, S::Selectable, S::Empty}},
      {{std::nullopt, 2, std::nullopt}, {S::Selectable, S::Occupied, S::Empty}},
      {{1, 2, 3, std::nullopt, std::nullopt}, {S::Occupied, S::Occupied, S::Occupied, S::Selectable, S::Empty}},
      {{std::nullopt, 1}, {S::Selectable, S::Occupied, S::Hidden, S::Hidden, S::Hidden}},
  };
  for (const Case& c : cases) {
    // Id 3 in the third case has no card in this list and its slot is Occupied all the same; the
    // state follows the assignment, not the cards.
    Rebuild(c.assignment, {CardOf(1, EDromakClass::Fighter), CardOf(2, EDromakClass::Rat)});
    EXPECT_EQ(States(), c.states);
  }
  // Each state shows its own view only, and the slot goes with Hidden.
  const SlotView* slot = slots->Slot(1);
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->Occupied()->activeSelf());
  EXPECT_FALSE(slot->Empty()->activeSelf());
  EXPECT_FALSE(slots->Slot(2)->Root->activeSelf());
  // The occupied view carries the class icon of the one standing there.
  engine::SpriteRenderer* icon = ClassIcon(slot->Occupied());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->sprite(), settings->FighterClassSprite);
  EXPECT_TRUE(icon->enabled());
  std::int32_t index = -1;
  EXPECT_TRUE(slots->TryGetSlotIndexById(1, index));
  EXPECT_EQ(index, 1);
  // Two of the five slots are shown, and only those are returned here, unlike in SlotCount.
  EXPECT_EQ(slots->ActiveSlotTransforms().size(), 2u);
  // An index out of range gives null and does not throw; the last check also requires that no
  // error is logged for it.
  EXPECT_EQ(slots->GetSlotTransform(7), nullptr);
  slots->SetState(7, EAllySlotState::Occupied);  // out of range: ignored
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(AllySlotsTest, TheNearestShownSlotIsFoundInSpaceWithTiesToTheLowerIndex) {
  Rebuild({1, std::nullopt, std::nullopt});
  struct Case {
    engine::Vector3 at;
    std::int32_t nearest;
  };
  // Slots stand at z = 0, -2, -4.
  for (const Case c : {Case{{0, 0, -1}, 0}, Case{{0, 0, -3.1f}, 2}, Case{{5, 3, -2}, 1}, Case{{0, 0, -100}, 2}}) {
    std::int32_t index = -9;
    EXPECT_TRUE(slots->TryGetNearestSlotIndex(c.at, index));
    EXPECT_EQ(index, c.nearest);
  }
  // Height counts: above slot 0, but nearer to slot 1 in space.
  std::int32_t index = -9;
  EXPECT_TRUE(slots->TryGetNearestSlotIndex({0, 10, -1.1f}, index));
  EXPECT_EQ(index, 1);
  // Hidden slots are not candidates, so the search fails and must replace the 1 left in index with
  // -1.
  slots->HideAll();
  EXPECT_FALSE(slots->TryGetNearestSlotIndex({0, 0, 0}, index));
  EXPECT_EQ(index, -1);
}

TEST_F(AllySlotsTest, MissingTemplatesAreNamedAFailedLoadTriesAgainAndAReleaseLoadsAnew) {
  // Two faults of different kinds are set up: one key is configured but loads nothing, the other
  // view has no reference at all.
  assets->missing.insert(FightSlotTemplates::SelectableKey);
  settings->_emptyTemplate = AssetReference();
  Rebuild({1, std::nullopt});
  EXPECT_EQ(slots->SlotCount(), 0) << "nothing is built without all three";
  EXPECT_TRUE(log.ContainsPart("[AllySlotsController] EmptyTemplate AssetReference is not configured.")) << log.Dump();
  assets->missing.clear();
  settings->_emptyTemplate = AssetReference(FightSlotTemplates::EmptyKey);
  Rebuild({1, std::nullopt});
  EXPECT_EQ(States(), (std::vector<EAllySlotState>{EAllySlotState::Occupied, EAllySlotState::Selectable}));
  // The occupied template loaded in the failed attempt is not reused, so the second attempt asks
  // for it again and the count reaches 2.
  EXPECT_EQ(assets->loads[FightSlotTemplates::OccupiedKey], 2) << "the failed load was dropped";

  // Releasing also drops the built slots, and the next Rebuild has to load once more, which brings
  // the count to 3.
  slots->ReleaseSlotTemplates();
  EXPECT_EQ(slots->SlotCount(), 0);
  EXPECT_EQ(assets->releases[FightSlotTemplates::OccupiedKey], 1);
  Rebuild({std::nullopt});
  EXPECT_EQ(assets->loads[FightSlotTemplates::OccupiedKey], 3);
  EXPECT_EQ(States(), std::vector<EAllySlotState>{EAllySlotState::Selectable});

  // A root lost with its scene is made anew under the next parent.
  engine::Object::Destroy(*slots->Root());
  // The frame lets the destroy take effect, so the next Rebuild meets a root that is already gone.
  harness.RunFrames(1);
  Rebuild({1});
  ASSERT_TRUE(slots->Root());
  EXPECT_EQ(slots->Root()->transform().parent(), parent);
  EXPECT_EQ(States(), std::vector<EAllySlotState>{EAllySlotState::Occupied});

  // Without settings the controller can still be built and Rebuild returns normally; the only sign
  // is the message in the log.
  AllySlotsController unconfigured(engine::di::Optional<FightSlotSettings>(), assets);
  unconfigured.Rebuild({1}, {}, *parent, {0, 0}, 2);
  EXPECT_TRUE(log.ContainsPart("[AllySlotsController] FightSlotSettings is not configured.")) << log.Dump();
}

TEST_F(AllySlotsTest, ADragLightsEveryPlaceWithTheClassStandingThereAndADropPutsTheStatesBack) {
  const std::vector<DromakCard> cards{CardOf(1, EDromakClass::Fighter), CardOf(2, EDromakClass::Toughguy)};
  Rebuild({1, 2, std::nullopt, std::nullopt}, cards);
  // The first card is the held one, standing on slot 0. During a drag all four slots show the
  // Empty view, and the icon on it tells who stands there: none for the held ally or a free slot,
  // the class sprite for ally 2.
  slots->SetDragHighlight(true, &cards[0], cards);
  EXPECT_EQ(States(), std::vector<EAllySlotState>(4, EAllySlotState::Empty));
  EXPECT_FALSE(ClassIcon(slots->Slot(0)->Empty())->enabled()) << "the held one's own place has no icon";
  EXPECT_TRUE(ClassIcon(slots->Slot(1)->Empty())->enabled());
  EXPECT_EQ(ClassIcon(slots->Slot(1)->Empty())->sprite(), settings->ToughguyClassSprite);
  EXPECT_FALSE(ClassIcon(slots->Slot(2)->Empty())->enabled());
  EXPECT_EQ(slots->Slot(1)->Root->layer(), TopLayerName::Layer);
  // Ending the highlight brings the states back from the current assignment and returns the slots
  // to the default layer. No held card is needed for that.
  slots->SetDragHighlight(false, nullptr, cards);
  EXPECT_EQ(States(), (std::vector<EAllySlotState>{EAllySlotState::Occupied, EAllySlotState::Occupied,
                                                   EAllySlotState::Selectable, EAllySlotState::Empty}));
  EXPECT_EQ(slots->Slot(1)->Root->layer(), engine::LayerMask::NameToLayer("Default"));
  // The swap button of an occupied place says which place it is.
  std::vector<std::int32_t> clicked;
  slots->OnSwapClicked().Subscribe([&clicked](std::int32_t slot) { clicked.push_back(slot); });
  slots->Slot(1)->Occupied()->GetComponentInChildren<SlotSwapButton>(true)->OnClicked();
  // The event carries the slot index, 1, and not the id of the ally standing there, which is 2.
  EXPECT_EQ(clicked, std::vector<std::int32_t>{1});
}

TEST(EnemySlotsTest, AMarkerStandsUnderEachEnemyUpToTheTeamSize) {
  testing_support::Harness harness;
  harness.Boot();
  auto settings = Settings();
  EnemySlotsController enemies{engine::di::Optional<FightSlotSettings>(settings)};
  auto& parent = engine::GameObject::Create("FightArea").transform();
  const std::vector<DromakCard> cards{CardOf(1, EDromakClass::Rat), CardOf(2, EDromakClass::Fighter),
                                      CardOf(3, EDromakClass::Toughguy)};
  enemies.Rebuild(cards, 5, parent, {5, 4}, 2);
  ASSERT_EQ(enemies.Markers().size(), 5u);
  // One marker is made for each place in the team of 5, but only the three with an enemy are
  // active.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(enemies.Markers()[i]->activeSelf(), i < 3) << i;
  // The first marker stands at x = 5, z = 4 and each next one 2 lower along z, so the third is at
  // z = 4 - 2 * 2 = 0.
  EXPECT_EQ(enemies.Markers()[2]->transform().localPosition(), (engine::Vector3{5, 0, 0}));
  EXPECT_EQ(ClassIcon(enemies.Markers()[1].get())->sprite(), settings->FighterClassSprite);
  // Hiding keeps the marker objects and only makes them inactive, while Clear empties the list.
  enemies.HideAll();
  for (const auto& marker : enemies.Markers()) EXPECT_FALSE(marker->activeSelf());
  enemies.Clear();
  EXPECT_TRUE(enemies.Markers().empty());

  // The settings object is shared with the controller, so a template emptied now counts at the
  // next Rebuild.
  settings->EnemyTemplate = engine::Template();
  enemies.Rebuild(cards, 5, parent, {5, 4}, 2);
  EXPECT_TRUE(enemies.Markers().empty()) << "no template, no markers";
}

// Two allies on the fixture's fight ground, on slots 0 and 1 of three, with the drag input over the real
// selection and slots; the pointer is the mouse's left button.
class AllyDragTest : public ::testing::Test, public FightFixture {
 protected:
  // The selection is reset first, because the slots are built from its assignment. The allies are
  // then put on their slots by hand and tracked before the drag input is activated.
  AllyDragTest() {
    container.Bind<ITutorialController>().FromInstance(tutorial);
    a = &Ally(1);
    b = &Ally(2);
    selection->Reset({1, 2}, 3);
    slots->Rebuild(selection->SlotAssignment(), {a->DromakCard, b->DromakCard}, manager->transform(), {0, 0}, 2);
    harness.RunFrames(1);
    a->transform().SetPosition(slots->GetSlotTransform(0)->position());
    b->transform().SetPosition(slots->GetSlotTransform(1)->position());
    drag->Track(*a);
    drag->Track(*b);
    drag->Activate();
  }
  ~AllyDragTest() override {
    // The queued mouse state is static, so a button left down by a test, as the tutorial test
    // does, would carry over into the next one.
    engine::Input::QueueMouseButton(0, false, {0, 0});
    harness.RunFrames(1);
  }

  Fighter& Ally(std::int32_t id) {
    auto& object = engine::Instantiate(FighterTemplates::Ally());
    auto* fighter = object.GetComponent<Fighter>();
    fighter->DromakCard = Card(id, Stats{}, false);
    // The card goes into the roster once it is filled in, so the roster and the fighter agree on
    // the id.
    roster->AddOrReplaceCard(fighter->DromakCard);
    return *fighter;
  }
  // The pointer goes down on the fighter, which is pressed.
  void Press(Fighter& fighter) {
    engine::Input::QueueMouseButton(0, true, {10, 10});
    harness.SetStep(0.001);
    harness.RunFrames(1);
    // The fighter is tapped directly, so the pointer position does not need to hit it. The frame
    // before lasts only 0.001 s, which keeps the press from adding much to the hold time.
    fighter.Tap();
  }
  // Frames of `step` seconds with the drag input ticked in each.
  void Hold(int frames, double step = 0.1) {
    harness.SetStep(step);
    for (int i = 0; i < frames; ++i) {
      harness.RunFrames(1);
      drag->Tick();
    }
  }
  void Release() {
    engine::Input::QueueMouseButton(0, false, {10, 10});
    harness.SetStep(0.001);
    harness.RunFrames(1);
    // The release takes effect in this tick: the button going up in the frame alone does not end
    // the press.
    drag->Tick();
  }

  std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
  std::shared_ptr<SlotAssets> assets = std::make_shared<SlotAssets>();
  // The drag controller below takes the slots, the tooltips and the tutorial, so their
  // declarations have to come before it. The selection comes from the fixture base, which is built
  // earlier still.
  std::shared_ptr<AllySlotsController> slots =
      std::make_shared<AllySlotsController>(engine::di::Optional<FightSlotSettings>(Settings()), assets);
  std::shared_ptr<AllyDragController> drag = std::make_shared<AllyDragController>(
      selection, slots, engine::di::Optional<ITooltipController>(tooltips),
      engine::di::Optional<ITutorialController>(tutorial));
  // The fighters belong to their game objects; these are plain pointers that own nothing.
  Fighter* a = nullptr;
  Fighter* b = nullptr;
};

TEST_F(AllyDragTest, AReleaseBeforeTheHoldTakesTheAllyOutAndAHoldLiftsIt) {
  Press(*a);
  // Three frames of 0.13 s make 0.39 s, which is still a tap. Four frames of 0.1 s, as used for
  // the second ally, are enough to lift.
  Hold(3, 0.13);
  EXPECT_FALSE(drag->IsDragging());
  Release();  // after 0.39 s
  // A short press removes the ally from the squad, and the one on slot 1 remains.
  EXPECT_EQ(selection->SelectedIds(), std::vector<std::int32_t>{2});

  Press(*b);
  Hold(4);
  EXPECT_TRUE(drag->IsDragging());
  EXPECT_EQ(drag->Dragged(), b);
  // A second press while one is held is ignored.
  a->Tap();
  EXPECT_EQ(drag->Dragged(), b);
  Release();
  EXPECT_EQ(drag->Dragged(), nullptr);
  EXPECT_EQ(selection->SelectedIds(), std::vector<std::int32_t>{2}) << "a drop keeps the squad";
}

// The drop goes to the slot nearest the fighter. At (0.5, 0, -0.6) slot 0 is about 0.8 away and
// slot 1 about 1.5, so nothing moves; at z = -40 the last slot is nearest and takes the ally,
// however far off it is.
TEST_F(AllyDragTest, ADropMovesSwapsOrPutsBackByTheNearestSlot) {
  struct Case {
    const char* name;
    engine::Vector3 dropAt;
    Assignment after;
  };
  const Case cases[] = {
      {"on the free slot", {0, 0, -4}, {std::nullopt, 2, 1}},
      {"on the other ally's slot", {0, 0, -2}, {2, 1, std::nullopt}},
      {"nearest its own slot", {0.5f, 0, -0.6f}, {1, 2, std::nullopt}},
      {"far off on the ground", {3, 0, -40}, {std::nullopt, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the squad, the slots and the ally's position are all set
    // back before each drop.
    selection->Reset({1, 2}, 3);
    slots->Rebuild(selection->SlotAssignment(), {a->DromakCard, b->DromakCard}, manager->transform(), {0, 0}, 2);
    harness.RunFrames(1);
    a->transform().SetPosition(slots->GetSlotTransform(0)->position());
    Press(*a);
    Hold(5);
    ASSERT_TRUE(drag->IsDragging());
    // The position is set after the last hold tick, so the tick in Release is the first to see it.
    a->transform().SetPosition(c.dropAt);
    Release();
    EXPECT_EQ(selection->SlotAssignment(), c.after);
    // Only the case that leaves ally 1 on slot 0 gets here. Its selection does not change, so the
    // check is that the fighter itself is moved back from the drop point.
    if (c.after[0] == std::optional<std::int32_t>(1)) {
      EXPECT_EQ(a->transform().position(), slots->GetSlotTransform(0)->position()) << "put back on its slot";
    }
  }
}

TEST_F(AllyDragTest, ARunningTutorialBlocksPressesAndSwapHintsAndAStopCancelsTheHold) {
  tutorial->active = true;
  Press(*a);
  EXPECT_EQ(drag->Dragged(), nullptr);
  // Raising the slots' event stands in for a click on a swap button; the drag controller listens
  // to it and asks for the tooltip.
  slots->OnSwapClicked().Raise(1);
  EXPECT_TRUE(tooltips->shown.empty());
  tutorial->active = false;
  slots->OnSwapClicked().Raise(1);
  ASSERT_EQ(tooltips->shown.size(), 1u);
  // The place passed to the tooltip is the slot index written as text.
  EXPECT_EQ(tooltips->shown[0], std::make_pair(EPlaceHolder::FightSwapHint, std::string("1")));

  // The fight's start stops the input: the held ally stays in the squad where it was.
  Release();
  Press(*a);
  Hold(5);
  ASSERT_TRUE(drag->IsDragging());
  drag->Deactivate();
  EXPECT_EQ(drag->Dragged(), nullptr);
  // Releasing after the stop must do nothing: the hold was cancelled, so the ally is neither moved
  // nor taken out.
  Release();
  EXPECT_EQ(selection->SelectedIds(), (std::vector<std::int32_t>{1, 2}));
  Press(*a);
  EXPECT_EQ(drag->Dragged(), nullptr) << "no presses once the fight runs";
  drag->Untrack(*b);
  // Deactivate left both allies tracked, so removing one brings the count from 2 to 1.
  EXPECT_EQ(drag->TrackedCount(), 1u);
}

}  // namespace squad_slots_tests
