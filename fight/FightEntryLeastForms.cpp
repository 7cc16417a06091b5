/*
 * Answers the warm-up with an already finished task and calls the scene loader synchronously, if
 * one was given.
 */
#include "fight/FightEntryLeastForms.h"

#include "engine/task/Task.h"

engine::Task<> FightIntroLeastForm::PrewarmIntroAsync() { return engine::CompletedTask(); }

void FightIntroLeastForm::PlayIntro(const FightData&, std::function<void()> loadFightScene) {
  if (loadFightScene) loadFightScene();
}
