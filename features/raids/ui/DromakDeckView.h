#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class ScrollRect;
class Scrollbar;
}  // namespace ui
}  // namespace engine
class FightDromakCardDrawerWithHealth;

// The before-fight screen's squad deck: every raid card with its health, knocked out or selected. It decides
// nothing: the squad rules answer its three queries and update it through its operations.
class DromakDeckView : public engine::Component {
 public:
  engine::Event<std::int32_t> OnDromakCardClicked;
  engine::Event<std::int32_t> OnReviveButtonClicked;
  engine::Event<std::int32_t> OnDromakInfoClicked;

  engine::Ref<engine::Transform> container;
  engine::Ref<FightDromakCardDrawerWithHealth> drawerPrefab;
  engine::Ref<FightDromakCardDrawerWithHealth> drawerPrefabShards;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::Scrollbar> verticalScrollbar;

  // Stores the queries, then draws the cards in the roster's order. The selected count is not used.
  void Setup(const std::vector<DromakCard>& availableCards, std::int32_t currentSelectedCount,
             std::function<bool(std::int32_t)> isDromakAlive, std::function<bool(std::int32_t)> isDromakSelected,
             std::function<float(std::int32_t)> getDromakHealth);
  virtual void SetDromakSelected(std::int32_t id, bool selected);
  virtual void SetDromakHealth(std::int32_t id, float health);
  virtual void PlayHealAnimation(std::int32_t id);
  void Clear();
  const std::vector<engine::Ref<FightDromakCardDrawerWithHealth>>& Drawers() const { return _drawers; }

 protected:
  void OnDestroy() override;

 private:
  FightDromakCardDrawerWithHealth* DrawerOf(std::int32_t id) const;
  static bool Tester();

  std::vector<engine::Ref<FightDromakCardDrawerWithHealth>> _drawers;
  std::function<bool(std::int32_t)> _isDromakAlive;
  std::function<bool(std::int32_t)> _isDromakSelected;
  std::function<float(std::int32_t)> _getDromakHealth;
};
