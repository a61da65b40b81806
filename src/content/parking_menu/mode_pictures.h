// How the menu presents each mode: the words and the small model of assets/parking/modes.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/element.h"

namespace kb::Parking {

struct ModeCard {
  std::string title, promise;
  Color sky, horizon;
  std::shared_ptr<Texture> picture;
};

/// One for each mode.
std::vector<ModeCard> ReadModeCards();
/// The model against its sky.
kit::Node<Image> Scenery(const ModeCard& card, float width, float height);

}  // namespace kb::Parking
