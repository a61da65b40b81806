// A map of the race, by its key: as the template that the race copies, as a picture, and as a backdrop.
#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace kb::race {

/// The generator with its lanes and edges, and the map's sky. Its skyline joins the scene's backdrop.
void BuildMap(Object& map, const std::string& key);

std::string MapTitle(const std::string& key);
std::shared_ptr<Texture> MapPicture(const std::string& key, ivec2 size);
/// The map's first segment and its sky, in metres, with the road running along +z from the origin.
void BuildMapBackdrop(const std::string& key);

}  // namespace kb::race
