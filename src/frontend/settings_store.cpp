#include "frontend/settings_store.h"

#include <QSettings>

namespace orch {

std::string StoreReadSetting(const std::string& key, const std::string& fallback) {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Orchardia", "Orchardia");
  store.beginGroup("Front-End");
  QVariant v = store.value(QString::fromStdString(key));
  return v.isValid() ? v.toString().toStdString() : fallback;
}

void StoreWriteSetting(const std::string& key, const std::string& value) {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Orchardia", "Orchardia");
  store.beginGroup("Front-End");
  store.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

}  // namespace orch
