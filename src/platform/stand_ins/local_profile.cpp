// A games profile that needs no account.

#include "engine/services/sign_in.h"
#include "platform/stand_ins/conditions.h"
#include "platform/stand_ins/stand_ins.h"

namespace kb {
namespace {

class LocalProfile : public SignIn {
 public:
  void Authenticate(std::function<void(bool)> done) override {
    Conditions().AnswerLater([this, done = std::move(done)] {
      signedIn = !Conditions().signInFails;
      done(signedIn);
    });
  }

  void SignOut() override { signedIn = false; }
  bool IsSignedIn() const override { return signedIn; }
  std::string UserName() const override { return signedIn ? "Driver" : ""; }

 private:
  bool signedIn = false;
};

}  // namespace

std::unique_ptr<SignIn> MakeLocalProfile() { return std::make_unique<LocalProfile>(); }

}  // namespace kb
