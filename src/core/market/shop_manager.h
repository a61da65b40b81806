// The diamond market: one overlay, kept from scene to scene, in which the stored "Diamond" buys stored
// "Cash".
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kb {

class Button;
class Label;

/// Shows the overlay, which is made when it is first needed. `backdrop` hides the scene behind it.
void ShowMarket(bool backdrop);
void HideMarket();

/// Whatever opens the market in its scene, and puts that scene's screens back afterwards.
class MarketHost {
 public:
  virtual void CloseMarket() = 0;

 protected:
  ~MarketHost() = default;
};

class MarketParent : public Component {
 public:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
};

class CloseMarketButton : public Component {
 public:
  /// Tells the scene's MarketHost, if it has one.
  void OnClick();
};

class ShopManager : public Component {
 public:
  int requiredDiamond = 0, cashToBuy = 0;  ///< The offer that was chosen last.

  Ref<Label> cashLabel, diamondLabel, confirmationLabel;
  Ref<Object> confirmationParent, notEnoughDiamondParent, transactionCompletedParent;
  Ref<Object> background;
  std::vector<Ref<Button>> allButtons;  ///< Disabled while a dialog is open.

  /// The stored diamonds, which pay for the offers.
  int Diamonds() const;
  void SetWalletValues();
  void AskConfirmation(int diamonds, int cash);
  void Confirm();
  void CloseConfirmation() { ShowDialog(confirmationParent, false); }
  void CloseNotEnoughDiamonds() { ShowDialog(notEnoughDiamondParent, false); }
  void TransactionCompleted() { ShowDialog(transactionCompletedParent, true); }
  void ContinueButton() { ShowDialog(transactionCompletedParent, false); }
  void SetActiveAllButtons(bool active);

  void OnCreate() override;
  void OnEnable() override { SetWalletValues(); }

 private:
  void ShowDialog(const Ref<Object>& dialog, bool shown);
};

}  // namespace kb
