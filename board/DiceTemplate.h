#pragma once

namespace engine {
class Transform;
}

class DiceSimulator;

namespace DiceTemplate {

// Builds the board's dice object under `parent`: the simulator with its animator (an idle state, six throw
// states picked by "Dice_Throw_Variant" on "Dice_Throw", scaled by "Dice_Throw_Speed", and the removal on
// "Dice_Remove"), its container, the dice root and the two dice, each a cube whose top face shows one cell
// of the face strip "dice_faces".
DiceSimulator& Build(engine::Transform& parent);

}  // namespace DiceTemplate
