/*
 * Lets a developer start a feature-requested show from the debug console. The constructor
 * registers the command, and its handler looks up the controller anew on each call, logging an
 * error and stopping when the locator or the controller is absent.
 */
#include "ui/popupqueue/dev/FeatureAutoShowTestCheats.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/popupqueue/dev/FeatureAutoShowTestController.h"

FeatureAutoShowTestCheats::FeatureAutoShowTestCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("pq_feature_autoshow_test",
               "Тест OnFeatureTrigger: FeatureAutoShowTestController.RequestFeatureAutoShow()",
               &FeatureAutoShowTestCheats::Cmd_RequestFeatureAutoShow);
}

// Being static, it has no instance to take the controller from, hence the service locator.
void FeatureAutoShowTestCheats::Cmd_RequestFeatureAutoShow() {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (!locator) {
    engine::Log::Error("[FeatureAutoShowTestCheats] ServiceLocator не инициализирован.");
    return;
  }
  const auto controller = locator->Get<FeatureAutoShowTestController>();
  if (!controller) {
    engine::Log::Error(
        "[FeatureAutoShowTestCheats] FeatureAutoShowTestController не зарегистрирован. Добавьте "
        "FeatureAutoShowTestInstaller в установщики контейнера.");
    return;
  }
  controller->RequestFeatureAutoShow();
  engine::Log::Info(
      "[FeatureAutoShowTestCheats] Вызван RequestFeatureAutoShow() — дальше событие фичи → очередь "
      "автопоказа.");
}
