#pragma once
// The one kind of label the front end shows text in. Names come from
// players, profile files and settings; a tag among them is shown as the
// letters it is, never drawn as markup or allowed to fetch a picture.
#include <QLabel>
#include <QString>

namespace orch {

class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(const QString& text = QString(), QWidget* parent = nullptr) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
  }
};

}  // namespace orch
