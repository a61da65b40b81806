/*
 * Shows low-detail cars whose meshes are cached by id and whose three materials are shared by all
 * ids. A car's own colour therefore sits on its renderer, as a tint over white paint.
 */
#include "content/scenery/simple_car.h"

#include "art/car/car_model.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

struct SimpleCar {
  Model model;
  Bounds bounds;
};

/// The materials are the same for every id, so that parked cars can be merged as scenery.
std::shared_ptr<Material> Shared(std::string_view name, const Material& material) {
  return World::Current().resources.LoadOrMake<Material>(
      fmt::format("Materials/SimpleCar/{}", name), [=] { return std::make_shared<Material>(material); });
}

std::shared_ptr<SimpleCar> MakeSimpleCar(std::string_view id) {
  const SimpleCarModel meshes = MakeSimpleCarModel(LoadCarShape(id));
  Material glowing;
  glowing.unlit = true;
  auto car = std::make_shared<SimpleCar>();
  // Paint has to be added first, since ShowSimpleCar finds it by its position.
  car->model.Add("Paint", std::make_shared<Mesh>(meshes.paint), Shared("Paint", car_material::Paint(kWhite)));
  car->model.Add("Details", std::make_shared<Mesh>(meshes.details), Shared("Details", Glossy(kWhite, 0.6f)));
  car->model.Add("Lamps", std::make_shared<Mesh>(meshes.lamps), Shared("Lamps", glowing), Shadow::kNone);
  // The bounds cover the paint and the details; the lamps are not counted.
  car->bounds = meshes.paint.ComputeBounds();
  for (const Vertex& vertex : meshes.details.vertices) car->bounds.Include(vertex.position);
  return car;
}

std::shared_ptr<SimpleCar> LoadSimpleCar(std::string_view id) {
  return World::Current().resources.LoadOrMake<SimpleCar>(
      fmt::format("Models/SimpleCars/{}", id), [id = std::string(id)] { return MakeSimpleCar(id); });
}

}  // namespace

void ShowSimpleCar(Object& parent, std::string_view id, Color paint) {
  // Counts the children already there, so that the index finds the new "Paint": with two before,
  // it is Children()[2]. The tint goes on that renderer because a change to the material would
  // recolour every simple car.
  const std::size_t first = parent.Children().size();
  LoadSimpleCar(id)->model.ShowOn(parent);
  parent.Children()[first]->Get<MeshRenderer>()->tint = paint;
}

Bounds SimpleCarBounds(std::string_view id) { return LoadSimpleCar(id)->bounds; }

}  // namespace kb
