// What shows where to drive: the icons over challenge points and shops, and the marker on the next
// checkpoint.
#pragma once

#include <map>
#include <string>

#include "engine/math/color.h"
#include "freeroam/challenges/records.h"

namespace kb {

class MeshRenderer;
class Resources;
struct MeshData;

namespace challenges {

/// How a kind of event is marked, in the world and on the map.
struct Look {
  const char* name;
  const char* icon;
  Color color;
};

struct ShopLook : Look {
  const char* wares;
};

/// By the name of the shop's volume.
const std::map<std::string, ShopLook>& ShopLooks();
Look LookOf(EventKind kind);
Color ColorOf(EventKind kind);

/// Shows a white mesh in a colour that no light changes, on a new child.
MeshRenderer& AddGlowing(Object& parent, MeshData mesh, Color color);

/// The icon that belongs over a challenge point or a speed camera.
void BuildIcon(Object& icon, const EventRecord& record);

/// The three checkpoint markers, "Misc/NavArrow", and "Misc/<shop>Icon" for each shop.
void DefineMarkers(Resources& resources);

}  // namespace challenges
}  // namespace kb
