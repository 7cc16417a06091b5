/*
 * Reads the static game root afresh on each call: without one, readiness is false and the event
 * pointer null. A non-null pointer refers into the current root.
 */
#include "startup/DistrictContentContext.h"

#include "board/Game.h"
#include "startup/UnusedAssetsPurge.h"

bool DistrictContentContext::GameExists() const { return static_cast<bool>(Game::inst); }

bool DistrictContentContext::IsGameReady() const { return Game::inst && Game::GameIsReady(); }

engine::Event<>* DistrictContentContext::MapChanged() { return Game::inst ? &Game::inst->MapChanged : nullptr; }

void DistrictContentContext::PurgeUnusedAssets(const std::string& reason) { UnusedAssetsPurge::Run(reason); }
