// The shop's pages, and paying for and storing what a panel shows.
#include "garage/tuning/tuning_shop.h"

#include "core/prefs/prefs_x303.h"
#include "core/prefs/stored_numbers.h"
#include "engine/audio/audio_source.h"
#include "engine/math/format.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "garage/tuning/color_setter.h"
#include "garage/tuning/stance_setter.h"
#include "garage/tuning/tire_sizes.h"
#include "vehicle/assembly/body_parts.h"
#include "vehicle/assembly/part_keeper_simple.h"
#include "vehicle/assembly/stock_car_properties.h"
#include "vehicle/controller/car_controller.h"

namespace kb {

using tuning::Family;

namespace {

// One purse for all cars: this key carries no car id, unlike the ones that Key() builds.
constexpr char kWallet[] = "Cash";

/// The page that lists a family's panels.
const Ref<Object>& ListOf(Family family, const tuning::ShopWidgets& shop) {
  // Body kits go back to the parts page. LEDs, window tint, rims and stance have no list of their
  // own, so they fall through to the main customizing page.
  if (family == Family::kPaint) return shop.paintButtonsParent;
  if (family == Family::kMetal) return shop.metalButtonsParent;
  if (family == Family::kBodyKit) return shop.partsParent;
  return family == Family::kVinyls ? shop.vinylButtonsParent : shop.visualButtonsParent;
}

}  // namespace

// The id comes first: for a car "A1", "CurrentRimID" becomes "A1CurrentRimID". The id is read at
// each call, so `currentCarID` must name the car on show before anything is read or stored.
std::string TuningShop::Key(std::string_view name) const { return currentCarID + std::string(name); }

void TuningShop::EnterMenu(std::string menu, std::string title, const Ref<Object>& page) {
  ChangeTitle(std::move(title));
  Service<Prefs>().SetString("CurrentCarID", scp->carID);
  currentMenu = std::move(menu);
  Show(page);
  Hide(selectCarParent);
  Show(backButtonObject);
}

// The way out for the upgrades and for both shop menus. It shows the camera button even though
// EnterMenu leaves it alone, because OpenUpgrade hides it.
void TuningShop::LeaveMenu(const Ref<Object>& page) {
  ChangeTitle("GARAGE");
  currentMenu = "Garage";
  Hide(page);
  Show(selectCarParent);
  Hide(backButtonObject);
  Show(cameraRotateButton);
}

void TuningShop::OpenVisual() {
  EnterMenu("Visual", "CUSTOMIZE", shop.visualParent);
  ShowOnly(shop.visualButtonsParent);
}

void TuningShop::OpenParts() {
  EnterMenu("Parts", "PARTS", shop.visualParent);
  ShowOnly(shop.partsParent);
}

// Goes through the whole set of pages and hides those that are not `page`, so a caller need not
// know which one was showing. A new page has to join this list, or it stays up beside the others.
void TuningShop::ShowOnly(const Ref<Object>& page) {
  for (const Ref<Object>& each : {shop.visualButtonsParent, shop.paintButtonsParent, shop.metalButtonsParent,
                                  shop.vinylButtonsParent, shop.partsParent, shop.panelParent})
    Show(each, each == page);
}

void TuningShop::OpenList(Family family) { ShowOnly(ListOf(family, shop)); }

// Clears what the last panel left showing, then lets the family's own opener show what it needs.
// The opener runs last because it may replace the defaults set here: rims, parts and stance each
// set another price than the paint price.
void TuningShop::OpenPanel(const tuning::Offer* offer) {
  panel = offer;
  for (const Ref<Object>& part :
       {shop.installButton, shop.customizationCostParent, shop.colorSetterParent, shop.metalSelectorParent,
        shop.softnessSlider, shop.tintSlider, shop.selectorDotsParent, shop.rimPicture,
        shop.rimSizeSetterParent, shop.tuningStanceParent, shop.installedSprite})
    Hide(part);
  // Until a control calls OfferInstall, this hint holds the button's place, so a panel where
  // nothing has changed yet offers nothing to buy.
  Show(shop.paintedSprite);
  ShowOnly(shop.panelParent);
  SetText(shop.panelTitle, offer->kind);
  SetPrice(TheManager::paintPrice(offer->basePrice));

  // In the order of Family.
  constexpr std::pair<void (TuningShop::*)(), std::string_view> kFamilies[]{
      {&TuningShop::OpenPaint, "PAINT"},          {&TuningShop::OpenMetal, "PLATE"},
      {&TuningShop::OpenVinyls, "PAINT"},         {&TuningShop::OpenLeds, "INSTALL"},
      {&TuningShop::OpenWindowTint, "APPLY"},     {&TuningShop::OpenRims, "INSTALL"},
      {&TuningShop::OpenTuningStance, "INSTALL"}, {&TuningShop::OpenBodyKit, "INSTALL"}};
  // The enum's value is the index, so a new Family needs its row at the same position in the
  // table.
  const auto& [open, caption] = kFamilies[static_cast<int>(offer->family)];
  SetText(shop.installTextLabel, caption);
  (this->*open)();
}

// Keeps the charged amount and the label together. ConfirmationAskCustomization and ApplyChanges
// both use the stored number, not the text.
void TuningShop::SetPrice(int price) {
  currentCustomizationPrice = price;
  SetText(shop.customizationCostLabel, Grouped(price));
}

void TuningShop::OfferInstall() {
  Hide(shop.paintedSprite);
  Hide(shop.installedSprite);
  Show(shop.installButton);
  Show(shop.customizationCostParent);
}

// The order of the tests matters: a panel opens inside "Visual" or "Parts", so it has to close
// before the menu itself is left. From the hood paint panel, three steps lead to the paint list,
// then the main customizing page, then the garage. In other menus, such as "Drive", nothing
// happens.
void TuningShop::StepBack() {
  if (currentMenu == "Upgrade") return LeaveMenu(upgrades.upgradeParent);
  if (panel) return ClosePanel();
  if (currentMenu == "Parts") return LeaveMenu(shop.visualParent);
  if (currentMenu != "Visual") return;
  if (shop.visualButtonsParent->ActiveSelf()) return LeaveMenu(shop.visualParent);
  ShowOnly(shop.visualButtonsParent);
}

// Needs an open panel, since it reads the family through the pointer that it clears. It serves
// both leaving and buying: the car is dressed again from the stored keys, which drops an unpaid
// preview and keeps a change that StoreChange has just written.
void TuningShop::ClosePanel() {
  constexpr float kDisplaySteering = -0.5f;
  const Family family = std::exchange(panel, nullptr)->family;
  ShowOnly(ListOf(family, shop));
  WearStoredBuild();
  UpdateCarLeds();
  // WearStoredBuild does not touch camber, ride height or steering, so the stance panel has to
  // undo its own. A car with nothing stored gets its stock stance. The steering goes back to the
  // display angle because OpenTuningStance set it straight.
  if (family != Family::kStance) return;
  TheManager::SetSuspension(
      StoredNumber::Float(Key("CurrentCamberValue"), scp->stockCamber),
      StoredNumber::Float(Key("CurrentSuspensionHeightValue"), scp->stockSuspensionHeight));
  TheManager::vexa_controller->steerInput = kDisplaySteering;
}

// Reads the stored names, swaps those without a resource for a default, then rebuilds wheels and
// body kit and paints last, once the new parts are on the car.
void TuningShop::WearStoredBuild() {
  const Prefs& prefs = Service<Prefs>();
  // A name that no part has counts as none.
  const auto stored = [&](const char* key, const std::string& stock, const std::string& folder,
                          const char* ending = "") {
    // The ending is only for the lookup: tyre size "040" is looked for as
    // "Wheels/Tires/Standard/040_Tire", but "040" is what is returned.
    const std::string name = prefs.GetString(Key(key));
    return World::Current().resources.Has(folder + name + ending) ? name : stock;
  };
  TheManager::currentCarID = currentCarID;
  TheManager::currentRimID = stored("CurrentRimID", scp->stockRimID, "Wheels/Rims/");
  TheManager::currentTireSizeID =
      stored("CurrentTireSizeID", scp->stockTireSizeID, "Wheels/Tires/Standard/", "_Tire");
  // The type must be settled before the name, whose folder is built from it. If the stored type is
  // gone, the name is looked for under "Vinyls/Plain/", and "000" is used if it is not there
  // either.
  TheManager::currentVinylType = stored("CurrentVinylType", "Plain", "Vinyls/", "/000");
  TheManager::currentVinylID =
      stored("CurrentVinylName", "000", "Vinyls/" + TheManager::currentVinylType + "/");
  InstantiateCurrentRims(TheManager::currentRimID, TheManager::currentTireSizeID);
  WearStoredBodyKit(*currentPartKeeper->partsParentPosition, currentCarID);
  TheManager::SetPartColors();
}

// Tests the cash before asking, so the player is not asked to confirm what they can't pay for. Pay
// tests it again when the purchase goes through.
void TuningShop::ConfirmationAskCustomization() {
  if (Service<Prefs>().GetInt(kWallet) < currentCustomizationPrice) return NotEnoughCash();
  AskToBuy(currentCustomizationPrice);
}

// Cash equal to the price is enough and leaves zero. When it returns false nothing has been
// stored, so callers must stop there.
bool TuningShop::Pay(int price) {
  Prefs& prefs = Service<Prefs>();
  const int cash = prefs.GetInt(kWallet);
  if (cash < price) {
    NotEnoughCash();
    return false;
  }
  // Runs before the caller stores its change, so the bought value is written over the factory one.
  // It comes after the cash test, so a refused purchase stores no defaults.
  StoreMissingDefaults();
  prefs.SetInt(kWallet, cash - price);
  return true;
}

// Pay, store, close, in that order. StoreChange still needs `panel`, and ClosePanel dresses the
// car from storage, so closing first would bring the old look back.
void TuningShop::ApplyChanges() {
  if (!panel || !Pay(currentCustomizationPrice)) return;
  effectAudioSource->PlayOneShot(visualPaintClip);
  StoreChange();
  ClosePanel();
}

void TuningShop::StoreChange() {
  Prefs& prefs = Service<Prefs>();
  const TuningColorSetter& setter = *shop.tuningColorSetter;
  const Color picked = ToRgb(setter.color);
  switch (panel->family) {
    case Family::kPaint:
    case Family::kMetal:
      // One purchase may write several parts: "Body" also covers the hood, roof and spoiler, and
      // each gets its own colour, softness and metallic keys.
      for (const std::string_view part : tuning::PartsPaintedWith(panel->subject)) {
        const std::string key = Key("Current") + std::string(part);
        // Metal takes the swatch's colour as it is, while paint takes the picker's colour turned
        // into RGB.
        PrefsX303::SetColor(key + "Color", panel->family == Family::kMetal ? setter.colorToSet : picked);
        prefs.SetFloat(key + "Softness", setter.softness);
        prefs.SetFloat(key + "Metallic", setter.metallic);
      }
      break;
    case Family::kVinyls:
      prefs.SetString(Key("CurrentVinylType"), std::string(panel->subject));
      // The name only has meaning inside its type's folder, so the two are stored together.
      prefs.SetString(Key("CurrentVinylName"), currentShowingArray[currentArrayNumber]);
      PrefsX303::SetColor(Key("CurrentVinylColor"), picked);
      break;
    case Family::kLeds:
      PrefsX303::SetColor(Key("CurrentCarLedColor"), picked);
      prefs.SetInt(Key("CarLedEnabled"), 1);
      break;
    case Family::kWindowTint:
      // The alpha comes from the slider and replaces the picker's own: a slider at 0.55 gives 0.55
      // / 1.1 = 0.5.
      PrefsX303::SetColor(Key("CurrentWindowColor"), picked.WithAlpha(setter.transparency));
      break;
    case Family::kRims:
      prefs.SetString(Key("CurrentRimID"), currentShowingArray[currentArrayNumber]);
      // The level is stored as a tyre size id, the form that WearStoredBuild reads back: level 2
      // is stored as "050".
      prefs.SetString(Key("CurrentTireSizeID"), std::string(tuning::getTireSizeID(currentRimSizeLevel)));
      break;
    case Family::kBodyKit:
      prefs.SetString(Key(fmt::format("Current{}ID", panel->subject)),
                      currentShowingArray[currentArrayNumber]);
      break;
    case Family::kStance:
      prefs.SetFloat(Key("CurrentCamberValue"), shop.tuningStanceSetter->Camber());
      prefs.SetFloat(Key("CurrentSuspensionHeightValue"), shop.tuningStanceSetter->Height());
      break;
  }
}

}  // namespace kb
