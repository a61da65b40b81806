// Things loaded by path: templates that make objects, and shared resources such as materials and clips.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kb {

/// Wires a tree under the empty object it is given.
using Template = std::function<void(Object&)>;

class Resources {
 public:
  /// Files a recipe, which runs when the path is first loaded.
  template <class T>
  void Define(std::string path, std::function<std::shared_ptr<T>()> make) {
    entries[std::move(path)] = {[make = std::move(make)] { return std::any(make()); }, {}};
  }

  void DefineTemplate(std::string path, Template build);

  /// The same mutable instance each time; null, and counted, when the path holds no T.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    if (const auto* found = std::any_cast<std::shared_ptr<T>>(Instance(path))) return *found;
    CountMissing(path);
    return nullptr;
  }

  /// Loads `path`, first defining it by `make` if it is new.
  template <class T>
  std::shared_ptr<T> LoadOrMake(const std::string& path, std::function<std::shared_ptr<T>()> make) {
    if (!Has(path)) Define<T>(path, std::move(make));
    return Load<T>(path);
  }

  /// As LoadOrMake, for bulky art that nobody changes: it is kept only while each new scene asks for it.
  template <class T>
  std::shared_ptr<T> LoadArt(const std::string& path, std::function<std::shared_ptr<T>()> make) {
    std::shared_ptr<T> art = LoadOrMake<T>(path, std::move(make));
    artInUse[path] = true;
    return art;
  }

  /// Runs a scene's builder, and then forgets the art that it did not ask for.
  void KeepArtOf(const std::function<void()>& build);

  bool Has(std::string_view path) const { return entries.contains(path); }
  /// The paths that begin with `folder`, such as "CarPrefabs/", sorted by name.
  std::vector<std::string> List(std::string_view folder) const;
  int MissingCount() const { return missing; }

 private:
  struct Entry {
    std::function<std::any()> make;
    std::any instance;
  };

  const std::any* Instance(std::string_view path);
  void CountMissing(std::string_view path);

  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, bool> artInUse;
  int missing = 0;
};

/// Where a template's object is put, relative to its parent.
struct Spawn {
  Object* parent = nullptr;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

/// Makes the template at `path`; empty when there is none. Creation and enable have run when it returns,
/// unless a builder is calling, whose whole tree is wired first.
Ref<Object> Instantiate(std::string_view path, const Spawn& spawn = {});

}  // namespace kb
