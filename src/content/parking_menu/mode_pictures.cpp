/*
 * Turns the list in parking/modes.json into cards for the menu, each with its words, two sky
 * colours and a picture of a small scene. ReadModeCards reads the file and gives ModelPicture a
 * function that poses the scene through PoseMode. Scenery then puts the finished picture on a
 * gradient of the card's colours.
 */
#include "content/parking_menu/mode_pictures.h"

#include "art/parking/pieces.h"
#include "art/shapes.h"
#include "content/scenery/model.h"
#include "content/scenery/pictures.h"
#include "engine/assets/assets.h"
#include "engine/ui/kit.h"
#include "parking/menu/main_menu.h"

namespace kb::Parking {
namespace {

using parking_art::AddBlock;

/// A bay with a car in it, on a square of the mode's ground.
void PoseMode(Still& still, const AssetValue& mode) {
  MeshData ground;
  // The layers are kept 0.01 apart so that they don't flicker through each other: the ground ends
  // at -0.02 (0.8 - 0.82), the asphalt at -0.01 (0.1 - 0.11), and the lines start at 0.
  AddBlock(ground, {9, 0.8f, 9}, {0, -0.82f, 0}, mode["ground"].AsColor());
  AddBlock(ground, {4.6f, 0.1f, 6.6f}, {0, -0.11f, -1.2f}, Color::Hex(0x565C6B));
  for (const float x : {-1.6f, 1.6f}) AddBlock(ground, {0.16f, 0.01f, 5.4f}, {x, 0, -1}, kWhite);
  for (const AssetValue& placed : mode["pieces"].Items()) {
    const std::vector<AssetValue> fields = placed.Items();
    if (fields.size() != 3) placed.Fail("must be a name, x and z");
    const parking_art::PieceModel piece = parking_art::MakePiece(fields[0].Text(), 0);
    const Mat4 place = shape::Place({fields[1].Float(), 0, fields[2].Float()});
    ground.Append(piece.solid, place);
    ground.Append(piece.glowing, place);
  }
  PoseCar(still, mode["car"].Text(), {.steering = 20});
  // Turns the car round and moves it into the bay. The scenery joins the still only after this
  // loop; were it posed earlier, it would be turned as well.
  for (Still::Piece& part : still.pieces)
    part.matrix = shape::Place({0, 0, -1.2f}, {0, 180, 0}) * part.matrix;
  Model model;
  model.Add("Scenery", std::move(ground), Matt());
  model.PoseIn(still);
}

}  // namespace

std::vector<ModeCard> ReadModeCards() {
  const AssetValue file = AssetValue::Load("parking/modes.json");
  std::vector<ModeCard> cards;
  for (const AssetValue& mode : file.Items()) {
    const std::string title = mode["title"].Text();
    // The function captures its mode by value, so it doesn't depend on the loop's variable. A sky
    // with fewer than two colours makes at() throw.
    cards.push_back({title, mode["promise"].Text(), mode["sky"].Items().at(0).AsColor(),
                     mode["sky"].Items().at(1).AsColor(),
                     ModelPicture("ParkingModes/" + title, {512, 512}, {0.7f, 0.62f, -1},
                                  [mode](Still& still) { PoseMode(still, mode); })});
  }
  // The menu looks cards up by mode number, so a short list would be read past its end.
  if (cards.size() != kModeCount) file.Fail("must list five modes");
  return cards;
}

kit::Node<Image> Scenery(const ModeCard& card, float width, float height) {
  return kit::Box(card.sky, 10)
      .Gradient(card.sky, card.horizon)
      .Size(width, height)
      .Children({kit::Picture(card.picture).Size(width, width)});
}

}  // namespace kb::Parking
