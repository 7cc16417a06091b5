/*
 * Folds two independent flags, spinner shown and input locked, into the overlay's active state and
 * opacity. Both setters store their flag and run Apply, which derives the whole state afresh, so
 * the order of the calls doesn't matter. Start finds or adds the transparency group and applies
 * the flags once more, while MakeTemplate builds the object tree and hands its overlay to the
 * component.
 */
#include "content/LoadingSpinnerView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace loading_spinner_view {

// Above every screen and popup.
constexpr int kSortingOrder = 32000;

// Anchors at opposite corners with no size difference make the child follow its parent's full
// size.
engine::RectTransform& Stretched(const std::string& name, engine::Transform& parent) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetAnchoredPosition({});
  rt.SetSizeDelta({});
  return rt;
}

}  // namespace loading_spinner_view

void LoadingSpinnerView::Start() {
  if (_root) {
    _root->SetActive(false);
    _canvasGroup = _root->GetComponent<engine::ui::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &_root->AddComponent<engine::ui::CanvasGroup>();
  }
  // Flags set before Start take effect again here, since Start has just switched the overlay off.
  Apply();
}

void LoadingSpinnerView::SetVisible(bool visible) {
  _visible = visible;
  Apply();
}

void LoadingSpinnerView::SetInputLocked(bool locked) {
  _inputLocked = locked;
  Apply();
}

void LoadingSpinnerView::Apply() {
  engine::GameObject& target = _root ? *_root : gameObject();
  target.SetActive(_visible || _inputLocked);
  if (_canvasGroup) _canvasGroup->SetAlpha(_visible ? 1.0f : 0.0f);
}

engine::Template LoadingSpinnerView::MakeTemplate() {
  return engine::Template("LoadingSpinnerView", [](engine::GameObject& object) {
    auto& view = object.AddComponent<LoadingSpinnerView>();
    auto& root = engine::GameObject::CreateUI("Overlay", &object.transform());
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = loading_spinner_view::kSortingOrder;
    auto& backdrop = loading_spinner_view::Stretched("Backdrop", root.transform()).gameObject().AddComponent<engine::ui::Image>();
    backdrop.SetColor({0, 0, 0, 0.45f});
    // Catches the touches under the overlay; the spinner image leaves them to it.
    backdrop.raycastTarget = true;
    auto& spinnerRt = *engine::GameObject::CreateUI("Spinner", &root.transform()).rectTransform();
    spinnerRt.SetAnchorMin({0.5f, 0.5f});
    spinnerRt.SetAnchorMax({0.5f, 0.5f});
    spinnerRt.SetSizeDelta({160, 160});
    auto& spinner = spinnerRt.gameObject().AddComponent<engine::ui::Image>();
    spinner.SetSprite(engine::Sprites::Get("loading_spinner"));
    spinner.raycastTarget = false;
    view._root = engine::Ref<engine::GameObject>(root);
  });
}
