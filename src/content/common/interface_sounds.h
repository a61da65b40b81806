// Sounds that belong to screens rather than to a place in the world.
#pragma once

#include <string>

#include "engine/ui/element.h"

namespace kb {

class AudioSource;

/// A source for the library's clip of that name.
AudioSource& AddFlatSound(Object& owner, std::string_view clip, float volume = 1);

/// The kept Audio_Control and its sources. The menu gives the music its tune.
void BuildAudioControl();
/// Plays the menu's tune on the kept music source, its intro and then its loop, for as long as the scene
/// lasts.
void PlayMenuMusic();

/// Plays the button sound, if sound effects are on.
void PlayClick();

/// The button with this handler, and the button sound.
kit::Node<Button> Clicking(kit::Node<Button> button, const std::string& handlerName,
                           std::function<void()> handler);

}  // namespace kb
