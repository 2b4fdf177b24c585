// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "window/focus_ring.h"

#include <QApplication>
#include <QPainter>

#include "prototype/legibility.h"
#include "window/toolkit.h"

namespace {

// Three pixels thick, one pixel clear of the control's edge, as the page draws
// its focus: two of the three still show where the ring runs over a
// neighbour's border.
constexpr int kThickness = 3;
constexpr int kGap = 1;
constexpr int kOutset = kThickness + kGap;

}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window), window_(window) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* control) {
  if (!control || control == window_ || !window_->isAncestorOf(control) || !control->isVisible()) {
    hide();
    return;
  }
  QWidget* parent = control->parentWidget();
  if (parentWidget() != parent) setParent(parent);
  const QPalette& palette = parent->palette();
  colour_ = LegibleTowards(palette.color(QPalette::Highlight), palette.color(QPalette::WindowText),
                           PaintedBehind(*control), kOutlineContrast);
  setGeometry(control->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset));
  raise();
  show();
  update();
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect outer = rect();
  // Four bands, so that nothing inside the ring is painted over.
  painter.fillRect(outer.x(), outer.y(), outer.width(), kThickness, colour_);
  painter.fillRect(outer.x(), outer.bottom() - kThickness + 1, outer.width(), kThickness, colour_);
  painter.fillRect(outer.x(), outer.y(), kThickness, outer.height(), colour_);
  painter.fillRect(outer.right() - kThickness + 1, outer.y(), kThickness, outer.height(), colour_);
}
