#pragma once
// The intro window frmIntro: a borderless 320 x 240 starfield in the middle
// of the screen, onto which the title picture fades. What has been drawn
// stays: each fade step blends onto the result of the steps before it.
#include <QImage>
#include <QWidget>

#include "frontend/intro_show.h"

namespace orch {

class IntroWindow : public QWidget, public IntroCanvas {
 public:
  IntroWindow();

  void FadeStep(int opacity) override;
  void ShowTitle() override;

  // What the window shows now.
  const QImage& Shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage shown_;
  QImage title_;  // picSource
};

}  // namespace orch
