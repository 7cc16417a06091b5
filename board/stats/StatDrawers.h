#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "board/stats/StatsBehaviour.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/StatContainers.h"

class BoxWithTextButton;
class IStatsLocalizationProvider;
class ItemAmountView;
namespace engine::ui {
class Text;
}

// A stat row of the tile windows: one stat of a building at its level. The row template sets the value
// type and kind the windows choose it by.
class StatDrawerBase : public engine::Component {
 public:
  EStatValueType valueType = EStatValueType::Int;
  StatKind statKind = StatKind::Simple;
  // Set by the owning window; called with the stat's new level after an upgrade.
  std::function<void(std::int32_t)> OnUpgrade;

  virtual void Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
                    const std::string& id = "") {
    static_cast<void>(level), static_cast<void>(statBase), static_cast<void>(showNext), static_cast<void>(id);
  }
};

// A row with the stat's name and its value text.
template <typename T>
class StatDrawer : public StatDrawerBase {
 public:
  // May be absent.
  engine::Ref<engine::ui::Text> statNameText;
  engine::Ref<engine::ui::Text> statValueText;

  void Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
            const std::string& id = "") override {
    static_cast<void>(level), static_cast<void>(showNext), static_cast<void>(id);
    DrawName(statBase.type);
  }

 protected:
  void DrawName(EStatType type);
  void SetValueText(const std::string& text);
};

// "<value>" and, when the next level changes it, the next value in green behind the green arrow. Draws
// integer range stats.
class StatDrawer_Int : public StatDrawer<std::int32_t> {
 public:
  void Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
            const std::string& id = "") override;
};

// Each currency's icon and short amount; when the next level changes the amounts, each currency's next
// amount behind an arrow, green when it grows and red when it shrinks. Draws currency range stats.
class StatDrawer_Currency : public StatDrawer<CurrencyContainer> {
 public:
  void Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
            const std::string& id = "") override;
};

// An upgradable integer stat: the value, the next step's value and an upgrade button with the step's price
// (times the tile-upgrade-cost modifier), or the max text on a disabled button at the last step. A click
// pays the price drawn last and hands the new step to OnUpgrade; one the player cannot pay opens the
// not-enough-currency flow instead. Draws upgradable integer range stats.
class StatDrawerUpgradable_Int : public StatDrawer<std::int32_t> {
 public:
  static constexpr const char* UpgradeLogWord = "upgrade";

  engine::Ref<BoxWithTextButton> upgradeButton;
  engine::Ref<ItemAmountView> PriceAmount;
  // The window copies its own interactable state here before drawing.
  bool interactable = true;

  void Draw(std::int32_t level, const StatContainerBase& statBase, bool showNext,
            const std::string& id = "") override;

  // What the last draw remembered.
  const CurrencyContainer& price() const { return price_; }
  std::int32_t level() const { return level_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpgradeClick();

  CurrencyContainer price_;
  const StatContainerBase* stat_ = nullptr;
  std::int32_t level_ = 0;
  // The button's label as the template has it, put back below the last step after a max draw.
  std::optional<std::string> templateLabel_;
  bool listening_ = false;
};

namespace stat_drawers {
// The stat texts from the service locator; none when nothing is bound.
IStatsLocalizationProvider* Texts();
// The green arrow and `next`, in the art database's "text_green", as `format` lays them out.
std::string GreenNext(const char* format, std::int32_t next);
}  // namespace stat_drawers
