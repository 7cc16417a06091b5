#include <gtest/gtest.h>

#include <memory>

#include "app/tests/HomeRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/HomeInteriorModel.h"
#include "features/homeinterior/HomeInteriorStorage.h"
#include "features/homeinterior/InteriorRoom.h"
#include "economy/currency/ModifierStack.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "platform/MSoundInstance.h"
#include "playerdata/ModelType.h"
#include "features/homeinterior/ui/HomeScreenView.h"
#include "ui/OverlayUI.h"
#include "ui/screens/MessageScreen.h"
#include "worldmap/camera/MCamera.h"
#include "features/homeinterior/ui/FurnitureWindowView.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "hud/GameUI.h"
#include "hud/drawers/FurnitureDrawer.h"
#include "engine/render/Sprite.h"
#include "features/homeinterior/ui/StartDrawer.h"
#include "engine/ui/Graphic.h"
#include "engine/input/KeyCode.h"
#include "ui/EGameUIState.h"
#include "ui/screens/ISettingsScreenController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace home_in_game_test {

// Booted runs in which the player opens the home from the HUD and furnishes it.
class HomeInGameTest : public HomeRuns {
 protected:
  static InteriorManager* Interior() {
    return dynamic_cast<InteriorManager*>(Game::inst->GetInteriorManager(EInteriorType::Home));
  }
  static MCamera* InteriorCamera() {
    InteriorManager* interior = Interior();
    return interior ? dynamic_cast<MCamera*>(interior->_interiorCamera.get()) : nullptr;
  }
  // The world point of `item` as the interior's camera shows it.
  static engine::Vector2 ScreenPointOfItem(const Furniture& item) {
    const MCamera* rig = InteriorCamera();
    const engine::Camera* camera = rig ? rig->ViewCamera() : nullptr;
    const engine::Vector3 at = camera ? camera->WorldToScreenPoint(item.transform().position()) : engine::Vector3{};
    return {at.x, at.y};
  }
  static engine::Vector2 ScreenMiddle() {
    const engine::Camera* camera = InteriorCamera()->ViewCamera();
    return {camera->pixelWidth() / 2.0f, camera->pixelHeight() / 2.0f};
  }
  // A tap on the item and one on its window's main button; back once the level change has played.
  static void BuyByTap(testing_support::Harness& h, Furniture& item) {
    const std::int32_t level = item.Level();
    Tap(h, ScreenPointOfItem(item));
    FurnitureWindowView& window = *Home()->View()->FurnitureWindow();
    ASSERT_TRUE(h.RunUntil([&] { return window.rootIsActive(); }, 60)) << item.furnitureID;
    ASSERT_EQ(window._furniture.get(), &item);
    Tap(h, *window.mainButton);
    ASSERT_EQ(item.Level(), level + 1) << item.furnitureID;
    HomeUIView& homeHud = *Home()->View()->HomeUI();
    ASSERT_TRUE(h.RunUntil([&] { return homeHud.rootGroup->interactable; }, 300));
  }
  // A save of the home's rooms with no item bought.
  static HomeInteriorModel NothingBought(const InteriorManager& interior) {
    HomeInteriorModel model;
    for (std::size_t r = 0; r < interior.rooms.size(); ++r) {
      HomeInteriorRoomModel room;
      room.RoomID = static_cast<std::int32_t>(r);
      room.FurnitureObjects.resize(interior.rooms[r]->furnitureObjects.size());
      model.Rooms.push_back(room);
    }
    return model;
  }
  // Whether a sound of the clip is playing now.
  static bool Playing(const std::string& clip) {
    for (const MSoundInstance* sound : engine::Object::FindObjectsOfType<MSoundInstance>(false)) {
      const auto* source = sound->gameObject().GetComponent<engine::AudioSource>();
      if (source && source->clip && source->clip->name() == clip) return true;
    }
    return false;
  }
};

TEST_F(HomeInGameTest, TheHomeButtonOpensRoomZeroWithItsTutorialAndATappedItemIsBoughtForRoubles) {
  engine::LogCapture log;
  std::int64_t roublesAfter = 0;
  {
    auto h = Boot(start);
    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    auto home = std::dynamic_pointer_cast<HomeController>(Service<IHomeController>());
    ASSERT_NE(home, nullptr) << "the home controller is bound app-wide";
    Service<IEconomyStorage>()->SetCurrency({EItemType::RUB, 5000});
    ASSERT_TRUE(h->PumpRealTime([&] { return hud->homeButton->interactable(); }, 30)) << log.Dump();
    h->RunFor(1);
    Tap(*h, *hud->homeButton);
    ASSERT_TRUE(h->PumpRealTime([&] { return home->Visible(); }, 60)) << log.Dump();
    EXPECT_TRUE(home->IsReady());
    EXPECT_EQ(hud->state, EGameUIState::Home);
    HomeUIView& homeHud = *home->View()->HomeUI();
    InteriorManager* interior = Interior();
    ASSERT_NE(interior, nullptr);
    ASSERT_EQ(interior->room(), interior->rooms[0]) << "room 0 first";
    EXPECT_EQ(homeHud.drawersDict.size(), interior->rooms[0]->furnitureObjects.size()) << "a badge over every item";

    // The first visit's two-step tutorial, tapped through as the player does.
    ASSERT_TRUE(homeHud.tutorialGroup->activeSelf());
    EXPECT_EQ(homeHud.tutorialProgressText->text(), "1 / 2");
    // Each hint plays its own animation: the pinch's, then the drag's.
    EXPECT_TRUE(homeHud.animator->GetCurrentAnimatorStateInfo(1).IsName("Tutorial_Zoom"));
    Tap(*h, *homeHud.tutorialButton);
    EXPECT_EQ(homeHud.tutorialProgressText->text(), "2 / 2");
    EXPECT_TRUE(homeHud.animator->GetCurrentAnimatorStateInfo(1).IsName("Tutorial_Pan"));
    Tap(*h, *homeHud.tutorialButton);
    EXPECT_TRUE(homeHud.animator->GetCurrentAnimatorStateInfo(0).IsName("Tutorial_End"));
    EXPECT_FALSE(log.ContainsPart("has no state")) << log.Dump();
    h->RunFor(1);
    EXPECT_FALSE(homeHud.tutorialGroup->activeSelf());
    EXPECT_TRUE(homeHud.mainGroup->activeSelf());

    // A tap on the room's first item opens its window; its main button buys it for its step's roubles.
    Furniture& item = *interior->rooms[0]->furnitureObjects[0];
    ASSERT_EQ(item.Level(), 0);
    Tap(*h, ScreenPointOfItem(item));
    FurnitureWindowView& window = *home->View()->FurnitureWindow();
    ASSERT_TRUE(h->RunUntil([&] { return window.rootIsActive(); }, 60)) << log.Dump();
    EXPECT_EQ(window._furniture.get(), &item);
    const std::int64_t price = item.info->prices[0].Get(EItemType::RUB).amount;
    Tap(*h, *window.mainButton);
    h->RunFor(1);
    EXPECT_EQ(item.Level(), 1);
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 5000 - price);
    EXPECT_FALSE(window.rootIsActive());
    roublesAfter = Economy::Get(EItemType::RUB).amount;

    // The level change plays first; the HUD takes taps again once it has ended.
    ASSERT_TRUE(h->RunUntil([&] { return homeHud.rootGroup->interactable; }, 300));
    Tap(*h, *homeHud.backButton);
    h->RunFrames(3);
    EXPECT_EQ(hud->state, EGameUIState::Vovurido) << "back returns to the board";
    EXPECT_FALSE(home->Visible());
    Quit(*h);
  }
  const engine::Json saved = ReadSave("HomeInteriorModel");
  EXPECT_EQ(saved["Rooms"][0]["FurnitureObjects"][0]["Level"], 1) << saved.dump();
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), roublesAfter);
}

// The first visit's hint dims the room without taking the gestures it teaches; only its OK takes a tap.
TEST_F(HomeInGameTest, TheFirstVisitsHintLetsTheWheelZoomTheRoomUnderIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(h->PumpRealTime([&] { return hud->homeButton->interactable(); }, 30)) << log.Dump();
  h->RunFor(1);
  Tap(*h, *hud->homeButton);
  ASSERT_TRUE(h->PumpRealTime([&] { return Home()->Visible(); }, 60)) << log.Dump();
  HomeUIView& homeHud = *Home()->View()->HomeUI();
  ASSERT_TRUE(homeHud.tutorialGroup->activeSelf());
  EXPECT_EQ(homeHud.tutorialProgressText->text(), "1 / 2");

  // The hint asks for a zoom: the wheel over the room zooms the interior's camera under it.
  MCamera* camera = InteriorCamera();
  ASSERT_NE(camera, nullptr);
  const float widest = camera->GetZoom(false);
  engine::Input::QueueMouseMove(ScreenMiddle());
  engine::Input::QueueMouseWheel({0, 2});
  h->RunFrames(2);
  EXPECT_FLOAT_EQ(camera->GetZoom(false), widest - 2) << "the dimming plate let the wheel through";
  EXPECT_TRUE(homeHud.tutorialGroup->activeSelf());
  EXPECT_EQ(homeHud.tutorialProgressText->text(), "1 / 2");
  Tap(*h, *homeHud.tutorialButton);
  EXPECT_EQ(homeHud.tutorialProgressText->text(), "2 / 2") << "the OK still takes its tap";
  Quit(*h);
}

// Opening the home on room 0 draws every item's picture from the shipped art of its kind: on the badge over each
// item not bought yet, and on the furniture list's row of a bought item (a row at level 0 only shows its lock).
TEST_F(HomeInGameTest, RoomZeroShowsEachItemsPictureOnItsBadgeAndItsListRow) {
  engine::LogCapture log;
  auto h = Boot(start);
  Service<IEconomyStorage>()->SetCurrency({EItemType::RUB, 50000});
  HomeUIView& homeHud = OpenHome(*h, log);
  InteriorManager& interior = *Interior();
  const auto shipped = [](const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite && engine::Sprites::HasArt(sprite->name());
  };
  ASSERT_EQ(homeHud.drawersDict.size(), interior.rooms[0]->furnitureObjects.size());
  for (const auto& [item, badge] : homeHud.drawersDict) {
    const StartDrawer* drawer = badge->gameObject().GetComponent<StartDrawer>();
    ASSERT_NE(drawer, nullptr) << item->furnitureID;
    EXPECT_TRUE(shipped(drawer->_image->sprite())) << "badge of item " << item->furnitureID;
  }

  for (Furniture* item : interior.rooms[0]->furnitureObjects) BuyByTap(*h, *item);
  Tap(*h, *homeHud.furnitureButton);
  HomeScreenView& list = *Home()->View()->HomeScreen();
  ASSERT_TRUE(h->RunUntil([&] { return list.rootIsActive(); }, 60));
  ASSERT_EQ(list.drawers.size(), interior.rooms[0]->furnitureObjects.size());
  h->RunFor(1);
  for (const auto& row : list.drawers) {
    const FurnitureDrawer* drawer = row->GetComponent<FurnitureDrawer>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(shipped(drawer->image->sprite())) << row->name();
  }
  EXPECT_FALSE(log.ContainsPart("Sprite data is empty")) << log.Dump();
  Quit(*h);
}

// The wheel and Ctrl with + zoom the interior's camera in, the held mouse drags it, and it stays inside the
// room's bounds; the badges follow the zoom's opacity curve. Leaving the home lets its assets go.
TEST_F(HomeInGameTest, TheWheelZoomsAndTheHeldMouseDragsTheInteriorCameraWithinTheRoom) {
  engine::LogCapture log;
  auto h = Boot(start);
  HomeUIView& homeHud = OpenHome(*h, log);
  InteriorManager& interior = *Interior();
  MCamera* camera = InteriorCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->ViewCamera()->enabled()) << "the home switches its camera on";
  EXPECT_EQ(homeHud.mainCamera.get(), camera->ViewCamera());
  const auto room = interior.room()->GetBounds(camera->Aspect());
  EXPECT_EQ(camera->CurrentBounds(), (Bounds2D{{room[0], room[1]}, {room[2], room[3]}}));
  const float widest = camera->GetZoom(false);
  EXPECT_FLOAT_EQ(camera->GetZoom(true), 1) << "the whole room at first";
  const auto badgeAlpha = [&] { return homeHud.drawerContainerGroup->alpha; };
  const auto curveAlpha = [&] { return homeHud.drawerContainerOpacity.Evaluate(camera->GetZoom(true)); };

  // Two wheel steps up, then Ctrl with +: three sizes closer.
  engine::Input::QueueMouseMove(ScreenMiddle());
  engine::Input::QueueMouseWheel({0, 2});
  h->RunFrames(2);
  EXPECT_FLOAT_EQ(camera->GetZoom(false), widest - 2);
  engine::Input::QueueKey(engine::KeyCode::LeftControl, true);
  engine::Input::QueueKey(engine::KeyCode::Equals, true);
  h->RunFrames(1);
  engine::Input::QueueKey(engine::KeyCode::Equals, false);
  engine::Input::QueueKey(engine::KeyCode::LeftControl, false);
  h->RunFrames(2);
  EXPECT_FLOAT_EQ(camera->GetZoom(false), widest - 3);
  EXPECT_LT(camera->GetZoom(true), 1);
  EXPECT_FLOAT_EQ(badgeAlpha(), curveAlpha());
  EXPECT_LT(badgeAlpha(), homeHud.drawerContainerOpacity.Evaluate(1)) << "closer in, the badges fade";

  // A drag to the right moves the view to the left; a long one stops at the room's left edge.
  const auto drag = [&](float dx) {
    engine::Vector2 at = ScreenMiddle();
    engine::Input::QueueMouseButton(0, true, at);
    h->RunFrames(1);
    for (int step = 0; step < 10; ++step) {
      at.x += dx / 10;
      engine::Input::QueueMouseMove(at);
      h->RunFrames(1);
    }
    engine::Input::QueueMouseButton(0, false, at);
    h->RunFrames(2);
  };
  const float startX = camera->transform().position().x;
  drag(100);
  const float movedX = camera->transform().position().x;
  EXPECT_LT(movedX, startX);
  EXPECT_GE(movedX, camera->AdjustedBounds().Min.x);
  drag(250);
  drag(250);
  drag(250);
  EXPECT_FLOAT_EQ(camera->transform().position().x, camera->AdjustedBounds().Min.x) << "held at the room's edge";
  EXPECT_FLOAT_EQ(camera->AdjustedBounds().Min.x, room[0] + camera->GetZoom(false) * camera->Aspect());
  EXPECT_FALSE(Home()->View()->FurnitureWindow()->rootIsActive()) << "a drag is no tap";

  // All the way out: the room fills the view again, centred, and the badges are fully there.
  engine::Input::QueueMouseMove(ScreenMiddle());
  engine::Input::QueueMouseWheel({0, -40});
  h->RunFrames(2);
  EXPECT_FLOAT_EQ(camera->GetZoom(false), widest);
  EXPECT_NEAR(camera->transform().position().x, 0, 1e-4);
  EXPECT_FLOAT_EQ(badgeAlpha(), curveAlpha());

  // Leaving the home switches the camera off; the home's assets go once it has been left long enough.
  Tap(*h, *homeHud.backButton);
  h->RunFrames(3);
  EXPECT_FALSE(camera->ViewCamera()->enabled());
  h->AdvanceRealTime(HomeController::UnloadDelaySeconds + 61);
  h->RunFrames(3);
  EXPECT_TRUE(log.Contains("[UnusedAssetsPurge] run: home_teardown")) << log.Dump();
  EXPECT_FALSE(Home()->IsReady());
  Quit(*h);
}

// Room 0 complete opens room 1: the next-room button draws it with its items, a further step is refused
// with its message and sound, and the save keeps the room across a restart.
TEST_F(HomeInGameTest, TheNextRoomButtonDrawsRoomOneOnceRoomZeroIsFurnishedAndRefusesALockedRoom) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    Service<IEconomyStorage>()->SetCurrency({EItemType::RUB, 50000});
    HomeUIView& homeHud = OpenHome(*h, log);
    InteriorManager& interior = *Interior();
    const auto storage = Service<IHomeInteriorStorage>();
    ASSERT_EQ(interior.rooms.size(), 3u);

    MessageScreen& message = *OverlayUI::Current()->messageScreen;
    Tap(*h, *homeHud.nextRoomButton);
    EXPECT_EQ(storage->CurrentRoomIndex(), 0) << "room 1 is locked at first";
    ASSERT_TRUE(h->RunUntil([&] { return message.rootIsActive(); }, 30));
    Tap(*h, *message.buttons->front());
    ASSERT_TRUE(h->RunUntil([&] { return !message.rootIsActive(); }, 60));

    for (Furniture* item : interior.rooms[0]->furnitureObjects) BuyByTap(*h, *item);
    EXPECT_TRUE(storage->IsRoomUnlocked(1));
    EXPECT_FALSE(storage->IsRoomUnlocked(2));

    Tap(*h, *homeHud.nextRoomButton);
    EXPECT_EQ(storage->CurrentRoomIndex(), 1);
    EXPECT_EQ(interior.room(), interior.rooms[1]);
    EXPECT_TRUE(interior.rooms[1]->gameObject().activeSelf());
    EXPECT_FALSE(interior.rooms[0]->gameObject().activeSelf());
    std::vector<std::int32_t> badges;
    for (const auto& [item, badge] : homeHud.drawersDict) badges.push_back(item->furnitureID);
    EXPECT_EQ(badges, (std::vector<std::int32_t>{4, 5, 6}));
    Tap(*h, *homeHud.furnitureButton);
    HomeScreenView& list = *Home()->View()->HomeScreen();
    ASSERT_TRUE(h->RunUntil([&] { return list.rootIsActive(); }, 60));
    EXPECT_EQ(list.drawers.size(), 3u) << "the list holds room 1's items";
    list.Show(false);
    h->RunFor(1);

    // Room 1 is not complete: room 2 stays closed.
    Tap(*h, *homeHud.nextRoomButton);
    EXPECT_EQ(storage->CurrentRoomIndex(), 1);
    ASSERT_TRUE(h->RunUntil([&] { return message.rootIsActive(); }, 30));
    const auto texts = std::dynamic_pointer_cast<HomeInteriorLocalizationProvider>(
        Service<IHomeInteriorLocalizationProvider>());
    EXPECT_EQ(message.messageText->text(), texts->RoomNotCompletedPreviousLocalized());
    EXPECT_TRUE(Playing("error_0"));
    EXPECT_EQ(interior.room(), interior.rooms[1]);
    Quit(*h);
  }
  EXPECT_EQ(ReadSave("HomeInteriorModel")["CurrentRoom"], 1);
  auto h = Boot(start + engine::TimeSpan::FromSeconds(60));
  EXPECT_EQ(Service<IHomeInteriorStorage>()->CurrentRoomIndex(), 1);
  HomeUIView& homeHud = OpenHome(*h, log);
  EXPECT_EQ(Interior()->room(), Interior()->rooms[1]) << "the home opens on the room it was left in";
  ASSERT_FALSE(homeHud.drawersDict.empty());
  EXPECT_EQ(homeHud.drawersDict.front().first->furnitureID, 4);
  Quit(*h);
}

// A replaced save holding a bought item puts that item's bonus on its stack when the board is refreshed
// from the saves.
TEST_F(HomeInGameTest, ARefreshFromAReplacedSaveRegistersTheBonusOfItsBoughtItem) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->PumpRealTime([] { return Game::GameIsReady(); }, 30));
  InteriorManager& interior = *Interior();
  Furniture& item = *interior.rooms[0]->furnitureObjects[0];
  ASSERT_EQ(item.Level(), 0);
  const auto stack = ModifierStacksManager::GetModifierStack(item.GetModifierInfo());
  const std::size_t before = stack->stack.size();
  const float valueBefore = stack->GetValue();

  // The save of another device: item 1 at level 2 (a 5 % bonus), put in place without a notice.
  HomeInteriorModel model = NothingBought(interior);
  model.Rooms[0].FurnitureObjects[0].Level = 2;
  auto storage = std::dynamic_pointer_cast<HomeInteriorStorage>(Service<IHomeInteriorStorage>());
  ASSERT_NE(storage, nullptr);
  storage->SetDataSilent(ModelObject::Of(std::make_shared<HomeInteriorModel>(model)));
  ASSERT_EQ(item.Level(), 2);
  EXPECT_EQ(stack->stack.size(), before) << "nothing registers the bonus before the refresh";

  engine::Task<> refresh = Game::inst->ApplyCloudSaveAndRefreshAsync();
  ASSERT_TRUE(h->PumpRealTime([&] { return refresh.IsCompleted(); }, 60)) << log.Dump();
  EXPECT_EQ(stack->stack.size(), before + 1);
  EXPECT_FLOAT_EQ(stack->GetValue(), valueBefore * 1.05f);
  EXPECT_FALSE(log.ContainsPart("ApplyCloudSaveAndRefreshAsync failed")) << log.Dump();
  Quit(*h);
}

// A fresh home shows its items not bought yet without asking the picture database for a level below the first:
// neither the opening's loading of the pictures nor a save put in place while it is shown logs a missing picture.
TEST_F(HomeInGameTest, AFreshHomesUnboughtItemsAskForNoPicture) {
  engine::LogCapture log;
  auto h = Boot(start);
  OpenHome(*h, log);
  InteriorManager& interior = *Interior();
  for (Furniture* item : interior.rooms[0]->furnitureObjects) ASSERT_EQ(item->Level(), 0) << item->furnitureID;
  h->RunFor(2);
  EXPECT_FALSE(log.ContainsPart("Sprite not found")) << log.Dump();

  // The same save again, with its notice: every shown item plays its level change anew.
  auto storage = std::dynamic_pointer_cast<HomeInteriorStorage>(Service<IHomeInteriorStorage>());
  ASSERT_NE(storage, nullptr);
  const HomeInteriorModel model = NothingBought(interior);
  storage->SetData(ModelObject::Of(std::make_shared<HomeInteriorModel>(model)));
  h->RunFor(2);
  EXPECT_FALSE(log.ContainsPart("Sprite not found")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[Furniture]")) << log.Dump();
  Quit(*h);
}

// At home the board's menu stays at hand: a tap at the menu button's point opens the settings over the room,
// while the first visit's hint shows and after it; the hint's OK still takes its taps in between.
TEST_F(HomeInGameTest, TheMenuButtonOpensTheSettingsAtHomeUnderTheHintAndAfterIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  const auto settings = Service<ISettingsScreenController>();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(h->PumpRealTime([&] { return hud->homeButton->interactable(); }, 30)) << log.Dump();
  h->RunFor(1);
  Tap(*h, *hud->homeButton);
  ASSERT_TRUE(h->PumpRealTime([&] { return Home()->Visible(); }, 60)) << log.Dump();
  h->RunFor(1);
  HomeUIView& homeHud = *Home()->View()->HomeUI();
  ASSERT_TRUE(homeHud.tutorialGroup->activeSelf());
  const engine::Vector2 menu = ScreenPointOf(*hud->menuButton);
  const auto openAndCloseTheMenu = [&](const char* when) {
    EXPECT_GT(engine::ui::CanvasGroup::EffectiveAlpha(hud->menuButton->transform()), 0.99f) << when;
    Tap(*h, menu);
    ASSERT_TRUE(h->PumpRealTime([&] { return settings->IsVisible(); }, 60)) << when << "\n" << log.Dump();
    EXPECT_EQ(hud->state, EGameUIState::Home) << when;
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    h->RunFrames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    ASSERT_TRUE(h->RunUntil([&] { return !settings->IsVisible(); }, 300)) << when;
    EXPECT_TRUE(Home()->Visible()) << when;
    h->RunFor(0.5);
  };
  openAndCloseTheMenu("under the hint");
  EXPECT_EQ(homeHud.tutorialProgressText->text(), "1 / 2");
  Tap(*h, *homeHud.tutorialButton);
  EXPECT_EQ(homeHud.tutorialProgressText->text(), "2 / 2") << "the hint's OK takes its tap";
  Tap(*h, *homeHud.tutorialButton);
  h->RunFor(1);
  EXPECT_FALSE(homeHud.tutorialGroup->activeSelf());
  openAndCloseTheMenu("after the hint");

  // Back on the board the menu button is the map HUD's again, shown and hidden with it.
  Tap(*h, *homeHud.backButton);
  h->RunFrames(3);
  ASSERT_EQ(hud->state, EGameUIState::Vovurido);
  Tap(*h, menu);
  EXPECT_TRUE(h->PumpRealTime([&] { return settings->IsVisible(); }, 60)) << log.Dump();
  Quit(*h);
}

}  // namespace home_in_game_test
