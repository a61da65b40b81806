// The one panel beside the car, of which each offer shows the rows that it needs.
#include "content/common/interface_sounds.h"
#include "content/garage/tuning_screens.h"
#include "content/scenery/pictures.h"
#include "engine/assets/assets.h"
#include "garage/tuning/color_picker.h"
#include "garage/tuning/color_setter.h"
#include "garage/tuning/stance_setter.h"

namespace kb::garage {
namespace {

using theme::kGap;

constexpr float kWidth = 352;  // Inside the panel's padding.
// The dots are all made when the panel is, so this is the most that the selector can show.
constexpr int kMostDots = 8;
constexpr TextStyle kCaption{.size = 18, .weight = FontWeight::kSemiBold};

/// A strip whose colour at each share of its width is given.
std::shared_ptr<Texture> Ramp(Color (*colourAt)(float)) {
  // Dividing by width - 1 makes the shares run from exactly 0 at the first pixel to 1 at the last,
  // 95 / 95, and the float keeps it from being a whole-number division. The texture must not
  // repeat, or filtering would mix the two ends at the edges.
  Bitmap strip(96, 1);
  for (int x = 0; x < strip.width; ++x) strip.Set(x, 0, colourAt(x / (strip.width - 1.f)));
  return std::make_shared<Texture>(std::move(strip), Sampling{.repeat = false, .mipmaps = false});
}

kit::Node<Image> Handle() {
  return kit::Box(kWhite, theme::kRound).Size(26, 26).Border(4, kWhite).Set(&Image::shadow, 4.f);
}

// The pad is for two qualities of the colour at once and the strip for its hue. Both report to the
// same ColorPicker, and they share one handle, colorSetterParent, so that they come and go
// together.
kit::Element Picker(TuningShop& shop, ColorPicker& picker) {
  constexpr float kRadius = 8;
  // The drag method is attached to the first touch as well, so a tap without any movement also
  // picks a colour. The install button is offered on the press, and the release is ignored.
  const auto dragging = [&](const char* name, void (ColorPicker::*drag)(const Pointer&)) {
    const std::string handler = fmt::format("ColorPicker.Drag{}", name);
    return kit::Node<Control>(fmt::format("Color{}", name))
        .On(&Control::onPointerDown, handler, Calling(Ref(&picker), drag))
        .On(&Control::onDrag, handler, Calling(Ref(&picker), drag))
        .OnPress("ColorPickerButton.OnPress", [shop = Ref(&shop)](bool pressed) {
          if (pressed) shop->OfferInstall();
        });
  };
  // White is opaque at the left edge and gone at the right; halfway across, its alpha is 0.5. The
  // backdrop laid over it goes from clear to black, so the two together shade whatever colour the
  // pad itself has.
  auto whites = kit::Picture(Ramp([](float x) { return kWhite.WithAlpha(1 - x); })).Fill().Radius(kRadius);
  auto hues = kit::Picture(Ramp([](float x) {
                return ToRgb({x, 1, 1});
              }))
                  .Size(kFill, 24)
                  .Radius(theme::kRound);
  auto pad = dragging("Pad", &ColorPicker::DragPad)
                 .Size(kWidth, 152)
                 .Radius(kRadius + 1)
                 .Bind(picker.pad)
                 .Children({whites, kit::Backdrop(kClear, kBlack).Radius(kRadius).Border(1, theme::kHairline),
                            Handle().Bind(picker.padHandle)});
  // The strip is as tall as a touch target although its band of hues is 24 high, so a finger need
  // not hit the band exactly.
  auto strip = dragging("Strip", &ColorPicker::DragStrip)
                   .Size(kWidth, theme::kTouchTarget)
                   .Bind(picker.strip)
                   .Children({hues, Handle().Bind(picker.stripHandle)});
  return kit::Column({pad, strip}).Gap(0).Bind(shop.shop.colorSetterParent);
}

/// A slider under its caption and its percentage. Pressing it offers the install button.
kit::Node<Widget> Setting(TuningShop& shop, const char* caption, const char* pressHandler,
                          kit::Node<Slider> slider, Ref<SliderPercentage>& percentage) {
  // The component has to exist before the nodes below are described, because they bind its label
  // and its slider. The caller's handle is set on the same line, and Stance relies on it to find
  // the slider.
  percentage = shop.Owner().Add<SliderPercentage>();
  auto heading = kit::Row({kit::Text(caption, kCaption), kit::Spacer(),
                           kit::Text("", kCaption).Tint(theme::kCyan).Bind(percentage->label)});
  slider.Name(caption)
      .Width(kWidth)
      .Bind(percentage->slider)
      .OnPress(pressHandler, Calling(Ref(&shop), &TuningShop::OfferInstall))
      .OnChange("SliderPercentage.UpdateLabel", Calling(percentage, &SliderPercentage::UpdateLabel));
  // The negative gap draws the slider up towards its caption by one kGap.
  return kit::Column({heading.Width(kWidth), slider}).Gap(-kGap);
}

/// A slider that changes a value of the colour setter, and shows the result on the car.
template <class Setter>
kit::Node<Slider> FinishSlider(TuningShop& shop, const char* handler, void (Setter::*update)(float)) {
  auto& setter = shop.Owner().Add<Setter>();
  // Copied now, and copied again into the handlers below, so TuningPanel must have made the
  // TuningColorSetter before it calls this. The handlers are attached with `update` ahead of
  // ApplyColor: the new value has to be stored before the car is coloured from it, or the car
  // would lag one change behind the slider.
  setter.tcs = shop.shop.tuningColorSetter;
  // A press offers the install button, so by then the car must show what would be bought.
  return kit::Slider()
      .On(&Control::onPointerDown, "TuningColorSetter.ApplyColor",
          Calling(setter.tcs, &TuningColorSetter::ApplyColor))
      .OnChange(handler, Calling(Ref(&setter), update))
      .OnChange("TuningColorSetter.ApplyColor", Calling(setter.tcs, &TuningColorSetter::ApplyColor));
}

kit::Element Swatch(TuningShop& shop, int number, const AssetValue& metal) {
  const Color colour = metal["colour"].AsColor();
  // The sheen runs from halfway to white down to two fifths of the way to black. A channel of 0.5
  // goes from 0.75 to 0.3.
  auto sheen = kit::Box(colour, theme::kRound)
                   .Size(48, 48)
                   .Gradient(Lerp(colour, kWhite, 0.5f), Lerp(colour, kBlack, 0.4f));
  return kit::Tile({sheen.Border(2, colour), kit::Text(metal["name"].Text(), kCaption)})
      .Name(metal["name"].Text())
      .Size(112, 100)
      .Padding(4)
      .Gap(4)
      .With([shop = Ref(&shop), number, metal, colour](Button& tile) {
        // The button carries its own colour, metallic share and price multiplier, so the click
        // needs no lookup in the catalogue. The multiplier is read with the bounds 1 and 1000,
        // then cut to a whole number: 2.5 would count as 2.
        auto& swatch = tile.Owner().Add<MetallicButton>();
        swatch.mgm = shop;
        swatch.metallicColor = colour;
        swatch.metallic = metal["metallic"].Float(0, 1);
        swatch.priceMultiplier = static_cast<int>(metal["priceMultiplier"].Float(1, 1000));
        tile.onClick.Add(fmt::format("MetallicButton.OnClick({})", number),
                         Calling(Ref(&swatch), &MetallicButton::OnClick));
      })
      .OnClick("Audio_Control.PLaySoundButton", PlayClick);
}

// One tile for each metal in the catalogue, in its order. A tile's number is the count of tiles
// before it, so the first is 0; it appears in the handler's name. Three tiles of 112 take 336 of
// the panel's 352, which leaves 16 for two gaps.
kit::Element Swatches(TuningShop& shop) {
  kit::Elements tiles;
  for (const AssetValue& metal : AssetValue::Load("garage/catalogue.json")["metals"].Items())
    tiles.push_back(Swatch(shop, std::ssize(tiles), metal));
  return kit::Grid(3, std::move(tiles)).Gap(kGap).Bind(shop.shop.metalSelectorParent);
}

// The middle grows to fill what the two buttons leave, so they stay at the panel's edges whatever
// the text between them.
kit::Node<Widget> Stepper(kit::Element less, kit::Elements middle, kit::Element more) {
  return kit::Row({std::move(less), kit::Column(std::move(middle)).Gap(2).Grow(), std::move(more)})
      .Width(kWidth);
}

kit::Element Selector(TuningShop& shop) {
  tuning::ShopWidgets& widgets = shop.shop;
  // Both arrows call SelectorArrow and differ just in the step, -1 or 1.
  const auto arrow = [&](const char* icon, int step) {
    return kit::IconButton(icon).OnClick(fmt::format("PartSelector.OnClick({})", step),
                                         Calling(Ref(&shop), &TuningShop::SelectorArrow, step));
  };
  kit::Elements dots;
  // Sized before the loop, because each dot is bound to its slot by reference. Growing the list
  // afterwards could move the slots and leave those references behind.
  widgets.selectorDots.resize(kMostDots);
  for (Ref<Image>& dot : widgets.selectorDots)
    dots.push_back(kit::Box(theme::kTrack, theme::kRound).Size(10, 10).Bind(dot));
  // Mind the names: the left arrow, which steps by -1, is selectorUpArrow, and the right one is
  // selectorDownArrow. Likewise selectorDotsParent is the whole row, with its arrows and label,
  // not the dots alone.
  return Stepper(arrow(icons::kLeft, -1).Bind(widgets.selectorUpArrow),
                 {kit::Text("Design").Tint(theme::kMuted),
                  kit::Text("", theme::kFigures).Bind(widgets.selectorLabel), kit::Row(dots).Gap(kGap)},
                 arrow(icons::kRight, 1).Bind(widgets.selectorDownArrow))
      .Bind(widgets.selectorDotsParent);
}

// The picture starts without a texture. It gets one when the shop raises wheelShown, and a new one
// each time after that, made from the names of the rim and the tyre.
kit::Element RimPicture(TuningShop& shop) {
  auto wheel = kit::Picture(nullptr).Size(160, 160).With([&shop](Image& picture) {
    shop.wheelShown.Connect(picture, [&](std::string_view rim, std::string_view tyre) {
      picture.texture = WheelPicture(rim, tyre);
    });
  });
  return kit::Box(kTileColor, theme::kCornerRadius)
      .Gradient(kTileColor, theme::kRaised)
      .Size(kWidth, 176)
      .Children({wheel})
      .Bind(shop.shop.rimPicture);
}

// These buttons call the front rather than the shop, unlike the arrows of the selector. The label
// starts empty and is filled through rimSizeLabel.
kit::Element RimSizes(TuningShop& shop, GameUI& front) {
  const auto button = [&](const char* icon, const char* name, void (GameUI::*method)()) {
    return Bound(kit::IconButton(icon), front, name, method);
  };
  return Stepper(button(icons::kMinus, "SmallerRimButton", &GameUI::SmallerRimButton),
                 {kit::Text("Size").Tint(theme::kMuted),
                  kit::Text("", theme::kFigures).Bind(shop.shop.rimSizeLabel)},
                 button(icons::kPlus, "LargerRimButton", &GameUI::LargerRimButton))
      .Bind(shop.shop.rimSizeSetterParent);
}

kit::Element Stance(TuningShop& shop) {
  constexpr char kPress[] = "SoftnessSliderButton.OnPress";
  tuning::ShopWidgets& widgets = shop.shop;
  return kit::Column({Setting(shop, "Camber", kPress, kit::Slider(), widgets.camberPercentage),
                      Setting(shop, "Height", kPress, kit::Slider(), widgets.heightPercentage)})
      .Bind(widgets.tuningStanceParent)
      .With([&widgets](Widget& rows) {
        // The stance setter takes over the sliders that Setting bound to the two percentages, so
        // this must run after both rows are in place; earlier, the handles it copies would be
        // empty.
        widgets.tuningStanceSetter = rows.Owner().Add<TuningStanceSetter>();
        widgets.tuningStanceSetter->camberSlider = widgets.camberPercentage->slider;
        widgets.tuningStanceSetter->heightSlider = widgets.heightPercentage->slider;
      });
}

// The price, the install button, the hint and the installed mark lie over one another in a single
// row, with a handle apiece to show or hide them. The button takes 184 of the 352, which leaves
// 168 for the price. That price is read afresh through the closure, since it changes with what the
// player tries on.
kit::Element Checkout(TuningShop& shop, GameUI& front) {
  tuning::ShopWidgets& widgets = shop.shop;
  auto install =
      kit::PrimaryButton("")
          .Name("Install")
          .Size(184, kFill)
          .At(anchor::kRight)
          .Children({kit::Text("", theme::kButton).Tint(theme::kInk).Bind(widgets.installTextLabel)})
          .With([&shop](Button& offer) {
            VeilWhileShortOfCash(offer, [&shop] { return shop.currentCustomizationPrice; });
          });
  return kit::Stack(
             {PriceTag(widgets.customizationCostLabel, theme::kFigures)
                  .At(anchor::kLeft)
                  .Bind(widgets.customizationCostParent),
              Bound(install.Bind(widgets.installButton).PopIn(), front, "ConfirmationAskCustomization",
                    &GameUI::ConfirmationAskCustomization),
              kit::Text("Make a change to see its price").Tint(theme::kMuted).Bind(widgets.paintedSprite),
              kit::Row({kit::Icon(icons::kCheck).Tint(theme::kGood), kit::Text("Installed", theme::kButton)})
                  .Gap(kGap)
                  .Bind(widgets.installedSprite)})
      .Size(kWidth, theme::kTouchTarget);
}

}  // namespace

// Order matters here. The colour setter is made first, because FinishSlider copies its handle, and
// only then are the sliders and the rows described. Setter and picker are children of one object,
// Colours, which is also the picker's audience.
kit::Element TuningPanel(TuningShop& shop, GameUI& front) {
  tuning::ShopWidgets& widgets = shop.shop;
  Object& colours = shop.Owner().AddChild("Colours");
  widgets.tuningColorSetter = colours.AddChild("Setter").Add<TuningColorSetter>();
  auto& picker = colours.AddChild("Picker").Add<ColorPicker>();
  picker.audience = colours;

  auto softness = FinishSlider(shop, "ColorSoftnessSetter.UpdateValue", &ColorSoftnessSetter::UpdateValue);
  auto tint = FinishSlider(shop, "WindowTransparencySetter.UpdateTransparencyValue",
                           &WindowTransparencySetter::UpdateTransparencyValue);
  // The handles softnessSlider and tintSlider stand for whole rows, caption and percentage
  // included, so hiding one hides everything in it. The sliders proper are reached through
  // softnessPercentage and transparencyPercentage.
  return kit::Panel(
             {kit::Text("", theme::kHeading).Width(kWidth).Bind(widgets.panelTitle), RimPicture(shop),
              Selector(shop), RimSizes(shop, front), Swatches(shop), Picker(shop, picker),
              Setting(shop, "Gloss", "SoftnessSliderButton.OnPress", softness, widgets.softnessPercentage)
                  .Bind(widgets.softnessSlider),
              Setting(shop, "Tint", "TransparencySliderButton.OnPress", tint, widgets.transparencyPercentage)
                  .Bind(widgets.tintSlider),
              Stance(shop), Checkout(shop, front)})
      .Name("TuningPanel")
      .At(anchor::kBottomRight)
      .SlideIn({48, 0})
      .Bind(widgets.panelParent)
      .Hidden();
}

}  // namespace kb::garage
