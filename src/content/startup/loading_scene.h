// The scene "SceneLoader": the player's car on an evening road.
#pragma once

namespace kb {

void BuildLoadingScene();

}  // namespace kb
