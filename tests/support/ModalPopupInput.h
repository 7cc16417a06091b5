#pragma once

#include <optional>
#include <string>

#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "ui/modal/ModalPopupView.h"
#include "ui/modal/ModalSubview.h"

namespace testing_support {

// Reads the modal popup on screen and taps its buttons with scripted input, as a player would.
class ModalPopupInput {
 public:
  enum class Which { Ok, Cancel, Confirm };

  explicit ModalPopupInput(Harness& h) : h_(h) {}

  static ModalPopupView* View() {
    engine::GameObject* holder = engine::GameObject::Find(ModalPopupView::ObjectName);
    return holder ? holder->GetComponentInChildren<ModalPopupView>(true) : nullptr;
  }
  // The subview on screen, null when no popup is up.
  static ModalSubview* Shown() {
    ModalPopupView* view = View();
    if (!view || !view->gameObject().activeInHierarchy()) return nullptr;
    ModalSubview* subview = view->ActiveSubview();
    return subview && subview->gameObject().activeInHierarchy() ? subview : nullptr;
  }
  static std::string Description() {
    ModalSubview* shown = Shown();
    return shown && shown->_description ? shown->_description->text() : std::string();
  }
  static ObservedButton* Button(Which which) {
    ModalSubview* shown = Shown();
    if (!shown) return nullptr;
    switch (which) {
      case Which::Ok:
        return shown->ButtonOk();
      case Which::Cancel:
        return shown->ButtonCancel();
      case Which::Confirm:
        return shown->ButtonConfirm();
    }
    return nullptr;
  }
  static bool IsVisible(Which which) {
    ObservedButton* button = Button(which);
    return button && button->gameObject().activeInHierarchy();
  }
  // Shown with its panel at rest, so a tap lands where the button is drawn.
  static bool Settled() {
    ModalSubview* shown = Shown();
    return shown && (!shown->_panelTransform ||
                     shown->_panelTransform->anchoredPosition().y == shown->restingPosition().y);
  }
  static engine::Vector2 ScreenPoint(const engine::Component& part) {
    return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, part.transform().position());
  }

  // Waits for a settled popup, then taps the button's centre; false when none showed or it lacks the button.
  bool Tap(Which which, int maxFrames = 600) {
    if (!h_.RunUntil([] { return Settled(); }, maxFrames)) return false;
    ObservedButton* button = Button(which);
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    engine::InputScript(1).Click(ScreenPoint(*button));
    h_.RunFrames(3);
    return true;
  }
  // The screen point of the description's link `id` (or of text outside every link when `id` is empty).
  static std::optional<engine::Vector2> DescriptionPoint(const std::string& id) {
    ModalSubview* shown = Shown();
    if (!shown || !shown->_description) return std::nullopt;
    const engine::ui::Text& text = *shown->_description;
    const auto& links = text.parsed().links;
    for (const auto& glyph : text.glyphs()) {
      const int link = glyph.element.link;
      const bool match = id.empty() ? link < 0
                                    : link >= 0 && static_cast<std::size_t>(link) < links.size() &&
                                          links[static_cast<std::size_t>(link)] == id;
      if (!match) continue;
      const engine::Vector3 centre{glyph.box.x + glyph.box.width / 2, glyph.box.y + glyph.box.height / 2, 0};
      return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, text.transform().TransformPoint(centre));
    }
    return std::nullopt;
  }
  // Taps at a screen point (links, the background).
  void TapAt(engine::Vector2 point) {
    engine::InputScript(1).Click(point);
    h_.RunFrames(3);
  }

 private:
  Harness& h_;
};

}  // namespace testing_support
