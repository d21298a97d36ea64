#include "ending/end_window.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

#include "game/failure.h"
#include "game/numbers.h"

namespace orch {
namespace {

// A credit line takes its clicks for itself: a click on it does nothing,
// instead of reaching the window behind it. Its text is shown as it is,
// never read as markup.
class CreditLabel : public QLabel {
 public:
  CreditLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

// The window's size is fixed in pixels, so its fonts are too: points as
// they come out at 96 dots per inch.
QFont CreditQFont(const CreditFont& design) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(static_cast<int>(RoundHalfEven(design.points * 96.0 / 72.0)));
  font.setBold(design.bold);
  font.setItalic(design.italic);
  font.setUnderline(design.underline);
  return font;
}

void SetGrey(QLabel* label, int grey) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(grey, grey, grey));
  label->setPalette(palette);
}

}  // namespace

ImageCanvas::ImageCanvas() : image_(kEndWindowWidth, kEndWindowHeight, QImage::Format_RGB32) {
  image_.fill(Qt::black);
}

void ImageCanvas::Clear() { image_.fill(Qt::black); }

void ImageCanvas::FillBlack(int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width() - 1);
  bottom = std::min(bottom, image_.height() - 1);
  for (int y = top; y <= bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = left; x <= right; ++x) row[x] = qRgb(0, 0, 0);
  }
}

void ImageCanvas::SetRed(int x, int y) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = qRgb(255, 0, 0);
}

EndWindow::EndWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(kEndWindowWidth, kEndWindowHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  const auto& design = CreditDesign();
  for (size_t i = 0; i < kCreditLineCount; ++i) {
    QLabel* label = new CreditLabel(QString::fromUtf8(design[i].caption), this);
    label->setFont(CreditQFont(design[i].font));
    label->setAutoFillBackground(false);
    SetGrey(label, 255);
    shownGrey_[i] = 255;
    label->adjustSize();
    label->move(0, design[i].top);
    lines_[i] = label;
  }
}

bool EndWindow::Load(const QRect& screenGeometry) {
  if (!screen_.Load(screenGeometry.width(), screenGeometry.height())) return false;
  Credits& credits = screen_.credits();
  std::array<int, kCreditLineCount> widths{};
  for (size_t i = 0; i < kCreditLineCount; ++i) {
    lines_[i]->setText(QString::fromUtf8(credits.Caption[i].c_str()));
    lines_[i]->adjustSize();
    widths[i] = lines_[i]->width();
  }
  move(screenGeometry.x() + QuarterOf(screenGeometry.width()),
       screenGeometry.y() + QuarterOf(screenGeometry.height()));
  credits.Set_Labels(widths);
  ShowFrame();
  return true;
}

void EndWindow::ShowFrame() {
  const Credits& credits = screen_.credits();
  for (size_t i = 0; i < kCreditLineCount; ++i) {
    lines_[i]->move(credits.Left[i], credits.Top[i]);
    if (credits.Grey[i] != shownGrey_[i]) {
      SetGrey(lines_[i], credits.Grey[i]);
      shownGrey_[i] = credits.Grey[i];
    }
  }
  update();
}

void EndWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, canvas_.image());
}

void EndWindow::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// Form_Click: a press and release on the black background.
void EndWindow::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!pressed_ || event->button() != Qt::LeftButton) return;
  pressed_ = false;
  if (!rect().contains(event->position().toPoint()) || screen_.closed()) return;
  try {
    screen_.Click();
  } catch (const GameFailure&) {
    // A failure may not cross the window system; the frame loop ends the
    // program when it sees it.
    failed_ = true;
    return;
  }
  close();
}

}  // namespace orch
