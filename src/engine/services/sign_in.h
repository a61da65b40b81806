// The player's profile with the device's games service.
#pragma once

#include <functional>
#include <string>

#include "engine/services/outside.h"

namespace kb {

class Texture;

class SignIn : public OutsideService {
 public:
  virtual void Authenticate(std::function<void(bool succeeded)> done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  /// Empty unless signed in.
  virtual std::string UserName() const = 0;
  /// Null unless signed in, and until it has been fetched.
  virtual std::shared_ptr<Texture> UserPicture() const = 0;
};

}  // namespace kb
