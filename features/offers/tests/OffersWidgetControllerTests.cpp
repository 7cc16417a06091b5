#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "features/offers/ui/OfferSlotPrefabsConfig.h"
#include "features/offers/ui/OffersWidgetController.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace {

using offers_test_doubles::OfferRows;
using offers_test_doubles::RunningOffers;

// Slots that take one widget each and show it; every slot id is declared.
class OfferSlots final : public IWidgetSlotsController {
 public:
  // The first view placed keeps the slot: a null view or a taken slot returns false and changes
  // nothing. Activating the view happens here, so a widget shows as a result of being placed and
  // not of being created.
  bool TryPlace(const std::string& slot, engine::Transform* view) override {
    if (!view || placed.contains(slot)) return false;
    placed[slot] = view;
    view->gameObject().SetActive(true);
    return true;
  }
  void SetActive(const std::string&, bool) override {}
  // The id goes into `removed` even when the slot was empty, so that list shows which removals
  // were asked for, not which ones freed something.
  void Remove(const std::string& slot) override {
    placed.erase(slot);
    removed.push_back(slot);
  }
  std::map<std::string, engine::Transform*> placed;
  std::vector<std::string> removed;
};

// One view per content key, as the game's provider keeps them; while `hold` is set a request waits until
// `Release`.
class OfferWidgetViews final : public IViewProvider {
 public:
  bool hold = false;
  std::vector<std::string> asked;
  std::map<std::string, engine::Ref<SlotWidgetView>> made;

  // Answers the requests waiting at this moment and forgets them. `hold` stays as it was, so a
  // request made afterwards waits again until the test clears the flag or calls this once more.
  void Release() {
    for (auto& [key, pending] : waiting) pending.TrySetResult(Make(key));
    waiting.clear();
  }

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    return engine::Task<engine::Component*>::FromResult(nullptr);
  }
  engine::Task<engine::Component*> GetByReference(Request, AssetReference reference) override {
    asked.push_back(reference.RuntimeKey);
    if (!hold) return engine::Task<engine::Component*>::FromResult(Make(reference.RuntimeKey));
    // The map hands back the same completion source for a repeated key, so two requests for one
    // template wait together and finish with the same view.
    auto& pending = waiting[reference.RuntimeKey];
    return pending.Task();
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::Component* Make(const std::string& key) {
    // The lookup inserts an empty reference for a new key and the check below fills it. Later
    // requests for that key get the same object, so widgets of two offers with one template differ
    // only if the controller copies it.
    auto& view = made[key];
    if (!view)
      view = engine::Instantiate(SlotWidgetTemplates::Make("Widget_" + key, "w", "Main/w")).GetComponent<SlotWidgetView>();
    return view.get();
  }
  std::map<std::string, engine::TaskCompletionSource<engine::Component*>> waiting;
};

// The widget templates record from `record`; a load fails while `failures` is above zero, or brings nothing
// while `empty` is.
class OfferWidgetAssets final : public IRemoteAssetsManager {
 public:
  std::string record = R"({"prefabs": [{"id": "OfferIcon_Default", "prefab": "offer_widget"}], "default": "offer_widget_default"})";
  int failures = 0;
  int empty = 0;
  int loads = 0;

  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader read) override {
    // Counted before the outcome is chosen, so failed and empty loads are part of the number that
    // the tests compare.
    ++loads;
    if (failures > 0) {
      // Lowered before the throw, so `failures = 1` spoils one load and the following one reads
      // the record. If both counters were set, the failure would come first.
      --failures;
      throw std::runtime_error("the content server went away");
    }
    if (empty > 0) {
      --empty;
      co_return nullptr;
    }
    co_return read(engine::json::Parse(record));
  }
  void ReleaseAsset(const AssetReference&) override {}
};

// A row carries no group here. The group, and with it the slot, comes from the run that `Start` or
// `Run` creates.
OfferConfigData OfferRow(const std::string& id, const std::string& icon) {
  OfferConfigData row;
  row.OfferID = id;
  row.IsActive = true;
  row.OfferIconPrefabID = icon;
  return row;
}

class OffersWidgetControllerTest : public ::testing::Test {
 public:
  // `offer_marathon` is the one row without an icon id, which sends it down a different template
  // path from the other three.
  OffersWidgetControllerTest() {
    rows->rows = {OfferRow("offer_gambler", "OfferIcon_Default"), OfferRow("offer_marathon", ""),
                  OfferRow("offer_megapack", "OfferIcon_Default"), OfferRow("offer_moneychanger", "OfferIcon_Default")};
  }
  ~OffersWidgetControllerTest() override {
    // Some tests have already disposed the controller, so this can be a repeated call and
    // `Dispose` has to bear it. The check covers a test that ends before `Make`.
    if (controller) controller->Dispose();
  }
  // Runs already in `offers` are there for `Initialize` to find; later ones need `Start`. A second
  // call replaces the fixture's controller, and a reference from the first call must not be used
  // after that.
  OffersWidgetController& Make(AssetReference reference = AssetReference("offer_slot_prefabs")) {
    controller = std::make_shared<OffersWidgetController>(offers, rows, slots, views, assets, std::move(reference));
    controller->Initialize();
    return *controller;
  }
  // Adds the run first and announces it second, so a listener that looks the offer up while
  // handling the event finds it. `Run` by itself adds without announcing.
  void Start(const std::string& id, const std::string& group) {
    const auto run = offers->Run(id, group);
    offers->started.Raise(*run);
  }
  engine::Transform* Slot(const std::string& id) const {
    // Uses `find` because `operator[]` would insert a null entry, after which `TryPlace` would
    // refuse the slot as taken and `placed.size()` would be wrong.
    const auto found = slots->placed.find(id);
    return found != slots->placed.end() ? found->second : nullptr;
  }

  testing_support::Harness harness;
  std::shared_ptr<RunningOffers> offers = std::make_shared<RunningOffers>();
  std::shared_ptr<OfferRows> rows = std::make_shared<OfferRows>();
  std::shared_ptr<OfferSlots> slots = std::make_shared<OfferSlots>();
  std::shared_ptr<OfferWidgetViews> views = std::make_shared<OfferWidgetViews>();
  std::shared_ptr<OfferWidgetAssets> assets = std::make_shared<OfferWidgetAssets>();
  std::shared_ptr<OffersWidgetController> controller;
};

// A run found at start-up and announced again gets one widget, with its countdown; a second run of another
// group takes its own slot with its own widget, though both use one template, and each tap names its own
// offer. The end of one run takes only its widget away.
TEST_F(OffersWidgetControllerTest, EachRunningOfferGetsItsOwnWidgetInItsGroupsSlotUntilItEnds) {
  // Added without an announcement, before the controller exists, so that `Initialize` has to
  // discover it.
  offers->Run("offer_gambler", "Gambler");
  offers->SetTimeLeft("offer_gambler", engine::TimeSpan::FromHours(24));
  views->hold = true;
  OffersWidgetController& widgets = Make();
  // Announces the very run that start-up found, while its view is still held. This is the moment
  // at which a careless controller would begin a second spawn.
  offers->started.Raise(*offers->runs.front());
  // No frame has run yet and `hold` is still set, so the view request must already be waiting
  // here. A request made during the frames below would stay pending and the slot would remain
  // empty.
  views->Release();
  harness.RunFrames(2);
  ASSERT_EQ(slots->placed.size(), 1u);
  SlotWidgetView* gambler = widgets.WidgetOf("offer_gambler");
  ASSERT_NE(gambler, nullptr);
  EXPECT_EQ(Slot("Gambler"), &gambler->transform());
  EXPECT_TRUE(gambler->_timerRoot->activeSelf()) << "the day left shows on the widget";
  EXPECT_EQ(assets->loads, 1) << "the spawns share one load of the templates record";

  views->hold = false;
  Start("offer_marathon", "Marathon");
  harness.RunFrames(2);
  SlotWidgetView* marathon = widgets.WidgetOf("offer_marathon");
  ASSERT_NE(marathon, nullptr);
  EXPECT_EQ(Slot("Marathon"), &marathon->transform());
  EXPECT_NE(marathon, gambler);
  EXPECT_FALSE(marathon->_timerRoot->activeSelf()) << "a run without a timer shows none";
  EXPECT_EQ(views->asked.back(), "offer_widget_default") << "an empty icon id takes the default template";
  // `TryPlace` activates what it is given, so a provider's own view found active would mean that
  // the controller had placed it instead of a copy.
  for (const auto& [key, model] : views->made) EXPECT_FALSE(model->gameObject().activeSelf()) << key;

  std::vector<std::string> tapped;
  widgets.OnOfferClicked().Subscribe([&](const std::string& id) { tapped.push_back(id); });
  // Tapped in the opposite order to the spawns, so the recorded ids prove which widget was tapped
  // and not merely which came first.
  marathon->ObservedButton()->Click();
  gambler->ObservedButton()->Click();
  EXPECT_EQ(tapped, (std::vector<std::string>{"offer_marathon", "offer_gambler"}));

  offers->End("offer_marathon");
  // Ending an offer that has no widget must leave the slots alone, which is why `removed` still
  // holds the single entry "Marathon".
  offers->End("offer_unknown");
  EXPECT_EQ(slots->removed, std::vector<std::string>{"Marathon"});
  EXPECT_EQ(widgets.WidgetOf("offer_marathon"), nullptr);
  EXPECT_EQ(Slot("Gambler"), &gambler->transform());
}

// Whatever stops a spawn once its view has come, nothing is placed.
TEST_F(OffersWidgetControllerTest, ASpawnStoppedWhileItsWidgetLoadsPlacesNothing) {
  struct Case {
    const char* name;
    void (*during)(OffersWidgetControllerTest&);
  };
  // The lambdas capture nothing, which lets them convert to plain function pointers; the fixture
  // reaches them as the argument instead.
  const Case cases[] = {
      {"the offer ended", [](OffersWidgetControllerTest& t) { t.offers->End("offer_gambler"); }},
      {"the controller shut down", [](OffersWidgetControllerTest& t) { t.controller->Dispose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A run left from the previous case would be picked up by the new controller's `Initialize`
    // and spawn a widget that this case did not ask for.
    offers->runs.clear();
    slots->placed.clear();
    views->hold = true;
    OffersWidgetController& widgets = Make();
    Start("offer_gambler", "Gambler");
    // One frame brings the spawn to the held view. The interruption then falls between the request
    // and its answer, and `Release` delivers a view that is no longer wanted.
    harness.RunFrames(1);
    c.during(*this);
    views->Release();
    harness.RunFrames(2);
    EXPECT_TRUE(slots->placed.empty());
    // In the second case this asks a controller that is already shut down, so `WidgetOf` must
    // still answer, with null.
    EXPECT_EQ(widgets.WidgetOf("offer_gambler"), nullptr);
    controller->Dispose();
  }
}

TEST_F(OffersWidgetControllerTest, ASecondOfferOfATakenSlotIsRefusedAndShutDownEmptiesTheSlots) {
  OffersWidgetController& widgets = Make();
  Start("offer_megapack", "Megapack");
  // Same group, so the same slot. `TryPlace` returns false for the later widget, and the
  // controller must not keep a widget that has no place.
  Start("offer_moneychanger", "Megapack");
  harness.RunFrames(2);
  ASSERT_NE(widgets.WidgetOf("offer_megapack"), nullptr);
  EXPECT_EQ(Slot("Megapack"), &widgets.WidgetOf("offer_megapack")->transform());
  EXPECT_EQ(widgets.WidgetOf("offer_moneychanger"), nullptr);

  int taps = 0;
  widgets.OnOfferClicked().Subscribe([&](const std::string&) { ++taps; });
  // Taken before `Dispose`, since `WidgetOf` gives nothing back afterwards. The check before the
  // tap allows for a widget that was destroyed; one that survived must no longer report taps.
  engine::Ref<SlotWidgetView> placed(widgets.WidgetOf("offer_megapack"));
  widgets.Dispose();
  EXPECT_TRUE(slots->placed.empty());
  if (placed) placed->ObservedButton()->Click();
  Start("offer_gambler", "Gambler");
  harness.RunFrames(2);
  EXPECT_TRUE(slots->placed.empty()) << "a start after shut-down places nothing";
  EXPECT_EQ(taps, 0);
}

// An offer without a group, without a row or without a usable template gets no widget, and says why.
TEST_F(OffersWidgetControllerTest, AnOfferThatCannotHaveAWidgetIsLoggedAndGetsNone) {
  struct Case {
    const char* name;
    const char* offerId;
    const char* group;
    // Null keeps the current record. A case that sets one changes it for the cases after it as
    // well, so the case with its own record stands last.
    const char* record;
    const char* logged;
  };
  const Case cases[] = {
      {"no group", "offer_gambler", "", nullptr, "[OffersWidgetController] Offer 'offer_gambler' has empty OfferGroupID."},
      {"no row", "offer_nowhere", "Gambler", nullptr, "[OffersWidgetController] No prefab id for offer 'offer_nowhere'."},
      {"no template", "offer_marathon", "Marathon", R"({"prefabs": [{"id": "OfferIcon_Default", "prefab": "x"}]})",
       "[OffersWidgetController] No AssetReference for prefab id ''."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture per case, so a message logged by an earlier case cannot satisfy this one.
    engine::LogCapture log;
    offers->runs.clear();
    if (c.record) assets->record = c.record;
    OffersWidgetController& widgets = Make();
    Start(c.offerId, c.group);
    harness.RunFrames(2);
    EXPECT_TRUE(log.ContainsPart(c.logged)) << log.Dump();
    EXPECT_TRUE(slots->placed.empty());
    EXPECT_EQ(widgets.WidgetOf(c.offerId), nullptr);
    controller->Dispose();
  }
}

// A load of the templates record that fails or brings nothing is dropped, so the next spawn loads it again;
// a record that is not configured is never loaded.
TEST_F(OffersWidgetControllerTest, AFailedOrEmptyTemplatesLoadIsTriedAgainByTheNextSpawn) {
  // Both passes follow one path: load 1 is spoiled and `offer_gambler` gets no widget, then
  // `offer_marathon` causes load 2, which reads the record. A remembered failure would leave
  // `loads` at 1 and the second offer without a widget.
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails ? "failed" : "empty");
    offers->runs.clear();
    slots->placed.clear();
    assets->loads = 0;
    (fails ? assets->failures : assets->empty) = 1;
    OffersWidgetController& widgets = Make();
    Start("offer_gambler", "Gambler");
    harness.RunFrames(2);
    EXPECT_EQ(widgets.WidgetOf("offer_gambler"), nullptr);
    Start("offer_marathon", "Marathon");
    harness.RunFrames(2);
    EXPECT_EQ(assets->loads, 2);
    EXPECT_NE(widgets.WidgetOf("offer_marathon"), nullptr);
    controller->Dispose();
  }

  engine::LogCapture log;
  offers->runs.clear();
  assets->loads = 0;
  OffersWidgetController& unset = Make(AssetReference(""));
  // Two starts, so the zero below also shows that a later spawn does not try the load after the
  // first was turned away.
  Start("offer_gambler", "Gambler");
  Start("offer_marathon", "Marathon");
  harness.RunFrames(2);
  EXPECT_EQ(unset.WidgetOf("offer_gambler"), nullptr);
  EXPECT_EQ(assets->loads, 0);
  EXPECT_TRUE(log.ContainsPart("[OffersWidgetController] _prefabsConfigAssetReference is not configured."));
}

// Walks `GetReference` through entries that must be skipped. The null entry and the nameless one
// do no harm, the first "A" wins so the key is "a" and not "a2", and "Bad" falls back because its
// key contains a space. Ids are compared with their case, so "a" does not find "A".
TEST(OfferSlotPrefabsConfigTest, AnIdResolvesToItsFirstUsableEntryElseTheDefault) {
  const auto config = std::dynamic_pointer_cast<OfferSlotPrefabsConfig>(OfferSlotPrefabsConfig::Read(engine::json::Parse(
      R"({"prefabs": [null, {"id": "", "prefab": "nameless"}, {"id": "A", "prefab": "a"}, {"id": "A", "prefab": "a2"},
                      {"id": "Bad", "prefab": "has space"}], "default": "fallback"})")));
  // The cast gives null if `Read` returned another type, and the lines below would dereference it.
  ASSERT_TRUE(config);
  const std::pair<const char*, const char*> cases[] = {
      {"A", "a"}, {"", "fallback"}, {"Unlisted", "fallback"}, {"Bad", "fallback"}, {"a", "fallback"}};
  for (const auto& [id, expected] : cases) EXPECT_EQ(config->GetReference(id).RuntimeKey, expected) << id;
  EXPECT_EQ(config->GetDefaultReference().RuntimeKey, "fallback");
  // An object where the list belongs makes `Read` throw instead of giving an empty configuration.
  EXPECT_THROW(OfferSlotPrefabsConfig::Read(engine::json::Parse(R"({"prefabs": {}})")), std::exception);
}

}  // namespace
