// What stands on the test track apart from its merged scenery.
#pragma once

namespace kb::track {

/// A grassy mound to drive over, at the far end of the meadow.
void BuildMound();
/// A wind turbine beyond the sand.
void BuildTurbine();

}  // namespace kb::track
