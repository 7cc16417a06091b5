#pragma once

#include "characters/windows/DromakWindowData.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

namespace Analytics::Data {
struct DromaksDetails;
}
namespace engine {
class RectTransform;
namespace ui {
class Button;
}
}  // namespace engine
class MButton_Click;

// Either character window (plain or shards), as the gang screen's controller and the tutorial reach it.
class IDromakWindowView {
 public:
  virtual ~IDromakWindowView() = default;
  // The window's root is shown.
  virtual bool IsRootActive() const = 0;
  // The window's lifecycle events.
  virtual engine::Event<const ScreenEvent&>& ScreenEvents() = 0;
  // Raised after a level-up or a merge.
  virtual engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() = 0;
  virtual engine::Ref<engine::RectTransform> ClassIconRect() const = 0;
  virtual engine::Ref<engine::RectTransform> RankButtonRect() const = 0;
  virtual engine::Ref<engine::RectTransform> SkillsTabRect() const = 0;
  virtual engine::Ref<MButton_Click> UpgradeButton() const = 0;
  virtual engine::Ref<engine::ui::Button> RankButton() const = 0;
  virtual void ShowWindow(bool show) = 0;
  // Stores the record and shows the window.
  virtual void OpenWindow(DromakWindowData data) = 0;
};
