#include "worldmap/globalmap/GlobalMapUI.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "worldmap/camera/MCamera.h"

void GlobalMapUI::Init() { Inst = this; }

void GlobalMapUI::MoveHero(engine::Vector3 worldPos) {
  _heroWorldPos = worldPos;
  PlaceHero();
}

void GlobalMapUI::ShowCloseButton() {
  if (_closeButton) _closeButton->gameObject().SetActive(true);
}

void GlobalMapUI::HideCloseButton() {
  if (_closeButton) _closeButton->gameObject().SetActive(false);
}

void GlobalMapUI::EnableInput(bool enable) {
  if (_canvasGroup) {
    _canvasGroup->blocksRaycasts = enable;
    _canvasGroup->interactable = enable;
  }
  if (_mapCamera) _mapCamera->InputEnabled = enable;
}

void GlobalMapUI::Draw(bool draw) {
  if (_root) _root->SetActive(draw);
}

void GlobalMapUI::LateUpdate() {
  if (_root && _root->activeSelf()) PlaceHero();
}

void GlobalMapUI::OnDestroy() {
  if (Inst == this) Inst.Reset();
}

void GlobalMapUI::PlaceHero() {
  if (!_heroRectT || !_mapCamera || !_mapCamera->CameraObject) return;
  // On an overlay canvas a rect's world x and y are its screen point.
  const engine::Vector2 screen =
      engine::ui::RectTransformUtility::WorldToScreenPoint(_mapCamera->CameraObject.get(), _heroWorldPos);
  _heroRectT->SetPosition({screen.x, screen.y, 0});
}
