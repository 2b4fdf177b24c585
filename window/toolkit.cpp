// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "window/toolkit.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "prototype/box_text.h"
#include "prototype/legibility.h"

namespace {

// 1440 twips to the inch against 96 pixels to the inch gives 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;

// A view straight over the string's own UTF-16 storage, with no copy, so it is good only while
// `text` lives and stays unchanged.
std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QFont FontOf(const QString& family, QFont::StyleHint hint, qreal points, bool bold) {
  QFont font;
  font.setFamilies({family});
  font.setStyleHint(hint);
  font.setPointSizeF(points);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

// The first of `families` installed here whose pitch is as asked, else the
// system's own font of that kind, else any installed family of that pitch.
// Asking fontconfig for a generic family is no answer: on a system with few
// fonts its "sans-serif" can be a fixed-pitch face.
QString FirstInstalled(QStringList families, bool fixedPitch) {
  const auto systemFont = fixedPitch ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont;
  // The system font and then every installed family go after the preferred names, so they are
  // tried only when none of those passes; a name met twice is merely checked twice.
  families << QFontDatabase::systemFont(systemFont).family() << QFontDatabase::families();
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family) == fixedPitch) return family;
  }
  // Empty when no installed family at all has the pitch asked.
  return {};
}

// The captions' face: a narrow sans serif, as the boxes were sized for one.
// Where none is installed, a common sans serif squeezed to the narrow
// faces' width: Arial Narrow is Arial at 82 % of its width.
struct CaptionFace {
  QString family;
  int stretch;  // 0: the face's own width
};

const CaptionFace& CaptionFaceHere() {
  // Worked out once, on the first call, so fonts installed after that are never seen.
  static const CaptionFace face = [] {
    for (const QString& family : QStringList{"Liberation Sans Narrow", "Arial Narrow"}) {
      // A narrow face is taken as soon as it is installed, its pitch unchecked, at its own width.
      if (QFontDatabase::hasFamily(family)) return CaptionFace{family, 0};
    }
    return CaptionFace{
        FirstInstalled({"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans", "Noto Sans"}, false), 82};
  }();
  return face;
}

}  // namespace

int Twips(int twips, double scale) {
  // 1440 twips at scale 1 give 96 pixels; 100 twips at scale 1.5 give 10; 105 twips give 7
  // exactly, and 112.5 worth of twips would round away from zero to 8.
  return static_cast<int>(std::lround(static_cast<double>(twips) * scale / kTwipsPerPixel));
}

QRect TwipsRect(int left, int top, int width, int height, double scale) {
  // Each of the four is rounded on its own, so the right edge can differ by a pixel from
  // Twips(left + width).
  return {Twips(left, scale), Twips(top, scale), Twips(width, scale), Twips(height, scale)};
}

QRect TwipsRect(const QRect& twips, double scale) {
  return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height(), scale);
}

namespace {

// The nearest whole pixel within three that falls on a whole device pixel.
int OnWholeDevicePixel(int logical, qreal ratio) {
  // Nearer offsets first, and of two as near the larger one: at a ratio of 1.25 and 5 pixels, 5
  // gives 6.25 and 6 gives 7.5, then 4 gives 5, so 4 is returned.
  for (const int offset : {0, 1, -1, 2, -2, 3, -3}) {
    const qreal device = (logical + offset) * ratio;
    // A tolerance, as the product of a fractional ratio is seldom exactly whole.
    if (std::abs(device - std::round(device)) < 1e-6) return logical + offset;
  }
  // When nothing within three pixels lands on a whole device pixel, the value is kept as it was.
  return logical;
}

}  // namespace

QRect OnWholeDevicePixels(const QRect& logical, qreal ratio) {
  // right() and bottom() are the last column and row of pixels, not the edge past them, so it is
  // those pixels that are aligned; the width and height follow from the moved corners.
  return QRect(
      QPoint(OnWholeDevicePixel(logical.left(), ratio), OnWholeDevicePixel(logical.top(), ratio)),
      QPoint(OnWholeDevicePixel(logical.right(), ratio), OnWholeDevicePixel(logical.bottom(), ratio)));
}

double FittingScale(const QSize& designed, const QMargins& frame, const QRect& available) {
  const double across =
      static_cast<double>(available.width() - frame.left() - frame.right()) / designed.width();
  const double down =
      static_cast<double>(available.height() - frame.top() - frame.bottom()) / designed.height();
  const double fitting = std::min(across, down);
  // A window that fits is never enlarged.
  if (fitting >= 1) return 1;
  // A thousandth less, so that sizes rounded to whole pixels still fit.
  return std::max(std::floor(fitting * 1000) / 1000 - 0.001, 0.1);
}

QFont SansFont(qreal points, bool bold) {
  const CaptionFace& face = CaptionFaceHere();
  QFont font = FontOf(face.family, QFont::SansSerif, points, bold);
  // Stretch 0 leaves the face at its own width; the fallback face is drawn at 82 % of it.
  if (face.stretch != 0) font.setStretch(face.stretch);
  return font;
}

QFont MonoFont(qreal points) {
  // Looked up once, on the first call.
  static const QString family = FirstInstalled({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, true);
  QFont font = FontOf(family, QFont::Monospace, points, false);
  font.setFixedPitch(true);
  return font;
}

QString Caption(const QWidget& control) {
  // A check box is a button here, so it is caught by the second test; any other widget gives an
  // empty caption.
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  return {};
}

int CaptionRoom(const QWidget& control) {
  // A check box's room is what its style leaves beside the indicator, not the widget's width.
  if (auto* box = qobject_cast<const QCheckBox*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
  }
  if (qobject_cast<const QPushButton*>(&control)) {
    return control.width() - 2 * control.style()->pixelMetric(QStyle::PM_ButtonMargin);
  }
  // Labels, group boxes and anything else: the inside of the widget less its contents margins.
  return control.contentsRect().width();
}

void FitCaption(QWidget& control) {
  constexpr qreal kStep = 0.25;
  constexpr qreal kSmallest = 6;
  const QString caption = Caption(control);
  QFont font = control.font();
  // The font is set on the control at each step, so measure and control agree. It stops at 6
  // points even if the caption still overflows, and a caption that fits from the start leaves the
  // font untouched; from 9 points that is at most 12 steps.
  while (QFontMetrics(font).horizontalAdvance(caption) > CaptionRoom(control) &&
         font.pointSizeF() > kSmallest) {
    font.setPointSizeF(font.pointSizeF() - kStep);
    control.setFont(font);
  }
}

QColor ToQColor(Colour colour) {
  const ColourChannels channels = ChannelsOf(colour);
  return QColor(channels.red, channels.green, channels.blue);
}

Colour FromQColor(const QColor& colour) {
  const QRgb shown = colour.rgb();  // in 8 bits a channel, as a screen shows it
  return FromChannels({qRed(shown), qGreen(shown), qBlue(shown)});
}

double ContrastRatio(const QColor& a, const QColor& b) { return ContrastRatio(FromQColor(a), FromQColor(b)); }

bool IsDarkPalette(const QPalette& palette) {
  // A comparison, not a threshold: white text on a mid-grey window counts as dark.
  return RelativeLuminance(FromQColor(palette.color(QPalette::Window))) <
         RelativeLuminance(FromQColor(palette.color(QPalette::WindowText)));
}

QColor LegibleColour(Colour designed, const QColor& background, bool darkPalette, double minimumContrast) {
  // On a light palette the designed colour is kept whatever its contrast.
  if (!darkPalette) return ToQColor(designed);
  return ToQColor(LegibleColour(designed, FromQColor(background), minimumContrast));
}

QColor LegibleTowards(const QColor& start, const QColor& ink, const QColor& background,
                      double minimumContrast) {
  return ToQColor(
      LegibleTowards(FromQColor(start), FromQColor(ink), FromQColor(background), minimumContrast));
}

QColor PaintedBehind(const QWidget& control) {
  QImage pixel(1, 1, QImage::Format_RGB32);
  // The geometry is in the parent's coordinates, as the region rendered from the parent must be.
  const QRect under(control.geometry().center(), QSize(1, 1));
  // Only the parent's own background is drawn, without its children, so neither the control nor
  // its siblings reach the pixel; the control must have a parent.
  control.parentWidget()->render(&pixel, QPoint(), QRegion(under), QWidget::DrawWindowBackground);
  return pixel.pixelColor(0, 0);
}

std::u16string FromBoxText(const QString& text) { return FromBoxLineBreaks(View(text)); }

QString ToBoxText(std::u16string_view text) { return QString::fromStdU16String(ToBoxLineBreaks(text)); }

std::u16string ReadBox(const QLineEdit& box) { return FromBoxText(box.text()); }

std::u16string ReadBox(const QPlainTextEdit& box) {
  // toPlainText() would turn no-break spaces into plain spaces.
  return FromBoxText(box.document()->toRawText());
}

CheckBoxArray::CheckBoxArray(const std::array<QCheckBox*, 4>& boxes) : boxes_(boxes) {}

int CheckBoxArray::Value(QualifierBox box) const {
  // A partially checked box reads as 2.
  switch (boxes_[box]->checkState()) {
    case Qt::Unchecked:
      return 0;
    case Qt::Checked:
      return 1;
    default:
      return 2;
  }
}

void CheckBoxArray::SetValue(QualifierBox box, int value) {
  // Any value but 0 or 1, say 2 or -1, makes the box partially checked.
  const Qt::CheckState state = value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked;
  boxes_[box]->setCheckState(state);
}
