// The parking menu's small behaviours: sign-in, mail, and a few aids to its screens.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace kb::Parking {

/// Shows who has signed in.
class Multiplayer_Plugin_manager : public Component {
 public:
  Ref<Label> name_text;
  Ref<Image> icon_image;

  void SignInCallback(bool success);

 private:
  Routine UpdateImg();
};

/// A button that opens the device's mail program on a prepared message.
class MailLink : public Component {
 public:
  std::string address;  ///< The publisher's.

  /// Leaves only letters, digits and "-_.~" as they are.
  static std::string MyEscapeURL(std::string_view text);
  void EmailUs() const;

 protected:
  MailLink(std::string_view subjectLine, std::string_view text) : subject(subjectLine), body(text) {}

 private:
  std::string subject, body;
};

class Mailing : public MailLink {
 public:
  Mailing() : MailLink("GET FREE COINS CODE", "TYPE YOUR NAME TO GET FREE CODE") {}
};

class FEED : public MailLink {
 public:
  FEED() : MailLink("feedback", "please type your message here") {}
};

/// A button that lets the player hear the engine.
class check_engine : public Component {
 public:
  Ref<AudioSource> enigne_sound;

  void btn_sound();
};

/// Moves on to the scene with the next number, a moment after it is first shown.
class NW_load : public Component {
 public:
  Seconds delay = 0;

  void Load_Scene();
  void OnFirstFrame() override;
};

/// Writes a slider's value as a percentage.
class loadpercent : public Component {
 public:
  Ref<Label> number;
  Ref<Slider> number_slider;

  void ADD();
};

/// Shades its object's image from top to bottom.
class myGradient : public Component {
 public:
  Color topColor = kWhite;
  Color bottomColor = kBlack;

  /// Hands both colours to the image, which blends its own corners.
  void ModifyMesh(Image& image) const;
  void OnEnable() override { ModifyMesh(*Owner().Get<Image>()); }
};

}  // namespace kb::Parking
