/*
 * Answers the interface's lookup with DailyManager's own current pointer, which may be null.
 */
#include "goals/DailyManager.h"

IDailyManager* IDailyManager::Current() {
  return DailyManager::inst();
}
