/*
 * The tests open an event screen through its controller, with the real loading services in a
 * container and a harness that advances frames and time. An open first loads the feature's content
 * and the view; the picture comes from a separately loaded images database and may arrive after
 * the open's task has completed. The checks therefore cover the drawn panel and texts, the HUD
 * state, and the reference count of the database, which shows whether loads are given back. The
 * global content catalogue decides what can be loaded, and a test that changes it does so before
 * opening. The last test draws the simpler window directly, without controller or frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/events/EventData.h"
#include "board/events/EventsLocalizationProvider.h"
#include "board/events/GameEventImages.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/GameEventSO.h"
#include "board/events/GameEventScreen.h"
#include "board/events/GameEventScreenController.h"
#include "board/events/GameEventViews.h"
#include "board/events/GameEventWindowData.h"
#include "board/events/GameEventWindowViews.h"
#include "board/events/GameEvent_ChangeGoodsPrice.h"
#include "content/ContentCatalog.h"
#include "content/DemandLoader.h"
#include "content/LoadingSpinner.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/RemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "hud/HudLink.h"
#include "startup/ViewProvider.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIEventsListener.h"
#include "ui/ViewBinding.h"

namespace game_event_screen_tests {

using testing_support::Harness;

// An event whose texts are fixed; the row gives its impact, key and pictures.
class ScriptedEvent final : public GameEventKind<ScriptedEvent> {
 public:
  std::string description = "described";
  std::string values = "+5";
  std::string additional = "Fish";
  // Counts the calls in which the screen hands itself to the event, so a test can tell one draw
  // from none or two.
  int drawnOnScreen = 0;
  std::string GetDescription() const override { return description; }
  std::string GetValuesAsString() const override { return values; }
  std::string GetAdditionalLocalisation() const override { return additional; }
  void DrawOnScreen(GameEventScreen&) override { ++drawnOnScreen; }
};

// The sprites argument is a comma-separated list of names, such as "pic_a,pic_b,pic_c", from which
// the screen shows one.
std::shared_ptr<GameEventInfoData> Row(EGameEventImpact impact, std::string key, std::string sprites) {
  EventData row;
  row.Id = 7;
  row.Type = "Once";
  row.Subtype = "Scripted";
  row.LocalizationKey = std::move(key);
  // A row has no impact field of its own: the enum travels as the integer in Relation and is read
  // back from there.
  row.Relation = static_cast<std::int32_t>(impact);
  row.Sprite = std::move(sprites);
  return std::make_shared<GameEventInfoData>(row);
}

std::shared_ptr<ScriptedEvent> Event(EGameEventImpact impact, std::string key = "k.event",
                                     std::string sprites = "") {
  auto event = std::make_shared<ScriptedEvent>();
  event->eventInfo = Row(impact, std::move(key), std::move(sprites));
  return event;
}

std::shared_ptr<GameEventWindowData> Data(std::shared_ptr<GameEventSO> event) {
  auto data = std::make_shared<GameEventWindowData>();
  data->gameEvent = std::move(event);
  return data;
}

// Both entries carry the same label, the one by which the feature is loaded and unloaded as a
// group. The target of the second must equal the name of the database parsed in the fixture's
// constructor, or no images are found.
constexpr const char* kCatalog = R"({"entries": [
  {"key": "game_event_screen", "kind": "template", "target": "GameEventScreen", "labels": ["feature_event"]},
  {"key": "game_event_images", "kind": "template", "target": "TestEventImages", "labels": ["feature_event"]}
]})";

// The real loader, asset manager, view provider and unload scheduler over a catalogue of the test's own
// with one images database of three pictures.
class GameEventScreenTest : public ::testing::Test {
 protected:
  GameEventScreenTest() {
    h.Boot();
    GameEventViews::Register();
    UseCatalog(kCatalog);
    images = GameEventImagesLibrary::Parse(
        R"({"databases": [{"name": "TestEventImages", "sprites": ["pic_a", "pic_b", "pic_c"]}]})", "test");
    images->RegisterTemplates();
    // "{0}" stands twice in the first text so that a replacement of only the first occurrence
    // would show up.
    localization->terms[DeviceLanguage::English] = {{"k.event", "{0} are cheap, {0} for all!"},
                                                    {"k.plain", "plain"}};
    container.Bind<ILocalization>().FromInstance(localization);
    container.BindInstance(images);
    container.BindInstance(ViewBinding::Of<GameEventScreen>("game_event_screen"));
    container.BindInterfacesAndSelfTo<RemoteAssetsManager>().AsSingle();
    container.BindInterfacesTo<ViewProvider>().AsSingle();
    container.Bind<ILoadingSpinner>().FromInstance(std::make_shared<LoadingSpinner>(nullptr));
    container.BindInterfacesTo<DemandLoader>().AsSingle();
    container.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
    container.BindInterfacesTo<EventsLocalizationProvider>().AsSingle();
    container.BindInterfacesTo<GameEventScreenController>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    // The returned list is dropped; the call is made for the resolving itself.
    static_cast<void>(container.ResolveAll<engine::IDisposable>());
    hud = &engine::GameObject::Create("HUD").AddComponent<GameUI>();
    controller = container.Resolve<IGameEventScreenController>();
    assets = container.Resolve<RemoteAssetsManager>();
  }
  // The catalogue is global, so it is cleared here and does not leak into the next test.
  ~GameEventScreenTest() override { ContentCatalog::SetCurrent(std::nullopt); }

  static void UseCatalog(const char* json) { ContentCatalog::SetCurrent(ContentCatalog::Parse(json)); }

  // Returns null while there is no view: the pointer stays as initialised when the provider has
  // none. Tests use this both to see that nothing opened and to see that a closed view has been
  // let go.
  GameEventScreen* View() {
    GameEventScreen* view = nullptr;
    container.Resolve<IViewProvider>()->TryGet(view);
    return view;
  }
  // Waits for the open to complete, then runs three more frames, since the picture can still be
  // loading at that point. Tests that need this half-finished state call OpenAsync themselves. An
  // open that fails must complete as well, or the wait runs out and the ASSERT reports it.
  void Open(std::shared_ptr<GameEventSO> event) {
    engine::Task<> open = controller->OpenAsync(Data(std::move(event)));
    ASSERT_TRUE(h.RunUntil([&] { return open.IsCompleted(); }, 600));
    open.Result();
    h.RunFrames(3);
  }
  // The sprite's name the picture shows; "none" while it is hidden.
  std::string Picture() {
    // Needs an existing view. A hidden picture gives "none" and a visible one without a sprite
    // gives "null", so the two can't be mistaken for each other.
    const auto* image = View()->_contentImage.get();
    if (!image->gameObject().activeSelf()) return "none";
    return image->sprite() ? image->sprite()->name() : "null";
  }
  int ImagesReferences() const { return assets->ReferenceCount("game_event_images"); }

  // Members are destroyed in reverse order of declaration, so the harness, being first, outlives
  // the container and the services held below.
  Harness h{0.05};
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<GameEventImagesLibrary> images;
  // Points at a component of a scene object; the fixture does not own it.
  GameUI* hud = nullptr;
  std::shared_ptr<IGameEventScreenController> controller;
  std::shared_ptr<RemoteAssetsManager> assets;
};

// The null check leaves only this helper when it fails, so the caller goes on to its next line
// without a click having been made.
void Tap(MButton_Click* button) {
  ASSERT_NE(button, nullptr);
  engine::ui::PointerEventData e;
  button->OnPointerClick(e);
}

TEST_F(GameEventScreenTest, TheImpactPicksThePanelAndTheTutorialTargetAndTheKeyTextTakesTheAdditionalText) {
  const struct {
    EGameEventImpact impact;
    bool bad;
  } cases[] = {
      {EGameEventImpact::Bad, true}, {EGameEventImpact::Neutral, false}, {EGameEventImpact::Good, false}};
  // Bad comes first on purpose: the neutral case that follows has to switch the bad panel off
  // again, not just switch the good one on.
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.impact));
    auto event = Event(c.impact);
    Open(event);
    GameEventScreen* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(controller->IsVisible());
    EXPECT_EQ(view->_badPanel->activeSelf(), c.bad);
    EXPECT_EQ(view->_goodPanel->activeSelf(), !c.bad);
    const auto& content = c.bad ? view->_badContentText : view->_goodContentText;
    const auto& values = c.bad ? view->_badValuesText : view->_goodValuesText;
    EXPECT_EQ(content->text(), "Fish are cheap, Fish for all!");
    EXPECT_EQ(values->text(), "+5");
    // The event is new in each round, so the count is 1 per open and does not add up over the
    // loop.
    EXPECT_EQ(event->drawnOnScreen, 1);
    MButton_Click* button = (c.bad ? view->_badButton : view->_goodButton).get();
    EXPECT_EQ(view->activeCloseButton(), button);
    const auto target = view->GetTutorialFocusTarget(EPlaceHolder::None);
    // Checked fatally because the next line reads through it.
    ASSERT_TRUE(target);
    EXPECT_EQ(target->ObservedButton.get(), button->gameObject().GetComponent<ObservedButton>());
    EXPECT_EQ(hud->state, GameUI::EGameUIState::Tile) << "no picture: the HUD switches at once";
    // The button of the visible panel is also the one that closes the screen, as activeCloseButton
    // says above.
    Tap(button);
    EXPECT_FALSE(controller->IsVisible());
  }
}

TEST_F(GameEventScreenTest, AnEventWithoutKeyAndAGoodsPriceChangeShowTheirOwnDescription) {
  // The additional text "Fish" and the description "described" differ, so the content shows which
  // way the text was made.
  auto keyless = Event(EGameEventImpact::Good, "");
  Open(keyless);
  EXPECT_EQ(View()->_goodContentText->text(), "described");

  // The price change formats its key text itself: the screen puts nothing in place of its "{0}".
  auto price = std::make_shared<GameEvent_ChangeGoodsPrice>();
  price->eventInfo = Row(EGameEventImpact::Good, "k.event", "");
  Open(price);
  EXPECT_EQ(price->GetDescription(), "{0} are cheap, {0} for all!");
  EXPECT_EQ(View()->_goodContentText->text(), "{0} are cheap, {0} for all!");
}

TEST_F(GameEventScreenTest, APictureIsOneOfTheRowsNamesAndAMissingOneShowsNone) {
  engine::Random::Seed(3);
  std::set<std::string> shown;
  // With three names at even odds, thirty draws would miss one of them about once in 60,000 runs,
  // and the fixed seed makes the outcome the same each time. The screen is not closed between the
  // opens, so this is also thirty redraws of one view.
  for (int i = 0; i < 30; ++i) {
    Open(Event(EGameEventImpact::Good, "k.event", "pic_a,pic_b,pic_c"));
    shown.insert(Picture());
  }
  EXPECT_EQ(shown, (std::set<std::string>{"pic_a", "pic_b", "pic_c"}));
  EXPECT_EQ(ImagesReferences(), 1) << "the database is loaded once per screen";
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Tile);

  // A picture from the loop is on the screen at this point. A name the database lacks must hide
  // it, not leave the former picture beside the new event's texts.
  Open(Event(EGameEventImpact::Good, "k.event", "pic_missing"));
  EXPECT_EQ(Picture(), "none");
  Open(Event(EGameEventImpact::Good, "k.event", ""));
  EXPECT_EQ(Picture(), "none");
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Tile);
}

TEST_F(GameEventScreenTest, WithoutTheImagesDatabaseTheTextsAndPanelsAreDrawnWithoutAPicture) {
  // Only the images entry is left out. The label is still known through the screen's own entry, so
  // the feature loads and the view opens; just the database load fails.
  UseCatalog(R"({"entries": [
    {"key": "game_event_screen", "kind": "template", "target": "GameEventScreen", "labels": ["feature_event"]}]})");
  engine::LogCapture log;
  Open(Event(EGameEventImpact::Bad, "k.event", "pic_a"));
  EXPECT_EQ(Picture(), "none");
  EXPECT_TRUE(View()->_badPanel->activeSelf());
  EXPECT_EQ(View()->_badContentText->text(), "Fish are cheap, Fish for all!");
  EXPECT_EQ(View()->imagesDb(), nullptr);
  // The HUD switches even though the picture can't be had, so a failed load does not hold it back.
  EXPECT_EQ(hud->state, GameUI::EGameUIState::Tile);
}

TEST_F(GameEventScreenTest, OverlappingDrawsKeepTheFirstDatabaseAndEachSetsItsOwnPicture) {
  auto first = controller->OpenAsync(Data(Event(EGameEventImpact::Good, "k.event", "pic_a")));
  // Waits for the task alone. The extra frames that Open runs would let the first picture finish
  // and the two loads would no longer overlap.
  ASSERT_TRUE(h.RunUntil([&] { return first.IsCompleted(); }, 600));
  // The first draw's picture is still loading when the second event comes.
  auto second = controller->OpenAsync(Data(Event(EGameEventImpact::Bad, "k.event", "pic_b")));
  ASSERT_TRUE(h.RunUntil([&] { return second.IsCompleted(); }, 600));
  h.RunFrames(3);
  EXPECT_EQ(Picture(), "pic_b");
  EXPECT_TRUE(View()->_badPanel->activeSelf());
  ASSERT_NE(View()->imagesDb(), nullptr);
  // Both draws ask for the database before either has it. The first to arrive is kept, and the
  // other load must be released: a count of 2 here would keep the database loaded after the screen
  // is gone.
  EXPECT_EQ(ImagesReferences(), 1) << "the second load's reference is given back";
}

TEST_F(GameEventScreenTest, AScreenDestroyedDuringThePictureLoadGivesTheLoadBack) {
  auto open = controller->OpenAsync(Data(Event(EGameEventImpact::Good, "k.event", "pic_a")));
  ASSERT_TRUE(h.RunUntil([&] { return open.IsCompleted(); }, 600));
  ASSERT_NE(View(), nullptr);
  // The view is destroyed between the end of the open and the arrival of its picture; the frames
  // after it let the pending load finish with no screen left to take it.
  engine::Object::DestroyImmediate(&View()->gameObject());
  h.RunFrames(5);
  EXPECT_EQ(ImagesReferences(), 0);
  // Hide was not called: visibility has to follow from the view being gone, not from a remembered
  // open.
  EXPECT_FALSE(controller->IsVisible());
}

TEST_F(GameEventScreenTest, AReopenWithinTheDelayKeepsTheViewAndTwentySecondsClosedLetTheViewAndContentGo) {
  EXPECT_FALSE(controller->IsVisible()) << "before the first open";
  // Hiding a screen that was not opened yet must do nothing, and the opens below must still work
  // after it.
  controller->Hide();

  Open(Event(EGameEventImpact::Good, "k.event", "pic_a"));
  GameEventScreen* view = View();
  ASSERT_NE(view, nullptr);
  Tap(view->_goodButton.get());
  h.RunFor(15);
  Open(Event(EGameEventImpact::Good, "k.event", "pic_a"));
  EXPECT_EQ(View(), view) << "reopened within 20 s";
  // The 15 s spent closed and these 25 s add up to 40, well past the 20 s delay. The view stays
  // because the reopen called off the unload that the tap had set going.
  h.RunFor(25);
  EXPECT_TRUE(controller->IsVisible()) << "an open screen is never torn down";

  controller->Hide();
  // The delay is tested from both sides: at 19 s the view and its database are still held, and at
  // 19 + 1.5 = 20.5 s the view and the content group are gone.
  h.RunFor(19);
  EXPECT_EQ(View(), view);
  EXPECT_EQ(ImagesReferences(), 1);
  h.RunFor(1.5);
  EXPECT_EQ(View(), nullptr);
  EXPECT_FALSE(controller->IsVisible());
  EXPECT_FALSE(assets->IsGroupLoaded({GameEventScreenController::GameEventsLabel}));
  // The database reference is checked only after two more frames, separately from the view and the
  // group above.
  h.RunFrames(2);
  EXPECT_EQ(ImagesReferences(), 0) << "the destroyed screen gave its database back";

  Open(Event(EGameEventImpact::Bad, "k.event", ""));
  ASSERT_NE(View(), nullptr) << "loaded again";
  EXPECT_TRUE(controller->IsVisible());
  EXPECT_TRUE(assets->IsGroupLoaded({GameEventScreenController::GameEventsLabel}));
}

// The two cases fail at different stages. With an empty catalogue the label is unknown and the
// content load fails; in the second the label is found, but no template answers to the entry's
// target, so the view can't be made. Both end in a log line and a completed open, with no view
// left behind.
TEST_F(GameEventScreenTest, NothingOpensWhenTheContentOrTheViewCannotBeHad) {
  const struct {
    const char* name;
    const char* catalog;
    const char* line;
  } cases[] = {
      {"the feature's content is unknown", R"({"entries": []})", "InvalidOperationException: [DemandLoader] Requested label(s) not found"},
      {"the screen's template is missing",
       R"({"entries": [{"key": "game_event_screen", "target": "NotInThisBuild", "labels": ["feature_event"]}]})",
       "the remote view template is unavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseCatalog(c.catalog);
    engine::LogCapture log;
    Open(Event(EGameEventImpact::Good));
    EXPECT_TRUE(log.ContainsPart(c.line)) << log.Dump();
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(controller->IsVisible());
    // The HUD must not switch for a screen that did not appear, or it would be left in the event
    // state with no close button to tap.
    EXPECT_NE(hud->state, GameUI::EGameUIState::Tile);
  }
}

// --- The simpler window -----------------------------------------------------------------------------

TEST_F(GameEventScreenTest, TheWindowDrawsTheImpactHeadingInItsColourAndTheEventsTexts) {
  auto db = std::make_shared<VezaDB>();
  db->colors = {
      {VezaDB::GREY, {0.5f, 0.5f, 0.5f, 1}}, {VezaDB::RED, {1, 0, 0, 1}}, {VezaDB::GREEN, {0, 1, 0, 1}}};
  // The colours are filled in before the database is handed over, and the window finds them
  // through VezaDB, not through the container.
  VezaDB::TryInit(db);
  localization->terms[DeviceLanguage::English]["Main/event.bad"] = "Bad news!";
  localization->terms[DeviceLanguage::English]["Main/event.good"] = "Good news!";
  localization->terms[DeviceLanguage::English]["Main/event.neutral"] = "News";
  const struct {
    EGameEventImpact impact;
    const char* status;
    engine::Color line;
  } cases[] = {{EGameEventImpact::Neutral, "News", {0.5f, 0.5f, 0.5f, 1}},
               {EGameEventImpact::Bad, "Bad news!", {1, 0, 0, 1}},
               {EGameEventImpact::Good, "Good news!", {0, 1, 0, 1}}};
  auto* window = container.InstantiateTemplate<GameEventWindowViews>(
      engine::Templates::Get(GameEventViews::WindowTemplate));
  ASSERT_NE(window, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    GameEventWindowData data;
    data.gameEvent = Event(c.impact, "k.plain");
    // Opens and draws within the call, so the checks follow at once without frames being run.
    window->Open(data);
    EXPECT_TRUE(window->rootIsActive());
    EXPECT_EQ(window->statusText->text(), c.status);
    EXPECT_EQ(window->lineImage->color(), c.line);
    EXPECT_EQ(window->nameText->text(), "plain");
    EXPECT_EQ(window->descriptionText->text(), "described");
    EXPECT_EQ(window->valuesText->text(), "+5");
    EXPECT_TRUE(window->backgroundImageEventListener->ignoreUIInputReceivers);
    // Closed before the next round, so that rootIsActive is the result of that round's Open and
    // not left over from this one.
    window->Show(false);
  }
}

}  // namespace game_event_screen_tests
