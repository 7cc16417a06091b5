/*
 * Tests the path of a HUD widget from configuration to screen. The data provider parses the slot
 * table, the controller places widgets in the declared slots of the HUD's side panels, the widget
 * view shows lock, timer, counter, click and badge, and the installer binds views from the
 * registry. Widgets can be placed before a HUD exists: they wait in an inactive holder and are
 * mounted when one comes up. Much of the checking is about order and ownership, that is, who is
 * the parent of a widget after each step and whether it outlives the holder. Refusals are checked
 * by the exact text of their errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "hud/HudLink.h"
#include "hud/UILiveOpsContainer.h"
#include "tests/support/Harness.h"
#include "tests/support/HudLinkScope.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"
#include "ui/ObservedButton.h"
#include "ui/ViewBinding.h"
#include "ui/widgetslots/HudWidgetRegistry.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "ui/widgetslots/WidgetSlotsController.h"
#include "ui/widgetslots/WidgetSlotsDataProvider.h"
#include "ui/widgetslots/WidgetSlotsInstaller.h"

namespace widget_slots_tests {

using engine::GameObject;
using engine::Transform;

// One row for each way an entry can be good or bad. Sides are accepted in any letter case, with
// spaces around them, or as the number 1; "2", blank text and "Top" are refused. The last Boss row
// is valid in itself and fails only because its id is taken.
constexpr const char* kTable = R"([
  {"Id": "Boss", "Priority": 10, "Side": "Right"},
  null,
  {"Id": "", "Priority": 1, "Side": "Left"},
  {"Priority": 1, "Side": "Left"},
  {"Id": "Top", "Priority": 1, "Side": "Top"},
  {"Id": "Blank", "Priority": 1, "Side": "  "},
  {"Id": "Two", "Priority": 1, "Side": "2"},
  {"Id": "lower", "Priority": 3, "Side": "left"},
  {"Id": "Padded", "Priority": 4, "Side": " Right "},
  {"Id": "Numeric", "Priority": 5, "Side": "1"},
  {"Id": "Boss", "Priority": 99, "Side": "Left"},
  {"Id": "pvp", "Priority": 7, "Side": "Left"}
])";

// The slots are parsed by InitializeConfig, not on lookup, so errors in the table are logged
// during this call. A test that checks them must start its LogCapture first.
std::shared_ptr<WidgetSlotsDataProvider> Provider(const std::string& payload) {
  auto provider = std::make_shared<WidgetSlotsDataProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::WidgetSlots, payload));
  provider->InitializeConfig();
  return provider;
}

TEST(WidgetSlotsDataProviderTest, GoodRowsAreDeclaredAndEveryBadRowIsSkippedWithItsError) {
  engine::LogCapture log;
  const auto provider = Provider(kTable);
  const std::string invalid = "' has invalid Side='";
  const std::string allowed = "'. Allowed: Left / Right (case-insensitive). Skipped.";
  // The whole list is compared, so it also proves that the lower-case, padded and numeric sides
  // log nothing. The indexes count from zero and include the null row, which is why the row with
  // an empty Id is number 2.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{
                "[WidgetSlotsDataProvider] Entry at index 1 is null. Skipped.",
                "[WidgetSlotsDataProvider] Entry at index 2 has empty Id. Skipped.",
                "[WidgetSlotsDataProvider] Entry at index 3 has empty Id. Skipped.",
                "[WidgetSlotsDataProvider] Entry 'Top" + invalid + "Top" + allowed,
                "[WidgetSlotsDataProvider] Entry 'Blank" + invalid + "  " + allowed,
                "[WidgetSlotsDataProvider] Entry 'Two" + invalid + "2" + allowed,
                "[WidgetSlotsDataProvider] Duplicate slot Id 'Boss'. First occurrence wins.",
            }));

  struct Case {
    std::string id;
    bool declared;
    // Compared only for declared ids; the undeclared cases leave it at its default.
    WidgetSlotConfigData slot;
  };
  const std::vector<Case> cases = {
      {"Boss", true, {"Boss", 10, ESlotSide::Right}},  // the first of two rows wins
      {"lower", true, {"lower", 3, ESlotSide::Left}},
      {"Padded", true, {"Padded", 4, ESlotSide::Right}},
      {"Numeric", true, {"Numeric", 5, ESlotSide::Left}},
      {"pvp", true, {"pvp", 7, ESlotSide::Left}},
      {"Pvp", false, {}},  // ids compare with letter case
      {"Top", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    WidgetSlotConfigData slot;
    EXPECT_EQ(provider->TryGetSlot(c.id, slot), c.declared) << c.id;
    if (c.declared) {
      EXPECT_EQ(slot, c.slot) << c.id;
    }
  }
}

TEST(WidgetSlotsDataProviderTest, AMissingTableIsLoggedAndDeclaresNothing) {
  engine::LogCapture log;
  // An empty payload is treated as a missing table: one error is logged and lookups simply fail.
  const auto provider = Provider("");
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "[WidgetSlotsDataProvider] Remote config 'WidgetSlots' is missing. No slots will be "
                   "available."));
  WidgetSlotConfigData slot;
  EXPECT_FALSE(provider->TryGetSlot("Boss", slot));
}

// Reads the real data files, so renaming or dropping an id there fails here. Ids are matched with
// letter case, so the shipped table has to spell "Pvp" with a capital, unlike the table above.
TEST(WidgetSlotsDataProviderTest, TheShippedTableDeclaresEverySlotTheGameUsesAndTheRegistryItsWidgets) {
  engine::LogCapture log;
  const std::string data = testing_support::ShippedDataFolder();
  const auto provider = Provider(engine::fs::ReadAllText(data + "/config/WidgetSlots.json"));
  for (const char* id : {"Boss", "NextDistrict", "CalendarBonus", "StarterPack", "PremiumPack", "PiggyBank",
                         "OfflineBonus", "Minigames", "StreetKing", "Pvp"}) {
    WidgetSlotConfigData slot;
    EXPECT_TRUE(provider->TryGetSlot(id, slot)) << id;
  }
  const auto registry = HudWidgetRegistry::Load(data + "/content/hud_widgets.json");
  ASSERT_NE(registry, nullptr);
  std::vector<EHudWidget> keys;
  // Passes over empty entries and those without a key. The rest are compared in file order, so
  // reordering the registry also fails the test.
  for (const auto& entry : registry->_entries)
    if (entry && !entry->Reference().RuntimeKey.empty()) keys.push_back(entry->Id());
  EXPECT_EQ(keys, (std::vector<EHudWidget>{EHudWidget::Boss, EHudWidget::NextDistrict, EHudWidget::Minigames,
                                           EHudWidget::CalendarBonus, EHudWidget::PiggyBank,
                                           EHudWidget::StarterPack, EHudWidget::PremiumPack,
                                           EHudWidget::OfflineBonus}));
  // The capture was started before both loads, so this covers the slot table and the registry
  // together.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

// The side panels the HUD is built with, each with one child of its own.
struct Hud {
  // With managed set, both panels get a live-ops container, which changes where widgets are put
  // and what Remove does with them. The panels' own children are there to show on which side of
  // them the widgets land.
  Hud(bool managed) {
    auto& root = GameObject::CreateUI("HUD");
    left = &GameObject::CreateUI("SlotsPanelLeft", &root.transform()).transform();
    right = &GameObject::CreateUI("SlotsPanelRight", &root.transform()).transform();
    GameObject::CreateUI("LeftOwn", left);
    GameObject::CreateUI("RightOwn", right);
    if (managed) {
      left->gameObject().AddComponent<UILiveOpsContainer>();
      right->gameObject().AddComponent<UILiveOpsContainer>();
    }
    // Wired before the HUD wakes, as the HUD template does.
    root.SetActive(false);
    ui = &root.AddComponent<GameUI>();
    ui->slotsPanelLeft = left;
    ui->slotsPanelRight = right;
    root.SetActive(true);
  }
  GameUI* ui = nullptr;
  Transform* left = nullptr;
  Transform* right = nullptr;
};

// Names of the direct children in sibling order. Inactive ones are listed too, so a widget that is
// hidden but still in the panel shows up.
std::vector<std::string> Children(const Transform& t) {
  std::vector<std::string> names;
  for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i).gameObject().name());
  return names;
}

// Looks among the root objects of the persistent scene and passes over one that is already
// destroyed. Null therefore means that no living holder is left.
GameObject* PendingHolder() {
  for (GameObject* root : engine::SceneManager::GetPersistentScene().GetRootObjects())
    if (root->name() == WidgetSlotsController::PendingHolderName && root->IsAlive()) return root;
  return nullptr;
}

class WidgetSlotsControllerTest : public ::testing::Test {
 protected:
  // The controller starts with no HUD, so each test decides when one comes up. The rows on the
  // right are listed as 30, 10, 20 so that neither table order nor its reverse passes for priority
  // order.
  WidgetSlotsControllerTest() {
    h.Boot();
    controller = std::make_shared<WidgetSlotsController>(Provider(R"([
      {"Id": "A30", "Priority": 30, "Side": "Right"},
      {"Id": "A10", "Priority": 10, "Side": "Right"},
      {"Id": "A20", "Priority": 20, "Side": "Right"},
      {"Id": "L5", "Priority": 5, "Side": "Left"},
      {"Id": "StarterPack", "Priority": 1, "Side": "Left"}
    ])"));
    controller->Initialize();
  }
  // One test disposes the controller itself, so Dispose has to accept a second call.
  ~WidgetSlotsControllerTest() override { controller->Dispose(); }

  static Transform& Widget(const std::string& name) { return GameObject::CreateUI(name).transform(); }

  testing_support::Harness h;
  testing_support::HudLinkScope hudLink;
  std::shared_ptr<WidgetSlotsController> controller;
};

TEST_F(WidgetSlotsControllerTest, EachRefusedPlacementLogsItsErrorAndLeavesTheWidgetWithItsCaller) {
  auto& mine = Widget("mine");
  // Fills A10 first, so that the last case meets an occupied slot.
  ASSERT_TRUE(controller->TryPlace("A10", &Widget("first")));
  struct Case {
    std::string slot;
    Transform* view;
    std::string error;
  };
  // Each case breaks one condition. "a30" differs from the declared A30 only in letter case and is
  // refused as undeclared.
  const std::vector<Case> cases = {
      {"", &mine, "[WidgetSlotsController] TryPlace called with empty slotId."},
      {"A30", nullptr, "[WidgetSlotsController] TryPlace called with null view for slot 'A30'."},
      {"a30", &mine,
       "[WidgetSlotsController] Slot 'a30' is not declared in 'WidgetSlots' config. Place rejected."},
      {"A10", &mine, "[WidgetSlotsController] Slot 'A10' is already occupied. Remove it first."},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(controller->TryPlace(c.slot, c.view)) << c.error;
    // Comparing the whole list means exactly one error per refusal. The checks after it show that
    // the widget was neither moved nor hidden, so the caller can go on using it.
    EXPECT_EQ(log.Lines(engine::LogType::Error), std::vector<std::string>{c.error});
    EXPECT_EQ(mine.parent(), nullptr);
    EXPECT_TRUE(mine.gameObject().activeSelf());
  }
}

TEST_F(WidgetSlotsControllerTest, WidgetsWaitHiddenInTheHolderAndMountInPriorityOrderWhenTheHudComesUp) {
  auto& a10 = Widget("A10");
  auto& a30 = Widget("A30");
  ASSERT_TRUE(controller->TryPlace("A10", &a10));
  ASSERT_TRUE(controller->TryPlace("A30", &a30));
  GameObject* holder = PendingHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_EQ(a10.parent(), &holder->transform());
  EXPECT_FALSE(a10.gameObject().activeInHierarchy());  // nothing in the holder is drawn

  // Frames that pass without a HUD must not make the controller ready.
  h.RunFrames(2);
  EXPECT_FALSE(controller->IsUiReady());
  Hud hud(false);
  h.RunFrames(1);
  EXPECT_TRUE(controller->IsUiReady());
  // Placed last, after A30 and A10 are mounted, yet it has to be inserted between them.
  ASSERT_TRUE(controller->TryPlace("A20", &Widget("A20")));
  ASSERT_TRUE(controller->TryPlace("L5", &Widget("L5")));
  // Higher priority first, before the panel's own children.
  EXPECT_EQ(Children(*hud.right), (std::vector<std::string>{"A30", "A20", "A10", "RightOwn"}));
  EXPECT_EQ(Children(*hud.left), (std::vector<std::string>{"L5", "LeftOwn"}));
  EXPECT_TRUE(a10.gameObject().activeInHierarchy());
  // The emptied holder is looked for only after another frame, as its destruction may take effect
  // at the frame's end.
  h.RunFrames(1);
  EXPECT_EQ(PendingHolder(), nullptr);

  // In a plain panel a removed widget keeps its parent. It is switched off and moved behind the
  // mounted widgets, but stays ahead of the panel's own child.
  controller->Remove("A20");
  EXPECT_EQ(Children(*hud.right), (std::vector<std::string>{"A30", "A10", "A20", "RightOwn"}));
  EXPECT_FALSE(hud.right->GetChild(2).gameObject().activeSelf());
}

TEST_F(WidgetSlotsControllerTest, AManagedPanelReceivesEachWidgetWithItsSlotPriority) {
  Hud hud(true);
  auto& a10 = Widget("A10");
  // A30 and A10 are placed before a frame has run with this HUD, A20 after one. All three must end
  // up in a single order, whichever way they came in.
  ASSERT_TRUE(controller->TryPlace("A30", &Widget("A30")));
  ASSERT_TRUE(controller->TryPlace("A10", &a10));
  h.RunFrames(1);
  ASSERT_TRUE(controller->TryPlace("A20", &Widget("A20")));
  // The live-ops container stands its widgets after its own children, lowest order first.
  EXPECT_EQ(Children(*hud.right), (std::vector<std::string>{"RightOwn", "A10", "A20", "A30"}));
  // Unlike in a plain panel, the widget is taken out of the hierarchy altogether and left alive
  // without a parent, for its owner to keep or destroy.
  controller->Remove("A10");
  EXPECT_EQ(a10.parent(), nullptr);
  EXPECT_TRUE(a10.gameObject().IsAlive());
}

TEST_F(WidgetSlotsControllerTest, AVisibilitySetBeforePlacementAppliesOnPlacementAndRemoveForgetsIt) {
  Hud hud(false);
  h.RunFrames(1);
  auto& pack = Widget("StarterPack");
  // The slot is still empty here, so the controller has to remember the setting and apply it when
  // the widget arrives.
  controller->SetActive("StarterPack", false);
  ASSERT_TRUE(controller->TryPlace("StarterPack", &pack));
  EXPECT_FALSE(pack.gameObject().activeSelf());
  controller->SetActive("StarterPack", true);
  EXPECT_TRUE(pack.gameObject().activeSelf());
  // Hidden again just before removal: if Remove kept that setting, the next placement would come
  // up inactive.
  controller->SetActive("StarterPack", false);
  controller->Remove("StarterPack");
  ASSERT_TRUE(controller->TryPlace("StarterPack", &pack));
  EXPECT_TRUE(pack.gameObject().activeSelf());

  // A widget its feature destroyed without removing it is passed over.
  engine::Object::Destroy(pack.gameObject());
  // After this frame the widget is gone while its slot is still taken. SetActive and Remove must
  // cope with the dead object, and Remove must still free the slot, or the last TryPlace would be
  // refused as occupied.
  h.RunFrames(1);
  controller->SetActive("StarterPack", false);
  controller->Remove("StarterPack");
  EXPECT_TRUE(controller->TryPlace("StarterPack", &Widget("again")));
}

TEST_F(WidgetSlotsControllerTest, AWidgetRemovedBeforeTheHudOrLeftPendingAtDisposeOutlivesTheHolder) {
  auto& removed = Widget("A10");
  auto& pending = Widget("A30");
  ASSERT_TRUE(controller->TryPlace("A10", &removed));
  ASSERT_TRUE(controller->TryPlace("A30", &pending));
  // Removal while waiting takes the widget out of the holder and leaves it inactive, so it does
  // not appear on screen without a parent.
  controller->Remove("A10");
  EXPECT_EQ(removed.parent(), nullptr);
  EXPECT_FALSE(removed.gameObject().activeSelf());

  // A child is destroyed along with its parent, so Dispose has to detach the waiting widget before
  // the holder goes. The two frames let that destruction happen before the checks.
  controller->Dispose();
  h.RunFrames(2);
  EXPECT_EQ(PendingHolder(), nullptr);
  EXPECT_TRUE(removed.gameObject().IsAlive());
  EXPECT_TRUE(pending.gameObject().IsAlive());
  EXPECT_EQ(pending.parent(), nullptr);
  // Disposed, the controller no longer waits for the HUD.
  Hud hud(false);
  h.RunFrames(1);
  EXPECT_FALSE(controller->IsUiReady());
}

// Formats whole seconds as "<n>s"; nothing else is asked of it here.
class SecondsTimeProvider final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  bool TryLoadEvent(const std::string&, bool&) override { return false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  bool IsExpired(const std::string&) const override { return true; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  // The cast cuts the fraction off, so 90.7 seconds reads "90s" and 2.5 reads "2s". The expected
  // timer texts below depend on this.
  std::string FormatTimerString(engine::TimeSpan duration) const override {
    return std::to_string(static_cast<long long>(duration.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float seconds) const override {
    return FormatTimerString(engine::TimeSpan::FromSeconds(seconds));
  }
};

class SlotWidgetViewTest : public ::testing::Test {
 protected:
  SlotWidgetViewTest() {
    h.Boot();
    // The view's timer text comes from this stub, which keeps the expected strings independent of
    // the game's real time format.
    container.BindInstance<std::shared_ptr<ITimeProvider>>(std::make_shared<SecondsTimeProvider>());
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    container.Resolve<engine::IDisposable>();
    // The view under test is a copy made from the template, not the template itself.
    view = engine::Instantiate(SlotWidgetTemplates::Make("Widget", "hud_widget_boss", "Main/hud.widget.boss"))
               .GetComponent<SlotWidgetView>();
  }

  testing_support::Harness h{0.25};
  engine::di::Container container;
  SlotWidgetView* view = nullptr;
};

// The lock acts in two places, the button and the overlay group, and unlocking has to restore
// both; a leftover on either would keep the widget dim or dead.
TEST_F(SlotWidgetViewTest, TheLockDimsTheOverlayAndBlocksTheButtonUntilUnlocked) {
  ASSERT_NE(view->ObservedButton(), nullptr);
  view->SetLocked(true);
  EXPECT_TRUE(view->IsLocked());
  EXPECT_FALSE(view->ObservedButton()->interactable());
  EXPECT_FLOAT_EQ(view->_lockedOverlay->alpha, 0.5f);
  EXPECT_FALSE(view->_lockedOverlay->interactable);
  view->SetLocked(false);
  EXPECT_TRUE(view->ObservedButton()->interactable());
  EXPECT_FLOAT_EQ(view->_lockedOverlay->alpha, 1.0f);
  EXPECT_TRUE(view->_lockedOverlay->interactable);
}

TEST_F(SlotWidgetViewTest, ABoundTimerShowsItsTimeEverySecondAndHidesWhileNothingIsLeft) {
  EXPECT_FALSE(view->_timerRoot->activeSelf());
  // The timer root is hidden until a time is set. A positive time shows it, and zero hides it
  // again without any further call.
  view->SetTimer(engine::TimeSpan::FromSeconds(90.7));
  EXPECT_TRUE(view->_timerRoot->activeSelf());
  EXPECT_EQ(view->_timerText->text(), "90s");
  view->SetTimer(engine::TimeSpan::Zero());
  EXPECT_FALSE(view->_timerRoot->activeSelf());

  double left = 2.5;
  // The source reads the local variable by reference, so a new value shows at the next refresh
  // without binding again. It must be unbound before the variable goes out of scope.
  view->BindTimer([&left] { return engine::TimeSpan::FromSeconds(left); });
  EXPECT_EQ(view->_timerText->text(), "2s");  // set at once
  left = 1.5;
  h.RunFor(0.5);
  EXPECT_EQ(view->_timerText->text(), "2s");  // not before the second is up
  // Brings the total to 1.25 seconds, past one refresh, which picks up the 1.5 set earlier and
  // shows it as "1s".
  h.RunFor(0.75);
  EXPECT_EQ(view->_timerText->text(), "1s");
  // Running out hides the timer but does not stop the refresh: when 30 seconds appear in the
  // source, the timer comes back by itself.
  left = 0;
  h.RunFor(1.0);
  EXPECT_FALSE(view->_timerRoot->activeSelf());
  left = 30;
  h.RunFor(1.0);
  EXPECT_TRUE(view->_timerRoot->activeSelf());
  EXPECT_EQ(view->_timerText->text(), "30s");

  // Activated again, the widget refreshes at once.
  view->Hide();
  // Changed while the widget is hidden. The text is checked with no time passing after Show, so
  // the refresh has to come from the activation and not from the one-second beat.
  left = 12;
  view->Show();
  EXPECT_EQ(view->_timerText->text(), "12s");

  view->UnbindTimer();
  EXPECT_FALSE(view->_timerRoot->activeSelf());
  // The source would still return 12 seconds, so a refresh that survived the unbinding would show
  // the timer again within this time.
  h.RunFor(2.0);
  EXPECT_FALSE(view->_timerRoot->activeSelf());
}

TEST_F(SlotWidgetViewTest, TheCounterShowsItsTextUntilHidden) {
  EXPECT_FALSE(view->_counterRoot->activeSelf());
  // Numbers and plain text go to the same label, and either call replaces what was there. The
  // counter root starts hidden and is shown by the first value.
  view->SetCounter(7);
  EXPECT_TRUE(view->_counterRoot->activeSelf());
  EXPECT_EQ(view->_counterText->text(), "7");
  view->SetCounter("NEW");
  EXPECT_EQ(view->_counterText->text(), "NEW");
  view->HideCounter();
  EXPECT_FALSE(view->_counterRoot->activeSelf());
}

TEST_F(SlotWidgetViewTest, AClickRunsTheLastBoundActionOnlyAndANullActionUnbinds) {
  int first = 0, second = 0;
  view->BindClick([&first] { ++first; });
  // Binding replaces the earlier action instead of adding to it, so one click must reach the
  // second counter and leave the first at zero.
  view->BindClick([&second] { ++second; });
  view->ObservedButton()->Click();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Without the wait the debounce could swallow the second click, and the test would pass even if
  // the action were still bound.
  h.RunFor(0.5);  // past the button's debounce
  view->BindClick(nullptr);
  view->ObservedButton()->Click();
  EXPECT_EQ(second, 1);
}

TEST_F(SlotWidgetViewTest, WithoutABaseGroupTheBadgeComesBackOnlyWithANotification) {
  // With no base group to switch as a whole, the view has to switch the icon and the badge one by
  // one. The badge then needs a rule of its own, because turning everything on would show it with
  // nothing to notify about.
  view->_baseContentRoot = nullptr;
  view->SetBaseVisualEnabled(false);
  EXPECT_FALSE(view->IconImage()->gameObject().activeSelf());
  view->SetBaseVisualEnabled(true);
  EXPECT_TRUE(view->IconImage()->gameObject().activeSelf());
  EXPECT_FALSE(view->_notificationIcon->activeSelf());
  // The notification is set while the base is visible and has to survive being hidden: the badge
  // goes off with the base and returns with it, with no second SetNotification.
  view->SetNotification(true);
  view->SetBaseVisualEnabled(false);
  EXPECT_FALSE(view->_notificationIcon->activeSelf());
  view->SetBaseVisualEnabled(true);
  EXPECT_TRUE(view->_notificationIcon->activeSelf());
}

TEST(WidgetSlotsInstallerTest, EachRegistryEntryWithAKeyAndATemplateGetsOneKeyedViewBinding) {
  testing_support::Harness h;
  h.Boot();
  auto registry = std::make_shared<HudWidgetRegistry>();
  // Two of the five entries can be bound. The others have no widget id, no key, or no entry at
  // all, and each is passed over without stopping the ones after it. Bindings come out in registry
  // order, Boss before NextDistrict.
  registry->_entries = {HudWidgetRegistry::Entry{EHudWidget::Boss, AssetReference("boss_view")},
                        HudWidgetRegistry::Entry{EHudWidget::None, AssetReference("nameless")},
                        HudWidgetRegistry::Entry{EHudWidget::Taxi, AssetReference()}, std::nullopt,
                        HudWidgetRegistry::Entry{EHudWidget::NextDistrict, AssetReference("next_view")}};
  engine::di::Container container;
  container.Install<WidgetSlotsInstaller>(registry);
  const auto bindings = container.ResolveAll<ViewBinding>();
  ASSERT_EQ(bindings.size(), 2u);
  EXPECT_EQ(bindings[0]->Reference.RuntimeKey, "boss_view");
  EXPECT_EQ(bindings[0]->Key, ViewKey(EHudWidget::Boss));
  EXPECT_EQ(bindings[1]->Key, ViewKey(EHudWidget::NextDistrict));
  // Views are bound under the common widget view type, so it is the key that tells one widget's
  // binding from another's.
  EXPECT_EQ(bindings[1]->ViewType, typeid(SlotWidgetView));
  EXPECT_TRUE(engine::Templates::Find(SlotWidgetTemplates::BossTemplate).IsValid());

  engine::LogCapture log;
  // A fresh container, so that the bindings made above cannot be counted here. A null registry is
  // reported as an error and yields no bindings, but the install itself still completes.
  engine::di::Container without;
  without.Install<WidgetSlotsInstaller>(nullptr);
  EXPECT_TRUE(without.ResolveAll<ViewBinding>().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[WidgetSlotsInstaller] HudWidgetRegistry is not assigned. HUD widgets won't be "
                           "loadable via IViewProvider."));
}

}  // namespace widget_slots_tests
