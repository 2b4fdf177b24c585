// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "window/toolkit.h"

#include <QtTest>

// Qt Test runs each private slot as a test. A slot with a `_data` twin runs once per row that the
// twin adds, and QFETCH reads that row's columns by name.
class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void lineBreaksComeInAsCrLf_data();
  void lineBreaksComeInAsCrLf();
  void lineBreaksGoOutAsLf_data();
  void lineBreaksGoOutAsLf();
  void coloursMapFromBgr();
  void contrastIsWcags_data();
  void contrastIsWcags();
  void twipsRoundToPixels();
  void windowFitsTheScreen_data();
  void windowFitsTheScreen();
  void edgesFallOnWholeDevicePixels_data();
  void edgesFallOnWholeDevicePixels();
};

// Rows pair a text as a box holds it with the same text given to the system. Each lone CR, lone
// LF, U+2028 and U+2029 becomes one CR LF, while a CR LF already there stays one break. "lfCr"
// shows that LF then CR counts as two breaks, not one reversed pair. Tabs and no-break spaces pass
// through untouched.
void ToolkitTest::lineBreaksComeInAsCrLf_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("system");
  QTest::newRow("none") << "int a"
                        << "int a";
  QTest::newRow("lf") << "a\nb\n"
                      << "a\r\nb\r\n";
  QTest::newRow("crLfStaysOne") << "a\r\nb"
                                << "a\r\nb";
  QTest::newRow("loneCr") << "a\rb"
                          << "a\r\nb";
  QTest::newRow("crCr") << "a\r\rb"
                        << "a\r\n\r\nb";
  QTest::newRow("lfCr") << "a\n\rb"
                        << "a\r\n\r\nb";
  QTest::newRow("paragraphSeparator") << QString("a") + QChar(0x2029) + "b"
                                      << "a\r\nb";
  QTest::newRow("lineSeparator") << QString("a") + QChar(0x2028) + "b"
                                 << "a\r\nb";
  QTest::newRow("tabAndNbspStay") << QString("\ta") + QChar(0xA0) << QString("\ta") + QChar(0xA0);
}

void ToolkitTest::lineBreaksComeInAsCrLf() {
  QFETCH(QString, box);
  QFETCH(QString, system);
  // FromBoxText returns UTF-16, so it is turned into a QString before the exact comparison.
  QCOMPARE(QString::fromStdU16String(FromBoxText(box)), system);
}

// Each CR LF becomes one LF. In "crCrLf" the first CR is kept and only the following CR LF pair
// turns into LF, giving "a\r\nb". A surrogate pair comes out whole.
void ToolkitTest::lineBreaksGoOutAsLf_data() {
  QTest::addColumn<QString>("system");
  QTest::addColumn<QString>("box");
  QTest::newRow("crLf") << "public:\r\n   void toto(void) ;"
                        << "public:\n   void toto(void) ;";
  QTest::newRow("twoBreaks") << "a\r\n\r\nb"
                             << "a\n\nb";
  QTest::newRow("crCrLf") << "a\r\r\nb"
                          << "a\r\nb";
  QTest::newRow("surrogatePair") << QString::fromUtf8("f\xF0\x9F\x98\x80")
                                 << QString::fromUtf8("f\xF0\x9F\x98\x80");
}

void ToolkitTest::lineBreaksGoOutAsLf() {
  QFETCH(QString, system);
  QFETCH(QString, box);
  QCOMPARE(ToBoxText(system.toStdU16String()), box);
}

// Each named colour must come out with exactly these red, green and blue channels.
void ToolkitTest::coloursMapFromBgr() {
  QCOMPARE(ToQColor(kGreen), QColor(0, 128, 0));
  QCOMPARE(ToQColor(kOrange), QColor(255, 128, 0));
  QCOMPARE(ToQColor(kRed), QColor(192, 0, 0));
  QCOMPARE(ToQColor(kDarkBlue), QColor(0, 0, 192));
}

// Contrast ratio is (lighter luminance + 0.05) / (darker luminance + 0.05). Black and white give
// 1.05 / 0.05 = 21 in either order, and a colour on itself gives 1.
void ToolkitTest::contrastIsWcags_data() {
  QTest::addColumn<QColor>("text");
  QTest::addColumn<QColor>("background");
  QTest::addColumn<double>("ratio");
  QTest::newRow("blackOnWhite") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("whiteOnBlack") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("same") << QColor(0, 128, 0) << QColor(0, 128, 0) << 1.0;
  QTest::newRow("greenOnWhite") << QColor(0, 128, 0) << QColor(Qt::white) << 5.14;
  QTest::newRow("orangeOnWhite") << QColor(255, 128, 0) << QColor(Qt::white) << 2.52;
  // A theme's colour finer than 8 bits counts as the pixel that shows it.
  QTest::newRow("asShown") << QColor(255, 65, 65) << QColor::fromRgbF(0.14f, 0.14f, 0.14f) << 4.50;
}

void ToolkitTest::contrastIsWcags() {
  QFETCH(QColor, text);
  QFETCH(QColor, background);
  QFETCH(double, ratio);
  // The ratio is rounded to two decimals before the exact comparison, so a computed 5.137 compares
  // as 5.14.
  QCOMPARE(qRound(ContrastRatio(text, background) * 100) / 100.0, ratio);
}

void ToolkitTest::twipsRoundToPixels() {
  // At 15 twips per pixel, 240, 600, 4215 and 375 give 16, 40, 281 and 25, and 17565 gives 1171.
  // Rounding is to the nearest pixel: 7/15 ≈ 0.47 gives 0, and 8/15 ≈ 0.53 gives 1.
  QCOMPARE(TwipsRect(240, 600, 4215, 375), QRect(16, 40, 281, 25));
  QCOMPARE(Twips(17565), 1171);
  QCOMPARE(Twips(7), 0);
  QCOMPARE(Twips(8), 1);
}

// The whole window needs 1171 + 2 by 605 + 21 pixels. The tighter of the two directions sets the
// scale, which comes out just under the raw ratio. For "netbook", (1024 − 2) / 1171 ≈ 0.8727 beats
// (576 − 21) / 605 ≈ 0.917, and the expected scale is 0.871. With room to spare the scale stays
// 1.0.
void ToolkitTest::windowFitsTheScreen_data() {
  QTest::addColumn<QRect>("available");  // device-independent pixels
  QTest::addColumn<double>("scale");
  // A frame of 1, 20, 1 and 1 pixels around 1171 x 605.
  QTest::newRow("fitsWithRoomToSpare") << QRect(0, 0, 1920, 1080) << 1.0;
  // Here 1171 + 2 = 1173 and 605 + 21 = 626 fill the area exactly.
  QTest::newRow("fitsExactly") << QRect(0, 0, 1173, 626) << 1.0;
  QTest::newRow("onePixelShortAcross") << QRect(0, 0, 1172, 1080) << 0.998;
  QTest::newRow("laptopAt125") << QRect(0, 0, 1093, 576) << 0.916;  // 1366 x 720
  QTest::newRow("netbook") << QRect(0, 0, 1024, 576) << 0.871;      // the width decides
  // Only the area's size counts, not its origin: 1280 x 688 holds 1173 x 626.
  QTest::newRow("panelOnTop") << QRect(0, 32, 1280, 688) << 1.0;
}

void ToolkitTest::windowFitsTheScreen() {
  QFETCH(QRect, available);
  QFETCH(double, scale);
  const double fitting = FittingScale(QSize(1171, 605), QMargins(1, 20, 1, 1), available);
  QCOMPARE(fitting, scale);
  // Besides the exact scale, the client size scaled back from twips plus the frame must still fit
  // the available area.
  QVERIFY(Twips(17565, fitting) + 2 <= available.width());
  QVERIFY(Twips(9075, fitting) + 21 <= available.height());
}

void ToolkitTest::edgesFallOnWholeDevicePixels_data() {
  QTest::addColumn<QRect>("logical");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<QRect>("snapped");
  QTest::newRow("wholeRatioKeepsAll") << QRect(17, 341, 860, 104) << 2.0 << QRect(17, 341, 860, 104);
  QTest::newRow("at150") << QRect(17, 341, 860, 104) << 1.5 << QRect(18, 342, 859, 103);
  QTest::newRow("at125") << QRect(22, 411, 1037, 126) << 1.25 << QRect(24, 412, 1037, 125);
}

void ToolkitTest::edgesFallOnWholeDevicePixels() {
  QFETCH(QRect, logical);
  QFETCH(double, ratio);
  QFETCH(QRect, snapped);
  QCOMPARE(OnWholeDevicePixels(logical, ratio), snapped);
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
