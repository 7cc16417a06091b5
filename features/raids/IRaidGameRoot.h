#pragma once

// What a raid run asks of the game root, which stands above the raid: the start-up binds it.
class IRaidGameRoot {
 public:
  virtual ~IRaidGameRoot() = default;
  // Hides or shows the board scene; showing sets the board up again, which returns the game mode to the board.
  virtual void SetMainSceneEnabled(bool value) = 0;
  // Makes the raid scene's fight manager the game root's fight manager and keeps the one it replaces; false,
  // with nothing changed, when the raid scene has no fight manager.
  virtual bool UseRaidFightManager() = 0;
  // Gives the game root back the fight manager that UseRaidFightManager replaced; nothing when none was taken.
  virtual void RestoreBoardFightManager() = 0;
  // The game root runs in raid mode: the raid's fight ticks with the frame.
  virtual void SetRaidGameMode() = 0;
};
