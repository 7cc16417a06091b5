#include "board/DoubleBonusScreen.h"

#include <fmt/format.h>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/ILocalization.h"

DoubleBonusScreen& DoubleBonusScreen::inst() {
  if (DoubleBonusScreen* screen = _instance.get()) return *screen;
  auto& object = engine::GameObject::Create(ObjectName);
  engine::Object::DontDestroyOnLoad(object);
  return object.AddComponent<DoubleBonusScreen>();
}

void DoubleBonusScreen::Awake() {
  _instance = engine::Ref<DoubleBonusScreen>(this);
  if (!localization)
    if (ServiceLocator* locator = ServiceLocator::Instance()) localization = locator->Get<ILocalization>();
}

void DoubleBonusScreen::OnDestroy() {
  if (_instance.get() == this) _instance = {};
}

void DoubleBonusScreen::Play(const char* trigger) {
  lastTrigger = trigger;
  engine::Log::Info(fmt::format("[DoubleBonusScreen] {0}", trigger));
}

void DoubleBonusScreen::PlayDouble() { Play(DoubleTrigger); }

void DoubleBonusScreen::PlayFail() { Play(FailTrigger); }

void DoubleBonusScreen::PlayDoubleMultiplier(std::int32_t multiplier) {
  if (multiplier == 1) {
    PlayDouble();
    return;
  }
  std::string prefix = localization ? localization->Get(multiplierLocalizationKey) : std::string();
  // A missing term reads "#key#".
  if (prefix.empty() || prefix == "#" + multiplierLocalizationKey + "#") {
    engine::Log::Error("Localization key \"" + multiplierLocalizationKey + "\" is missing!");
    prefix = "x";
  }
  textMultiplier = textMultiplierBackground = fmt::format("{0}{1}", prefix, multiplier);
  Play(MultiplierTrigger);
  engine::Log::Info(fmt::format("[DoubleBonusScreen] {0}", textMultiplier));
}

void DoubleBonusScreen::PlayIncome(std::int32_t income, std::int32_t count) {
  incomes.clear();
  if (count < 1) return;
  const engine::Vector3 origin = incomePosition;
  engine::Vector3 point{origin.x + incomePositionOffset.x, origin.y + incomePositionOffset.y, origin.z};
  float side = -1;
  for (std::int32_t i = 0; i < count; ++i) {
    incomes.push_back({income, point});
    engine::Log::Info(fmt::format("[DoubleBonusScreen] +{0} at ({1}, {2})", income, point.x, point.y));
    point.y += incomeNextPositionOffset.y;
    point.x += side * incomeNextPositionOffset.x;
    side = -side;
  }
}
