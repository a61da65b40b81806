/*
 * Reads the shop's JSON into one shared wardrobe and builds cars that wear it. ReadWardrobe fills
 * the palette, rims, stickers and cars and then restores each car; LoadWardrobe hands out the
 * result. The built cars hold the wardrobe's own materials and meshes, so a change made to those
 * in place shows on every copy of that car.
 */
#include "content/parking_menu/shop_cars.h"

#include "art/car/car_shape.h"
#include "art/car/vinyls.h"
#include "art/car/wheels.h"
#include "content/scenery/car_materials.h"
#include "content/scenery/display_car.h"
#include "content/startup/car_catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kb::Parking {
namespace {

template <class T, size_t kCount, class Read>
void ReadAll(const AssetValue& list, std::array<T, kCount>& into, Read read) {
  // The count has to match before the copy, since transform writes one element per item and does
  // not check the array's end.
  const std::vector<AssetValue> items = list.Items();
  if (items.size() != kCount) list.Fail(fmt::format("must list {}", kCount));
  std::ranges::transform(items, into.begin(), read);
}

Wardrobe::Rim ReadRim(const AssetValue& rim) {
  if (!std::ranges::count(kRimIds, rim["id"].Text())) rim["id"].Fail("is not a rim");
  Material finish = car_material::Rim();
  finish.color = rim["colour"].AsColor();
  return {MakeRim(rim["id"].Text()), finish};
}

std::shared_ptr<Texture> ReadSticker(const AssetValue& sticker) {
  // The name's position becomes the enum value, so kVinylKindNames must keep the order of
  // VinylKind.
  const auto kind = std::ranges::find(kVinylKindNames, sticker["kind"].Text());
  if (kind == kVinylKindNames.end()) sticker["kind"].Fail("is not a kind of vinyl");
  return std::make_shared<Texture>(
      MakeVinyl(VinylKind(kind - kVinylKindNames.begin()), sticker["number"].Int()),
      Sampling{.repeat = false});
}

// Fresh objects for each car keep one car's changes off the others. The cast drops a fraction, so
// 2.7 would give paint 2.
Wardrobe::Car ReadCar(const AssetValue& firstPaint) {
  return {.player_body = std::make_shared<Material>(car_material::Paint(kWhite)),
          .tyres_material = std::make_shared<Material>(),
          .rimMesh = std::make_shared<Mesh>(),
          .paint = static_cast<int>(firstPaint.Float(0, kPaintCount - 1))};
}

std::shared_ptr<Wardrobe> ReadWardrobe() {
  const AssetValue file = AssetValue::Load("parking/shop.json");
  auto wardrobe = std::make_shared<Wardrobe>();
  ReadAll(file["paints"], wardrobe->palette, &AssetValue::AsColor);
  ReadAll(file["rims"], wardrobe->tyres_meshes, ReadRim);
  ReadAll(file["stickers"], wardrobe->sticker_textures, ReadSticker);
  ReadAll(file["firstPaints"], wardrobe->cars, ReadCar);
  // Restoring comes last, when the palette, rims, stickers and cars have all been read.
  for (int car = 0; car < kShopCarCount; ++car) wardrobe->Restore(car);
  return wardrobe;
}

}  // namespace

std::shared_ptr<Wardrobe> LoadWardrobe() {
  return World::Current().resources.LoadOrMake<Wardrobe>("Parking/Wardrobe", ReadWardrobe);
}

std::vector<Object*> FitShopRims(Object& model, int car) {
  // An index outside the wardrobe's cars throws here.
  const Wardrobe::Car& dress = LoadWardrobe()->cars.at(car);
  std::vector<Object*> rims;
  for (MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
    if (part->Owner().name != "Rim") continue;
    part->mesh = dress.rimMesh;
    part->material = dress.tyres_material;
    rims.push_back(&part->Owner());
  }
  return rims;
}

Object& BuildShopCar(int car, Degrees steering) {
  const std::string id = ReadCarCatalogue().at(car).id;
  const float scale = RimScaleFor(LoadCarShape(id).wheels.tyre);
  Object& model =
      BuildDisplayCar(id, {.steering = steering, .body = LoadWardrobe()->cars.at(car).player_body});
  // Scaling y and z alone changes the rim's diameter but not its width: a scale of 1.1 makes it a
  // tenth larger across, and x stays as modelled.
  for (Object* rim : FitShopRims(model, car)) rim->SetLocalScale({1, scale, scale});
  return model;
}

}  // namespace kb::Parking
