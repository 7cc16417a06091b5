#pragma once

// The first-character choice screen, as the boot starts it early.
class ICharacterScreenController {
 public:
  virtual ~ICharacterScreenController() = default;
  // Once per run: starts preparing the screen in the background; returns at once.
  virtual void BeginEarlyShow() = 0;
};

// Least form until CharacterScreen exists. There is nothing to prepare.
class CharacterScreenController final : public ICharacterScreenController {
 public:
  void BeginEarlyShow() override {}
};
