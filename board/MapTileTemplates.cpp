/*
 * Assembles in code the scene objects that serve as the board's tile templates. SetUp hangs an
 * inactive holder under the board and has Build fill it, one object tree per tile letter. Every
 * tree starts in Make, which creates the common parts and wires them to the tile; the kiosk,
 * business, warehouse, chance and jail makers then add or adjust their own. The animation clips
 * find their targets by object path, so the object names must stay in step with them.
 */
#include "board/MapTileTemplates.h"

#include <string>
#include <tuple>

#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTileAnimator.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Chance.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Granny.h"
#include "board/MapTile_Jail.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/components/ObjectProgressbar.h"

namespace {

// Lying flat on the board plane (world XZ), facing the camera above.
const engine::Quaternion kFlat = engine::Quaternion::Euler(90, 0, 0);

// The tile's state-change and level-up: its plate pops up and settles, telling the tile animator its middle
// (the new look is drawn) and its end (the tile's window may open). A bought kiosk's window reopens at the
// state change's end, within the half second a tutorial waits after the purchase before it closes that window.
engine::AnimatorControllerPtr TileController() {
  // Each call builds a new controller, so templates do not share one. Tile_Idle, the default
  // state, has no curves and leaves the plate alone.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "MapTile";
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "Tile_Idle";
  engine::AnimatorControllerLayer layer;
  layer.defaultState = idle->name;
  layer.states = {{idle->name, idle, 1.0f, {}}};
  // Clip name, length in seconds and peak scale. Change_State takes the plate from 1 to 1.2 at 0.2
  // s, where Middle is reported, and back to 1 at 0.4 s with End. Level_Up does the same over 0.5
  // s, peaking at 1.12 at 0.25 s.
  for (auto [name, length, peak] : {std::tuple{"Change_State", 0.4f, 1.2f}, std::tuple{"Level_Up", 0.5f, 1.12f}}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    // The path starts below the object holding the Animator and must match the Root and Model
    // names given in Make. Only the plate is scaled; the icon and level text hang under Root
    // beside Model and keep their size.
    for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY, engine::ClipProperty::LocalScaleZ})
      clip->curves.push_back(
          {"Root/Model", axis, engine::AnimationCurve({{0, 1}, {length / 2, peak}, {length, 1}}), {}, {}});
    engine::AnimationEvent middle;
    middle.time = length / 2;
    // Must spell the name of MapTileAnimator's method; that component sits on the same object as
    // the Animator.
    middle.functionName = "AnimationEvent";
    middle.intParameter = static_cast<int>(MapTileAnimationEvent::Middle);
    engine::AnimationEvent end = middle;
    end.time = length;
    end.intParameter = static_cast<int>(MapTileAnimationEvent::End);
    clip->events = {middle, end};
    layer.states.push_back({clip->name, clip, 1.0f, {}});
  }
  controller->layers.push_back(std::move(layer));
  return controller;
}

// The top object holds the tile, its MapTileAnimator and the Animator; Root below it holds Model
// and Icon. The kind names both object and sprite: "jail" gives Tile_jail and tile_jail. Callers
// may cast the result back to Tile, since that is the class added here.
template <class Tile>
engine::Ref<MapTile> Make(engine::Transform& holder, const char* tileID, const std::string& kind) {
  auto& root = engine::GameObject::Create("Tile_" + kind, &holder);
  root.SetActive(false);
  auto& tile = root.AddComponent<Tile>();
  tile.tileID = tileID;
  auto& slide = engine::GameObject::Create("Root", &root.transform());
  auto& model = engine::GameObject::Create("Model", &slide.transform());
  model.transform().SetLocalRotation(kFlat);
  auto& plate = model.AddComponent<engine::SpriteRenderer>();
  plate.SetSprite(engine::Sprites::Get("tile_" + kind));
  auto& icon = engine::GameObject::Create("Icon", &slide.transform());
  icon.transform().SetLocalPosition({0, 0.05f, 0});
  icon.transform().SetLocalRotation(kFlat);
  auto& iconRenderer = icon.AddComponent<engine::SpriteRenderer>();
  iconRenderer.sortingOrder = 1;
  auto& animator = root.AddComponent<MapTileAnimator>();
  animator.animator = &root.AddComponent<engine::Animator>();
  animator.animator->SetController(TileController());
  tile.rootT = &slide.transform();
  tile.model = &model;
  tile.icon = &iconRenderer;
  tile.animator = &animator;
  return engine::Ref<MapTile>(&tile);
}

// The cage's bars over the jail tile: hidden until the lock state drops it onto the tile, hidden again when the
// unlock state has lifted it.
engine::AnimatorControllerPtr CageController() {
  // Paths here start below the Cage object, where MakeJail puts the Animator, so Bars must be its
  // direct child.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "JailCage";
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "JailCage_Idle";
  auto lock = std::make_shared<engine::AnimationClip>();
  lock->name = MapTile_Jail::LockState;
  lock->length = 0.35f;
  auto unlock = std::make_shared<engine::AnimationClip>();
  unlock->name = MapTile_Jail::UnlockState;
  unlock->length = 0.4f;
  // Only X and Y are scaled, the two axes a sprite spans. Locking shrinks the bars from 1.6 to
  // 0.92 at 0.25 s and settles at 1 at 0.35 s; unlocking swells them to 1.15 at 0.15 s, then
  // shrinks them to 0 at 0.4 s.
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY}) {
    lock->curves.push_back({"Bars", axis, engine::AnimationCurve({{0, 1.6f}, {0.25f, 0.92f}, {0.35f, 1}}), {}, {}});
    unlock->curves.push_back({"Bars", axis, engine::AnimationCurve({{0, 1}, {0.15f, 1.15f}, {0.4f, 0}}), {}, {}});
  }
  // Each state drives the active flag of Bars itself: idle holds it at 0, and lock holds it at 1
  // from its first moment, or the drop would not be seen.
  idle->curves.push_back({"Bars", engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, 1, 0), {}, {}});
  lock->curves.push_back({"Bars", engine::ClipProperty::Active, engine::AnimationCurve::Constant(0, 0.35f, 1), {}, {}});
  // The flag stays at 1 until 0.39 s so that the shrinking remains visible, and reaches 0 only at
  // the clip's end.
  unlock->curves.push_back(
      {"Bars", engine::ClipProperty::Active, engine::AnimationCurve({{0, 1}, {0.39f, 1}, {0.4f, 0}}), {}, {}});
  engine::AnimatorControllerLayer layer;
  layer.defaultState = idle->name;
  layer.states = {{idle->name, idle, 1.0f, {}}, {lock->name, lock, 1.0f, {}}, {unlock->name, unlock, 1.0f, {}}};
  controller->layers.push_back(std::move(layer));
  return controller;
}

// A flat sprite under the tile's raised part, above the plate.
engine::SpriteRenderer& Decal(engine::Transform& slide, const char* name, const char* sprite, engine::Vector3 at,
                              float scale, int order) {
  auto& part = engine::GameObject::Create(name, &slide);
  part.transform().SetLocalPosition(at);
  part.transform().SetLocalRotation(kFlat);
  part.transform().SetLocalScale({scale, scale, scale});
  auto& renderer = part.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprites::Get(sprite));
  renderer.sortingOrder = order;
  return renderer;
}

// The level in the plate's top right corner; empty while the tile is free.
engine::WorldText& LevelText(engine::Transform& slide) {
  auto& part = engine::GameObject::Create("LevelText", &slide);
  part.transform().SetLocalPosition({0.3f, 0.08f, 0.3f});
  auto& text = part.AddComponent<engine::WorldText>();
  text.characterSize = 0.24f;
  text.color = {1, 1, 1, 1};
  text.sortingOrder = 3;
  return text;
}

// The goods icon sits in the plate's top left corner, clear of the letter.
void CornerIcon(MapTile& tile) {
  // Replaces the centred placement from Make, so it must run after it; the height of 0.06 keeps
  // the icon above the plate.
  auto& icon = tile.icon->transform();
  icon.SetLocalPosition({-0.29f, 0.06f, 0.29f});
  icon.SetLocalScale({0.3f, 0.3f, 0.3f});
}

engine::Ref<MapTile> MakeKiosk(engine::Transform& holder) {
  auto tile = Make<MapTile_Kiosk>(holder, "T", "kiosk");
  auto& kiosk = static_cast<MapTile_Kiosk&>(*tile);
  CornerIcon(kiosk);
  auto& slide = *kiosk.rootT;
  kiosk.levelText = &LevelText(slide);
  // Ten segments along the plate's bottom edge.
  auto& bar = engine::GameObject::Create("GoodsBar", &slide);
  bar.transform().SetLocalPosition({0, 0.07f, -0.36f});
  auto& progress = bar.AddComponent<ObjectProgressbar>();
  progress.rootT = &bar.transform();
  progress.segmentCount = 10;
  progress.segmentOffset = 0.07f;
  progress.fillColor = {1.0f, 0.84f, 0.25f, 1};
  // The segments come from the app-wide pool, which the game root gives this template.
  auto& segment = Decal(bar.transform(), "Segment", "tile_bar_segment", {}, 1, 2);
  // This object is the pattern the bar's segments are made from, not a segment on show, so it
  // stays hidden.
  segment.gameObject().SetActive(false);
  auto& pooled = segment.gameObject().AddComponent<MPoolObject>();
  pooled.poolObjectSubtype = MapTileTemplates::GoodsBarSegmentSubtype;
  pooled.initialSpawnCount = 0;
  progress.segmentPrefab = &pooled;
  bar.SetActive(false);
  kiosk.goodsBar = &progress;
  return tile;
}

engine::Ref<MapTile> MakeBusiness(engine::Transform& holder) {
  auto tile = Make<MapTile_Business>(holder, "B", "business");
  auto& business = static_cast<MapTile_Business&>(*tile);
  auto& slide = *business.rootT;
  business.levelText = &LevelText(slide);
  auto& outline = Decal(slide, "Outline", "tile_outline", {0, 0.04f, 0}, 1, 1);
  outline.color = {1.0f, 0.84f, 0.25f, 1};
  // Matches a neutral tile; MapTile_Business::OnDraw switches the outline on in any other state.
  outline.gameObject().SetActive(false);
  business.outline = &outline.gameObject();
  return tile;
}

engine::Ref<MapTile> MakeWarehouse(engine::Transform& holder) {
  auto tile = Make<MapTile_Warehouse>(holder, "S", "warehouse");
  CornerIcon(*tile);
  return tile;
}

// The chance tile shows the icon of the mini-game it was turned into.
engine::Ref<MapTile> MakeChance(engine::Transform& holder) {
  auto tile = Make<MapTile_Chance>(holder, "C", "chance");
  auto& chance = static_cast<MapTile_Chance&>(*tile);
  // MapTile_Chance::SyncView looks icons up by these keys; a type left out here would keep the
  // tile's earlier look when it is turned into that mini-game.
  for (auto [type, art] : {std::tuple{EMinigameType::Lottery, "tile_icon_lottery"},
                           std::tuple{EMinigameType::ThimblesNoBid, "tile_icon_thimbles_no_bid"},
                           std::tuple{EMinigameType::ThimblesBid, "tile_icon_thimbles_bid"},
                           std::tuple{EMinigameType::FortuneWheel, "tile_icon_fortune_wheel"}})
    chance.minigameIcons[type] = engine::Sprites::Get(art);
  return tile;
}

engine::Ref<MapTile> MakeJail(engine::Transform& holder) {
  auto tile = Make<MapTile_Jail>(holder, "J", "jail");
  auto& jail = static_cast<MapTile_Jail&>(*tile);
  // The cage hangs on the tile itself, beside Root, with an Animator of its own, so the lock
  // states and the tile's state-change clips run on separate controllers.
  auto& cage = engine::GameObject::Create("Cage", &jail.transform());
  auto& cageAnimator = cage.AddComponent<engine::Animator>();
  cageAnimator.SetController(CageController());
  jail.cageAnimator = &cageAnimator;
  auto& bars = engine::GameObject::Create("Bars", &cage.transform());
  bars.transform().SetLocalPosition({0, 0.1f, 0});
  bars.transform().SetLocalRotation(kFlat);
  auto& barsRenderer = bars.AddComponent<engine::SpriteRenderer>();
  barsRenderer.SetSprite(engine::Sprites::Get("jail_cage"));
  barsRenderer.sortingOrder = 2;
  bars.SetActive(false);
  jail.maxDiceRolls = 3;
  jail.jailedSound = "jail_lock";
  jail.escapeSound = "jail_escape";
  jail.failedSound = "jail_fail";
  return tile;
}

}  // namespace

namespace MapTileTemplates {

void SetUp(MapBehaviour& board) {
  auto& holder = engine::GameObject::Create("Tile Templates", &board.transform());
  // Switched off before Build runs, so the templates are created under an inactive parent.
  holder.SetActive(false);
  board.tileTemplates = Build(holder.transform());
  // A failed load leaves the board's config as it was.
  if (auto config = MapConfigSO::Load()) board.config = std::make_shared<const MapConfigSO>(std::move(*config));
}

// Braces evaluate their entries left to right, so the objects are created in list order. Kinds
// with no extra parts come straight from Make.
std::vector<engine::Ref<MapTile>> Build(engine::Transform& holder) {
  return {
      Make<MapTile_Home>(holder, "X", "home"),
      MakeKiosk(holder),
      MakeBusiness(holder),
      MakeWarehouse(holder),
      MakeChance(holder),
      Make<MapTile_Fight>(holder, "F", "fight"),
      MakeJail(holder),
      Make<MapTile_Granny>(holder, "G", "granny"),
      Make<MapTile_Hospital>(holder, "H", "hospital"),
      Make<MapTile_Market>(holder, "M", "market"),
      Make<MapTile_Empty>(holder, "E", "empty"),
  };
}

// Build's list holds one kiosk and so yields one entry, its segment pattern. A null tile, another
// kind, or a kiosk lacking a bar or segment is passed over; the dynamic_cast of a null pointer is
// null too.
std::vector<engine::Ref<PoolObject>> PoolTemplates(const std::vector<engine::Ref<MapTile>>& templates) {
  std::vector<engine::Ref<PoolObject>> pooled;
  for (const auto& tile : templates)
    if (const auto* kiosk = dynamic_cast<const MapTile_Kiosk*>(tile.get()); kiosk && kiosk->goodsBar)
      if (kiosk->goodsBar->segmentPrefab) pooled.push_back(kiosk->goodsBar->segmentPrefab);
  return pooled;
}

}  // namespace MapTileTemplates
