// The scene "Freeroam": the open world, the player's car and the rules of driving round in it.
#pragma once

namespace kb {

class FreeroamController;
class GamePlayManager;
class World;

/// The scene, and the resources of the open world.
void RegisterFreeroam(World& world);

namespace freeroam {

/// The world and its set-up, which builds the car. Call it before adding a controller.
GamePlayManager& BuildStage();
/// Gives a controller its music and its sources of sound.
void AddSounds(FreeroamController& controller);

}  // namespace freeroam
}  // namespace kb
