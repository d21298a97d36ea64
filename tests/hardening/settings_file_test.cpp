// The settings file itself, broken by hand or by a crash: the launcher shows
// the defaults for what it cannot use, reading never rewrites the file, and
// applying the options writes only the settings folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include <filesystem>
#include <string>

#include "bad_input.h"
#include "frontend/desktop_platform.h"
#include "frontend/launcher_settings.h"
#include "frontend/settings_store.h"
#include "game/failure.h"
#include "game/platform.h"
#include "game/settings.h"
#include "support/level_builder.h"

namespace orch::test {
namespace {
namespace fs = std::filesystem;

constexpr const char* kSixteen = "16 BPP (65,536 colours)";

// QSettings wants an application object; one serves the whole run.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "bad_input_test";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);  // lives as long as the process
}

enum class Kind { Text, Nothing, Folder, Unreadable };

struct FileRow {
  const char* name;
  Kind kind;
  std::string bytes;     // the file's bytes for Kind::Text
  const char* rawSfx;    // what the game reads for "Play SFX" (default "1")
  const char* sfxShown;  // the box as the launcher shows it
  const char* depthShown;
};

const FileRow kFileRows[] = {
    {"NoFile", Kind::Nothing, "", "1", "1", kSixteen},
    {"EmptyFile", Kind::Text, "", "1", "1", kSixteen},
    {"BinaryGarbage", Kind::Text, Garbage(4096), "1", "1", kSixteen},
    {"CutAfterTheKey", Kind::Text, "[Front-End]\nPlay%20SFX=", "", "1", kSixteen},
    {"CrLfLines", Kind::Text, "[Front-End]\r\nPlay%20SFX=0\r\nColour%20Depth=8 BPP (256 colours)\r\n", "0", "0",
     "8 BPP (256 colours)"},
    {"HugeValues", Kind::Text,
     "[Front-End]\nPlay%20SFX=" + std::string(400, '9') + "\nColour%20Depth=" + std::string(100000, 'x') + "\n",
     nullptr, "1", kSixteen},
    {"FolderInPlaceOfTheFile", Kind::Folder, "", "1", "1", kSixteen},
    {"Unreadable", Kind::Unreadable, "[Front-End]\nPlay%20SFX=0\n", "1", "1", kSixteen},
};

class SettingsFileTest : public BadInput, public ::testing::WithParamInterface<FileRow> {
 protected:
  fs::path File() const { return SettingsFolder() / "Orchardia.conf"; }
};

TEST_P(SettingsFileTest, ShowsTheDefaultsAndWritesOnlyTheSettingsFolder) {
  const FileRow& row = GetParam();
  EnsureApplication();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(box.configDir().string()));
  if (row.kind == Kind::Text || row.kind == Kind::Unreadable) WriteFile(File().string(), row.bytes);
  if (row.kind == Kind::Folder) fs::create_directories(File());
  if (row.kind == Kind::Unreadable) MakeUnreadable(File());
  Seal();

  std::string raw = StoreReadSetting(kSettingPlaySfx, "1");
  if (row.rawSfx) {
    EXPECT_EQ(raw, row.rawSfx);
  }
  {  // what the launcher shows, read through the real store
    DesktopPlatform desktop;
    SetHost(&desktop);
    EXPECT_EQ(ShownSwitch(kSettingPlaySfx) ? "1" : "0", std::string(row.sfxShown));
    EXPECT_TRUE(ShownSwitch(kSettingPlayMidi));
    EXPECT_EQ(ShownColourEntry(), row.depthShown);
    EXPECT_EQ(ShownLevelFolder(), DefaultLevelFolder());
    SetHost(&h.fake());
  }
  EXPECT_TRUE(box.ChangesOutside({}).empty()) << "reading the settings changed a file";

  // Apply: the four keys as shown. A file the store cannot read, or a folder
  // where the file belongs, is left as it is and the write says so;
  // otherwise the values read back as applied.
  auto apply = [&] {
    StoreWriteSetting(kSettingPlayMidi, "0");
    StoreWriteSetting(kSettingPlaySfx, row.sfxShown);
    StoreWriteSetting(kSettingColourDepth, row.depthShown);
    StoreWriteSetting(kSettingFullGamePath, "levels");
  };
  if (row.kind == Kind::Folder || row.kind == Kind::Unreadable) {
    EXPECT_THROW(apply(), GameFailure);
    return;
  }
  apply();
  EXPECT_EQ(StoreReadSetting(kSettingPlayMidi, "1"), "0");
  EXPECT_EQ(StoreReadSetting(kSettingPlaySfx, "x"), row.sfxShown);
  EXPECT_EQ(StoreReadSetting(kSettingColourDepth, "x"), row.depthShown);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsFileTest, ::testing::ValuesIn(kFileRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orch::test
