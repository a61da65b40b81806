// The materials that all car templates share, and how the current car's stored look gets onto them.
#include "core/career/stock_car.h"
#include "core/prefs/prefs_x303.h"
#include "core/the_manager.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"

namespace kb {
namespace {

// A car that the garage has never stored wears its factory look.
Color StoredColor(const std::string& part, Color stock) {
  // For car "010" the hood's key is "010CurrentHoodColor".
  return PrefsX303::GetColor(TheManager::currentCarID + "Current" + part + "Color", stock);
}

float StoredFloat(const std::string& name, float stock) {
  return Service<Prefs>().GetFloat(TheManager::currentCarID + "Current" + name, stock);
}

// The same softness is used twice: scaled by softnessMultiplier for the gloss, and unscaled for
// the shader's reflections, which the caliper goes without. Each value falls back to stock by
// itself, so a part may have a stored colour and factory softness.
void Paint(Material& material, const std::string& part, Color stock) {
  const float softness = StoredFloat(part + "Softness", StockCar::kPaintSoftness);
  material.color = StoredColor(part, stock);
  material.gloss = softness * TheManager::softnessMultiplier;
  material.metallic = StoredFloat(part + "Metallic", StockCar::kPaintMetallic);
  if (part != "Caliper") material.SetFloat("_ReflectionGlossiness", softness);
}

}  // namespace

// Must run before SetPartColors, which dereferences these materials without checking them.
void TheManager::GetMaterials() {
  Resources& resources = World::Current().resources;
  const auto load = [&](const std::string& name) { return resources.Load<Material>("CarMaterials/" + name); };
  carMainMaterial = load("carpaint_main");
  hoodMat = load("carpaint_hood");
  roofMat = load("carpaint_roof");
  spoilerMat = load("carpaint_spoiler");
  caliperMat = load("caliper");
  windowMat = load("carpaint_windows");
  sideBackWindowMat = load("carpaint_windows_sideback");
  rimMat = load("rim");
  tireSideMat = load("tire_side");
  diskMat = load("disk");
  diskMatDiffuse = load("diskDiffuse");
  wheelsLOD = load("WheelsLOD");
  carLedMat = load("carled");
  brakeLightMat = resources.Load<Material>("BrakeLightMaterials/010");
}

void TheManager::SetPartColors() {
  const StockCar stock = StockCar::Of(currentCarID);
  // Body, hood, roof and spoiler have keys of their own but share one fallback, so a car with
  // nothing stored comes out in a single colour.
  Paint(*carMainMaterial, "Body", stock.stockColor);
  Paint(*hoodMat, "Hood", stock.stockColor);
  Paint(*roofMat, "Roof", stock.stockColor);
  Paint(*spoilerMat, "Spoiler", stock.stockColor);
  Paint(*caliperMat, "Caliper", stock.stockCaliperColor);

  // With the values from GetDataCar this loads "Vinyls/Plain/000".
  const auto vinyl =
      World::Current().resources.Load<Texture>("Vinyls/" + currentVinylType + "/" + currentVinylID);
  // The list copies pointers, so the writes reach the materials themselves. The spoiler gets no
  // vinyl.
  for (const auto& material : {carMainMaterial, hoodMat, roofMat}) {
    material->overlay = vinyl;
    material->overlayColor = StoredColor("Vinyl", kWhite);
  }
  windowMat->color = sideBackWindowMat->color = StoredColor("Window", stock.stockWindowColor);
  rimMat->color = StoredColor("Rim", stock.stockRimColor);
  // Unlike in Paint, the rim's softness becomes its gloss without the multiplier.
  rimMat->gloss = StoredFloat("RimSoftness", stock.stockRimSoftness);
  rimMat->metallic = StoredFloat("RimMetallic", stock.stockRimMetallic);
  // The same flag makes InstantiateBodyParts fit the underglow, so the material is coloured only
  // for a car that will wear it.
  if (Service<Prefs>().GetInt(currentCarID + "CarLedEnabled") == 1)
    carLedMat->color = StoredColor("CarLed", kClear);
}

}  // namespace kb
