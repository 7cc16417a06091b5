#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class ScrollRect;
}
}  // namespace engine
class DifficultyButtonView;

// The difficulty picker: numbered buttons made once from a template (and more when a wider range asks), the
// first `_unlockedCount` unlocked, one selected. A tap on a locked button is reported but selects nothing.
class DifficultyButtonsController : public engine::Component {
 public:
  engine::Event<std::int32_t> OnClicked;

  engine::Ref<DifficultyButtonView> buttonPrefab;
  std::int32_t maxButtonsCount = 20;
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;

  std::int32_t SelectedIndex() const { return _selectedIndex; }
  // Creates the buttons missing up to `range.second`, then shows exactly those from first to last.
  void PrepareButtons(std::pair<std::int32_t, std::int32_t> range);
  DifficultyButtonView* GetButtonByNumber(std::int32_t number) const;
  void UnlockButtons(std::int32_t count);
  void ResetSelectedButton();
  // A tap on button `number`, when it exists and is listened to.
  void ClickButton(std::int32_t number);
  // Centres button `number` in the view as far as the content allows.
  void ScrollToButton(std::int32_t number);
  std::int32_t ButtonsCount() const { return static_cast<std::int32_t>(_buttons.size()); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnButtonClicked(std::int32_t number);

  std::vector<engine::Ref<DifficultyButtonView>> _buttons;
  std::optional<std::int32_t> _lastSelected;
  std::int32_t _selectedIndex = 0;
  std::int32_t _unlockedCount = 0;
};
