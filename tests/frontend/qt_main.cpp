// The window tests share one QApplication on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// Creates the one QApplication before any test runs and destroys it after the last.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Static, because QApplication keeps references to argc and argv for as long as it exists.
    static int argc = 1;
    static char name[] = "frontend_window_tests";
    static char* argv[] = {name, nullptr};
    // Must be set before the QApplication is built, or the platform plugin is chosen without it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// Registered during static initialisation, so it is in place before the tests start; gtest takes
// ownership of the environment.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
