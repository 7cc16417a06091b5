#pragma once

#include <array>
#include <functional>
#include <memory>

#include "board/ETileType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class BannerDrawer;
class MapTile;
class ObservedButton;
namespace engine {
class Animator;
class GameObject;
class Sprite;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The tile info panel over the roll button: while the hero stands on a kiosk, business, warehouse or empty
// tile it shows the enter caption of the tile's kind, its goods icon and its banner, and a tap runs the
// action the HUD stored for the tile (opening its window). It hides whenever the hero is not on the tile
// it shows, or another layer has the player's attention.
class TilePanelDrawer : public engine::Component {
 public:
  static constexpr const char* ShowAnimationState = "Show";
  static constexpr const char* HideAnimationState = "Hide";
  // The panel never shows for these.
  static constexpr std::array<ETileType, 6> _hiddenTileTypes{ETileType::Chance, ETileType::XATA,
                                                              ETileType::Fight,  ETileType::Granny,
                                                              ETileType::Hospital, ETileType::Jail};

  // Template parts.
  engine::Ref<engine::GameObject> goodsContainerT;
  engine::Ref<engine::ui::Image> goodIcon;
  // The icon shown for businesses.
  std::shared_ptr<engine::Sprite> businessSprite;
  engine::Ref<ObservedButton> button;
  engine::Ref<BannerDrawer> bannerDrawer;
  engine::Ref<engine::ui::Text> enterText;
  engine::Ref<engine::Animator> animator;

  // Remembers `tile` and draws its caption, goods icon and banner.
  void Draw(MapTile* tile);
  void Redraw();
  // Shows or hides the panel, within the show rules; a request equal to the panel's state does nothing.
  void Enable(bool enable);
  // The show rules that do not depend on the request: a hero on a tile of a shown kind that is not locked
  // for this visit, with no mini-game menu or new-achievement banner over the board.
  bool ShouldShowTilePanel() const;
  // Whether `tile` is the very tile the hero stands on.
  static bool IsHeroTile(const MapTile* tile);
  // The action a tap runs while the panel shows.
  void SetOnClick(std::function<void()> onClick);
  bool IsShown() const { return isShown; }
  ObservedButton* Button() const { return button.get(); }

  // Builds the hidden panel under `parent`, with the "Show" and "Hide" states on its animator.
  static TilePanelDrawer& Build(engine::Transform& parent);

 protected:
  void Awake() override;

 private:
  void OnClicked();
  void Play(const char* state);

  bool isShown = false;
  engine::Ref<MapTile> currentTile;
  std::function<void()> _savedOnClick;
};
