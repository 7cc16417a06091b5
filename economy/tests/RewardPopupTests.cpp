/*
 * Drives RewardBasePopup and LootViewRouter over fake subviews and reads what was drawn from one
 * shared journal. A show passes from the popup through the view provider to the router, which
 * picks a subview by the record's type; a hide clears the screen and brings on the next queued
 * show. RouterWorld builds this chain afresh for each case. After the boot no frames are run, so
 * the checks count on tasks finishing inside the call that starts or releases them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/RewardBasePopup.h"
#include "economy/tests/PresentationTestSupport.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/LootboxVisual.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"

namespace reward_popup_tests {

using PresentationTests::Common;
using PresentationTests::FakeViewProvider;
using PresentationTests::JournalSubview;
using Journal = std::vector<std::string>;

// Records the preset's name and does not call the base, so no styling is applied in these tests.
class TestPopup : public RewardBasePopup {
 public:
  std::vector<std::string> styles;
  void ChangeStyle(const ElementUIStylePreset& style) override {
    styles.push_back(engine::Enum::ToString(style._colorPreset));
  }
};

// Only the upper title is set; it is the part after the slash in journal lines such as "Common
// show A / one".
ResultViewData Titled(std::string title) {
  ResultViewData data;
  data.LocalizedUpTitle = std::move(title);
  return data;
}

// A lootbox record with an empty content list and no further visuals; its name is what the journal
// prints.
std::shared_ptr<const ItemVisual> Lootbox(std::string name) {
  return std::make_shared<LootboxVisual>(Common(std::move(name), EItemType::Lootbox),
                                         std::make_shared<ItemCommonVisualDataList>(), nullptr, nullptr, "", false);
}

// A router over a blackout and the subviews a test lists as (name, record kind), made as the content
// makes it: fields set before it wakes.
class RouterWorld {
 public:
  // The letter in each pair picks the record type a subview serves: c for ItemCommonVisualData, l
  // for LootboxVisual, d for DromakVisual. The order of the pairs is the order of registration,
  // which Resolve depends on.
  explicit RouterWorld(std::vector<std::pair<std::string, char>> subviews) {
    h.Boot();
    engine::Template tmpl(
        "Router",
        [this, subviews](engine::GameObject& root) {
          auto& router = root.AddComponent<LootViewRouter>();
          router._blackout = &engine::GameObject::CreateUI("Blackout", &root.transform()).AddComponent<engine::ui::Image>();
          for (const auto& [name, kind] : subviews) {
            engine::GameObject& go = engine::GameObject::CreateUI(name, &root.transform());
            // Another letter leaves this null and registers an empty entry, which Sub skips.
            LootSubviewBase* view = nullptr;
            if (kind == 'c') view = &Add<ItemCommonVisualData>(go, name);
            if (kind == 'l') view = &Add<LootboxVisual>(go, name);
            if (kind == 'd') view = &Add<DromakVisual>(go, name);
            router._lootViews.emplace_back(view);
          }
        },
        true);
    // Inside the callback the name router means a local reference; the member is set only here,
    // from the instantiated object.
    router = engine::Instantiate(tmpl).GetComponent<LootViewRouter>();
    // The popup gets its router from the provider, looked up by type. Clearing this entry is how a
    // test makes the router unavailable.
    provider->views[typeid(LootViewRouter)] = router;
    popup = &engine::GameObject::CreateUI("Popup").AddComponent<TestPopup>();
    popup->Construct(provider);
    close = &engine::GameObject::CreateUI("Close", &popup->transform()).AddComponent<ObservedButton>();
    popup->CloseButton = close;
  }

  // Every subview writes to the same journal, so the order of lines also shows the order between
  // subviews. The pointer refers to this world's member, so the world must stay in place while its
  // subviews are used.
  template <class T>
  JournalSubview<T>& Add(engine::GameObject& go, const std::string& name) {
    auto& view = go.AddComponent<JournalSubview<T>>();
    view.name = name;
    view.journal = &journal;
    return view;
  }
  // Searches the router's own list by object name, so it finds nothing once that list has been
  // cleared.
  LootSubviewBase* Sub(const std::string& name) const {
    for (const auto& view : router->_lootViews)
      if (view && view->gameObject().name() == name) return view.get();
    return nullptr;
  }
  bool Blackout() const { return router->_blackout->enabled(); }

  testing_support::Harness h;
  std::shared_ptr<FakeViewProvider> provider = std::make_shared<FakeViewProvider>();
  // These raw pointers are borrowed from objects in the scene; the world does not delete them.
  LootViewRouter* router = nullptr;
  TestPopup* popup = nullptr;
  ObservedButton* close = nullptr;
  Journal journal;
};

// Exact type first, then the first registered base in registration order; a later subview of one type
// replaces the earlier; no record and a record nobody serves are errors.
TEST(LootViewRouterTest, ResolvesByExactTypeThenByTheFirstRegisteredBase) {
  RouterWorld world({{"Common", 'c'}, {"Box", 'l'}, {"OtherBox", 'l'}});
  // No Show or Hide has been called yet: waking alone leaves the router, its blackout and the
  // subview off.
  EXPECT_FALSE(world.router->gameObject().activeSelf());
  EXPECT_FALSE(world.Blackout());
  EXPECT_FALSE(world.Sub("Common")->gameObject().activeSelf());

  engine::LogCapture log;
  // No subview is registered for this type, so the router must fall back to Common through a base
  // type.
  const auto shards = std::make_shared<DromakShardsVisual>(Common("Shards", EItemType::CommonShards), nullptr,
                                                           engine::Color{});
  struct Case {
    const ItemVisual* visual;
    // Null means that Resolve is expected to find nothing, which it reports as a logged error and
    // a null result, not as an exception.
    const char* expected;
  };
  const auto common = Common("Roubles", EItemType::RUB);
  const auto box = Lootbox("Case");
  const DromakVisual card(nullptr, "Vasya");
  const std::vector<Case> cases = {{common.get(), "Common"}, {box.get(), "OtherBox"}, {shards.get(), "Common"},
                                   {&card, nullptr}, {nullptr, nullptr}};
  for (const Case& c : cases) {
    LootSubviewBase* found = world.router->Resolve(c.visual);
    EXPECT_EQ(found, c.expected ? world.Sub(c.expected) : nullptr) << (c.expected ? c.expected : "none");
  }
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Нет LootViewBase для типа DromakVisual"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "visual: ItemVisual == null при попытке показать поп-ап"));

  world.router->Show();
  EXPECT_TRUE(world.router->gameObject().activeSelf());
  EXPECT_TRUE(world.Blackout());

  // Refilling the emptied list finds all three subviews. Box and OtherBox serve the same type and
  // both stay listed, although only the later one is resolved.
  world.router->_lootViews.clear();
  world.router->CollectAllViews();
  EXPECT_EQ(world.router->_lootViews.size(), 3u);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[PopupSubviewFacade] Найдено сабвьюх: 3"));
}

// Shows while one is on screen wait in order; each Hide brings the next; the last Hide turns the blackout
// off. A forced show empties the queue and draws over what is on screen, and the next Hide hides both.
TEST(RewardBasePopupTest, QueuedShowsComeOneHideAtATimeAndAForcedShowDrawsOnTop) {
  RouterWorld world({{"Common", 'c'}, {"Box", 'l'}});
  TestPopup& popup = *world.popup;
  engine::Task<> first = popup.Show(Common("A", EItemType::RUB), Titled("one"), false);
  engine::Task<> second = popup.Show(Common("B", EItemType::RUB), Titled("two"), false);
  engine::Task<> third = popup.Show(Lootbox("C"), Titled("three"), false);
  // A queued show's task succeeds as soon as it is queued: B and C are done here while only A is
  // in the journal. Completion therefore does not tell a caller that its reward was drawn.
  EXPECT_TRUE(first.IsSucceeded() && second.IsSucceeded() && third.IsSucceeded());
  EXPECT_EQ(world.journal, (Journal{"Common show A / one"}));
  EXPECT_TRUE(popup.IsOpened());
  EXPECT_TRUE(world.Blackout());

  popup.Hide(EWindowEffectsMode::Default).Forget();
  // One Hide both removes A and draws B, so the popup never closes between queued shows.
  EXPECT_EQ(world.journal, (Journal{"Common show A / one", "Common hide", "Common show B / two"}));
  popup.Hide(EWindowEffectsMode::Default).Forget();
  // The Hide before this one replaced B with C; this one finds the queue empty and closes the
  // popup.
  popup.Hide(EWindowEffectsMode::Default).Forget();
  EXPECT_EQ(world.journal.back(), "Box hide");
  EXPECT_FALSE(popup.IsOpened());
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_FALSE(world.Blackout());

  world.journal.clear();
  engine::Task<> shown = popup.Show(Common("D", EItemType::RUB), Titled("four"), false);
  engine::Task<> queued = popup.Show(Common("E", EItemType::RUB), Titled("five"), false);
  // E is waiting when the forced show arrives and is dropped, but D is already on screen and stays
  // there beneath F.
  engine::Task<> forced = popup.Show(Lootbox("F"), Titled("six"), true);
  EXPECT_EQ(world.journal, (Journal{"Common show D / four", "Box show F / six"}));
  EXPECT_EQ(popup.ActiveViews().size(), 2u);
  // The last sibling is drawn over the ones before it, so Box must hold that place to cover
  // Common.
  EXPECT_EQ(world.Sub("Box")->transform().GetSiblingIndex(), world.router->transform().childCount() - 1);
  popup.Hide(EWindowEffectsMode::Default).Forget();
  // A single Hide takes down both active subviews in the order they were shown, and E never
  // appears.
  EXPECT_EQ(world.journal, (Journal{"Common show D / four", "Box show F / six", "Common hide", "Box hide"}));
  EXPECT_FALSE(popup.IsOpened()) << "the forced show dropped the queued one";
}

// The close button comes back after the next queued show only when it was visible before that Hide.
TEST(RewardBasePopupTest, TheCloseButtonReturnsAfterAQueuedShowOnlyIfItWasVisible) {
  for (const bool visible : {true, false}) {
    RouterWorld world({{"Common", 'c'}});
    TestPopup& popup = *world.popup;
    popup.Show(Common("A", EItemType::RUB), Titled("one"), false).Forget();
    popup.Show(Common("B", EItemType::RUB), Titled("two"), false).Forget();
    // Set after both shows and before Hide, because the popup has to carry over the state the
    // button has when Hide begins.
    world.close->SetActive(visible);
    popup.Hide(EWindowEffectsMode::Default).Forget();
    EXPECT_EQ(world.journal.back(), "Common show B / two");
    EXPECT_EQ(world.close->gameObject().activeSelf(), visible) << visible;
  }
}

// A Hide while the router still loads leaves the pending show nothing to draw; a newer show takes over.
TEST(RewardBasePopupTest, AHideDuringTheRouterLoadLeavesThePendingShowNothingToDraw) {
  RouterWorld world({{"Common", 'c'}});
  // The provider now withholds the router until Release, which leaves the show waiting in the
  // middle of its load.
  world.provider->Hold<LootViewRouter>();
  TestPopup& popup = *world.popup;
  engine::Task<> show = popup.Show(Common("A", EItemType::RUB), Titled("one"), false);
  EXPECT_FALSE(show.IsCompleted());
  popup.Hide(EWindowEffectsMode::Default).Forget();
  world.provider->Release<LootViewRouter>();
  // The pending show ends as a success, not as a failure or a cancellation, although it drew
  // nothing.
  EXPECT_TRUE(show.IsSucceeded());
  EXPECT_TRUE(world.journal.empty());
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_FALSE(popup.IsOpened());
  // The load that outlived its show is not wasted: this count stays at 1 through the next show as
  // well.
  EXPECT_EQ(world.provider->requests[typeid(LootViewRouter)], 1);

  // The router is kept: the next show draws at once without asking again.
  engine::Task<> next = popup.Show(Common("B", EItemType::RUB), Titled("two"), false);
  EXPECT_EQ(world.journal, (Journal{"Common show B / two"}));
  EXPECT_EQ(world.provider->requests[typeid(LootViewRouter)], 1);
}

// Without a router the popup opens empty and stays showing until Hide; a record without a subview
// returns it to idle unopened; a throwing subview fails the show and stays listed until the next Hide.
TEST(RewardBasePopupTest, NoRouterNoSubviewAndAThrowingSubview) {
  {
    // Each block has a world of its own, which ends with the block before the next one boots.
    RouterWorld world({{"Common", 'c'}});
    world.provider->views.clear();
    engine::LogCapture log;
    engine::Task<> show = world.popup->Show(Common("A", EItemType::RUB), Titled("one"), false);
    EXPECT_TRUE(show.IsSucceeded());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RewardBasePopup] Loot view router unavailable (offline?), "
                                                       "popup shown without reward views."));
    EXPECT_TRUE(world.popup->gameObject().activeSelf());
    EXPECT_TRUE(world.popup->IsOpened());
    world.popup->Hide(EWindowEffectsMode::Default).Forget();
    EXPECT_FALSE(world.popup->IsOpened());
  }
  {
    RouterWorld world({{"Box", 'l'}});
    // Switched off first, so that the last check of this block does not depend on the state in
    // which the popup was created.
    world.popup->gameObject().SetActive(false);
    engine::Task<> show = world.popup->Show(Common("A", EItemType::RUB), Titled("one"), false);
    // A record that no subview serves is no failure for the caller; the popup just stays closed.
    EXPECT_TRUE(show.IsSucceeded());
    EXPECT_FALSE(world.popup->IsOpened());
    EXPECT_FALSE(world.popup->gameObject().activeSelf());
  }
  {
    RouterWorld world({{"Common", 'c'}});
    // The downcast holds because the letter c made exactly this type in RouterWorld.
    static_cast<JournalSubview<ItemCommonVisualData>*>(world.Sub("Common"))->failShows = true;
    engine::Task<> show = world.popup->Show(Common("A", EItemType::RUB), Titled("one"), false);
    EXPECT_TRUE(show.IsFailed());
    EXPECT_THROW(show.Result(), engine::InvalidOperation);
    // The failure does not close the popup. The subview was listed before it threw, so a caller
    // that catches the error still has to call Hide to clear the list and close.
    EXPECT_TRUE(world.popup->IsOpened());
    EXPECT_EQ(world.popup->ActiveViews().size(), 1u);
    world.popup->Hide(EWindowEffectsMode::Default).Forget();
    EXPECT_TRUE(world.popup->ActiveViews().empty());
    EXPECT_FALSE(world.popup->IsOpened());
  }
}

// The subview of a record type refuses a record of another type with a cast failure.
TEST(RewardBasePopupTest, ARecordOfAnotherTypeIsACastFailureOfTheSubview) {
  RouterWorld world({{"Box", 'l'}});
  // Calls the subview directly, since the router would not choose Box for this record. The failure
  // is kept in the task and thrown only when Result is read.
  engine::Task<> show = world.Sub("Box")->Show(Titled("x"), Common("A", EItemType::RUB));
  EXPECT_THROW(show.Result(), engine::InvalidCast);
}

}  // namespace reward_popup_tests
