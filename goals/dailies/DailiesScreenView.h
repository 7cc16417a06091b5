#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine
class DailyDrawerView;

// The Common tasks of the moment of opening, a row each, with the count of done tasks out of the tasks
// drawn, a group shown once all of them are done, and the countdown to the next Common reset. The HUD is
// in its tile state while the screen is open.
class DailiesScreenView : public UIScreen {
 public:
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Text> remainingTimeText;
  engine::Ref<engine::RectTransform> dailyDrawerContainerT;
  engine::Template dailyDrawerTemplate;
  engine::Ref<engine::GameObject> completeGroup;

  DailiesScreenView() = default;
  DailiesScreenView(const DailiesScreenView&) = delete;
  DailiesScreenView& operator=(const DailiesScreenView&) = delete;

  // Shows the screen and builds its rows.
  void Open();
  const std::vector<engine::Ref<DailyDrawerView>>& dailyDrawers() const { return _dailyDrawers; }

 protected:
  void OnShow() override;
  void OnHide() override;
  void Update() override;

 private:
  void DrawRemainingTime();

  std::vector<engine::Ref<DailyDrawerView>> _dailyDrawers;
  // The whole seconds last written, so that an unchanged countdown writes nothing.
  std::int64_t _shownSeconds = -1;
};
