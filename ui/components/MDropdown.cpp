/*
 * Draw rebuilds one drawer per option, and each selection goes through Select, which updates the
 * shown text and icon and redraws the list. A tap on a drawer runs its OnClickEvent, which calls
 * Choose to select, fold the list and raise OnSelect. Selecting by id or by data goes straight to
 * Select and so raises no event.
 */
#include "ui/components/MDropdown.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/Old_MButton.h"
#include "ui/qa/QaId.h"

void DropdownOptionDrawer::Draw(const DropdownOption& option, bool isSelected) {
  rootT = gameObject().rectTransform();
  if (tickImage) tickImage->SetEnabled(isSelected);
  if (iconImage) {
    iconImage->SetEnabled(option.sprite != nullptr);
    iconImage->SetSprite(option.sprite);
  }
  if (text) text->SetText(option.text);
}

float DropdownOptionDrawer::Height() const {
  const engine::RectTransform* rect = gameObject().rectTransform();
  if (!rect) return 0;
  // The anchor span is taken as a share of the screen's height: a span of 0.1 on a screen 1920
  // high with a size delta of 20 gives 212. With both anchors at the same height, only the size
  // delta counts.
  const float span = rect->anchorMax().y - rect->anchorMin().y;
  return span * static_cast<float>(engine::Screen::height()) + rect->sizeDelta().y;
}

void DropdownOptionDrawer::OnPointerClick(engine::ui::PointerEventData&) {
  OnClickEvent();
}

void MDropdown::Awake() {
  if (dropdownButton) {
    // The handler holds a reference instead of the bare pointer, so a tap after the dropdown is
    // destroyed does nothing.
    engine::Ref<MDropdown> self(this);
    dropdownButton->OnClickSet([self] {
      if (self) self->SetUnfolded(!self->isUnfolded);
    });
  }
  Init();
}

void MDropdown::SetUnfolded(bool unfolded) {
  isUnfolded = unfolded;
  if (scrollRect) scrollRect->gameObject().SetActive(unfolded);
}

void MDropdown::Init() {
  Draw();
  // Select reads the option without a range check, so an empty list must not reach it.
  if (!options.empty()) Select(0);
}

void MDropdown::Draw() {
  // Destroyed at the frame's end, so a drawer whose own tap rebuilds the list finishes its handler first.
  for (auto& drawer : optionDrawers)
    if (drawer) engine::Object::Destroy(drawer->gameObject());
  // The old drawers live on until the frame ends, but the list forgets them now and holds only the
  // new ones.
  optionDrawers.clear();
  float height = 0;
  if (optionsContainer && optionDrawerPrefab) {
    for (std::size_t i = 0; i < options.size(); ++i) {
      auto& made = engine::Instantiate(optionDrawerPrefab->gameObject(), optionsContainer.get());
      made.SetActive(true);
      auto* drawer = made.GetComponent<DropdownOptionDrawer>();
      drawer->Draw(options[i], selectedOption == i);
      engine::Ref<MDropdown> self(this);
      // The index is captured by value, so each drawer reports the place it was built for.
      drawer->OnClickEvent = UIAction([self, i] {
        if (self) self->Choose(i);
      });
      // By its dropdown and its place in the list, first option 1.
      QA_TRACE(QaId::Tag(drawer, gameObject().name() + "_option_" + std::to_string(i + 1)));
      optionDrawers.emplace_back(drawer);
      // The spacing is added after the last drawer too: three of 60 with a spacing of 10 make 210.
      height += drawer->Height() + static_cast<float>(spacing);
    }
  }
  if (scrollRect) {
    // Only the height changes. Without options, a container or a drawer template it becomes 0.
    if (engine::RectTransform* list = scrollRect->gameObject().rectTransform())
      list->SetSizeDelta({list->sizeDelta().x, height});
  }
}

// The index must be below the number of options; Init, Choose and both lookups make sure of it
// before calling.
void MDropdown::Select(std::size_t index) {
  selectedOption = index;
  const DropdownOption& option = options[index];
  if (selectedText) selectedText->SetText(option.text);
  if (selectedIcon) {
    selectedIcon->SetSprite(option.sprite);
    selectedIcon->SetEnabled(option.sprite != nullptr);
  }
  // Comes after selectedOption is set, since the redraw takes the tick from it.
  Draw();
}

void MDropdown::Choose(std::size_t index) {
  // The options may have become fewer since the drawer was built, so its index is tested again.
  if (index >= options.size()) return;
  Select(index);
  SetUnfolded(false);
  // Raised last, so listeners find the new selection in place and the list folded. Choosing the
  // option already selected raises it as well.
  OnSelect.Raise(options[index].data);
}

void MDropdown::SelectOptionByID(std::int32_t id) {
  // The id is a position in the list, and one out of range leaves the selection unchanged.
  if (id < 0 || static_cast<std::size_t>(id) >= options.size()) return;
  Select(static_cast<std::size_t>(id));
}

void MDropdown::SelectOptionByData(const std::shared_ptr<const void>& data, std::string_view typeName) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Compares addresses, not contents: an equal object stored elsewhere does not match. The first
    // match wins, and null data finds the first option without data.
    if (options[i].data == data) {
      Select(i);
      return;
    }
  }
  char address[32];
  std::snprintf(address, sizeof address, "%p", data.get());
  // The selection stays as it was; the type name serves only this message.
  engine::Log::Error(
      "Didn't find the dropdown option to select with data (" + std::string(typeName) + ")" + address, this);
}
