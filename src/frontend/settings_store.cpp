#include "frontend/settings_store.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "game/failure.h"

namespace orch {
namespace {

// The native format keeps the values per user in the configuration folder.
QSettings OpenStore() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Orchardia", "Orchardia"); }

// Group and key as separate steps: a key with a blank ("Play SFX") then
// round-trips, and a slash in a key could never reach another group.
const QString kGroup = QStringLiteral("Front-End");

// A hand-edited value with an unquoted comma comes back from QSettings as a
// list; the text the player wrote is the list joined again.
std::string TextOf(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  return value.toString().toStdString();
}

}  // namespace

std::string StoreReadSetting(const std::string& key, const std::string& fallback) {
  QSettings store = OpenStore();
  store.beginGroup(kGroup);
  QString name = QString::fromStdString(key);
  if (!store.contains(name)) return fallback;
  return TextOf(store.value(name));
}

void StoreWriteSetting(const std::string& key, const std::string& value) {
  QSettings store = OpenStore();
  store.beginGroup(kGroup);
  store.setValue(QString::fromStdString(key), QString::fromStdString(value));
  store.endGroup();
  store.sync();
  // A file that was not settings text reports FormatError, although the sync
  // has written it afresh with the new value: that is no failed write.
  if (store.status() == QSettings::AccessError) throw GameFailure("the settings could not be saved");
}

}  // namespace orch
