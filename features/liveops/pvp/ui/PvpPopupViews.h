#pragma once

#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "features/liveops/pvp/ui/PvpScreenRecords.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class DromakCardDrawer;
struct DromakCardDrawerData;

// The popup at the start of a PvP run, with its main prize card. The close and the continue button both
// close it; it starts hidden.
class PvpStartPopupView : public engine::Component {
 public:
  engine::Event<>& OnClosed() { return _onClosed; }
  engine::Event<>& OnInfoClicked() { return _onInfoClicked; }
  void Teardown();
  void Show();
  void Close();
  bool IsVisible() const;
  void Draw(const PvpStartPopupData& data);
  // Null hides the prize slot; nothing happens without one.
  void DrawPrize(const DromakCardDrawerData* card);

  engine::GameObject* window = nullptr;
  std::vector<engine::ui::Button*> closeButtons;
  engine::ui::Button* infoButton = nullptr;
  engine::ui::Text* timerText = nullptr;
  // Shown only while the timer has a text (optional).
  engine::GameObject* timerRoot = nullptr;
  engine::GameObject* prizeSlot = nullptr;
  DromakCardDrawer* prizeCard = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::pair<engine::ui::Button*, engine::SubscriptionToken>> _listeners;
  engine::Event<> _onClosed;
  engine::Event<> _onInfoClicked;
};

// The PvP button in the HUD's widget column: the run timer and a marker. It starts hidden.
class PvpWidgetView : public engine::Component {
 public:
  engine::Event<>& OnClicked() { return _onClicked; }
  void Teardown() { _onClicked.Clear(); }
  void Show();
  void Hide();
  bool IsVisible() const;
  void Draw(const PvpWidgetData& data);
  const std::optional<PvpWidgetData>& Drawn() const { return _drawn; }

  engine::GameObject* content = nullptr;
  engine::ui::Button* button = nullptr;
  engine::ui::Text* timerText = nullptr;
  // Shown only while the timer has a text (optional).
  engine::GameObject* timerRoot = nullptr;
  engine::GameObject* notification = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<PvpWidgetData> _drawn;
  engine::Event<> _onClicked;
  engine::SubscriptionToken _buttonToken = 0;
};
