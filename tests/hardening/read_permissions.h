#pragma once
// Holds the calling thread to the permissions of the files it opens, even
// when the tests run as the superuser (as they do in CI): the powers that
// let the superuser read and write any file are set aside while the object
// lives and given back when it goes. For anyone else it changes nothing.
namespace orch::test {

class PermissionsHeld {
 public:
  PermissionsHeld();
  ~PermissionsHeld();
  PermissionsHeld(const PermissionsHeld&) = delete;
  PermissionsHeld& operator=(const PermissionsHeld&) = delete;

 private:
  bool changed_ = false;
  unsigned saved_[2] = {0, 0};  // the effective sets as they were
};

}  // namespace orch::test
