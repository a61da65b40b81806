/*
 * Files makers by path, shares what they make, and builds templates into the current world. The
 * first Load of a path fills its entry's instance, and later ones get the same pointer. KeepArtOf
 * marks all art unused, lets the builder's LoadArt calls mark it again, and drops the rest.
 */
#include "engine/scene/resources.h"

#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace kb {

void Resources::DefineTemplate(std::string path, Template build) {
  // A template is stored ready-made, so Instance never reaches the empty maker.
  entries[std::move(path)] = {{}, std::make_shared<Template>(std::move(build))};
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  std::vector<std::string> paths;
  for (auto entry = entries.lower_bound(folder); entry != entries.end() && entry->first.starts_with(folder);
       ++entry) {
    paths.push_back(entry->first);
  }
  return paths;
}

void Resources::KeepArtOf(const std::function<void()>& build) {
  for (auto& [path, inUse] : artInUse) inUse = false;
  build();
  std::erase_if(artInUse, [&](const auto& art) { return !art.second && entries.erase(art.first) > 0; });
}

const std::any* Resources::Instance(std::string_view path) {
  const auto found = entries.find(path);
  if (found == entries.end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.instance.has_value()) entry.instance = entry.make();
  return &entry.instance;
}

void Resources::CountMissing(std::string_view path) {
  ++missing;
  log::Warn("No resource \"{}\"", path);
}

Ref<Object> Instantiate(std::string_view path, const Spawn& spawn) {
  World& world = World::Current();
  const auto build = world.resources.Load<Template>(path);
  if (!build) return nullptr;

  // The object is named after the last part of the path: "CarPrefabs/Taxi" gives "Taxi". Without a
  // slash, npos + 1 wraps to 0 and the whole path is the name.
  Object& root = world.NewObject(std::string(path.substr(path.rfind('/') + 1)), spawn.parent);
  root.SetLocalPosition(spawn.position).SetLocalRotation(spawn.rotation);
  world.Build([&] { (*build)(root); });
  return root;
}

}  // namespace kb
