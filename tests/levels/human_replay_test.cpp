// Every shipped level played as a person plays it: the key changes of its
// solution a few passes early or late, a look at the level before moving,
// and a look again after a restart from a death.
#include <gtest/gtest.h>

#include <memory>

#include "levels/human_play.h"
#include "shipped_set.h"

namespace orch::levels::test {
namespace {

class HumanReplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    set_ = new std::vector<ShippedLevel>(LoadShippedSet());
    replays_ = new ReplaySet(LevelsByNumber(*set_));
  }
  static void TearDownTestSuite() {
    delete replays_;
    delete set_;
    replays_ = nullptr;
    set_ = nullptr;
  }

  // Runs a check on every level with a solution and reports every fault,
  // each with the level's name.
  template <typename Check>
  static void ForEveryLevel(Check check) {
    ASSERT_FALSE(set_->empty());
    for (const ShippedLevel& level : *set_) {
      if (!level.hasSolution) continue;  // another test asks for one
      for (const std::string& fault : check(level)) ADD_FAILURE() << level.name << ", " << fault;
    }
  }

  static std::vector<ShippedLevel>* set_;
  static ReplaySet* replays_;
};

std::vector<ShippedLevel>* HumanReplay::set_ = nullptr;
ReplaySet* HumanReplay::replays_ = nullptr;

TEST_F(HumanReplay, EightOfTenReplaysWithJitterReachTheExit) {
  ForEveryLevel([](const ShippedLevel& level) {
    JitterOutcome outcome = JitterReplays(*replays_, level.number, level.solution);
    if (outcome.passed()) return std::vector<std::string>{};
    outcome.misses.insert(outcome.misses.begin(), std::to_string(outcome.reached) + " of " +
                                                      std::to_string(kJitterReplays) +
                                                      " replays with jitter reach the exit; " +
                                                      std::to_string(kJitterNeeded) + " must");
    return outcome.misses;
  });
}

// The same over many more replays, for the rate a person should meet: 95 in
// a hundred reach the exit.
TEST_F(HumanReplay, NinetyFivePercentOfManyReplaysWithJitterReachTheExit) {
  ForEveryLevel([](const ShippedLevel& level) {
    const JitterOutcome outcome = JitterReplays(*replays_, level.number, level.solution, kJitterRateReplays);
    if (outcome.RateHolds()) return std::vector<std::string>{};
    return std::vector<std::string>{std::to_string(outcome.reached) + " of " + std::to_string(outcome.replays) +
                                    " replays with jitter reach the exit; " + std::to_string(kJitterRatePercent) +
                                    " % must"};
  });
}

TEST_F(HumanReplay, StandingStillAtTheStartIsSafeAndTheSolutionStillFinishesAfterIt) {
  ForEveryLevel([](const ShippedLevel& level) {
    std::string fault = WaitFault(*replays_, level.number, level.solution);
    return fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{fault};
  });
}

TEST_F(HumanReplay, StandingStillAfterARestartFromADeathIsSafe) {
  ForEveryLevel([](const ShippedLevel& level) { return RestartFaults(*replays_, level.number, level.solution); });
}

}  // namespace
}  // namespace orch::levels::test
