/*
 * Shows a panel for the tile the hero stands on and passes taps on it to a stored callback. Draw
 * remembers the tile and fills in the caption, icon and banner; Enable then decides whether the
 * panel may slide in and keeps `isShown` in step with the last animation played. Since Enable
 * accepts only the hero's own tile, Draw must have been given that tile first. The same visibility
 * rules are asked again on each tap. Build puts the parts together and wakes the panel last.
 */
#include "hud/TilePanelDrawer.h"

#include <algorithm>
#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IMapLocalizationProvider.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/IMinigameHubController.h"
#include "hud/GameUI.h"
#include "hud/announcements/NewAchievementView.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"
#include "board/windows/BannerDrawer.h"
#include "ui/qa/QaId.h"

namespace tile_panel_drawer {

// With no minigame service the menu counts as closed, so the panel is not held back.
bool MinigameMenuOpen() {
  const auto hub = LocatedService<IMinigameHubController>();
  return hub && hub->IsMenuOpen();
}

// The announcement banner and the tile panel exclude each other.
bool NewAchievementBannerActive() {
  const GameUI* hud = GameUI::inst();
  return hud && hud->newAchievementView && hud->newAchievementView->IsActive();
}

MapTile* HeroTile() {
  const Game* game = Game::inst.get();
  const HeroBehaviour* hero = game ? game->hero.get() : nullptr;
  return hero ? hero->CurrentTile() : nullptr;
}

}  // namespace tile_panel_drawer

void TilePanelDrawer::Awake() {
  // Build sets `button` before the panel wakes, since this is the one place the tap is subscribed.
  // The Ref lets a tap that arrives after the panel's destruction fall through.
  if (button) button->Clicked.Subscribe([self = engine::Ref<TilePanelDrawer>(this)] {
    if (self) self->OnClicked();
  });
}

// The null check matters when the hero has no tile either: two nulls would otherwise compare equal
// and count as a match.
bool TilePanelDrawer::IsHeroTile(const MapTile* tile) { return tile && tile == tile_panel_drawer::HeroTile(); }

bool TilePanelDrawer::ShouldShowTilePanel() const {
  using namespace tile_panel_drawer;
  // The rules are asked of the hero's tile, not of `currentTile`, which may still be the one left
  // behind.
  const MapTile* tile = HeroTile();
  if (!tile) return false;
  if (NewAchievementBannerActive() || MinigameMenuOpen()) return false;
  if (std::find(_hiddenTileTypes.begin(), _hiddenTileTypes.end(), tile->type()) != _hiddenTileTypes.end())
    return false;
  return !tile->IsLockedForThisVisit();
}

void TilePanelDrawer::Enable(bool enable) {
  using namespace tile_panel_drawer;
  // Any of these hides a panel that is up, even when the call asked to show it. The hero-tile
  // check applies only to showing: once the hero has moved from A to B, a panel still drawn for A
  // can be hidden but not shown.
  if (MinigameMenuOpen() || !ShouldShowTilePanel() || (enable && !IsHeroTile(currentTile.get()))) {
    if (isShown) {
      Play(HideAnimationState);
      isShown = false;
    }
    return;
  }
  // A repeated call neither restarts the slide nor redraws; new content for a panel already up
  // comes through Redraw.
  if (enable == isShown) return;
  Draw(currentTile.get());
  // Inside the ring, over none of its tiles.
  if (const MapBehaviour* board = MapBehaviour::inst(); enable && board)
    if (const auto hole = board->RingHoleOnScreen(); hole && gameObject().rectTransform())
      ui_nodes::FitIntoScreenRect(*gameObject().rectTransform(), *gameObject().rectTransform(), *hole);
  isShown = enable;
  Play(enable ? ShowAnimationState : HideAnimationState);
}

void TilePanelDrawer::Redraw() { Draw(currentTile.get()); }

void TilePanelDrawer::Draw(MapTile* tile) {
  // Stored before the null check, so drawing null forgets the tile, and Enable(true) then refuses
  // until another is drawn.
  currentTile = tile;
  if (!tile) return;
  const ETileType type = tile->type();
  if (const auto texts = LocatedService<IMapLocalizationProvider>(); texts && enterText)
    enterText->SetText(texts->GetTilePanelEnterLocalized(type));
  if (goodsContainerT) goodsContainerT->SetActive(true);
  if (goodIcon) {
    // The type chooses the source of the icon and the cast confirms the class. A Trade tile of
    // some other class leaves the sprite as it was.
    if (type == ETileType::Trade) {
      if (const auto* kiosk = dynamic_cast<const MapTile_Kiosk*>(tile)) goodIcon->SetSprite(kiosk->GetGoodSprite());
    } else if (type == ETileType::Business) {
      goodIcon->SetSprite(businessSprite);
    } else if (type == ETileType::Store) {
      if (const auto* warehouse = dynamic_cast<const MapTile_Warehouse*>(tile))
        goodIcon->SetSprite(warehouse->GetGoodSprite());
    }
  }
  const BannerImage banner = tile->GetBannerImage();
  // The banner is drawn by a task nobody waits for, so it may appear after the caption and icon.
  if (!banner.isNone() && bannerDrawer) bannerDrawer->Draw(banner.id, type).Forget();
}

// Replaces the earlier callback; an empty one makes taps do nothing.
void TilePanelDrawer::SetOnClick(std::function<void()> onClick) { _savedOnClick = std::move(onClick); }

void TilePanelDrawer::OnClicked() {
  // The body can still be hit while it fades out, but `isShown` is already false by then. Asking
  // the rules again covers a menu or banner that came up after the panel was shown.
  if (isShown && ShouldShowTilePanel() && _savedOnClick) _savedOnClick();
}

void TilePanelDrawer::Play(const char* state) {
  if (animator) animator->Play(state, engine::Animator::kAllLayers, 0);
}

// --- Template

namespace tile_panel_drawer {

// The panel's body, the one button a tap on the panel hits: named for what it does, entering the tile.
constexpr const char* kButton = "EnterTileButton";
constexpr float kSlideDistance = 120;
constexpr float kShowSeconds = 0.25f;
constexpr float kHideSeconds = 0.2f;
constexpr engine::Color kPlate{0.16f, 0.14f, 0.2f, 0.94f};
constexpr engine::Color kCaption{1, 0.86f, 0.4f, 1};

// The body's slide (its anchored height over the panel's) and fade (its canvas group).
engine::ClipCurve Slide(engine::AnimationCurve curve) {
  engine::ClipCurve slide;
  slide.path = kButton;
  slide.channel = "tile_panel_slide";
  slide.curve = std::move(curve);
  slide.apply = [](engine::GameObject& body, float y) {
    // Moves the body inside the panel, not the panel itself, so the slide does not undo the place
    // Enable gave the panel in the ring.
    if (auto* rt = body.rectTransform()) rt->SetAnchoredPosition({0, y});
  };
  return slide;
}

engine::ClipCurve Fade(engine::AnimationCurve curve) {
  engine::ClipCurve fade;
  fade.path = kButton;
  fade.channel = "tile_panel_alpha";
  fade.curve = std::move(curve);
  fade.apply = [](engine::GameObject& body, float alpha) {
    // Needs the CanvasGroup that Build adds to the body; without one the panel would slide but not
    // fade.
    if (auto* group = body.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(alpha);
  };
  return fade;
}

// Hidden at rest; "Show" slides the body up into place as it fades in, "Hide" fades it out and drops it.
engine::AnimatorControllerPtr PanelController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "TilePanel";
  auto hidden = std::make_shared<engine::AnimationClip>();
  hidden->name = "Hidden";
  // The default state: the body is off, and so cannot be tapped, until "Show" is first played.
  hidden->curves.push_back({kButton, engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, 1, 0), {}, {}});
  auto show = std::make_shared<engine::AnimationClip>();
  show->name = TilePanelDrawer::ShowAnimationState;
  show->length = kShowSeconds;
  show->curves.push_back(
      {kButton, engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, kShowSeconds, 1), {}, {}});
  show->curves.push_back(Slide(engine::AnimationCurve({{0, -kSlideDistance}, {kShowSeconds, 0}})));
  // Fully opaque at 0.15 s, while the slide runs on to 0.25 s, so the last part of the rise is
  // seen clearly.
  show->curves.push_back(Fade(engine::AnimationCurve({{0, 0}, {kShowSeconds * 0.6f, 1}, {kShowSeconds, 1}})));
  auto hide = std::make_shared<engine::AnimationClip>();
  hide->name = TilePanelDrawer::HideAnimationState;
  hide->length = kHideSeconds;
  // Keeps the body on until 0.19 s of the 0.2 s, so that the fade can be seen before it goes off.
  hide->curves.push_back({kButton, engine::ClipProperty::Active,
                          engine::AnimationCurve({{0, 1}, {kHideSeconds - 0.01f, 1}, {kHideSeconds, 0}}), {}, {}});
  // Drops only 60, half the distance of the rise, as the fade has hidden the body by then.
  hide->curves.push_back(Slide(engine::AnimationCurve({{0, 0}, {kHideSeconds, -kSlideDistance / 2}})));
  hide->curves.push_back(Fade(engine::AnimationCurve({{0, 1}, {kHideSeconds, 0}})));
  engine::AnimatorControllerLayer layer;
  layer.defaultState = hidden->name;
  // The names come from the constants that Enable plays, so clip and call cannot drift apart.
  layer.states = {{hidden->name, hidden, 1.0f, {}}, {show->name, show, 1.0f, {}}, {hide->name, hide, 1.0f, {}}};
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace tile_panel_drawer

TilePanelDrawer& TilePanelDrawer::Build(engine::Transform& parent) {
  using namespace tile_panel_drawer;
  // Inside the board's ring, low down under the quest list and the dice, so the tiles and the hero stay in
  // sight on any screen shape.
  auto& rt = ui_nodes::Node("TilePanel", parent, {0.5f, 0.5f}, {0, -200}, {440, 250});
  engine::GameObject& object = rt.gameObject();
  // Built asleep, so that every part is in place when the panel and its button wake.
  object.SetActive(false);

  // The node's name is also the path in each clip; both use kButton, because a differing name
  // would leave the clips without a target.
  auto& body = ui_nodes::Stretch(kButton, rt);
  body.gameObject().AddComponent<engine::ui::CanvasGroup>();
  auto& plate = ui_nodes::Plate(body, kPlate, true);
  auto& toolkit = body.gameObject().AddComponent<engine::ui::Button>();
  toolkit.targetGraphic = &plate;
  auto& observed = body.gameObject().AddComponent<ObservedButton>();
  observed.Button = &toolkit;
  QA_TRACE(QaId::Tag(&observed, "tile_panel"));

  // The caption along the top, the banner under it on the left and the goods icon on the right.
  auto& caption =
      ui_nodes::Label("EnterText", body, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 75}, {420, 70}, 46, kCaption);
  // Spans -200 to 60 across, and the goods container 102 to 198, so the two stand side by side
  // within the panel's half width of 220. Both end below the caption, whose lower edge is at 40.
  auto& bannerRt = ui_nodes::Node("Banner", body, {0.5f, 0.5f}, {-70, -45}, {260, 110});
  auto& bannerImage = ui_nodes::Plate(bannerRt, {1, 1, 1, 1});
  auto& banner = bannerRt.gameObject().AddComponent<BannerDrawer>();
  banner.images.push_back(&bannerImage);
  auto& goodsRt = ui_nodes::Node("GoodsContainer", body, {0.5f, 0.5f}, {150, -45}, {96, 96});
  ui_nodes::Plate(goodsRt, {1, 1, 1, 0.18f});
  auto& iconRt = ui_nodes::Node("GoodIcon", goodsRt, {0.5f, 0.5f}, {0, 0}, {84, 84});
  auto& icon = ui_nodes::Plate(iconRt, {1, 1, 1, 1});

  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(PanelController());
  // Added while the object is asleep, so Awake runs only after the references below are set.
  auto& panel = object.AddComponent<TilePanelDrawer>();
  panel.goodsContainerT = &goodsRt.gameObject();
  panel.goodIcon = &icon;
  panel.businessSprite = engine::Sprites::Get("tile_business");
  panel.button = &observed;
  panel.bannerDrawer = &banner;
  panel.enterText = &caption;
  panel.animator = &animator;
  // Wakes the panel, which subscribes to the button; the body stays off in the animator's default
  // state.
  object.SetActive(true);
  return panel;
}
