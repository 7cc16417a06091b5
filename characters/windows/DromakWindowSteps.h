#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/AssetReference.h"
#include "core/playevents/EStatType.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"

namespace Analytics::Data {
struct DromaksDetails;
}
namespace engine {
class Component;
class RectTransform;
}  // namespace engine
class CurrencyContainer;
class IDromakRarityDetailsProvider;
class IDromakWindowHost;
class IDromaksStorage;
struct DromakCard;

// The steps both character windows share: the hidden stats, the price check, the slide in and the
// level-up paid in seeds.
namespace DromakWindowSteps {

// The hero's card id.
inline constexpr std::int32_t DefaultDromakId = -1;

// Stats a template lists that no window rows: None, ExpRequired, Damage, MoveSpeed, AttackRange, Power.
bool IsHiddenStat(EStatType type);
// The balance of the price's largest currency is below its amount.
bool IsShort(const CurrencyContainer& price);
// The level-up price as the button shows it: dark icons, no tint, full thousands.
std::string PriceText(const CurrencyContainer& price);

// Moves `rect` for `seconds` of unscaled time from `start` to its world position when the routine
// starts, along the art database's ease-in-out curve; the last frame puts it at the end.
engine::Routine Slide(engine::Ref<engine::RectTransform> rect, engine::Vector2 start, float seconds);

// A window's slide in, run by the window: one at a time, and a slide cut short leaves the panel where it
// ends, so the next one starts from the right place.
class WindowSlide {
 public:
  void Start(engine::Component& window, engine::Ref<engine::RectTransform> rect, engine::Vector2 start,
             float seconds);
  void Stop(engine::Component& window, engine::RectTransform* rect);
  bool IsRunning() const { return _slide.IsRunning(); }

 private:
  engine::RoutineHandle _slide;
  std::optional<engine::Vector3> _slideEnd;
};

// The content scrolled back to its top, for a window that closes.
void ResetContentScroll(engine::RectTransform* content);

// What a window needs to level a card up.
struct LevelUpServices {
  std::shared_ptr<IDromakRarityDetailsProvider> rarityDetails;
  std::shared_ptr<IDromaksStorage> storage;
  std::shared_ptr<IDromakWindowHost> host;
};

// Levels `card` up by one, paid in seeds: at the level cap it logs and pays nothing; short of seeds it opens
// the not-enough flow with "DromakUpgrade <id>"; otherwise it pays the price of the current level, stores
// the card one level higher, raises the three upgrade play events, plays `upgradeSound`, redraws the
// HUD's power and the gang screen. Answers the change report (detail ByPlayer) when the card rose.
std::optional<Analytics::Data::DromaksDetails> LevelUp(DromakCard& card, const LevelUpServices& services,
                                                       const std::string& owner,
                                                       const std::optional<AssetReference>& upgradeSound);

}  // namespace DromakWindowSteps
