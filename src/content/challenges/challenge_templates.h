// The templates of the open world's challenges: their places, their courses, and what a run makes.
#pragma once

namespace kb {

class Resources;

namespace challenges {

/// "Events/EventsParent", which defines the courses and icons when it is made; the markers, boxes and clock.
void DefineChallenges(Resources& resources);

}  // namespace challenges
}  // namespace kb
