/*
 * Lets a view answer the back key. Opened and Closed report the key to the screen stack, and Press
 * triggers the first target set, in the order button, click button, action, returning whether
 * anything ran.
 */
#include "ui/UIBackKey.h"

#include "core/UIUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "ui/MButton.h"
#include "ui/UIScreenStack.h"

UIBackKey& UIBackKey::On(engine::GameObject& go) {
  if (auto* key = go.GetComponent<UIBackKey>()) return *key;
  return go.AddComponent<UIBackKey>();
}

void UIBackKey::Opened() {
  if (UIScreenStack* stack = UIScreenStack::Ensure()) stack->Opened(*this);
}

void UIBackKey::Closed() {
  // Find, not Ensure as in Opened: without a stack there is nothing to close.
  if (UIScreenStack* stack = UIScreenStack::Find()) stack->Closed(*this);
}

bool UIBackKey::Press() {
  if (engine::ui::Button* toolkit = button.get()) {
    // A button that is set but can't be pressed ends the attempt; the later targets aren't tried.
    if (!toolkit->isActiveAndEnabled() || !toolkit->IsInteractable() || !UIUtils::CanInteract(toolkit->gameObject()))
      return false;
    toolkit->onClick.Invoke();
    return true;
  }
  if (MButton_Click* click = clickButton.get()) {
    if (!click->gameObject().activeInHierarchy() || !click->interactable || !click->CanInteract()) return false;
    click->OnClickEvent.Invoke();
    return true;
  }
  if (!action) return false;
  // The action usually closes the view, which may destroy this key: it runs from a copy.
  const std::function<void()> run = action;
  // Touch no member after this call.
  run();
  return true;
}

void UIBackKey::OnDestroy() { Closed(); }
