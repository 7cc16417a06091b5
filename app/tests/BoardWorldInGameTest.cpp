/*
 * Boots the whole game headless and checks what lies under the ring of tiles, once with the
 * catalogue as shipped and once with its board worlds cut out. The first run reaches the spawned
 * world and its ground through the world manager. The second has to swap the current catalogue
 * before the boot, and its fixture clears it afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "content/ContentCatalog.h"
#include "engine/LogCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "worldmap/World.h"
#include "worldmap/WorldManager.h"

namespace board_world_in_game_test {

using BoardWorldInGameTest = BootedGameRuns;

// The first district stands on its ground: one world under the world manager, its picture drawn from art
// and covering every tile of the ring.
TEST_F(BoardWorldInGameTest, TheDistrictsBoardStandsOnItsGround) {
  auto h = Boot(start);
  WorldManager* manager = WorldManager::inst.get();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsReady());
  ASSERT_EQ(manager->spawnedWorlds.size(), 1u);
  World* world = manager->spawnedWorlds[0]->GetComponent<World>();
  ASSERT_TRUE(world && world->map && world->map->sprite());
  EXPECT_FALSE(world->map->sprite()->isPlaceholder);
  const auto ground = world->GroundBounds();
  ASSERT_TRUE(ground);
  ASSERT_TRUE(Game::inst && Game::inst->map);
  ASSERT_FALSE(Game::inst->map->tiles.empty());
  for (const MapTile* tile : Game::inst->map->tiles) {
    const engine::Vector3 at = tile->transform().position();
    // The ground's bounds are flat, so their y is compared with the tile's z; a position exactly
    // on an edge counts as outside.
    EXPECT_TRUE(at.x > ground->Min.x && at.x < ground->Max.x && at.z > ground->Min.y && at.z < ground->Max.y)
        << tile->tileID;
  }
  Quit(*h);
}

class BoardWorldMissingInGameTest : public CopiedDataBootTest {
 protected:
  // The current catalogue is static and would outlive the test; the destructor clears it even when
  // an ASSERT ends the test early.
  ~BoardWorldMissingInGameTest() override { ContentCatalog::SetCurrent(std::nullopt); }
};

// A catalogue without the district's world still brings the game to ready, on the tiles alone.
TEST_F(BoardWorldMissingInGameTest, ACatalogueWithoutTheWorldEntersWithoutWorldBoard) {
  const std::string catalog = (folder / "content" / "catalog.json").string();
  std::ifstream in(catalog);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  // The dot stops at a line's end, so a match stays within one line's entry, plus the whitespace
  // before it and a following comma. The temporary stream closes with this statement, so the load
  // below reads the finished file.
  std::ofstream(catalog) << std::regex_replace(text, std::regex(R"(\s*\{"key": "board_world_\d".*\},?)"), "");
  ContentCatalog::SetCurrent(ContentCatalog::LoadFile(catalog));
  // Stops here if the pattern matched nothing, since the boot would then find the world as usual.
  ASSERT_EQ(ContentCatalog::Current().Find("board_world_0"), nullptr);
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[WorldManager] Map asset null for index 0 (offline?) — entering without world board."));
  EXPECT_EQ(engine::Object::FindObjectOfType<World>(true), nullptr);
  ASSERT_TRUE(Game::inst && Game::inst->map);
  EXPECT_FALSE(Game::inst->map->tiles.empty());
  Quit(*h);
}

}  // namespace board_world_in_game_test
