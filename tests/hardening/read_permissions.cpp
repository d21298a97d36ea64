#include "read_permissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orch::test {
namespace {

// The capabilities of this thread (pid 0: the caller), in the kernel's own
// interface: glibc has no wrapper and libcap is not among our packages.
struct Capabilities {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }

}  // namespace

PermissionsHeld::PermissionsHeld() {
  Capabilities caps;
  if (::syscall(SYS_capget, &caps.header, caps.data) != 0) Fail("capget");
  for (int i = 0; i < 2; ++i) saved_[i] = caps.data[i].effective;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    caps.data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
  }
  if (caps.data[0].effective == saved_[0] && caps.data[1].effective == saved_[1]) return;  // nothing to set aside
  if (::syscall(SYS_capset, &caps.header, caps.data) != 0) Fail("capset");
  changed_ = true;
}

PermissionsHeld::~PermissionsHeld() {
  if (!changed_) return;
  Capabilities caps;
  if (::syscall(SYS_capget, &caps.header, caps.data) != 0) return;
  for (int i = 0; i < 2; ++i) caps.data[i].effective = saved_[i];
  ::syscall(SYS_capset, &caps.header, caps.data);  // still permitted: the powers were only set aside
}

}  // namespace orch::test
