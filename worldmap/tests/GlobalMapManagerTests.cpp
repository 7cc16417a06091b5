/*
 * Drives the world map, its screen, its pins and the controller that loads the screen through
 * whole flows, with fakes standing at the edges. The fixture binds the fakes and real storages
 * into a container, then a test sets district data, builds the map, builds the screen and opens
 * it. Frames are run by hand, and results are read from the fakes' notes and from the live scene
 * objects. The map and the screen are reached through static instances, so tests that create them
 * clear those afterwards. Tests outside the fixture cover a pin, the shipped layout and the
 * controller's retries on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IMapsProvider.h"
#include "core/ILocalization.h"
#include "content/ContentCatalog.h"
#include "core/ServiceLocator.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "engine/Application.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "platform/UserSettingsModel.h"
#include "platform/UserSettingsStorage.h"
#include "playerdata/ModelType.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/components/UINotification.h"
#include "worldmap/IWorldManager.h"
#include "worldmap/areas/AreaCompletedInfoScreen.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/areas/DistrictAreaInstaller.h"
#include "worldmap/camera/MCamera.h"
#include "worldmap/districts/DistrictsModel.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceModel.h"
#include "worldmap/districts/MapsBalanceStorage.h"
#include "worldmap/globalmap/AreaInfoWindow.h"
#include "worldmap/globalmap/GlobalMapCloudsAnimation.h"
#include "worldmap/globalmap/GlobalMapController.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapPlayerRouteAnimation.h"
#include "worldmap/globalmap/GlobalMapScene.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "worldmap/globalmap/GlobalMapVertex.h"
#include "worldmap/globalmap/GlobalMapViews.h"
#include "worldmap/globalmap/IMapChanger.h"
#include "worldmap/tests/ScriptedBannerAssets.h"

namespace global_map_manager_tests {

using testing_support::BoardHudStub;

class Maps final : public IMapsProvider {
 public:
  const std::vector<std::string>* GetMapTileData(std::string_view) const override { return nullptr; }
  const std::vector<std::string>& GetMapTileData(std::int32_t) const override { return none_; }
  float GetMapTileIapModifier(std::int32_t) const override { return 1; }
  std::int32_t GetMapsCount() const override { return count; }
  // Valid district indices are 0 to 4; the unlocking test relies on 5 being the first index past
  // the end.
  std::int32_t count = 5;

 private:
  std::vector<std::string> none_;
};

// Three districts have a board world.
class Worlds final : public engine::Component, public IWorldManager {
 public:
  void Init() override {}
  void SetWorldMap(bool, std::int32_t, std::shared_ptr<engine::rx::Subject<engine::rx::Unit>>) override {}
  bool IsReady() const override { return true; }
  void ShowWorld(bool) override {}
  std::int32_t WorldCount() const override { return 3; }
};

// The game root's district change: content readiness and change answers the test sets, calls noted.
class Changer final : public engine::Component, public IMapChanger {
 public:
  // The index is noted whether or not the content is ready, so a test can tell "asked and refused"
  // from "never asked". The task is already complete when returned, so the caller has nothing to
  // wait for.
  engine::Task<bool> EnsureMapLoadedAsync(std::int32_t index) override {
    ensured.push_back(index);
    return engine::Task<bool>::FromResult(bool(contentReady));
  }
  engine::Task<bool> ChangeMap(std::int32_t index, bool unlock, bool skipAnimation) override {
    changed.push_back(index);
    // These expectations fail whichever test is running if a travel asks for an unlock or for a
    // skipped animation.
    EXPECT_FALSE(unlock);
    EXPECT_FALSE(skipAnimation);
    return engine::Task<bool>::FromResult(bool(changeAccepted));
  }
  bool contentReady = true;
  bool changeAccepted = true;
  std::vector<std::int32_t> ensured;
  std::vector<std::int32_t> changed;
};

// Five areas in a row on a map of placeholder art, roads between neighbours, short times so that every
// flow ends within a few seconds of frames.
GlobalMapLayout Layout() {
  GlobalMapLayout layout;
  // A placeholder picture of one unit square, seen through a camera that fits it.
  layout.mapSprite = "global_map_test_city";
  // The camera size equals the upper end of its range, so the starting view is also the widest
  // one. The tests read that view as zoom 1.
  layout.cameraSize = 0.5f;
  layout.cameraSizeRange = {0.1f, 0.5f};
  layout.gameCameraZoomOutTime = 1;
  layout.cloudsAppearOffset = 0.5f;
  layout.mapCameraZoomTime = 0.5f;
  layout.gameCameraZoomInTime = 0.5f;
  layout.cloudsShowTime = 0.25f;
  layout.cloudsHideTime = 0.25f;
  layout.cloudsFadeOut = 0.25f;
  layout.routeDuration = 1;
  layout.routeCameraZoomTime = 0.25f;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "area_" + std::to_string(i);
    layout.areas.push_back(name);
    // The x positions run -0.4, -0.2, 0, 0.2, 0.4, so the row is centred and stays inside the unit
    // square. The area and its vertex share one name, since areas and roads refer to vertices by
    // name.
    layout.vertices.push_back({name, {-0.4f + 0.2f * static_cast<float>(i), 0}});
    // The first area has no neighbour before it, so five areas give four roads: 0 to 1, 1 to 2, 2
    // to 3 and 3 to 4.
    if (i > 0) layout.roads.emplace_back("area_" + std::to_string(i - 1), name);
  }
  return layout;
}

// The game scene's world map built from a layout, the districts and balances saved, the HUD noting its
// states, the districts' names from terms that name their keys, and the world-map screen made from its
// template and initialised, as its controller does once loaded.
class GlobalMapTest : public ::testing::Test {
 protected:
  GlobalMapTest() {
    // The screen size is global state, which is why the destructor puts it back.
    engine::Screen::SetSize(540, 960);
    h.SetStep(0.05);
    h.Boot();
    // The container gets the same instances the tests hold, so what the map writes to the HUD can
    // be read from `hud->state`. All the bindings are in place before the locator is resolved
    // below.
    container.Bind<IMapsProvider>().FromInstance(maps);
    container.Bind<IBoardHud>().FromInstance(hud);
    container.Bind<ILocalization>().FromInstance(localization);
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.BindInterfacesTo<UserSettingsStorage>().AsSingle();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    DistrictAreaInstaller().InstallBindings(container);
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
    // The storages are asked for by interface and cast to their concrete type, because the tests
    // need setters such as SetDataSilent. They are the container's single instances, so the map
    // sees the data set here.
    districts = std::dynamic_pointer_cast<DistrictsStorage>(container.Resolve<IDistrictsStorage>());
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    balances = std::dynamic_pointer_cast<MapsBalanceStorage>(container.Resolve<IMapsBalanceStorage>());
    balances->SetDataSilent(ModelType::Of<MapsBalanceModel>().CreateDefault());
    settings = std::dynamic_pointer_cast<UserSettingsStorage>(container.Resolve<IUserSettingsStorage>());
    settings->SetDataSilent(ModelType::Of<UserSettingsModel>().CreateDefault());
    // The worlds and the district changer are components in the scene and not container bindings;
    // the scene owns them and `changer` only points at one.
    engine::GameObject::Create("Worlds").AddComponent<Worlds>();
    changer = &engine::GameObject::Create("Game").AddComponent<Changer>();
  }
  ~GlobalMapTest() override {
    // Both instances outlive a test because they are static. Left set, they would refer to objects
    // of a finished test when the next one starts.
    GlobalMapUI::Inst.Reset();
    GlobalMapManager::Inst.Reset();
    engine::Screen::Reset();
  }

  GlobalMapManager& BuildMap(const GlobalMapLayout& layout = Layout(), std::size_t boards = 3) {
    // Build makes the scene objects and Init starts the manager, so district data that should
    // shape the map from the beginning is set before this call.
    map = &GlobalMapScene::Build(layout, boards);
    map->Init();
    return *map;
  }
  GlobalMapUI& BuildScreen() {
    // The template is instantiated first, and the component is then taken from the copy, so the
    // tests never touch the template itself.
    auto& root = engine::Instantiate(GlobalMapViews::MakeScreen());
    screen = root.GetComponent<GlobalMapUI>();
    screen->Init();
    return *screen;
  }
  // Opens the map and waits until it rests with its close button shown.
  void Open() {
    // Needs BuildMap and BuildScreen first, as both pointers are null until then. A failed ASSERT
    // below leaves only this helper; the calling test records the failure but carries on.
    map->ShowGlobalMap().Forget();
    ASSERT_TRUE(h.RunUntil([&] { return screen->_closeButton->gameObject().activeSelf(); }, 400));
    // The pins are waited for separately because Click indexes into them, and the close button
    // alone does not prove that they have been drawn.
    ASSERT_TRUE(h.RunUntil([&] { return !screen->AreaDrawers().empty(); }, 50));
  }
  // Both the screen's canvas group and the map camera must accept input. An expected true
  // therefore proves both are on, while an expected false proves only that at least one is off.
  bool InputOn() const { return screen->_canvasGroup->interactable && map->MapCamera()->InputEnabled; }
  // Fires the pin's event directly, without asking whether input is on, so tests check InputOn
  // separately. An index without a pin throws from `at`.
  void Click(int area) { screen->AreaDrawers().at(static_cast<std::size_t>(area))->_button->OnClickEvent.Invoke(); }

  // Declared first and so destroyed last: the container, fakes and storages below go while the
  // harness is still alive.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<Maps> maps = std::make_shared<Maps>();
  std::shared_ptr<BoardHudStub> hud = std::make_shared<BoardHudStub>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<DistrictsStorage> districts;
  std::shared_ptr<MapsBalanceStorage> balances;
  std::shared_ptr<UserSettingsStorage> settings;
  Changer* changer = nullptr;
  GlobalMapManager* map = nullptr;
  GlobalMapUI* screen = nullptr;
};

TEST_F(GlobalMapTest, OpeningPausesTheHudShowsTheMapAndItsCloseButtonAndClosingGivesTheBoardBack) {
  BuildMap();
  BuildScreen();
  EXPECT_FALSE(map->IsOpen());
  map->ShowGlobalMap().Forget();
  // Checked before any frame has run: the pause and the input lock must happen inside the call
  // itself, not somewhere along the animation.
  EXPECT_EQ(hud->state, EGameUIState::Paused);
  EXPECT_FALSE(InputOn());
  ASSERT_TRUE(h.RunUntil([&] { return map->IsOpen(); }, 200));
  EXPECT_TRUE(screen->_root->activeSelf());
  EXPECT_FALSE(screen->_closeButton->gameObject().activeSelf()) << "shown once the map camera rests";
  ASSERT_TRUE(h.RunUntil([&] { return screen->_closeButton->gameObject().activeSelf(); }, 200));
  EXPECT_TRUE(InputOn());
  EXPECT_FLOAT_EQ(map->CameraZoom(), 1);

  // Closed with both zooms: the board is the player's again.
  engine::Task<> closing = map->HideGlobalMap(true, true);
  // Waits for the closing task and not for IsOpen, since the HUD state and the input checked below
  // belong to the end of the whole flow.
  ASSERT_TRUE(h.RunUntil([&] { return closing.IsCompleted(); }, 400));
  EXPECT_FALSE(map->IsOpen());
  EXPECT_FALSE(screen->_root->activeSelf());
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);
  EXPECT_TRUE(InputOn());

  // Closed without the board's zoom: the caller gives the board back.
  Open();
  engine::Task<> quick = map->HideGlobalMap(false, false);
  ASSERT_TRUE(h.RunUntil([&] { return quick.IsCompleted(); }, 50));
  EXPECT_FALSE(map->IsOpen());
  EXPECT_EQ(hud->state, EGameUIState::Paused);
  EXPECT_FALSE(InputOn());
}

TEST_F(GlobalMapTest, AnAutoTravelNeverShowsTheCloseButtonAndArrivalSwitchesTheBoardWithAdvertsButOnTheFirstTrip) {
  BuildMap();
  BuildScreen();
  int adverts = 0;
  // Replaces the advert with a counter whose task is already complete, so the trip goes straight
  // on and the number of adverts can be read.
  map->_showInterstitial = [&adverts] {
    ++adverts;
    return engine::CompletedTask();
  };
  districts->UnlockNewDistrict(1);
  bool closeShown = false;
  map->ShowGlobalMap(1).Forget();
  ASSERT_TRUE(h.RunUntil(
      [&] {
        // The flag is gathered at every poll and never falls back to false, so a close button that
        // appeared for a moment in mid-travel is caught as well.
        closeShown = closeShown || screen->_closeButton->gameObject().activeSelf();
        return !changer->changed.empty();
      },
      600));
  EXPECT_FALSE(closeShown);
  EXPECT_EQ(changer->ensured, std::vector<std::int32_t>{1});
  EXPECT_EQ(changer->changed, std::vector<std::int32_t>{1});
  EXPECT_EQ(adverts, 0) << "the trip from the first district to the second shows no advert";
  EXPECT_EQ(hud->state, EGameUIState::Paused) << "the district change hands the board back";
  // The wait above ends the moment the change is requested; these frames let the travel finish and
  // close the map.
  h.RunFrames(2);
  EXPECT_FALSE(map->IsOpen());

  // From the first district to the third an advert comes first.
  changer->changed.clear();
  districts->UnlockNewDistrict(2);
  map->ShowGlobalMap(2).Forget();
  // The list was emptied first because this wait ends as soon as it holds anything. The fake
  // changer moves no district index, so this second trip starts from district 0 again.
  ASSERT_TRUE(h.RunUntil([&] { return !changer->changed.empty(); }, 600));
  EXPECT_EQ(adverts, 1);

  // Only the trip from 0 to 1 is suppressed. The same pair backwards, a jump over district 1 and a
  // later step are all listed to show that neither end alone decides it.
  const struct {
    int from, to;
    bool suppressed;
  } trips[] = {{0, 1, true}, {1, 0, false}, {0, 2, false}, {1, 2, false}};
  for (const auto& t : trips) EXPECT_EQ(GlobalMapManager::IsInterstitialSuppressed(t.from, t.to), t.suppressed);
}

TEST_F(GlobalMapTest, TravelEndsWithTheMapOpenWhenTheContentCannotComeAndARefusedChangeGivesTheBoardBack) {
  BuildMap();
  BuildScreen();
  Open();
  // With the content missing, travel must stop before the change is requested and leave the map as
  // it was: open, closable and taking input.
  changer->contentReady = false;
  map->AnimateTravel(0, 1);
  h.RunFrames(2);
  EXPECT_TRUE(map->IsOpen());
  EXPECT_TRUE(screen->_closeButton->gameObject().activeSelf());
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(changer->changed.empty());

  engine::LogCapture log;
  changer->contentReady = true;
  changer->changeAccepted = false;
  map->AnimateTravel(0, 1);
  // The refusal happens after the travel animation, so this part needs a long wait, whereas the
  // missing content above shows within two frames.
  ASSERT_TRUE(h.RunUntil([&] { return !changer->changed.empty(); }, 400));
  h.RunFrames(2);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);
  EXPECT_TRUE(log.ContainsPart("The change to district 1 was refused")) << log.Dump();
}

TEST_F(GlobalMapTest, UnlockingRaisesTheMarkOnlyAndRefusesDistrictsThatDoNotExist) {
  // `lastUnlocked` is the mark before the call and `mark` the one expected after it. `unlocked`
  // says whether the call should succeed, which also decides the boss-fight flag.
  struct Case {
    const char* name;
    std::int32_t current, lastUnlocked, index;
    bool unlocked;
    std::int32_t mark;
    bool error;
  } const cases[] = {
      {"the next district", 0, 0, 1, true, 1, false},
      {"an earlier district keeps the mark", 0, 3, 1, true, 3, false},
      {"one past the last", 0, 0, 5, false, 0, true},
      {"far past the last", 0, 0, 7, false, 0, true},
      {"a negative index", 0, 0, -1, false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a fresh model, so neither a raised mark nor a cleared flag leaks into
    // the next one.
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    districts->SetDistrictIndex(c.current);
    districts->SetLastUnlockedMap(c.lastUnlocked);
    // Set to true so that its clearing is visible: a successful unlock turns it off and a refused
    // one leaves it on. In the second row the mark stays at 3, yet the unlock counts as successful
    // and the flag is cleared.
    districts->SetReadyToStartBossFight(true);
    engine::LogCapture log;
    GlobalMapManager::UnlockDistinct(c.index);
    // Only indices 0 to 4 name a district that can be queried. For 5, 7 and -1 the refusal is
    // checked through the mark, the flag and the logged error.
    if (c.index >= 0 && c.index < 5) {
      EXPECT_EQ(districts->IsDistrictUnlocked(c.index), c.unlocked);
    }
    EXPECT_EQ(districts->LastUnlockedDistrict(), c.mark);
    EXPECT_EQ(districts->ReadyToStartBossFight(), !c.unlocked);
    EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u) << log.Dump();
  }

  // The next district from the last one is none, which is no error.
  districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
  // District 4 is the last of five, so the next would be 5. Asking for 5 directly logs an error in
  // the table above, but reaching the end this way must change nothing and stay quiet.
  districts->SetDistrictIndex(4);
  districts->SetReadyToStartBossFight(true);
  engine::LogCapture log;
  GlobalMapManager::UnlockNextDistinct();
  EXPECT_TRUE(districts->ReadyToStartBossFight());
  EXPECT_EQ(districts->LastUnlockedDistrict(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(GlobalMapTest, AnAreaZoomWithoutTimeCallsBackAtOnceAndANewZoomStopsTheOldOneWithoutItsCallback) {
  BuildMap();
  // Starts away from 1, so that the jump to the widest view can be seen.
  map->MapCamera()->SetZoom(0.3f, false);
  int calls = 0;
  // With a time of 0 the callback runs before AreaZoom returns, and the target of 0.4 is not
  // applied.
  map->AreaZoom(2, {0.4f, 0, engine::AnimationCurve::Linear(0, 0, 1, 1), [&calls] { ++calls; }});
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(map->CameraZoom(), 1) << "only the jump to the widest view";

  int first = 0;
  map->AreaZoom(2, {0.4f, 1, engine::AnimationCurve::Linear(0, 0, 1, 1), [&first] { ++first; }});
  // Half of the one-second zoom on a linear curve: 1 - 0.5 * (1 - 0.4) = 0.7. One step of 0.05
  // seconds moves the zoom by 0.03, so the tolerance of 0.05 allows for a frame more or less.
  h.RunFor(0.5);
  EXPECT_NEAR(map->CameraZoom(), 0.7f, 0.05f) << "halfway from 1 to 0.4";
  int second = 0;
  // An index of -1 means no area, that is, the zoom back out. The run that follows outlasts what
  // was left of the first zoom, so its callback would have been counted had it survived.
  map->AreaZoom(-1, {0.4f, 0.5f, engine::AnimationCurve::Linear(0, 0, 1, 1), [&second] { ++second; }});
  h.RunFor(1.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(map->CameraZoom(), 1) << "the zoom back ends at the widest view";
}

TEST_F(GlobalMapTest, PinsTakeTheirLooksFromTheBoardsTheCurrentDistrictAndTheUnlocksAndScaleWithTheZoom) {
  // With district 1 current and 0 to 2 unlocked, pin 0 lies behind the player and is completed, 1
  // and 2 are available, and 3 and 4 have no board and show the Dev look.
  districts->SetDistrictIndex(1);
  for (int i = 0; i <= 2; ++i) districts->UnlockNewDistrict(i);
  BuildMap();
  BuildScreen();
  Open();
  const std::vector<EAreaDrawerState> expected = {EAreaDrawerState::Completed, EAreaDrawerState::Available,
                                                  EAreaDrawerState::Available, EAreaDrawerState::Dev,
                                                  EAreaDrawerState::Dev};
  ASSERT_EQ(screen->AreaDrawers().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const AreaDrawer& pin = *screen->AreaDrawers()[i];
    EXPECT_EQ(pin.Index, static_cast<int>(i));
    // The looks sit at the numeric value of their EAreaDrawerState, with an empty slot at 0 for
    // the state without a look. Reordering that enum means reordering this array.
    const engine::GameObject* looks[] = {nullptr, pin._devState.get(), pin._lockedState.get(),
                                         pin._availableState.get(), pin._completedState.get()};
    for (int state = 1; state <= 4; ++state)
      EXPECT_EQ(looks[state]->activeSelf(), state == static_cast<int>(expected[i])) << "pin " << i << " look " << state;
    EXPECT_EQ(pin._availableNameText->text(), "#Maps_name/area.name." + std::to_string(i) + "#");
  }

  // The pin scale is 2 minus the zoom, so pins grow as the camera moves in: zoom 1 gives 1, 0.5
  // gives 1.5 and 0 gives 2.
  const struct {
    float zoom, scale;
  } zooms[] = {{1, 1}, {0, 2}, {0.5f, 1.5f}};
  for (const auto& z : zooms) {
    map->MapCamera()->SetZoom(z.zoom, false);
    // The pins follow the zoom in their frame update, so one frame has to pass before the scale is
    // read.
    h.RunFrames(1);
    EXPECT_NEAR(screen->AreaDrawers()[2]->transform().localScale().x, z.scale, 1e-4f) << z.zoom;
  }
}

TEST_F(GlobalMapTest, AClickClosesTheMapOnTheCurrentDistrictOpensAPassedOneOrAnUnlockedOneAndLeavesALockedOne) {
  districts->SetDistrictIndex(1);
  districts->UnlockNewDistrict(2);
  BuildMap();
  BuildScreen();
  Open();
  AreaInfoWindow& info = *screen->_areaInfoWindow;
  AreaCompletedInfoScreen& passed = *screen->_areaCompletedInfoScreen;

  // A locked district: nothing.
  Click(3);
  h.RunFrames(2);
  EXPECT_FALSE(info.rootIsActive());
  EXPECT_FALSE(passed.rootIsActive());
  EXPECT_TRUE(InputOn());

  // A district left behind: its screen, with the map's input and close button off until it closes.
  Click(0);
  h.RunFrames(2);
  EXPECT_TRUE(passed.rootIsActive());
  EXPECT_EQ(passed.LastDrawIndex(), 0);
  EXPECT_FALSE(InputOn());
  EXPECT_FALSE(screen->_closeButton->gameObject().activeSelf());
  passed._closeButton->onClick.Invoke();
  // No frame runs between the close and these checks: this screen involves no zoom, so input and
  // close button return at once.
  EXPECT_FALSE(passed.rootIsActive());
  EXPECT_TRUE(InputOn());
  EXPECT_TRUE(screen->_closeButton->gameObject().activeSelf());

  // An unlocked district further on: its info window over a zoom onto it; closing zooms back and gives the
  // input back only at the end of that zoom.
  Click(2);
  EXPECT_TRUE(info.rootIsActive());
  EXPECT_EQ(info.data.MapIndex, 2);
  EXPECT_FALSE(InputOn());
  EXPECT_FALSE(screen->_closeButton->gameObject().activeSelf());
  // The extra 0.2 seconds are four steps of 0.05, enough for the zoom to settle whatever its
  // rounding to frames.
  h.RunFor(screen->_areaZoomArgs.Time + 0.2);
  EXPECT_NEAR(map->CameraZoom(), screen->_areaZoomArgs.Amount, 0.05f);
  info.Show(false);
  // The close button comes back immediately while input stays locked, so the two must not be taken
  // as one state.
  EXPECT_TRUE(screen->_closeButton->gameObject().activeSelf());
  EXPECT_FALSE(InputOn());
  h.RunFor(screen->_areaZoomArgs.Time + 0.2);
  EXPECT_TRUE(InputOn());
  EXPECT_FLOAT_EQ(map->CameraZoom(), 1);

  // The current district: a zoom back, then the map closes.
  Click(1);
  ASSERT_TRUE(h.RunUntil([&] { return !map->IsOpen(); }, 400));
  // Clicking the current district is a plain close; no content is requested because no travel
  // begins.
  EXPECT_TRUE(changer->ensured.empty());
}

TEST_F(GlobalMapTest, EnterTravelsWithoutAZoomBackAndTheWindowShowsTheDistrictInThePlayersLanguage) {
  districts->UnlockNewDistrict(1);
  BuildMap();
  BuildScreen();
  Open();
  AreaInfoWindow& info = *screen->_areaInfoWindow;
  // Locale 0 takes the Ru picture and 1 the En one. The texts are the same in both rounds because
  // the fake localization returns the key. The second round leaves the window open for the checks
  // after the loop.
  for (const int locale : {0, 1}) {
    settings->SetLocale(locale);
    Click(1);
    h.RunFrames(2);
    EXPECT_EQ(info._nameText->text(), "#Maps_name/area.name.1#");
    EXPECT_EQ(info._descText->text(), "#Maps_name/area.desc.1#");
    EXPECT_EQ(info._localizableImage->sprite(), locale == 0 ? info._spriteRu : info._spriteEn) << locale;
    if (locale == 0) {
      info.Show(false);
      // Lets the zoom back finish and input return before the next click opens the window again.
      h.RunFor(1);
    }
  }
  // The window takes taps while the map under it does not.
  EXPECT_FALSE(InputOn());
  // The effective value takes the parent groups into account, so the button must stay usable
  // although the screen's own group is switched off.
  EXPECT_TRUE(engine::ui::CanvasGroup::EffectiveInteractable(info._enterButton->transform()));
  info._enterButton->OnClickEvent.Invoke();
  EXPECT_FALSE(info.rootIsActive());
  // Read without running a frame: the click itself must already ask for district 1's content.
  EXPECT_EQ(changer->ensured, std::vector<std::int32_t>{1});
  // The window's closing ran no zoom back: the travel's own camera moves are all there is.
  ASSERT_TRUE(h.RunUntil([&] { return !changer->changed.empty(); }, 600));
  EXPECT_EQ(changer->changed, std::vector<std::int32_t>{1});
}

TEST_F(GlobalMapTest, ThePassedDistrictsScreenShowsItsMoneyRedrawsOnlyWhileOpenAndTakesItsStampFromTheLanguage) {
  districts->SetDistrictIndex(2);
  BuildMap();
  BuildScreen();
  Open();
  AreaCompletedInfoScreen& passed = *screen->_areaCompletedInfoScreen;
  Click(0);
  h.RunFrames(2);
  EXPECT_EQ(passed._titleText->text(), "#Maps_name/area.name.0#");
  EXPECT_EQ(passed._areaDescText->text(), "#Maps_name/area.desc.0#");
  EXPECT_NE(passed._moneyDrawerArea->valueText->text().find('0'), std::string::npos);
  EXPECT_EQ(passed._moneyDrawerArea->keyText->text(), "#Main/money.left.area#");
  EXPECT_EQ(passed._moneyDrawerAll->keyText->text(), "#Main/profile.stat.curent_balance#");
  EXPECT_EQ(passed._stampImage->sprite(), settings->Locale() == 0 ? passed._stampSpriteRu : passed._stampSpriteEn);
  const std::string before = passed._moneyDrawerArea->valueText->text();
  // No container animates this screen in the test, so a balance change is not redrawn there either; the
  // next opening draws fresh values.
  balances->Set(EMapValueKind::TotalRubs, 0, 4321);
  EXPECT_EQ(passed._moneyDrawerArea->valueText->text(), before);
  passed._backgroundCloseButton->onClick.Invoke();
  EXPECT_FALSE(passed.rootIsActive());
  EXPECT_TRUE(InputOn());
  Click(0);
  h.RunFrames(2);
  // Looks only for the first digit of 4321, so the check does not depend on how the amount is
  // grouped or shortened.
  EXPECT_NE(passed._moneyDrawerArea->valueText->text().find("4"), std::string::npos)
      << passed._moneyDrawerArea->valueText->text();
}

TEST_F(GlobalMapTest, ABannerThatArrivesAfterALaterDrawOfAnotherDistrictStaysOffBothScreens) {
  auto assets = std::make_shared<worldmap_testing::ScriptedBannerAssets>();
  container.Bind<IRemoteAssetsManager>().FromInstance(assets);
  std::vector<ContentCatalog::Entry> entries;
  for (const char* key : {"banner_0", "banner_1", "banner_2"})
    entries.push_back({key, ContentCatalog::Kind::Data, std::string(key) + ".json", {"feature_globalMap"}, 1, {}});
  ContentCatalog::SetCurrent(ContentCatalog(std::move(entries)));
  auto banners = std::make_shared<AreaBannerDataProvider>();
  // Banner i belongs to district i, and each reference uses a key entered in the catalog above.
  for (int i = 0; i < 3; ++i)
    banners->_areaBanners.push_back(AreaBannerReference{i, AssetReference("banner_" + std::to_string(i))});
  districts->SetDistrictIndex(2);
  BuildMap();
  BuildScreen();
  AreaCompletedInfoScreen& passed = *screen->_areaCompletedInfoScreen;
  // The provider is put in after the screen's Init but before the first draw, so the draws below
  // take their banners from it.
  passed._areaBannerDataProvider = banners;
  passed.Show(true);
  // District 0's banner is still loading when district 1 is drawn; 1's arrives first, then 0's.
  passed.Draw(0);
  passed.Draw(1);
  ASSERT_EQ(assets->Waiting(), 2u);
  assets->Answer("banner_test_0");
  assets->Answer("banner_test_1");
  h.RunFrames(2);
  // Both loads have ended by now, and the picture must belong to the last district drawn, like the
  // title.
  EXPECT_EQ(passed._areaBannerImage->sprite(), engine::Sprites::Get("banner_test_1"));
  EXPECT_EQ(passed._titleText->text(), "#Maps_name/area.name.1#");

  // The same in the info window: a district's banner is applied only while the window shows it.
  AreaInfoWindow& info = *screen->_areaInfoWindow;
  info._areaBannerDataProvider = banners;
  info.Open(AreaInfoWindowData{2, {}});
  // Changing the index in place and drawing again moves the window to another district while the
  // first banner is still on its way.
  info.data.MapIndex = 1;
  info.DrawAsync().Forget();
  ASSERT_EQ(assets->Waiting(), 1u) << "district 2's banner loads; district 1's is held already";
  assets->Answer("banner_test_2");
  h.RunFrames(2);
  EXPECT_EQ(info._areaBannerImage->sprite(), engine::Sprites::Get("banner_test_1"));
  // The catalog is shared by the whole process, so it is removed again for the tests that follow.
  ContentCatalog::SetCurrent(std::nullopt);
}

TEST(AreaDrawerTest, ARedrawnPinCallsOnlyTheNewestClickAndAPinWithoutALookStillClicks) {
  testing_support::Harness h;
  h.Boot();
  auto& object = engine::GameObject::CreateUI("Pin");
  auto& pin = object.AddComponent<AreaDrawer>();
  pin._button = &object.AddComponent<MButton_Click>();
  // The list holds the addresses of the pin's fields, so the assignment fills the pin itself and
  // not copies.
  for (auto* look : {&pin._devState, &pin._lockedState, &pin._availableState, &pin._completedState})
    *look = &engine::GameObject::CreateUI("Look", &object.transform());
  std::vector<std::string> clicks;
  pin.Draw({3, EAreaDrawerState::Locked, [&clicks](int i) { clicks.push_back("old " + std::to_string(i)); }});
  // The second draw replaces index and callback together. State None turns all four looks off but
  // keeps the button working, so the click reports "new 4" and nothing from the first draw.
  pin.Draw({4, EAreaDrawerState::None, [&clicks](int i) { clicks.push_back("new " + std::to_string(i)); }});
  pin._button->OnClickEvent.Invoke();
  EXPECT_EQ(clicks, std::vector<std::string>{"new 4"});
  EXPECT_EQ(pin.Index, 4);
  for (auto* look : {&pin._devState, &pin._lockedState, &pin._availableState, &pin._completedState})
    EXPECT_FALSE((*look)->activeSelf());
}

TEST_F(GlobalMapTest, ALayoutWithUnknownNamesIsLoggedNamingThemAndItsMissingPinsShowAsNotPlayable) {
  // One layout holds several faults: an area without a vertex, a vertex without a name, a road to
  // an unknown vertex and a road with one end. Only the road from a to b is usable.
  GlobalMapLayout layout = GlobalMapLayout::Parse(R"({
    "areas": ["a", "nowhere"],
    "vertices": [{"name": "a", "position": [0, 0]}, {"name": "b", "position": [1, 0]}, {"position": [2, 0]}],
    "roads": [["a", "b"], ["a", "ghost"], ["a"]]
  })");
  engine::LogCapture log;
  BuildMap(layout, 3);
  EXPECT_TRUE(log.ContainsPart("\"nowhere\"")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("\"ghost\"")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("2 areas for 3 districts")) << log.Dump();
  ASSERT_EQ(map->Areas().size(), 2u);
  // The unknown area keeps its place as an empty reference. Dropping it would shift later areas,
  // and an area's position is its district index.
  EXPECT_FALSE(map->Areas()[1]);
  EXPECT_EQ(map->Areas()[0]->Neighbors().size(), 1u) << "only the road to a vertex that exists";

  // District 1 is unlocked on purpose: its pin must still show the Dev look, because the area has
  // no vertex to travel to.
  districts->UnlockNewDistrict(1);
  BuildScreen();
  Open();
  ASSERT_EQ(screen->AreaDrawers().size(), 2u);
  EXPECT_TRUE(screen->AreaDrawers()[1]->_devState->activeSelf());
}

TEST(GlobalMapLayoutTest, TheShippedLayoutHasAVertexForEveryAreaAndConnectedTwoWayRoads) {
  testing_support::Harness h;
  h.Boot();
  // The data path is global to the process, so the old one is kept and restored at the end.
  const std::string previous = engine::Application::AppDataPath();
  engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
  engine::LogCapture log;
  const GlobalMapLayout layout = GlobalMapLayout::LoadShipped();
  EXPECT_EQ(layout.areas.size(), 5u);
  GlobalMapManager& map = GlobalMapScene::Build(layout, 3);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  for (const auto& area : map.Areas()) {
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->Neighbors().empty()) << area->gameObject().name();
  }
  // These values come from the shipped file and differ from the short times of the test layout,
  // which shows that Build copies the layout's times into the manager.
  EXPECT_FLOAT_EQ(map._gameCameraZoomOutTime, 5);
  EXPECT_FLOAT_EQ(map._cloudsAppearOffset, 4.5f);
  EXPECT_FALSE(map.IsOpen());
  engine::Application::Testing::SetAppDataPath(previous);
}

// Fails the first loads of the screen, then answers the screen it was given.
class Views final : public IViewProvider {
 public:
  int failures = 0;
  int requests = 0;
  GlobalMapUI* view = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    // The count is raised before the comparison, so with `failures` at 2 the first and second
    // requests return null and the third returns the view.
    if (requests <= failures) return engine::Task<engine::Component*>::FromResult(nullptr);
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Nothing is reported as cached, so the controller has to go through a counted request.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

TEST(GlobalMapControllerTest, TheScreenLoadsOnceTheGameIsUpAFailedLoadIsTriedAgainLaterAndReadinessIsToldOnce) {
  testing_support::Harness h;
  h.Boot();
  auto hud = std::make_shared<testing_support::ReadyHudStub>();
  auto views = std::make_shared<Views>();
  views->failures = 2;
  auto& object = engine::GameObject::CreateUI("Screen");
  views->view = &object.AddComponent<GlobalMapUI>();
  auto controller = std::make_shared<GlobalMapController>(views, nullptr, hud);
  int told = 0;
  // Subscribed before Initialize, so no notification can be missed and the final count is exact.
  controller->OnReadyChanged().Subscribe([&told] { ++told; });
  controller->Initialize();
  h.RunFrames(10);
  EXPECT_EQ(views->requests, 0) << "nothing loads before the game is up";
  hud->ready = true;
  h.RunFrames(2);
  EXPECT_EQ(views->requests, 1);
  EXPECT_FALSE(controller->IsReady());
  // The second attempt comes a second of real time later, the third two seconds after that.
  h.AdvanceRealTime(1.1);
  h.RunFrames(2);
  EXPECT_EQ(views->requests, 2);
  EXPECT_FALSE(controller->IsReady());
  h.AdvanceRealTime(2.1);
  h.RunFrames(2);
  EXPECT_EQ(views->requests, 3);
  EXPECT_TRUE(controller->IsReady());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(GlobalMapUI::Inst.get(), views->view) << "the loaded screen is initialised";
  // Once loaded, further frames must cause no new request.
  h.RunFrames(10);
  EXPECT_EQ(views->requests, 3);
  GlobalMapUI::Inst.Reset();
}

}  // namespace global_map_manager_tests
