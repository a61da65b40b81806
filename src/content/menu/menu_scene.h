// The scene that the splash leads to, and that every mode returns to.
#pragma once

namespace kb {

void BuildMenuScene();

}  // namespace kb
