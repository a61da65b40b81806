// All that the player sees and touches on the test track: its screens, its cameras and the figure on foot.
#pragma once

namespace kb::track {

/// Call it last in the scene's builder. Every car there without a computer driver can then be entered.
void BuildInterface();

}  // namespace kb::track
