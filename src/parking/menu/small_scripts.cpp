/*
 * Small independent handlers that share no state: they show a signed-in player's name and picture,
 * build mail links, play a sound, move to the next scene, print a slider's value and colour an
 * image.
 */
#include "parking/menu/small_scripts.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/services/links.h"
#include "engine/services/sign_in.h"
#include "engine/storage/prefs.h"
#include "parking/menu/main_menu.h"

namespace kb::Parking {

void Multiplayer_Plugin_manager::SignInCallback(bool success) {
  if (!success) return;
  const std::string name = Outside<SignIn>().UserName();
  SetText(name_text, name);
  Service<Prefs>().SetString("Name", name);
  StartRoutine(UpdateImg());
}

/// The picture may arrive later than the name.
Routine Multiplayer_Plugin_manager::UpdateImg() {
  constexpr Seconds kRetryTime = 0.25f;
  // The first try is made at once and then repeated every quarter of a second until there is a
  // texture. The image is tested again after each wait, since it may have gone in the meantime.
  while (icon_image && !icon_image->texture) {
    icon_image->texture = Outside<SignIn>().UserPicture();
    icon_image->color = kWhite;
    co_await Wait(kRetryTime);
  }
}

std::string MailLink::MyEscapeURL(std::string_view text) {
  std::string escaped;
  // Reading the bytes as unsigned keeps isalnum within its valid range and gives two hex digits
  // per byte. A space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
  for (const unsigned char letter : text) {
    const bool plain =
        (letter < 128 && std::isalnum(letter)) || std::string_view("-_.~").find(letter) != text.npos;
    escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return escaped;
}

void MailLink::EmailUs() const {
  Outside<Links>().OpenUrl(address.empty() ? ""
                                           : fmt::format("mailto:{}?subject={}&body={}", address,
                                                         MyEscapeURL(subject), MyEscapeURL(body)));
}

void check_engine::btn_sound() {
  if (MainMenu::menu->sound_slider->Value() > 0 && Wired(enigne_sound)) enigne_sound->Play();
}

void NW_load::OnFirstFrame() {
  // The name has to be registered before Invoke can ask for it.
  Expose("Load_Scene", [this] { Load_Scene(); });
  Invoke("Load_Scene", delay);
}

void NW_load::Load_Scene() { World::Current().LoadScene(World::Current().SceneIndex() + 1); }

void loadpercent::ADD() {
  // The value is printed unscaled, so the slider has to run from 0 to 100; at 0.5 the label would
  // read 0.5%.
  if (Wired(number_slider)) SetText(number, fmt::format("{}%", number_slider->Value()));
}

void myGradient::ModifyMesh(Image& image) const {
  image.color = topColor;
  image.bottomColor = bottomColor;
}

}  // namespace kb::Parking
