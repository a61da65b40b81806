// The tuning shop's rows of tiles, and its sounds.
#include "content/garage/tuning_screens.h"

#include "content/common/money_chips.h"
#include "content/garage/tuning_pictures.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

namespace kb::garage {
namespace {

using theme::kGap;
using tuning::Family;
using tuning::kOffers;
using tuning::Offer;
using FrontMethod = void (GameUI::*)();

/// The panels that open through the front. The others' tiles call the controller.
constexpr std::pair<const char*, FrontMethod> kForwarded[]{
    {"OpenPlainVinyls", &GameUI::OpenPlainVinyls},
    {"OpenColorfulVinyls", &GameUI::OpenColorfulVinyls},
    {"OpenCamouflageVinyls", &GameUI::OpenCamouflageVinyls},
    {"OpenFullMetal", &GameUI::OpenFullMetal},
    {"OpenRimMetal", &GameUI::OpenRimMetal},
    {"OpenCaliperMetal", &GameUI::OpenCaliperMetal},
    {"OpenHoodMetal", &GameUI::OpenHoodMetal},
    {"OpenRoofMetal", &GameUI::OpenRoofMetal},
    {"OpenLeds", &GameUI::OpenLeds},
    {"OpenWindowTint", &GameUI::OpenWindowTint},
    {"OpenRims", &GameUI::OpenRims},
    {"OpenTuningStance", &GameUI::OpenTuningStance},
};

// The first four families have a fixed caption whatever their subject. The others are named by it:
// Hood gives Hoods as a body kit but Hood as paint, Rim gives Rims, and Body gives Full body.
std::string CaptionOf(const Offer& offer) {
  switch (offer.family) {
    case Family::kWindowTint:
      return "Window tint";
    case Family::kLeds:
      return "Underglow";
    case Family::kRims:
      return "Wheels";
    case Family::kStance:
      return "Stance";
    default:
      break;
  }
  if (offer.family == Family::kBodyKit) return std::string(offer.subject) + "s";
  if (offer.subject == "Body") return "Full body";
  return std::string(offer.subject) + (offer.subject == "Rim" || offer.subject == "Caliper" ? "s" : "");
}

// The caption comes apart from the offer, so that a tile can picture one offer and yet carry the
// name of its family. The glow is made for every tile but hidden unless the family is LEDs; it
// comes first, to lie behind the picture. At 144 by 81 the picture keeps the proportions of
// kOfferPictureSize, 16 to 9.
kit::Node<Button> OfferTile(const Offer& pictured, const std::string& caption) {
  auto glow = kit::Box(Color::Hex(0x3CF0B0), theme::kRound)
                  .Size(128, 24)
                  .At(anchor::kBottom, {0, 6})
                  .Set(&Image::softness, 14.f);
  auto picture = kit::Stack(
      {glow.Hidden(pictured.family != Family::kLeds), kit::Picture(OfferPicture(pictured)).Size(144, 81)});
  return kit::Tile({picture, kit::Text(caption, {.size = 18, .weight = FontWeight::kSemiBold})})
      .Name(caption)
      .Size(160, 128)
      .Tint(kTileColor)
      .Padding(kGap)
      .Gap(2);
}

kit::Element PanelTile(TuningShop& shop, GameUI& front, const Offer& offer) {
  const auto tile = OfferTile(offer, CaptionOf(offer));
  // The offer's handler decides who is called. OpenRims is in the table, so it goes to
  // GameUI::OpenRims; a name that is not there falls through to OpenPanel. That call is given the
  // offer's address, so offers passed here must outlive the tile, as the entries of kOffers do.
  for (const auto& [name, method] : kForwarded) {
    if (name == offer.handler) return Bound(tile, front, name, method);
  }
  return Clicking(tile, fmt::format("MainGarageManager.{}", offer.handler),
                  Calling(Ref(&shop), &TuningShop::OpenPanel, &offer));
}

// The rows share one place at the bottom and start hidden, so showing one means hiding the one
// before it.
kit::Node<Widget> TileRow(kit::Elements tiles) {
  return kit::Row(std::move(tiles)).Gap(kGap).At(anchor::kBottom, {0, kGap}).SlideIn({0, -32}).Hidden();
}

kit::Node<Widget> FamilyRow(TuningShop& shop, GameUI& front, Family family) {
  kit::Elements tiles;
  for (const Offer& offer : kOffers) {
    if (offer.family == family) tiles.push_back(PanelTile(shop, front, offer));
  }
  return TileRow(std::move(tiles));
}

// Stacks the first row of tiles, the rows that open from it, the body kit row and the tuning
// panel. The body kit has its own handle, partsParent, and no tile in the first row.
kit::Element VisualPage(TuningShop& shop, GameUI& front) {
  tuning::ShopWidgets& widgets = shop.shop;
  // The page is a reference, so binding through the list fills the handle in the shop's widgets
  // and not a copy of it.
  const struct {
    Family family;
    std::string name;
    FrontMethod open;
    Ref<Object>& page;
  } lists[]{{Family::kPaint, "Paint", &GameUI::OpenPaint, widgets.paintButtonsParent},
            {Family::kMetal, "Metal", &GameUI::OpenMetal, widgets.metalButtonsParent},
            {Family::kVinyls, "Vinyls", &GameUI::OpenVinyls, widgets.vinylButtonsParent}};

  kit::Elements pages, first;
  for (const auto& list : lists) {
    pages.push_back(FamilyRow(shop, front, list.family).Bind(list.page));
    // The handler's name is built from the list's: Paint becomes GameUI.OpenPaint. Bound copies
    // the text at once, so the temporary string may go.
    first.push_back(
        Bound(OfferTile(OfferOf(list.family), list.name), front, ("Open" + list.name).c_str(), list.open));
  }
  for (const Offer& offer : kOffers) {
    // This leans on the order of the Family values. Those up to kVinyls are reached through the
    // lists above; a family placed after it gets its tiles straight in the first row, unless it is
    // left out here as the body kit is.
    if (offer.family > Family::kVinyls && offer.family != Family::kBodyKit)
      first.push_back(PanelTile(shop, front, offer));
  }
  pages.push_back(TileRow(std::move(first)).Bind(widgets.visualButtonsParent));
  pages.push_back(FamilyRow(shop, front, Family::kBodyKit).Bind(widgets.partsParent));
  pages.push_back(TuningPanel(shop, front));
  return kit::Stack(std::move(pages))
      .Name("Customize")
      .Fill()
      .FadeIn(0.1f)
      .Bind(widgets.visualParent)
      .Hidden();
}

// Clips are found by path under Audios/. Wrench serves twice, for installing a part and for the
// body part selector.
void LoadClips(TuningShop& shop) {
  const auto load = [](const std::string& name) {
    return World::Current().resources.Load<AudioClip>("Audios/" + name);
  };
  shop.installPartClips = {load("Wrench"), load("Repair")};
  shop.upgradeClip = load("Purchase");
  shop.visualPaintClip = load("Spray");
  shop.bodyPartsSelectorClip = load("Wrench");
  shop.visualSelectorClip = load("Tick");
}

}  // namespace

kit::Node<Widget> PriceTag(Ref<Label>& label, const TextStyle& style) {
  // The icon is 4 larger than the text: 22 beside a size of 18.
  return kit::Row({CashIcon(style.size + 4), kit::Text("", style).Bind(label)}).Gap(kGap);
}

void BuildTuningScreens(TuningShop& shop, GameUI& front, const Workshop& workshop) {
  LoadClips(shop);
  shop.shopScreen = kit::Screen("Tuning", {VisualPage(shop, front), UpgradePage(shop)}).Build();
  // This must follow Build. The panels' handles are filled by the nodes bound to them, as
  // panelParent is in TuningPanel, and copying them any earlier would give the framing empty ones.
  workshop.framing->sidePanels = {shop.shop.panelParent, shop.upgrades.upgradeParent};
}

}  // namespace kb::garage
