// The map picker's row of cards, which slides sideways and settles with one of them in the middle.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace kb {

class MainGarageManager;

/// A place that the garage can send the player to. "MapObjects/" holds one under each id.
struct MapData {
  std::string mapID, mapTitle;
  int mapPrice = 0;  ///< In cash.
  std::string mapSceneName;
};

class MapKeeper : public Component, public MapData {
 public:
  explicit MapKeeper(MapData map) : MapData(std::move(map)) {}

  Ref<Object> lockedParent, unlockedParent;
  Ref<Label> bestScoreLabel, totalDriftLabel;
  bool unlocked = false;
};

class MapButton : public Component {
 public:
  Ref<MainGarageManager> mgm;

  /// Only the card in the middle answers.
  void OnClick();
};

/// Places and sizes the cards, and tells the garage which one is in the middle.
class MapParentSizeSetter : public Component {
 public:
  static constexpr float kSpacing = 1.35f;  ///< Strip units from one card to the next.
  /// Interface units to one of those: little enough that a shrunken neighbour of a card in the middle ends
  /// inside the margin of the narrowest screen.
  static constexpr float kUnit = 340;

  Ref<MainGarageManager> mgm;
  std::vector<Ref<MapKeeper>> mapKeepers;

  /// Of a card whose middle is `x` strip units from the screen's.
  static float ScaleAt(float x) { return 1 / std::clamp((std::abs(x) + 1) / 1.25f, 1.f, 1.8f); }

  void CentreOn(int card) { goal = static_cast<float>(card); }
  void JumpTo(int card) { position = goal = static_cast<float>(card); }
  void OnDrag(const Pointer& finger);
  void OnRelease() { goal = std::round(goal); }

  void OnFrame() override;

 private:
  float position = 0, goal = 0;  ///< In cards.
};

}  // namespace kb
