// Linked into every test program: the process keeps its files in a data folder of its own, made as it
// starts and removed as it ends, so tests run side by side never share, race on or fill the player's real
// data folder. A test that wants a fresh folder still makes its own TestDataFolder, which hands this one
// back when it ends.
#include "engine/Application.h"

namespace {
const engine::TestDataFolder processDataFolder;
}  // namespace
