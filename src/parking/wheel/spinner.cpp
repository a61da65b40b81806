/*
 * Runs the fortune wheel from the push to the collected prize. A spin unlocks the wheel, applies a
 * random torque and lets a routine increase the drag; OnFrame watches for the stop, and the
 * resting angle selects the prize. Collecting it pays coins or grants an item through the shop, or
 * frees the button for another spin. The pointer and the hub cap react to physics on their own.
 */
#include "parking/wheel/spinner.h"

#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "parking/shop/modifications.h"

namespace kb::Parking {

// The first sector whose end is not below the angle wins, so the table must stay in ascending
// order. 100 passes 28.2 and 88.25 and falls in the sector ending at 148, which pays nothing; 340
// lies past the last end and wraps to the first sector.
std::optional<Prize> PrizeAt(Degrees angle) {
  for (const WheelSector& sector : kWheelSectors) {
    if (angle <= sector.end) return sector.prize;
  }
  return kWheelSectors[0].prize;
}

void Spinner::OnCreate() {
  Expose("late_check", [this] { late_check(); });
  Show(hand_tutorial, Service<Prefs>().GetInt("handon") == 0);
  fortune_wheel->locked = true;  // Except during a spin, so that one spin gives one result.
}

void Spinner::start_spin() {
  constexpr int kMostTorque = -1000, kLeastTorque = -751;
  fortune_wheel->locked = false;
  fortune_wheel->AddTorque(World::Current().random.Int(kMostTorque, kLeastTorque + 1));
  // A routine left from the last spin would go on raising the drag alongside the new one.
  slowing.Stop();
  slowing = StartRoutine(spinner_drag());
  spin_wheel_btn->interactable = false;
  Service<Prefs>().SetInt("handon", 1);
  Hide(hand_tutorial);
  MainMenu::menu->PlayWithMusic(spin_sound);
  Invoke("late_check", 1);  // A wheel that never got going still has a result.
}

Routine Spinner::spinner_drag() {
  constexpr float kFirstDrag = 0.2f, kLeastRise = 0.005f, kMostRise = 0.015f;
  constexpr Seconds kFreeTime = 1.5f, kRiseInterval = 0.2f;
  constexpr int kRises = 101;
  fortune_wheel->angularDrag = kFirstDrag;
  co_await Wait(kFreeTime);
  // Drawn once a spin. The 101 rises take 20.2 s and add between about 0.5 and 1.5 to the first
  // drag of 0.2.
  const float rise = World::Current().random.Range(kLeastRise, kMostRise);
  for (int i = 0; i < kRises; ++i) {
    co_await Wait(kRiseInterval);
    fortune_wheel->angularDrag += rise;
  }
}

// The counter is -1 at first and 1 after a result, so a wheel that has not yet picked up speed is
// not taken for a stopped one. Turning at -2 or faster sets it to 0, and the next slower frame
// gives the result once.
void Spinner::OnFrame() {
  constexpr float kTurning = -2;  // Degrees a second.
  if (fortune_wheel->locked) return;
  if (fortune_wheel->AngularVelocity() <= kTurning) {
    counter = 0;
  } else if (counter == 0) {
    counter = 1;
    needl_check();
  }
}

void Spinner::needl_check() {
  // The angle is read first, then the wheel is held at exactly that angle, so the prize matches
  // what is seen.
  last_value = fortune_wheel->Angle();
  fortune_wheel->Rest(last_value);
  fortune_wheel->locked = true;
  spin_sound->Stop();
  const std::optional<Prize> prize = PrizeAt(last_value);
  // An empty prize also differs from the extra spin, so the bar appears after a losing spin too.
  Show(bar, prize != kExtraSpinPrize);
  if (!prize) return;
  Show(prizePanels[*prize]);
  Show(particles_effects[*prize]);
  // The sound array ends before the sticker's number, so indexing it with that prize would run
  // past the end.
  if (*prize != kStickerPrize) MainMenu::menu->PlayWithMusic(particles_sounds[*prize]);
}

void Spinner::btns(std::string_view command) {
  if (command == "feedmore" || command == "cancel") return Show(feed_more_panel, command == "feedmore");
  // The position of the command is the prize number: "rim" is at 3, which is kRimPrize. Both
  // orders must stay the same; unknown commands do nothing.
  const auto found = std::ranges::find(kCollectCommands, command);
  if (found != kCollectCommands.end()) Collect(Prize(found - kCollectCommands.begin()));
}

void Spinner::Collect(Prize prize) {
  Hide(prizePanels[prize]);
  back_all();
  // The page stays open here, as the player goes on to spin again.
  if (prize == kExtraSpinPrize) return spiner_result();

  MainMenu& menu = *MainMenu::menu;
  Modifications& shop = *Modifications::modify;
  Hide(page);
  if (prize == kCoinsPrize) {
    shop.AddCoins(kPrizeCoins);
    Show(menu.menu_panel);
  } else {
    const ShopItem item = prize == kPaintPrize ? kPrizePaint : prize == kRimPrize ? kPrizeRim : kPrizeSticker;
    // Must precede Grant, which puts the item on the car at car_index.
    if (prize == kStickerPrize) MainMenu::car_index = 0;  // No other car can show it.
    shop.Grant(item);
    menu.OpenShowroom();
    menu.ShowTab(item.kind);
  }
  shop.WearStored();
  menu.PlayWithMusic(menu.my_canvas);
}

void Spinner::spiner_result() {
  spin_wheel_btn->interactable = true;
  Hide(bar);
}

void Spinner::back_all() {
  for (const Ref<Object>& effect : particles_effects) Hide(effect);
  for (const Ref<AudioSource>& sound : particles_sounds) sound->Stop();
}

void Spinner::StepBack() {
  for (int prize = 0; prize < kPrizeCount; ++prize) {
    if (prizePanels[prize]->Active()) return Collect(Prize(prize));
  }
  if (feed_more_panel->Active()) return btns("cancel");
  Hide(page);
  Show(MainMenu::menu->menu_panel);
}

void Needle::OnCreate() {
  constexpr float kNudge = -0.2f;  // So that the wheel never stops with a peg leaning on the pointer.
  Collider2D& tip = *Owner().Get<Collider2D>();
  tip.contactBegan.Connect(*this, [this](Collider2D& other) {
    if (other.Owner().tag == kPegTag) MainMenu::menu->PlayWithMusic(tan);
  });
  tip.contactStays.Connect(*this, [](Collider2D& other) {
    if (other.Owner().tag != kPegTag) return;
    RigidBody2D& wheel = *other.Owner().GetInParents<RigidBody2D>();
    // The nudge has the same sign as the spin's torque, so a slow wheel is pushed onwards past the
    // pointer, not back.
    if (wheel.LinearSpeed() < 1) wheel.AddTorque(kNudge);
  });
  // Returns the pointer to angle 0 after each peg.
  tip.contactEnded.Connect(*this, [this](Collider2D& other) {
    if (other.Owner().tag == kPegTag) Owner().Get<RigidBody2D>()->Rest(0);
  });
}

void spinnerSpeedSound::ButtonClick() {
  constexpr float kFlick = 200;
  WheelRB2->AddTorque(kFlick);
  WheelAudioSource->SetEnabled(true);
}

void spinnerSpeedSound::OnFrame() {
  constexpr float kAudible = 15, kTruePitch = 200;  // Degrees a second.
  const float speed = WheelRB2->AngularVelocity();
  WheelAudioSource->SetEnabled(speed >= kAudible);
  // At 100 degrees a second the ratio 0.5 is raised to 0.6; 300 gives 1.5, and from 400 on it
  // stays at 2.
  WheelAudioSource->pitch = std::clamp(speed / kTruePitch, 0.6f, 2.f);
}

}  // namespace kb::Parking
