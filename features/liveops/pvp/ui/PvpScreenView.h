#pragma once

#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "features/liveops/pvp/EPvpScreenTab.h"
#include "features/liveops/pvp/ui/PvpScreenRecords.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class PvpAttackTabView;
class PvpHistoryTabView;
class PvpPassTabView;

// One entry of the screen's tab bar. The marker and the lock are optional.
struct PvpScreenTabEntry {
  EPvpScreenTab Tab = EPvpScreenTab::Fight;
  engine::ui::Button* Button = nullptr;
  engine::ui::Image* Background = nullptr;
  engine::ui::Text* Label = nullptr;
  engine::GameObject* Panel = nullptr;
  engine::GameObject* Notification = nullptr;
  engine::GameObject* Lock = nullptr;
};

// The PvP screen: run timer, tickets, refresh price, defence power, pass progress and the tab bar with the
// Fight, History and Pass pages. It draws what it is given and turns its buttons into events; it starts
// hidden once its buttons are wired.
class PvpScreenView : public engine::Component {
 public:
  // The key of the pass page's template, which the screen's template builds into its Pass page when one is
  // registered.
  static constexpr const char* PassTabTemplate = "PvpPassTabView";

  engine::Event<EPvpScreenTab>& OnTabClicked() { return _onTabClicked; }
  engine::Event<>& OnCloseClicked() { return _onCloseClicked; }
  engine::Event<>& OnInfoClicked() { return _onInfoClicked; }
  engine::Event<>& OnRefreshClicked() { return _onRefreshClicked; }
  engine::Event<>& OnDefenceClicked() { return _onDefenceClicked; }
  void Teardown();

  void Show();
  void Hide();
  bool IsVisible() const;

  PvpAttackTabView* AttackTab() const { return attackTab; }
  PvpHistoryTabView* HistoryTab() const { return historyTab; }
  PvpPassTabView* PassTab() const { return _passTab; }
  // Called by the pass page's template while the screen is built.
  void SetPassTab(PvpPassTabView* view) { _passTab = view; }

  void Draw(const PvpScreenData& data);
  void SelectTab(EPvpScreenTab tab);
  void SetTabNotification(EPvpScreenTab tab, bool show);
  void SetTabLocked(EPvpScreenTab tab, bool locked);

  std::optional<EPvpScreenTab> SelectedTab() const { return _selected; }
  const PvpScreenData& Drawn() const { return _drawn; }
  // The first entry of the tab; null when the bar has none.
  const PvpScreenTabEntry* Entry(EPvpScreenTab tab) const;

  engine::GameObject* window = nullptr;
  std::vector<PvpScreenTabEntry> tabs;
  engine::Color selectedTextColor;
  engine::Color normalTextColor;
  engine::ui::Button* closeButton = nullptr;
  engine::ui::Button* infoButton = nullptr;
  engine::ui::Button* refreshButton = nullptr;
  std::vector<engine::ui::Button*> defenceButtons;
  engine::ui::Text* timerText = nullptr;
  // Shown only while the run timer has a text (optional).
  engine::GameObject* timerRoot = nullptr;
  engine::ui::Text* defencePowerText = nullptr;
  engine::ui::Text* ticketsText = nullptr;
  engine::ui::Text* ticketsTimerText = nullptr;
  engine::ui::Text* refreshPriceText = nullptr;
  engine::ui::Text* passProgressText = nullptr;
  engine::ui::Text* passLevelText = nullptr;
  engine::GameObject* passInfiniteIcon = nullptr;
  engine::ui::Image* passProgressBar = nullptr;
  PvpAttackTabView* attackTab = nullptr;
  PvpHistoryTabView* historyTab = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Listener {
    engine::ui::Button* button;
    engine::SubscriptionToken token;
  };
  void Listen(engine::ui::Button* button, std::function<void()> action);

  PvpPassTabView* _passTab = nullptr;
  std::vector<Listener> _listeners;
  std::optional<EPvpScreenTab> _selected;
  PvpScreenData _drawn;
  engine::Event<EPvpScreenTab> _onTabClicked;
  engine::Event<> _onCloseClicked;
  engine::Event<> _onInfoClicked;
  engine::Event<> _onRefreshClicked;
  engine::Event<> _onDefenceClicked;
};
