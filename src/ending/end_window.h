#pragma once
// frmEnd, the completion screen's window: a small borderless black window
// without a task-bar entry, with the pieces drawn onto a picture that keeps
// what was drawn and the eighteen credit lines on top of it.
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <array>

#include "ending/end_screen.h"

namespace orch {

// The pieces' canvas: a 337 x 207 picture, black at first. Whatever lies
// outside it is not drawn.
class ImageCanvas : public PiecesCanvas {
 public:
  ImageCanvas();
  void Clear() override;
  void FillBlack(int left, int top, int right, int bottom) override;
  void SetRed(int x, int y) override;
  const QImage& image() const { return image_; }

 private:
  QImage image_;
};

class EndWindow : public QWidget {
 public:
  EndWindow();

  // Form_Load for a screen of the given geometry: the screen's own load,
  // then the window is placed at a quarter of the screen's width and height
  // and the credit lines are centred and moved below the visible area.
  // Returns false, having shown nothing, once the screen has been clicked.
  bool Load(const QRect& screenGeometry);

  // Shows the credit lines where the last frame left them, and the pieces.
  void ShowFrame();

  CompletionScreen& completion() { return screen_; }
  const ImageCanvas& canvas() const { return canvas_; }
  QLabel* line(int index) { return lines_.at(static_cast<size_t>(index)); }
  // A click could not be handled (its sound failed): the program ends.
  bool failed() const { return failed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ImageCanvas canvas_;
  CompletionScreen screen_{canvas_};
  std::array<QLabel*, kCreditLineCount> lines_{};
  std::array<int, kCreditLineCount> shownGrey_{};
  bool pressed_ = false;
  bool failed_ = false;
};

}  // namespace orch
