#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/NamedValue.h"
#include "core/ValuePair.h"
#include "engine/Enum.h"
#include "engine/SystemLanguage.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

enum class EItemType : int;
enum class ETileState : int;
class GoodInfo;

// The look of a board tile in one state.
struct TileStateVisual {
  ETileState state{};
  std::shared_ptr<engine::Material> material;
  engine::Color mainColor;
  engine::Color accentColor;
};

// The icon and colour of an ability; the icon's asset name is the ability id.
struct AbilityVisual {
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color color;
};

// The art database of the game scene: named colours, curves and sprites, goods icons, tile-state and
// ability visuals, currency button colours, language flags and task icons, authored as data and only
// looked up by name, index or key. The game root loads it and publishes it once; from then on it is read
// through `inst()`. Every search is linear over a short list and the first matching entry wins.
class VezaDB {
 public:
  // The shipped database, under the content folder.
  static constexpr const char* FileName = "vezadb.json";
  // Answered for a colour name the database lacks.
  static constexpr engine::Color ErrorColor{1, 0, 1, 1};

  std::vector<NamedValue<engine::Color>> colors;
  std::vector<NamedValue<engine::AnimationCurve>> curves;
  std::vector<NamedValue<std::shared_ptr<engine::Sprite>>> sprites;
  // Indexed by a goods record's iconID.
  std::vector<std::shared_ptr<engine::Sprite>> goodIcons;
  std::vector<TileStateVisual> tileStateVisuals;
  std::vector<ValuePair<EItemType, engine::Color>> currencyButtonColor;
  std::vector<AbilityVisual> abilityVisuals;
  std::vector<ValuePair<engine::SystemLanguage, std::shared_ptr<engine::Sprite>>> localeFlags;
  // Named after the goal tracker kinds.
  std::vector<std::shared_ptr<engine::Sprite>> questIcons;
  // Only the transition screen's developer test shows it.
  std::shared_ptr<engine::Sprite> testTransitionSprite;

  // Reads a database file; sprites resolve by name through the content's sprite library. Throws an error
  // naming the file when it cannot be read or holds an entry it cannot understand.
  static std::shared_ptr<VezaDB> Load(const std::string& path);
  // The shipped file's path under the app's data folder.
  static std::string DefaultPath();

  // Publishes `db` unless a live database is published already (one that has been let go counts as none).
  static void TryInit(std::shared_ptr<VezaDB> db);
  // The published database, or null.
  static std::shared_ptr<VezaDB> inst() { return _inst.lock(); }

  // The first colour of that exact name; magenta with the error "Can't find color '<name>'" when none.
  static engine::Color Color(std::string_view name);
  // The first curve of that name; a new ease-in-out curve from (0, 0) to (1, 1), with the error "Can't
  // find curve '<name>'", when none.
  static engine::AnimationCurve Curve(std::string_view name);
  // The first sprite of that name, or null.
  static std::shared_ptr<engine::Sprite> Sprite(std::string_view name);
  static const TileStateVisual* GetTileStateVisual(ETileState state);
  // The flag of a language, else the first flag; null, with an error, without a database or flags.
  static std::shared_ptr<engine::Sprite> GetLocaleFlag(engine::SystemLanguage language);

  // The entry names of the named colours; read them through Color, as in Color(VezaDB::BLUE).
  static constexpr const char* BUTTON_RED = "button_red";
  static constexpr const char* BUTTON_GREEN = "button_green";
  static constexpr const char* BUTTON_GREY = "button_grey";
  static constexpr const char* TEXT_GREEN = "text_green";
  static constexpr const char* TEXT_RED = "text_red";
  static constexpr const char* TEXT_WHITE = "text_white";
  static constexpr const char* TEXT_DARK = "text_dark";
  static constexpr const char* RED = "red";
  static constexpr const char* GREEN = "green";
  static constexpr const char* GREY = "grey";
  static constexpr const char* RedAlert = "RedAlert";
  static constexpr const char* Fresh = "Fresh";
  static constexpr const char* BLUE = "blue";
  static constexpr const char* LIGHT = "image_light";
  // The same entry as TEXT_DARK.
  static constexpr const char* DARK = "text_dark";
  static engine::AnimationCurve CURVE_EASE_IN_OUT() { return Curve("curve_ease_in_out"); }
  static engine::AnimationCurve CURVE_BOUNCE_OUT() { return Curve("curve_bounce_out"); }
  // Always a new straight curve from (0, 0) to (1, 1), whatever the database holds.
  static engine::AnimationCurve CURVE_LINEAR() { return engine::AnimationCurve::Linear(0, 0, 1, 1); }

  // The goods icons; defined in economy/currency/GoodIcons.cpp, beside the goods record they read.
  // The icon at the good's iconID; null, with an error naming the goods id, for an id outside the list.
  std::shared_ptr<engine::Sprite> GetGoodIconSprite(const GoodInfo* good) const;
  // The untinted inline sprite tag of the good's icon sprite ("" without one).
  std::string GetGoodIconText(const GoodInfo* good) const;
  // The colour of the type's pair, else of the first pair.
  engine::Color GetCurrencyButtonColor(EItemType type) const;
  // The first visual whose sprite's asset name is `abilityID`, or null.
  const AbilityVisual* GetAbilityVisual(std::string_view abilityID) const;
  // The icon of a task's goal kind (`info.Goal.type`, a goal tracker kind), else the first quest icon.
  template <typename Info>
  std::shared_ptr<engine::Sprite> GetQuestIcon(const Info& info) const {
    return TaskIcon(engine::Enum::ToString(info.Goal.type));
  }
  template <typename Info>
  std::shared_ptr<engine::Sprite> GetAchievementIcon(const Info& info) const {
    return TaskIcon(engine::Enum::ToString(info.Goal.type));
  }
  template <typename Info>
  std::shared_ptr<engine::Sprite> GetDailyIcon(const Info& info) const {
    return TaskIcon(engine::Enum::ToString(info.Goal.type));
  }
  // The asset's own initialisation step has nothing to do.
  void Init() {}

 private:
  std::shared_ptr<engine::Sprite> TaskIcon(std::string_view kindName) const;

  static inline std::weak_ptr<VezaDB> _inst;
};

// A remote list of sprites found by asset name; the first match wins.
class SpriteListDB {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

 protected:
  std::shared_ptr<engine::Sprite> Find(std::string_view spriteName) const;
};

class DailyImagesDB : public SpriteListDB {
 public:
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName) const { return Find(spriteName); }
};

class QuestImagesDB : public SpriteListDB {
 public:
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName) const { return Find(spriteName); }
};

class GameEventImagesDB : public SpriteListDB {
 public:
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName) const { return Find(spriteName); }
};

class CharacterImagesDB : public SpriteListDB {
 public:
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view characterID) const { return Find(characterID); }
};

// The achievement badges, a data asset loaded on demand ({"badges": [sprite names]}); the look-up is
// awaitable for the screens that load badges on demand, and completes at once.
class AchievementImagesDB : public engine::Object {
 public:
  explicit AchievementImagesDB(std::string name = {}) : engine::Object(std::move(name)) {}
  std::vector<std::shared_ptr<engine::Sprite>> badges;

  // Builds the database from its content file; a file that is no such list is refused.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);

  // The badge of that asset name; null, with the error "Badge not found for <name>", when none.
  engine::Task<std::shared_ptr<engine::Sprite>> GetBadge(std::string spriteName) const;
};
