#pragma once

#include <cstdint>

#include "board/windows/TileWindowServices.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/Object.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreen.h"

namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

template <typename V>
struct TileStat;

// The base of the kiosk, business and warehouse windows, opened from the tile panel for the tile the hero
// stands on. While one is open the hero token views the card and the HUD is in its tile state; closing
// restores both. It wires its two close buttons and offers a group and a stats container per tile state.
// Escape, the desktop's back key, reaches its back button through the UI kit's screen stack while it is
// the open window on top.
template <typename T>
class TileWindow : public UIWindow<T> {
 public:
  engine::Ref<engine::RectTransform> neutralGroup;
  engine::Ref<engine::RectTransform> neutralStatsContainerT;
  engine::Ref<engine::RectTransform> acquiredGroup;
  engine::Ref<engine::RectTransform> acquiredStatsContainerT;
  engine::Ref<engine::ui::Text> acquiredLevelText;
  engine::Ref<engine::RectTransform> capturedGroup;
  engine::Ref<engine::RectTransform> capturedStatsContainerT;
  // The stats container of the state drawn last.
  engine::Ref<engine::RectTransform> statsContainerT;
  engine::Ref<ObservedButton> _exitInvisibleButton;
  engine::Ref<ObservedButton> _exitButton;

  ObservedButton* ExitButton() const { return _exitButton.get(); }
  void Hide() { this->Show(false); }
  virtual void Draw() {}
  virtual void LevelUp() {}
  // The hook for tile stat rows; the windows draw stat rows instead, so it stays empty.
  template <typename V>
  void AddStatDrawer(const TileStat<V>& tileStat) {
    static_cast<void>(tileStat);
  }
  static std::int32_t GetUpgradeDifference(std::int32_t value, std::int32_t upgradedValue) {
    return upgradedValue - value;
  }
  static CurrencyContainer GetUpgradeDifference(const CurrencyContainer& value,
                                                const CurrencyContainer& upgradedValue) {
    return upgradedValue - value;
  }

 protected:
  void Init() override {
    UIWindow<T>::Init();
    for (ObservedButton* button : {_exitInvisibleButton.get(), _exitButton.get()})
      if (button) button->Clicked.Subscribe(this, &TileWindow::Hide);
  }
  // In place of the screen's own open step: no open sound.
  void OnShow() override { tile_windows::EnterTileView(); }
  void OnHide() override {
    tile_windows::LeaveTileView();
    UIWindow<T>::OnHide();
  }
  void OnDestroy() override {
    for (ObservedButton* button : {_exitInvisibleButton.get(), _exitButton.get()})
      if (button) button->Clicked.UnsubscribeAll(this);
    UIWindow<T>::OnDestroy();
  }
};
