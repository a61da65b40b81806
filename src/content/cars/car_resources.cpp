/*
 * Tells Resources how to make each asset of a car, keyed by path. Figures from the JSON files are
 * read while the definitions are being made; meshes, pictures and object trees are built by the
 * stored functions. The templates find materials and meshes again by path, so a string changed
 * here must change where it is loaded too. DefineCarResources runs the whole set.
 */
#include "content/cars/car_resources.h"

#include "art/car/vinyls.h"
#include "art/car/wheels.h"
#include "art/textures.h"
#include "content/cars/body_kit_templates.h"
#include "content/cars/camera_templates.h"
#include "content/cars/car_template.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/model.h"
#include "content/startup/car_catalogue.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "vehicle/assembly/part_properties.h"

namespace kb {
namespace {

// The comparison is exact, letter case included. A mismatch is reported through the value itself,
// and the text returned on success is the one that later becomes part of a "Wheels/" path.
template <size_t kCount>
std::string OneOf(const AssetValue& value, const std::array<std::string_view, kCount>& ids) {
  if (std::ranges::count(ids, value.Text()) == 0) value.Fail("is not the id of such a part");
  return value.Text();
}

// Merges three sources: the catalogue gives id and colour, the JSON entry gives price and
// performance, and the car materials give the rim's finish and the glass colour, so that a stock
// car matches the materials defined below. The numbers passed to Float are the bounds for each
// figure.
StockCar ReadStock(const CatalogueCar& car, const AssetValue& file) {
  const Material rim = car_material::Rim();
  // Designated initialisers must keep the order in which StockCar declares its fields. The price
  // passes through a float, which holds whole numbers exactly up to 16,777,216 and so covers the
  // limit of 1e7; the cast drops any fraction.
  return {.carID = car.id,
          .stockRimID = OneOf(file["rim"], kRimIds),
          .stockTireSizeID = OneOf(file["tyre"], kTyreIds),
          .price = static_cast<int>(file["cash"].Float(0, 1e7f)),
          .stockColor = car.colour,
          .stockRimColor = file["rimColour"].AsColor(),
          .stockCaliperColor = file["caliperColour"].AsColor(),
          .stockWindowColor = car_material::Glass().color,
          .stockBodySoftness = StockCar::kPaintSoftness,
          .stockRimSoftness = rim.gloss,
          .stockRimMetallic = rim.metallic,
          .stockTorque = file["torque"].Float(500, 10'000),
          .stockTopSpeed = file["topSpeed"].Float(50, 600),
          .stockHandling = 0.1f,
          .stockGearDelay = file["gearDelay"].Float(0, 1),
          .stockTireTime = file["tyreTime"].Float(1, 600),
          .stockDurability = file["durability"].Float(1, 600),
          .stockCamber = 0,
          .stockSuspensionHeight = 0.12f,
          .stockLevelPointMultiplier = file["pointMultiplier"].Float(0, 100),
          .stockCarViewDistance = 1,
          .weight = file["weight"].Float(500, 5000),
          .rearWeight = file["rearWeight"].Float(0.3f, 0.7f)};
}

// Each car in the catalogue needs an entry under its id in the stock file. One record then feeds
// all the forms of that car, so they agree on wheels and figures.
void DefineCars(Resources& resources) {
  const AssetValue file = AssetValue::Load("cars/stock.json"),
                   parts = AssetValue::Load("garage/catalogue.json");
  for (const CatalogueCar& car : ReadCarCatalogue()) {
    const StockCar stock = ReadStock(car, file[car.id]);
    // The lambdas here capture by value because they outlive this loop and its `stock`. Each call
    // of this maker copies the captured record into a new object.
    resources.Define<StockCar>(std::string(StockCar::kFolder) + car.id,
                               [=] { return std::make_shared<StockCar>(stock); });
    resources.DefineTemplate("CarPrefabs/" + car.id + "_Car",
                             [=](Object& root) { WireCareerCar(root, stock); });
    resources.DefineTemplate("CarPartsSimple/" + car.id + "_PartsSimple",
                             [=](Object& root) { WireShowCar(root, stock); });
    resources.DefineTemplate("CarShadows/" + car.id, [=](Object& root) { WireCarShadow(root, stock.carID); });
    DefineBodyKit(resources, car.id, parts);
  }
}

/// A patch that fades to nothing at its edges, in the material's colour.
Material GroundPatch(Color color, Blend blend) {
  // Just the alpha of the shadow picture is kept. Its pixels turn white so that the material's
  // colour alone decides the tint, which lets one picture serve for both a dark shadow and a
  // coloured glow.
  Bitmap picture = MakeContactShadow();
  for (Pixel& pixel : picture.pixels) {
    // Light adds up to white unless it is weaker than a shadow, and falls away sooner.
    const int strength = blend == Blend::kAdditive ? pixel.a * pixel.a / 400 : pixel.a;
    // For an additive patch, alpha 255 becomes 162, 200 becomes 100 and 100 becomes 25. The result
    // stays below 256 in both cases, so the cast loses nothing.
    pixel = {255, 255, 255, static_cast<std::uint8_t>(strength)};
  }
  Material material = Textured(std::move(picture));
  material.color = color;
  material.blend = blend;
  return material;
}

void DefineMaterials(Resources& resources) {
  using namespace car_material;
  // Turns a function that returns a Material by value into a maker of shared ones. The inner
  // lambda copies `make`, since the reference dies when this call returns.
  const auto define = [&](const std::string& path, const std::function<Material()>& make) {
    resources.Define<Material>(path, [make] { return std::make_shared<Material>(make()); });
  };
  // The four panels start out alike but have separate entries, so that one can be recoloured
  // without the others. The two kinds of glass are split in the same way.
  for (const std::string part : {"main", "hood", "roof", "spoiler"}) {
    define("CarMaterials/carpaint_" + part, [] { return Paint(kWhite); });
  }
  define("CarMaterials/carpaint_windows", Glass);
  define("CarMaterials/carpaint_windows_sideback", Glass);
  define("CarMaterials/caliper", Caliper);
  define("CarMaterials/rim", Rim);
  define("CarMaterials/tire_side", Tyre);
  define("CarMaterials/disk", Chrome);
  define("CarMaterials/diskDiffuse", Trim);
  define("CarMaterials/WheelsLOD", Trim);
  define("CarMaterials/trim", Trim);
  define("CarMaterials/chrome", Chrome);
  define("CarMaterials/head_lamp", [] { return HeadLamp(true); });
  define("CarMaterials/reverse_lamp", [] { return ReverseLamp(false); });
  define("CarMaterials/indicator", [] { return Indicator(false); });
  define("CarMaterials/shadow", [] { return GroundPatch(kBlack.WithAlpha(0.75f), Blend::kAlpha); });
  define("CarMaterials/carled", [] { return GroundPatch(Color::Hex(0x35C4F0), Blend::kAdditive); });
  // ShowBody loads this lamp by its full path, because the helper for the other materials puts
  // "CarMaterials/" in front of the name.
  define("BrakeLightMaterials/010", [] {
    Material lamp = BrakeLamp(false);
    lamp.color = Color::Hex(0x700A10);  // A dark lens, against which braking shows even in the sun.
    lamp.emission = {0.6f, 0.03f, 0.02f, 1};
    return lamp;
  });
}

// Makes a template for one rim or tyre. `id` is captured as a view, not as a string, so it must
// point to text that outlives the template; the callers pass entries of the id tables. `resources`
// is held by reference and must outlive it as well.
void DefineWheelPart(Resources& resources, const std::string& path, std::string_view id, int price,
                     MeshData (*make)(std::string_view), const std::string& material) {
  resources.DefineTemplate(path, [=, &resources](Object& part) {
    // The mesh path repeats the template's own path, which keeps the meshes of different ids
    // apart.
    const auto mesh =
        resources.LoadArt<Mesh>("Meshes/" + path, [=] { return std::make_shared<Mesh>(make(id)); });
    // The tyre's shadow does for the whole wheel.
    part.Add<MeshRenderer>(mesh, resources.Load<Material>(material)).castsShadows = make == MakeTyre;
    part.Add<PartProperties>(std::string(id), price);
  });
}

void DefineWheelsAndVinyls(Resources& resources) {
  // Each id in kRimIds needs a price here, within 0 to 1e7. Tyres are given the price 0 further
  // down.
  const AssetValue prices = AssetValue::Load("garage/catalogue.json")["rimPrices"];
  for (const std::string_view id : kRimIds) {
    DefineWheelPart(resources, fmt::format("Wheels/Rims/{}", id), id,
                    static_cast<int>(prices[id].Float(0, 1e7f)), MakeRim, "CarMaterials/rim");
  }
  for (const std::string_view id : kTyreIds) {
    DefineWheelPart(resources, fmt::format("Wheels/Tires/Standard/{}_Tire", id), id, 0, MakeTyre,
                    "CarMaterials/tire_side");
  }
  for (size_t kind = 0; kind < kVinylKindNames.size(); ++kind) {
    for (int number = 0; number < kVinylsOfEachKind; ++number) {
      // Numbers start at 0 and are padded to three digits, so the first vinyl of a kind ends in
      // "/000" and the eighth in "/007". Without repeat, the picture does not tile beyond its
      // edges.
      resources.Define<Texture>(fmt::format("Vinyls/{}/{:03}", kVinylKindNames[kind], number), [=] {
        return std::make_shared<Texture>(MakeVinyl(static_cast<VinylKind>(kind), number),
                                         Sampling{.repeat = false});
      });
    }
  }
}

// Sets no position or direction: the beam starts and points wherever the object is placed.
void WireHeadLight(Object& object) {
  auto& beam = object.Add<Light>();
  beam.type = LightType::kSpot;
  beam.color = Color::Hex(0xFFF3DC);
  beam.intensity = 1.6f;
  beam.range = 60;
  beam.spotAngle = 70;
}

}  // namespace

// Cars can be defined ahead of their materials and wheels, because the templates look those up
// when they run on an object and not when they are registered.
void DefineCarResources(Resources& resources) {
  DefineCars(resources);
  DefineMaterials(resources);
  DefineWheelsAndVinyls(resources);
  resources.DefineTemplate("Misc/HeadLight", WireHeadLight);
  resources.DefineTemplate("VexaCamera", WireFollowCamera);
  resources.DefineTemplate("Misc/CinematicCameraPositions", WireCinematicPositions);
}

}  // namespace kb
