#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine
class MButton_Click;

// The back key's way into a view: what one press of Escape (or the platform's back button) does when it
// reaches the view on top. A view that is not a UIScreen (a sliding feature screen, a popup of its own)
// holds one and tells it when it opens and closes, which lists it in the world's UIScreenStack beside the
// screens; a UIScreen whose way back is not its back button holds one on its own object, and the stack uses
// it in place of the back button.
//
// A press acts as a tap on the way back: it clicks `button` (or `clickButton`) when that button takes input
// (active, interactable, let through by the input receivers) and does nothing otherwise; without a button it
// runs `action`. Either way the view on top takes the press and nothing below it sees it.
class UIBackKey final : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> button;
  engine::Ref<MButton_Click> clickButton;
  std::function<void()> action;

  // The key on `go`, added when it has none (a copied view finds the copy of its template's key).
  static UIBackKey& On(engine::GameObject& go);

  // The view opened: it stands on top of the stack from now on. Made by the first open when needed.
  void Opened();
  // The view closed (or began to slide away): the stack no longer lists it.
  void Closed();
  // One press, as described above; false when there was nothing to run.
  bool Press();

 protected:
  void OnDestroy() override;
};
