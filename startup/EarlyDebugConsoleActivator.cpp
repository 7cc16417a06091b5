/*
 * Configures the logger before the console check, so logging is set up even when the console stays
 * off.
 */
#include "startup/EarlyDebugConsoleActivator.h"

#include "core/DiagLog.h"
#include "engine/scene/GameObject.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/qa/UiTapTracer.h"

void EarlyDebugConsoleActivator::Awake() {
  DiagLog::Configure(config.get());
  if (!config || !config->ConsoleEnabled) return;
  if (console) console->SetActive(true);
  UiTapTracer::Install();
}
