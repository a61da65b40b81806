/*
 * Slides the row of map cards by drag and spring, sizes each by its distance from the middle, and
 * reports the largest to the garage as the current map, which is the only one a tap can unlock.
 */
#include "garage/panels/map_strip.h"

#include "garage/main_garage_manager.h"

namespace kb {

void MapButton::OnClick() {
  if (Owner().Get<MapKeeper>() == mgm->CurrentMap()) mgm->UnlockMap();
}

void MapParentSizeSetter::OnDrag(const Pointer& finger) {
  const float last = static_cast<float>(mapKeepers.size()) - 1;
  // Moving the goal too keeps the spring from pulling against the finger. A drag of 459 units (340
  // times 1.35) passes one card.
  position = goal = std::clamp(position - finger.delta.x / (kUnit * kSpacing), 0.f, last);
}

void MapParentSizeSetter::OnFrame() {
  constexpr float kSpring = 0.2f;  // The share of the way that is left, each frame.
  position = Lerp(position, goal, kSpring);
  float largest = 0;
  for (int k = 0; k < std::ssize(mapKeepers); ++k) {
    const float x = (static_cast<float>(k) - position) * kSpacing;
    Widget& card = *mapKeepers[k]->Owner().Get<Widget>();
    card.offset.x = x * kUnit;
    card.scale = Vec2(ScaleAt(x));
    // On a tie, the lower index stays current.
    if (card.scale.x <= largest) continue;
    largest = card.scale.x;
    mgm->currentMapArrayNo = k;
  }
  mgm->ShowMapActions();
}

}  // namespace kb
