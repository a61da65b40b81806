/*
 * Registers templates for a car's spoilers and hoods: a stock part of each kind, and one part for
 * each design in the catalogue. Designs are read at once into functions that wait for a car's
 * shape; the meshes are left to a function that a template hands to LoadArt when it runs.
 */
#include "content/cars/body_kit_templates.h"

#include "art/car/body_kit.h"
#include "content/scenery/model.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "vehicle/assembly/body_parts.h"
#include "vehicle/assembly/part_properties.h"

namespace kb {
namespace {

using Maker = std::function<BodyKitPart(const CarShape&)>;

Maker Wing(const AssetValue& entry) {
  // The design is copied into the function returned, which therefore does not need `entry` later.
  const WingDesign design{.spread = entry["spread"].Float(0.5f, 2),
                          .chord = entry["chord"].Float(0.05f, 1),
                          .legs = entry["legs"].Float(0.05f, 1),
                          .tilt = entry["tilt"].Float(0, 45)};
  return [design](const CarShape& car) { return MakeWing(car, design); };
}

Maker Scoops(const AssetValue& entry) {
  const HoodDesign design{.middle = entry["middle"].AsVec2(), .sides = entry["sides"].AsVec2()};
  return [design](const CarShape& car) { return MakeHoodScoops(car, design); };
}

std::shared_ptr<Model> Dress(BodyKitPart part, const char* paint) {
  // A world must be current by the time a model is built, not when the templates are defined.
  Resources& resources = World::Current().resources;
  auto model = std::make_shared<Model>();
  model->Add("Painted", std::make_shared<Mesh>(std::move(part.painted)), resources.Load<Material>(paint));
  model->Add("Trim", std::make_shared<Mesh>(std::move(part.trim)),
             resources.Load<Material>("CarMaterials/trim"), Shadow::kNone);
  return model;
}

}  // namespace

void DefineBodyKit(Resources& resources, const std::string& carID, const AssetValue& catalogue) {
  const auto define = [&](std::string_view kind, const AssetValue& designs, Maker (*read)(const AssetValue&),
                          const char* paint) {
    const std::string folder = BodyKitFolder(carID, kind);
    // The stock part is free and gets no model.
    resources.DefineTemplate(folder + kStockPart,
                             [](Object& part) { part.Add<PartProperties>(kStockPart, 0); });
    for (const AssetValue& entry : designs.Items()) {
      const std::string id = entry["id"].Text();
      const int price = static_cast<int>(entry["price"].Float(0, 1e7f));
      const std::string path = folder + id;
      // read(entry) runs now, while the part is made later. The strings and the maker are copied,
      // but `resources` is held by reference and must outlive the template, and `paint` is a bare
      // pointer, which suits the literals passed below.
      resources.DefineTemplate(path, [=, make = read(entry), &resources](Object& part) {
        resources.LoadArt<Model>("Models/" + path, [=] { return Dress(make(LoadCarShape(carID)), paint); })
            ->ShowOn(part);
        part.Add<PartProperties>(id, price);
      });
    }
  };
  define("Spoiler", catalogue["spoilers"], Wing, "CarMaterials/carpaint_spoiler");
  define("Hood", catalogue["hoods"], Scoops, "CarMaterials/carpaint_hood");
}

}  // namespace kb
