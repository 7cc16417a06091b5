#pragma once

#include "engine/scene/Template.h"

class FightManager;

// The fighter templates of the content group "fighters_common" (the ally, enemy and boss fighters, under the
// template "FightersCommon") and the fight scene's manager with its settings.
class FighterTemplates {
 public:
  static constexpr const char* CommonKey = "FightersCommon";
  static constexpr const char* AllyKey = "Fighter_Ally";
  static constexpr const char* EnemyKey = "Fighter_Enemy";
  static constexpr const char* BossKey = "Fighter_Boss";
  // The content entry of the fight icons the fighters and abilities ask the manager for.
  static constexpr const char* FightIconsKey = "fight_icons";
  // The shipped picture a fight is drawn on when its district gives none.
  static constexpr const char* DefaultFightLocationSprite = "fight_location_default";

  // Registers the four templates (again after a content reload); idempotent.
  static void Register();
  // The three fighter templates, without registering them.
  static engine::Template Ally();
  static engine::Template Enemy();
  static engine::Template Boss();
  // Puts a fight manager with the shipped settings on `root`.
  static FightManager& AddManager(engine::GameObject& root);
};
