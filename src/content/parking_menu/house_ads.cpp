/*
 * Makes the advertisement buttons for four games and connects them to the ADS object. Each game
 * has its words, two sky colours and a function that poses a small model, from which its picture
 * is made. A button holds one face for each game in a stack, and the stack is bound to an AdSpace,
 * so the strip, the icon and the poster differ only in size and in the layout of a face.
 * BuildHouseAds has to run first, because the other functions bind to the spaces of the object it
 * returns.
 */
#include "content/parking_menu/house_ads.h"

#include "art/props.h"
#include "art/shapes.h"
#include "content/scenery/model.h"
#include "content/scenery/pictures.h"
#include "engine/assets/assets.h"
#include "engine/ui/kit.h"

namespace kb::Parking {
namespace {

using shape::Place;

// One size serves every use, from 80 wide in the strip to 450 in the full-screen poster (0.75 *
// 600).
constexpr ivec2 kPictureSize{384, 384};

/// A round piece of ground with the game's hero on it.
void PoseIsland(Still& still, Color ground, float radius, const MeshData& things) {
  // The caller's mesh is copied, so that the ground can be added to it. The disc is 0.4 high and
  // lowered by 0.4, so things placed at height 0 stand on its surface.
  MeshData island = things;
  island.Append(shape::Cylinder(radius * 0.92f, radius, 0.4f, 32), Place({0, -0.4f, 0}), ground);
  Model model;
  model.Add("Island", std::move(island), Matt());
  model.PoseIn(still);
}

void PoseRally(Still& still) {
  // The seed is fixed, so the hill comes out the same each time the picture is made.
  Random random(2);
  MeshData dunes;
  dunes.Append(MakeHill(random, Color::Hex(0xD98E4A), Color::Hex(0xF2C98A)),
               Place({1.4f, 0, -1.6f}, Vec3(0), {1.4f, 2.4f, 1.4f}));
  PoseIsland(still, Color::Hex(0xEBC27E), 3.2f, dunes);
  PoseCar(still, "140", {.steering = -24});
}

void PoseRegatta(Still& still) {
  MeshData boats;
  boats.Append(MakeSailingBoat(), Place({-1, 0, 1}, {0, 20, 0}));
  boats.Append(MakeSailingBoat(), Place({3, 0, -1}, {0, 40, 0}, Vec3(0.5f)));
  PoseIsland(still, Color::Hex(0x35B4F0), 5.4f, boats);
}

void PoseBus(Still& still) {
  PoseIsland(still, Color::Hex(0x6A7286), 6.2f, {});
  PoseCar(still, "bus", {.paint = Color::Hex(0xF2B233)});
}

void PoseOrchard(Still& still) {
  Random random(4);
  MeshData trees;
  // One generator serves the three trees in turn, so they can differ from each other and still be
  // the same on every run. Another order or seed changes the picture.
  for (const Vec3& at : {Vec3(-1.8f, 0, -1.2f), Vec3(1.9f, 0, 1.4f), Vec3(1.4f, 0, -1.8f)})
    trees.Append(MakeTree(random), Place(at, Vec3(0), Vec3(0.9f)));
  trees.Append(MakeBench(), Place({-1, 0, 1.8f}, {0, 150, 0}));
  PoseIsland(still, Color::Hex(0x7CC45F), 3.8f, trees);
}

// The title is also a part of the picture's name, such as "Games/Tiny Tack", so keep the titles
// distinct.
struct Game {
  const char* title;
  const char* promise;
  Color top, bottom;
  void (*pose)(Still&);
};

// The order matters: the faces are stacked in this order, and storePages is filled in the order of
// "otherGames" in the configuration, so a game needs the same position in both. An entry missing
// here would still compile, but with a null pose.
constexpr Game kGames[ADS::kGames] = {
    {"Dune Dabbler", "Rally over the sands", Color::Hex(0xD9482F), Color::Hex(0xF7A04B), PoseRally},
    {"Tiny Tack", "Catch the wind", Color::Hex(0x14549E), Color::Hex(0x3FB3E8), PoseRegatta},
    {"Route Nine", "Keep the town moving", Color::Hex(0x4B35B8), Color::Hex(0x9C7FF0), PoseBus},
    {"Plum Acre", "Grow a quiet orchard", Color::Hex(0x14765A), Color::Hex(0x6FCB8A), PoseOrchard},
};

kit::Node<Image> Art(const Game& game, float size) {
  return kit::Picture(
             ModelPicture(fmt::format("Games/{}", game.title), kPictureSize, {-0.8f, 0.5f, 0.85f}, game.pose))
      .Size(size, size);
}

kit::Node<Image> Sky(const Game& game) {
  return kit::Box(game.top, theme::kCornerRadius).Gradient(game.top, game.bottom);
}

// The promise is half the size of the title but never below 16. A strip's title of 24 would give
// 12, which is raised to 16; a poster 600 high gives 66 and 33.
kit::Element Words(const Game& game, float size) {
  return kit::Column({kit::Text(game.title, {.size = size, .weight = FontWeight::kBlack}),
                      kit::Text(game.promise, {.size = std::max(16.f, size / 2)})})
      .Gap(0)
      .Align(anchor::kLeft);
}

/// A button that holds one face for each game, and says that it is an advertisement.
template <class MakeFace>
kit::Node<Button> Advertisement(AdSpace& space, Vec2 size, MakeFace makeFace) {
  kit::Elements faces;
  // Comparing addresses finds the first game, whose face alone starts visible. It works because
  // the loop takes a reference: a copy would have another address, and every face would start
  // hidden.
  for (const Game& game : kGames) faces.push_back(makeFace(game).Hidden(&game != kGames));
  // The tag is added to the button after the stack and outside it, so it stays whichever face is
  // showing.
  auto tag = kit::Box(theme::kPanel, 6).Padding(6, 1).Children({kit::Text("Ad", {.size = 13})});
  return kit::Node<Button>("HouseAd")
      .Size(size.x, size.y)
      .Radius(theme::kCornerRadius)
      .Children({kit::Stack(std::move(faces)).Fill().Bind(space), tag.At(anchor::kTopRight, {-6, -6})});
}

}  // namespace

ADS& BuildHouseAds(Gmanager* manager) {
  auto& ads = NewObject("ADS").Add<ADS>();
  ads.ad_bg_color = {Color::Hex(0x352A66), Color::Hex(0x2A364D)};
  const AssetValue pages = AssetValue::Load("config.json")["links"]["otherGames"];
  // The count is checked before the copy, because transform writes into storePages without looking
  // at its size.
  if (pages.Items().size() != ADS::kGames) pages.Fail("must list four store pages");
  std::ranges::transform(pages.Items(), ads.storePages.begin(), &AssetValue::Text);
  // In the menu there is no manager to ask for advertisements, so the object is complete here.
  if (!manager) return ads;
  // Each panel has its own method in ADS, so a new HouseAd value needs a case of its own here.
  manager->houseAdWanted.Connect(ads, [&ads](Gmanager::HouseAd panel) {
    switch (panel) {
      case Gmanager::HouseAd::kPause:
        return ads.pause_ad_banner();
      case Gmanager::HouseAd::kComplete:
        return ads.complete_ad_banner();
      case Gmanager::HouseAd::kFail:
        return ads.fail_ad_banner();
      case Gmanager::HouseAd::kFullScreen:
        return ads.static_ad_full();
    }
  });
  return ads;
}

// A banner has two handles: picture for the stack of faces, and background for the button around
// them.
kit::Node<Button> HouseAdStrip(AdBanner& banner) {
  const auto face = [](const Game& game) {
    return kit::Row({Sky(game).Children({Art(game, 80)}), Words(game, 24)})
        .At(anchor::kLeft, {theme::kGap, 0});
  };
  return Advertisement(banner.picture, {360, 96}, face).Tint(theme::kRaised).Bind(banner.background);
}

kit::Node<Button> HouseAdIcon(AdSpace& space) {
  return Advertisement(space, Vec2(96), [](const Game& game) { return Sky(game).Children({Art(game, 96)}); });
}

// Everything in a face is a share of the height, so a poster keeps its proportions at any size. A
// height of 270 gives a width of 480, art of 202.5 and a title of 29.7.
kit::Node<Button> HouseAdPoster(AdSpace& space, float height) {
  return Advertisement(space, {height * 16 / 9, height}, [height](const Game& game) {
    return Sky(game).Fill().Children(
        {kit::Row({Art(game, 0.75f * height), Words(game, 0.11f * height)}).Gap(0)});
  });
}

// Whatever is neither pause nor complete gets the failure strip, kFullScreen included. That one
// belongs to FullScreenHouseAd.
kit::Node<Button> HouseAdBanner(ADS& ads, Gmanager::HouseAd panel) {
  return HouseAdStrip(panel == Gmanager::HouseAd::kPause      ? ads.pause_base_image
                      : panel == Gmanager::HouseAd::kComplete ? ads.complete_base_image
                                                              : ads.fail_base_image)
      .OnClick("ADS.Play_links_panels", Calling(Ref(&ads), &ADS::Play_links_panels));
}

// Two objects share this screen: the manager holds the whole of it, and ADS holds the close
// button. A click on the poster calls both, ADS for the link and the manager for its own part.
kit::Element FullScreenHouseAd(ADS& ads, Gmanager& manager) {
  return kit::Backdrop(theme::kInk, theme::kInk)
      .Name("HouseAdScreen")
      .Padding(theme::kScreenMargin)
      .Set(&Widget::blocksTouches, true)
      .Children({HouseAdPoster(ads.static_ad_image_base, 600)
                     .OnClick("ADS.Play_links_static_ad", Calling(Ref(&ads), &ADS::Play_links_static_ad))
                     .OnClick("Gmanager.ad_game_link", Calling(Ref(&manager), &Gmanager::ad_game_link)),
                 kit::IconButton(icons::kClose)
                     .Bind(ads.cross_btn)
                     .OnClick("Gmanager.ad_game_close", Calling(Ref(&manager), &Gmanager::ad_game_close))})
      .Bind(manager.static_game_ad)
      .Hidden();
}

}  // namespace kb::Parking
