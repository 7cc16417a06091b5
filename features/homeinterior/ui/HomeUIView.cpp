/*
 * Keeps the badges over the room's items and runs the tutorial. Init stores the interior manager
 * and the camera, so it has to come before Show, whose Draw reads the room from that manager. Draw
 * rebuilds the badges into drawersDict, and LateUpdate then moves them to follow the camera. The
 * badges' opacity comes from the zoom curve, with zoomControlsOpacity telling OnZoom whether it
 * may write it. The tutorial is a chain in which each step binds the same OK button to the next
 * one.
 */
#include "features/homeinterior/ui/HomeUIView.h"

#include <string>
#include <utility>

#include "board/IBoardHud.h"
#include "board/IGameBoard.h"
#include "core/RoutineUtils.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"
#include "features/homeinterior/IHomeController.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/ui/StartDrawer.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIBackKey.h"
#include "ui/drawers/DrawerData.h"
#include "ui/drawers/MDrawer.h"
#include "worldmap/camera/IMCamera.h"

namespace home_ui_view {

std::shared_ptr<HomeInteriorLocalizationProvider> HomeTexts() {
  return std::dynamic_pointer_cast<HomeInteriorLocalizationProvider>(
      LocatedService<IHomeInteriorLocalizationProvider>());
}

void DrawCardOverlay(bool draw) {
  if (OverlayUI* overlay = OverlayUI::Current()) overlay->DrawCardUI(draw);
}

}  // namespace home_ui_view

void HomeUIView::Init() {
  const auto board = LocatedService<IGameBoard>();
  // Null when there is no board or its home manager is of another type; the other methods test for
  // this and then work without a room.
  homeInteriorManager = board ? dynamic_cast<InteriorManager*>(board->GetInteriorManager(EInteriorType::Home)) : nullptr;
  const engine::Ref<HomeUIView> self(this);
  if (backButton) backButton->OnClickSet([] {
    // Leaving the home: the HUD returns to the board and the interior hides.
    if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Vovurido);
    // Services are looked up at the click, so this handler needs neither the view nor the stored
    // manager.
    const auto game = LocatedService<IGameBoard>();
    if (IInteriorManager* interior = game ? game->GetInteriorManager(EInteriorType::Home) : nullptr)
      interior->DrawInterior(false);
  });
  if (furnitureButton) furnitureButton->OnClickSet([self] {
    if (!self || !self->homeInteriorManager) return;
    if (const auto home = LocatedService<IHomeController>()) home->DrawHomeScreen(self->homeInteriorManager->room());
  });
  if (prevRoomButton) prevRoomButton->OnClickSet([self] {
    if (self) self->SwitchRoom(-1);
  });
  if (nextRoomButton) nextRoomButton->OnClickSet([self] {
    if (self) self->SwitchRoom(1);
  });
  IMCamera* camera = homeInteriorManager ? homeInteriorManager->InteriorCamera() : nullptr;
  mainCamera = camera ? camera->ViewCamera() : engine::Camera::main();
  if (camera) camera->ZoomEvent().Subscribe(this, [this](float zoom) { OnZoom(zoom); });
}

void HomeUIView::OnDestroy() {
  // The zoom handler holds a bare this, so it has to go before the view does. The key is the same
  // this that Init subscribed with.
  if (IMCamera* camera = homeInteriorManager ? homeInteriorManager->InteriorCamera() : nullptr)
    camera->ZoomEvent().UnsubscribeAll(this);
}

void HomeUIView::SwitchRoom(int direction) {
  if (!homeInteriorManager) return;
  // The manager decides where a step lands, so the index is compared before and after: a step that
  // leaves the room unchanged costs no rebuild. Without a storage both reads give 0 and nothing is
  // redrawn.
  const std::int32_t before = homeInteriorManager->storage() ? homeInteriorManager->storage()->CurrentRoomIndex() : 0;
  homeInteriorManager->SwitchRoom(direction);
  const std::int32_t after = homeInteriorManager->storage() ? homeInteriorManager->storage()->CurrentRoomIndex() : 0;
  if (after != before) Draw();
}

void HomeUIView::Show(bool show) {
  isActive = show;
  gameObject().SetActive(show);
  // Escape, the back button, taps the back button while the home is the view on top.
  UIBackKey& back = UIBackKey::On(gameObject());
  // Set before Opened or Closed is called, so the key already has its button by then.
  back.clickButton = backButton;
  show ? back.Opened() : back.Closed();
  if (show) Draw();
}

float HomeUIView::ZoomOpacity() const {
  const IMCamera* camera = homeInteriorManager ? homeInteriorManager->InteriorCamera() : nullptr;
  // With no interior camera the curve is read at zoom 0, which gives 0.2 on the curve that
  // BuildHud sets.
  return drawerContainerOpacity.Evaluate(camera ? camera->GetZoom(true) : 0);
}

void HomeUIView::Draw() {
  if (drawerContainerGroup) drawerContainerGroup->SetAlpha(ZoomOpacity());
  InteriorRoom* room = homeInteriorManager ? homeInteriorManager->room() : nullptr;
  // With no room the list is empty, so the rest of the method only removes the old badges.
  furniture = room ? room->furnitureObjects : std::vector<Furniture*>{};
  for (auto& [item, badge] : drawersDict)
    if (badge) engine::Object::Destroy(&badge->gameObject());
  drawersDict.clear();
  const auto texts = home_ui_view::HomeTexts();
  const engine::CultureInfo& culture = engine::CultureInfo::Current();
  for (Furniture* item : furniture) {
    if (!item || !drawerContainerT) continue;
    // Level 0 means not bought: the item gets the picture badge and skips the level badge below. A
    // missing template leaves out only its own kind of badge.
    if (item->Level() == 0) {
      if (!startDrawerPrefab) continue;
      StartDrawer& badge = engine::Instantiate(*startDrawerPrefab, drawerContainerT.get());
      badge.gameObject().SetActive(true);
      badge.Init(_startDrawerSo ? _startDrawerSo->GetStartDrawerSprite(item->furnitureID) : nullptr);
      drawersDict.emplace_back(item, badge.gameObject().rectTransform());
      continue;
    }
    if (!levelDrawerPrefab) continue;
    MDrawer& badge = engine::Instantiate(*levelDrawerPrefab, drawerContainerT.get());
    const bool upgradeable = item->CanBeUpgraded();
    const std::string level =
        engine::text::Format(culture, texts ? texts->LevelShortLocalized() : std::string("{0}"), item->Level());
    TextData text{level, VezaDB::Color(upgradeable ? VezaDB::TEXT_WHITE : VezaDB::TEXT_DARK)};
    ImageData image;
    image.color = VezaDB::Color(upgradeable ? VezaDB::GREEN : VezaDB::LIGHT);
    // The copy comes from an inactive template and is filled before it is switched on, so it first
    // appears with its own text and colours.
    badge.Init({text, image});
    badge.Draw();
    badge.gameObject().SetActive(true);
    engine::RectTransform* rect = badge.rectTransform();
    drawersDict.emplace_back(item, rect ? rect : badge.gameObject().rectTransform());
  }
  // Placed at once, so new badges do not wait for the next LateUpdate at the template's position.
  PlaceDrawers();
  if (const auto home = LocatedService<IHomeController>()) home->UpdateHomeScreen(room);
}

void HomeUIView::LateUpdate() {
  // The camera can move without a Draw, so the positions are worked out again each frame; a hidden
  // HUD skips the work.
  if (isActive) PlaceDrawers();
}

void HomeUIView::PlaceDrawers() {
  const engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
  if (!camera) return;
  for (auto& [item, badge] : drawersDict) {
    if (!item || !badge) continue;
    // An anchor seen at (300, 500) with an offset of 40 puts the badge at (300, 540). The depth
    // from the camera is dropped and z is set to 0.
    const engine::Vector2 at = HomeBadgeScreenPoint(camera->WorldToScreenPoint(item->drawerPosition()), drawerVerticalOffset);
    badge->SetPosition({at.x, at.y, 0});
  }
}

void HomeUIView::ShowDrawers(bool show) {
  const engine::Ref<HomeUIView> self(this);
  // Without the scene's routine runner (a scene being torn down) the fade ends at once.
  if (!RoutineUtils::inst) {
    if (drawerContainerGroup) drawerContainerGroup->SetAlpha(show ? ZoomOpacity() : 0);
    zoomControlsOpacity = show;
    return;
  }
  // The zoom's opacity is read again at each step, so zooming during the fade is followed. Where
  // the zoom calls for 0.6, hiding at t = 0.25 gives 0.6 * 0.75 = 0.45.
  RoutineUtils::ExecuteOnInstance(RoutineUtils::Lerp01(
      DrawersFadeSeconds, true,
      [self, show](float t) {
        if (self && self->drawerContainerGroup)
          self->drawerContainerGroup->SetAlpha(self->ZoomOpacity() * (show ? t : 1 - t));
      },
      [self, show] {
        // The flag changes only when the fade ends. Fading in after a hide, it is still false, so
        // OnZoom cannot jump the badges to full opacity halfway.
        if (self) self->zoomControlsOpacity = show;
      }));
}

void HomeUIView::OnZoom(float value) {
  // Once the badges have been faded out the flag is false, and zooming must not bring them back.
  if (isActive && zoomControlsOpacity && drawerContainerGroup)
    drawerContainerGroup->SetAlpha(drawerContainerOpacity.Evaluate(value));
}

void HomeUIView::SetInteractable(bool value) {
  if (!rootGroup) return;
  rootGroup->interactable = value;
  rootGroup->blocksRaycasts = value;
}

void HomeUIView::StartTutorial(std::function<void()> callback) {
  if (mainGroup) mainGroup->SetActive(false);
  // BuildHud puts the animator on this group, so the group is made active before any clip is
  // played.
  if (tutorialGroup) tutorialGroup->SetActive(true);
  home_ui_view::DrawCardOverlay(false);
  if (animator) {
    animator->Play("Tutorial_Start", 0);
    animator->Play("Tutorial_Zoom", 1);
  }
  const auto texts = home_ui_view::HomeTexts();
  if (tutorialProgressText) tutorialProgressText->SetText("1 / 2");
  if (tutorialHintText) tutorialHintText->SetText(texts ? texts->HintHomeZoomLocalized() : "Main/hint.home_zoom");
  // Escape, the back button, taps the hint's OK while the hint is the view on top: each hint goes as its
  // OK takes it away.
  if (tutorialGroup) {
    UIBackKey& back = UIBackKey::On(*tutorialGroup);
    back.clickButton = tutorialButton;
    back.Opened();
  }
  const engine::Ref<HomeUIView> self(this);
  // The callback is not called here: it is handed on through step 2 to TutorialEnd.
  if (tutorialButton) tutorialButton->OnClickSet([self, callback = std::move(callback)] {
    if (self) self->TutorialStep2(callback);
  });
}

// The callback is taken by value, so it does not depend on the click handler that passed it, which
// is replaced below. The back key needs no change, as it taps the same button.
void HomeUIView::TutorialStep2(std::function<void()> callback) {
  if (animator) animator->Play("Tutorial_Pan", 1);
  const auto texts = home_ui_view::HomeTexts();
  if (tutorialProgressText) tutorialProgressText->SetText("2 / 2");
  if (tutorialHintText) tutorialHintText->SetText(texts ? texts->HintHomePanLocalized() : "Main/hint.home_pan");
  const engine::Ref<HomeUIView> self(this);
  if (tutorialButton) tutorialButton->OnClickSet([self, callback = std::move(callback)] {
    if (self) self->TutorialEnd(callback);
  });
}

void HomeUIView::TutorialEnd(std::function<void()> callback) {
  if (animator) animator->Play("Tutorial_End", 0);
  // The hint stays visible while it shrinks, and a second tap in that time must not end the
  // tutorial twice.
  if (tutorialButton) tutorialButton->OnClickSet(nullptr);
  if (auto* back = tutorialGroup ? tutorialGroup->GetComponent<UIBackKey>() : nullptr) back->Closed();
  if (mainGroup) mainGroup->SetActive(true);
  home_ui_view::DrawCardOverlay(true);
  const engine::Ref<engine::GameObject> overlay = tutorialGroup;
  // The wait lets Tutorial_End play out before the group goes. The handler captures the group
  // alone and does not need the view; the callback below runs at once, before the group is hidden.
  RoutineExt::Wait(*this, [overlay] {
    if (overlay) overlay->SetActive(false);
  }, TutorialHideDelaySeconds);
  if (callback) callback();
}
