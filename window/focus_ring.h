// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>

// A ring just outside whichever control of a window has the focus, so that
// the keyboard's place is always seen, whatever the style draws there (some
// draw nothing at all around a focused slider). Its colour stands out at 3:1
// from what is painted under it, on any palette.
class FocusRing : public QWidget {
 public:
  // Follows the focus among the controls of `window` from now on.
  explicit FocusRing(QWidget* window);

  // Rings `control`, or hides when it is none of the window's controls.
  void Follow(QWidget* control);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* window_;
  QColor colour_;
};
