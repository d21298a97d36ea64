// Every shipped level played as a person plays it: the key changes of its
// solution a few passes early or late, a look at the level before moving,
// and a look again after a restart from a death.
#include <gtest/gtest.h>

#include "levels/jitter.h"
#include "shipped_set.h"

namespace orch::levels::test {
namespace {

class HumanReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { set_ = new std::vector<ShippedLevel>(LoadShippedSet()); }
  static void TearDownTestSuite() {
    delete set_;
    set_ = nullptr;
  }
  static const std::vector<ShippedLevel>& set() { return *set_; }

  // Runs a check on every level with a solution and reports every fault.
  template <typename Check>
  static void ForEveryLevel(Check check) {
    ASSERT_FALSE(set().empty());
    for (const ShippedLevel& level : set()) {
      if (!level.hasSolution) continue;  // another test asks for one
      for (const std::string& fault : check(set(), level)) ADD_FAILURE() << fault;
    }
  }

  static std::vector<ShippedLevel>* set_;
};

std::vector<ShippedLevel>* HumanReplay::set_ = nullptr;

TEST_F(HumanReplay, EightOfTenReplaysWithJitterReachTheExit) { ForEveryLevel(JitterFaults); }

TEST_F(HumanReplay, StandingStillAtTheStartIsSafeAndTheSolutionStillFinishesAfterIt) { ForEveryLevel(WaitFaults); }

TEST_F(HumanReplay, StandingStillAfterARestartFromADeathIsSafe) { ForEveryLevel(RestartFaults); }

}  // namespace
}  // namespace orch::levels::test
