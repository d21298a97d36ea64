#pragma once
// Whether a handle kept weakly still names the very object a shared handle
// names now: a surface or display let go and made anew is another one, even
// at the same address.
#include <memory>

namespace orch {

template <typename T>
bool SameHandle(const std::weak_ptr<T>& kept, const std::shared_ptr<T>& now) {
  return !kept.expired() && !kept.owner_before(now) && !now.owner_before(kept);
}

}  // namespace orch
