/*
 * Both methods ignore the language code and hand back already completed tasks, with readiness
 * reported as true.
 */
#include "content/ResourceLocalizationController.h"

engine::Task<bool> ResourceLocalizationController::IsResourceLocalizationReady(std::string) {
  return engine::Task<bool>::FromResult(true);
}

engine::Task<> ResourceLocalizationController::LoadResourceLocalization(std::string) {
  return engine::CompletedTask();
}
