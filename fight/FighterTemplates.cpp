#include "fight/FighterTemplates.h"

#include <memory>

#include "board/IHeroController.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
// The manager's injected services, complete where it is added.
#include "fight/IAllySelectionController.h"
#include "fight/IFightAllyResultsController.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightEndController.h"
#include "fight/IFightSlots.h"
#include "fight/IFightSquadRouter.h"
#include "fight/IFightingExperienceDataProvider.h"
#include "fight/ISuperpunchController.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/components/SpriteProgressbar.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// The fight location picture (2.8 by 4.8 units as shipped) scaled to cover the fight camera's widest view.
constexpr float kFightLocationScale = 4.6f;
// Behind the health bars, fighters and slots.
constexpr int kFightLocationSortingOrder = -1000;

// A fighter: its collider, its health bar (a back and a fill sprite) and its power text, above the model.
engine::Template FighterTemplate(const char* key, engine::Color fillColor, float barWidth) {
  return engine::Template(key, [fillColor, barWidth](engine::GameObject& root) {
    auto& fighter = root.AddComponent<Fighter>();
    fighter.allySafeRadius = 0.2f;
    fighter.fightRange = 1.5f;
    fighter.rotationOffset = 0;
    fighter.minAnimationSpeed = 0.5f;
    fighter.maxSpeed = 2.5f;
    fighter.moveSpeedFactor = 1;
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.35f;
    capsule.height = 2;
    capsule.direction = 1;
    fighter.trigger = &capsule;

    auto& bar = engine::GameObject::Create("HealthBar", &root.transform());
    bar.transform().SetLocalPosition({0, 2.3f, 0});
    auto& back = bar.AddComponent<engine::SpriteRenderer>();
    back.SetSprite(engine::Sprites::Get("fight_hp_back"));
    back.color = {0.1f, 0.1f, 0.1f, 0.8f};
    bar.transform().SetLocalScale({barWidth, 0.12f, 1});
    auto& fill = engine::GameObject::Create("Fill", &bar.transform());
    auto& fillRenderer = fill.AddComponent<engine::SpriteRenderer>();
    fillRenderer.SetSprite(engine::Sprites::Get("fight_hp_fill"));
    fillRenderer.color = fillColor;
    fillRenderer.sortingOrder = 1;
    // Sliced, so the bar's value sets the fill's drawn width.
    fillRenderer.drawMode = engine::SpriteDrawMode::Sliced;
    auto& healthBar = bar.AddComponent<SpriteProgressbar>();
    healthBar.bgT = &bar.transform();
    healthBar.bgRend = &back;
    healthBar.fillT = &fill.transform();
    healthBar.fillRend = &fillRenderer;
    fighter.healthBar = &healthBar;
    bar.SetActive(false);

    auto& power = engine::GameObject::Create("PowerText", &root.transform());
    power.transform().SetLocalPosition({0, 2.6f, 0});
    auto& text = power.AddComponent<engine::WorldText>();
    text.characterSize = 0.25f;
    fighter.powerText = &text;
    power.SetActive(false);
  });
}

}  // namespace

engine::Template FighterTemplates::Ally() { return FighterTemplate(AllyKey, {0.3f, 0.85f, 0.3f, 1}, 1.0f); }
engine::Template FighterTemplates::Enemy() { return FighterTemplate(EnemyKey, {0.9f, 0.25f, 0.2f, 1}, 1.0f); }
engine::Template FighterTemplates::Boss() { return FighterTemplate(BossKey, {0.75f, 0.2f, 0.85f, 1}, 1.4f); }

void FighterTemplates::Register() {
  engine::Templates::Register(AllyKey, Ally());
  engine::Templates::Register(EnemyKey, Enemy());
  engine::Templates::Register(BossKey, Boss());
  // The group's root: the three fighters lie under it, inactive, for the content system to hold.
  engine::Templates::Register(CommonKey, engine::Template(CommonKey, [](engine::GameObject& root) {
                                for (const engine::Template& fighter : {Ally(), Enemy(), Boss()})
                                  engine::Instantiate(fighter, &root.transform()).SetActive(false);
                                root.SetActive(false);
                              }));
}

FightManager& FighterTemplates::AddManager(engine::GameObject& root) {
  auto& manager = root.AddComponent<FightManager>();
  manager.allyTemplate = Ally();
  manager.enemyTemplate = Enemy();
  manager.bossTemplate = Boss();
  manager.teamSize = 5;
  manager.allyMoveTime = 0.3f;
  manager.allyMoveCurve = [](float t) { return t * t * (3 - 2 * t); };
  manager._intervalMin = 0.1f;
  manager._intervalMax = 0.4f;
  manager.EnemyDamageColor = {1, 0.35f, 0.3f, 1};
  manager.EnemyHealingColor = {0.55f, 1, 0.45f, 1};
  manager.EnemyArmourColor = {0.6f, 0.75f, 1, 1};
  manager.AllyDamageColor = {1, 0.6f, 0.2f, 1};
  manager.AllyHealingColor = {0.3f, 1, 0.6f, 1};
  manager.AllyArmourColor = {0.45f, 0.85f, 1, 1};
  manager.fightIconsRef = AssetReference(FightIconsKey);
  // The location picture lies on the fight plane under both columns, its top away from the camera, large
  // enough to fill the view at the widest framing, and drawn before everything else.
  auto& location = engine::GameObject::Create("FightLocation", &root.transform());
  location.transform().SetLocalPosition({(manager._allyXPosition + manager._enemyXPosition) * 0.5f, -0.05f, 0});
  location.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
  location.transform().SetLocalScale({kFightLocationScale, kFightLocationScale, 1});
  auto& picture = location.AddComponent<engine::SpriteRenderer>();
  picture.sortingOrder = kFightLocationSortingOrder;
  manager._fightLocationSpriteRenderer = &picture;
  manager.defaultFightLocationSprite = DefaultFightLocationSprite;
  return manager;
}
