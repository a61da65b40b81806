// Every sound of the game, synthesised. Each leaves room in the mix for the others that play with it.
#pragma once

#include "engine/audio/audio_clip.h"

namespace kb::sound {

// A car's loops. The engine's are at middling revolutions, to be played faster or slower.
AudioClip EngineOn();   ///< Under load.
AudioClip EngineOff();  ///< On the overrun.
AudioClip EngineIdle();
AudioClip Reverse();
AudioClip Wind();
AudioClip Brake();
AudioClip Skid();
AudioClip Offroad();
AudioClip Turbo();
AudioClip Booster();
AudioClip Horn();
AudioClip RimScrape();
AudioClip Alarm();
AudioClip Indicator();

// Things that happen to a car, or near it.
AudioClip EngineStart();
AudioClip GearShift(int variant);
AudioClip Crash(int variant);
AudioClip Bump();
AudioClip Blowout();  ///< The turbo's valve.
AudioClip BoosterStart();
AudioClip Backfire();
AudioClip Explosion();
AudioClip Splash();
AudioClip Smash();
AudioClip Whoosh();
AudioClip Door();
AudioClip Wrench();
AudioClip Spray();
AudioClip Shutter();
AudioClip Cry(int variant);  ///< A startled driver.
AudioClip GravityLoopUp();
AudioClip GravityLoop();
AudioClip GravityDown();

// The interface, all in the key of the tunes.
AudioClip Click();
AudioClip Back();
AudioClip Tick();
AudioClip Denied();
AudioClip Notice();
AudioClip Purchase();
AudioClip Coin();
AudioClip Cash();
AudioClip Diamond();
AudioClip Reward();
AudioClip Repair();
AudioClip Countdown();
AudioClip Go();
AudioClip Checkpoint();
AudioClip Win();
AudioClip Lose();

}  // namespace kb::sound
