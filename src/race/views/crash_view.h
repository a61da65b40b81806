// The screen that ends a run: the score, and a video that turns it into three times as many coins.
#pragma once

#include "engine/ui/label.h"
#include "race/views/view_base.h"

namespace kb::race {

class CrashView : public ViewBase {
 public:
  Ref<Object> main;  ///< Makes its entrance anew at each Show.
  Ref<Label> txt_Score;
  Action RestartAction;

  void Show() override;
  void MenuButtonClicked();
  void RestartButtonClicked();
  /// Triples the score, whatever its name says.
  void X2_Coin();
  void Restart();

  void OnCreate() override;
  void OnEnable() override;

 private:
  /// Whether the buttons answer: not once the screen has gone, nor while its coins are being paid.
  bool Waiting() const { return Live() && !IsInvoking("Restart"); }
  void ShowWallet();
  void LeaveAfterAd();
  void RestartAfterAd();
  void PayCoins(int amount);
};

}  // namespace kb::race
