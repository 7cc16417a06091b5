#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace Analytics::Data {
struct DromaksDetails;
}
namespace engine {
class RectTransform;
namespace ui {
class Button;
}
}  // namespace engine
class DromakCardDrawer;
class ObservedButton;
struct DromakWindowData;
struct ScreenEvent;

// The gang screen (the roster of the player's characters) and the character window, both loaded on first
// need. Every operation on a view that is not loaded does nothing or answers null or false.
class IGangScreenController {
 public:
  virtual ~IGangScreenController() = default;
  // The gang screen is loaded and shown.
  virtual bool IsGangVisible() const = 0;
  // The gang screen's fuse button, which the fusion flow binds.
  virtual engine::Ref<engine::ui::Button> DromakFuseButton() const = 0;
  // Showing loads the gang screen when needed; hiding never loads it.
  virtual engine::Task<> ShowGangAsync(bool show) = 0;
  virtual void HideGang() = 0;
  // Redraws the gang screen's card list from the roster.
  virtual void DrawGang() = 0;
  // Every card of the gang screen draws itself again in place.
  virtual void UpdateGangDrawers() = 0;
  // Makes the gang screen's card views ahead of its opening.
  virtual void PrewarmGangPools() = 0;
  // The gang screen's card of the character whose id reads `id`.
  virtual engine::Ref<DromakCardDrawer> GetDromakCard(const std::string& id) const = 0;
  // A character window is loaded and shown.
  virtual bool IsDromakVisible() const = 0;
  // The character window's lifecycle events and change reports, relayed.
  virtual engine::Event<const ScreenEvent&>& OnDromakEvent() = 0;
  virtual engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakChanged() = 0;
  // The character window's parts for the tutorial.
  virtual engine::Ref<engine::RectTransform> DromakRankButtonRect() const = 0;
  virtual engine::Ref<engine::RectTransform> DromakClassIconRect() const = 0;
  virtual engine::Ref<engine::RectTransform> DromakSkillsTabRect() const = 0;
  virtual engine::Ref<ObservedButton> DromakUpgradeButton() const = 0;
  virtual engine::Ref<ObservedButton> DromakRankButton() const = 0;
  // Loads the character window when needed and opens it on the record's character.
  virtual engine::Task<> OpenDromakAsync(const DromakWindowData& data) = 0;
  virtual void HideDromak() = 0;
};
