// The per-user settings store, pointed at a folder of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include <filesystem>
#include <random>
#include <string>

#include "frontend/desktop_platform.h"
#include "frontend/launcher_settings.h"
#include "frontend/settings_store.h"
#include "game/failure.h"
#include "game/platform.h"
#include "support/level_builder.h"

namespace orch::test {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    config = fs::temp_directory_path() / ("orchardia-settings-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(config);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.string()));
    SetHost(&desktop);  // the launcher reads what it shows through the real store
  }
  void TearDown() override {
    SetHost(nullptr);
    std::error_code ec;
    fs::remove_all(config, ec);
  }

  fs::path File() const { return config / "Orchardia" / "Orchardia.conf"; }

  // The launcher's Apply: all four keys, in their order.
  void Apply(const std::string& midi, const std::string& sfx, const std::string& depth, const std::string& path) {
    StoreWriteSetting("PlayMidi", midi);
    StoreWriteSetting("Play SFX", sfx);
    StoreWriteSetting("Colour Depth", depth);
    StoreWriteSetting("Full Game Path", path);
  }

  fs::path config;
  DesktopPlatform desktop;
};

TEST_F(SettingsStoreTest, AnEmptyStoreGivesTheDefaultsAndReadingWritesNothing) {
  EXPECT_EQ(StoreReadSetting("PlayMidi", "1"), "1");
  EXPECT_EQ(StoreReadSetting("Play SFX", "1"), "1");
  EXPECT_EQ(StoreReadSetting("Colour Depth", "16 BPP (65,536 colours)"), "16 BPP (65,536 colours)");
  EXPECT_EQ(StoreReadSetting("Full Game Path", "C:\\Game\\levels"), "C:\\Game\\levels");
  EXPECT_TRUE(ShownSwitch("Play SFX"));
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_FALSE(fs::exists(config / "Orchardia"));
}

TEST_F(SettingsStoreTest, ApplyStoresTheFourKeysAsTextAndApplyingAgainRewritesTheSame) {
  const std::string path = "/home/player/my levels, old\\set";
  Apply("0", "1", "16 BPP (65,536 colours)", path);
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_EQ(StoreReadSetting("PlayMidi", "1"), "0");
  EXPECT_EQ(StoreReadSetting("Play SFX", "0"), "1");
  EXPECT_EQ(StoreReadSetting("Colour Depth", ""), "16 BPP (65,536 colours)");
  EXPECT_EQ(StoreReadSetting("Full Game Path", ""), path);

  std::string first = ReadFile(File().string());
  EXPECT_NE(first.find("[Front-End]"), std::string::npos) << first;
  Apply("0", "1", "16 BPP (65,536 colours)", path);
  EXPECT_EQ(ReadFile(File().string()), first);

  QSettings raw(QString::fromStdString(File().string()), QSettings::IniFormat);
  EXPECT_EQ(raw.childGroups(), QStringList{"Front-End"});
  raw.beginGroup("Front-End");
  EXPECT_EQ(raw.childKeys().size(), 4);
}

TEST_F(SettingsStoreTest, WritingReplacesOneKeyAndLeavesTheOthers) {
  Apply("1", "1", "8 BPP (256 colours)", "levels");
  StoreWriteSetting("Play SFX", "0");
  EXPECT_EQ(StoreReadSetting("Play SFX", "1"), "0");
  EXPECT_EQ(StoreReadSetting("Colour Depth", ""), "8 BPP (256 colours)");
  EXPECT_EQ(StoreReadSetting("PlayMidi", "0"), "1");
}

// Values written by hand into the file: the game reads the raw text (the
// effects switch must see "maybe" to fail), the launcher shows only what its
// controls can show and falls back to the default for the rest.
TEST_F(SettingsStoreTest, TextTheLauncherCannotShowFallsBackToTheDefault) {
  WriteFile(File().string(),
            "[Front-End]\n"
            "PlayMidi=2\n"
            "Play%20SFX=maybe\n"
            "Colour%20Depth=32 BPP\n"
            "Full%20Game%20Path=/games/levels\n");
  EXPECT_EQ(StoreReadSetting("Play SFX", "1"), "maybe");
  EXPECT_TRUE(ShownSwitch("PlayMidi"));  // a non-zero number is a ticked box
  EXPECT_TRUE(ShownSwitch("Play SFX"));
  EXPECT_EQ(ShownColourEntry(), "16 BPP (65,536 colours)");
  EXPECT_EQ(ShownLevelFolder(), "/games/levels");

  WriteFile(File().string(),
            "[Front-End]\n"
            "PlayMidi=False\n"
            "Play%20SFX=0\n"
            "Colour%20Depth=24 BPP (16,000,000 colours)\n");
  EXPECT_FALSE(ShownSwitch("PlayMidi"));
  EXPECT_FALSE(ShownSwitch("Play SFX"));
  EXPECT_EQ(ShownColourEntry(), "24 BPP (16,000,000 colours)");  // unquoted comma
  EXPECT_EQ(ShownLevelFolder(), DefaultLevelFolder());
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsAFailureNotASilentLoss) {
  fs::create_directories(File());  // a folder where the file belongs
  EXPECT_THROW(StoreWriteSetting("Play SFX", "0"), GameFailure);
  EXPECT_EQ(StoreReadSetting("Play SFX", "1"), "1");
}

}  // namespace
}  // namespace orch::test

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // QSettings wants one
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
