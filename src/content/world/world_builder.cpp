#include "content/world/world_builder.h"

#include "art/shapes.h"
#include "art/textures.h"
#include "content/scenery/model.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace kb {

void DefineWorldResources(Resources& resources) {
  for (const char* path : {"CashParents/0", "Misc/TrafficSpawner"})
    resources.DefineTemplate(path, [](Object&) {});
  for (const char* path : {"Misc/MainBuildingAtlasDay", "Misc/MainBuildingAtlasNight"})
    resources.Define<Texture>(path, [] { return std::make_shared<Texture>(MakeFacadeSheet()); });
}

void PrepareOpenWorld() {}

OpenWorld BuildOpenWorld() {
  Object& ground = NewObject("Ground");
  ground.Add<BoxCollider>(Vec3(1600, 2, 1600), Vec3(0, -1, 0));
  Model model;
  model.Add("Asphalt", shape::Floor(Vec2(-800), Vec2(800), 0, kAsphaltTileSize), Textured(MakeAsphalt()),
            Shadow::kNone);
  model.ShowOn(ground);

  OpenWorld world;
  world.start = &NewObject("Start");
  world.sky = &NewObject("Sky").Add<Sky>();
  world.cityParent = &NewObject("City");
  world.offroadParent = &NewObject("Countryside");
  world.airportParent = &NewObject("Airport");
  world.portParent = &NewObject("Port");
  world.cityAirportConnection = &NewObject("CityAirportRoad");
  world.cityOffroadConnection = &NewObject("CityCountrysideRoad");
  world.airportOffroadConnection = &NewObject("AirportCountrysideRoad");
  world.portCityConnection = &NewObject("PortCityRoad");
  world.cityDetailsParent = &NewObject("CityDetails");
  world.detailAreasParent = &NewObject("DetailAreas");
  world.trafficManager = &NewObject("TrafficManager");
  world.mainBuildingMaterial = std::make_shared<Material>();
  return world;
}

}  // namespace kb
