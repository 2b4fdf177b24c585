// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>
#include <stdexcept>

#include "window/application.h"
#include "window_test_helpers.h"

namespace {

// The designed colours of colour.h as the palette reports them: kGreen, 0x008000 with red in the
// low byte, is (0, 128, 0).
const QColor kGreenText(0, 128, 0);
const QColor kOrangeText(255, 128, 0);
const QColor kRedText(192, 0, 0);
const QColor kDarkBlueText(0, 0, 192);

}  // namespace

// Qt Test runs the private slots in declaration order, each slot ending in _data filling the rows
// of the slot named before that suffix.
class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  // Must stay first: it checks Qt's English strings before applicationIsFrenchWithItsIcon calls
  // PrepareApplication(), after which the context menu is French.
  void missingTranslationKeepsQtEnglish();
  void applicationIsFrenchWithItsIcon();
  void windowIsFixedAndTitled();
  void controlsStandInPlace_data();
  void controlsStandInPlace();
  void captionsFitTheirBoxes();
  void controlsStayInsideTheWindow();
  void windowFitsItsScreen();
  void accessibleNamesAndRoles_data();
  void accessibleNamesAndRoles();
  void tabOrderStartsAtTheSlider();
  void startContentsAgreeWithTheOutput();
  void failingHandlerIsReportedAndSurvived();
  void outputBoxEditsAreOverwritten();

  void typingUpdatesTheOutput_data();
  void typingUpdatesTheOutput();
  void longNameIsNotTruncated();
  void qualifierClicks_data();
  void qualifierClicks();
  void sliderClicksSetAccessAndColour();
  void sliderDragSetsAccess();
  void sliderKeyboardSetsAccess();
  void changesAreAnnouncedOnce();
  void colouredTextFollowsTheTheme();
  void focusIsAlwaysSeen_data();
  void focusIsAlwaysSeen();

  void validezTakesTheParameters_data();
  void validezTakesTheParameters();
  void editingParametersAloneChangesNothing();
  void enterElsewhereNeverPressesValidez();
  void keysOnTheFocusedButtonValidate_data();
  void keysOnTheFocusedButtonValidate();
  void overflowIsReportedAndSurvived();
};

namespace {

// createStandardContextMenu() hands its menu to the caller, hence the unique_ptr; section() keeps
// the text before the tab, so "&Paste\tCtrl+V" gives "&Paste".
QStringList ContextMenuEntries(const Form1& form) {
  const std::unique_ptr<QMenu> menu(Find<QLineEdit>(form, "textnom")->createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) entries << action->text().section(u'\t', 0, 0);
  return entries;
}

}  // namespace

// Runs before the translation is installed: Qt's strings stay English and
// the program goes on.
void Form1Test::missingTranslationKeepsQtEnglish() {
  // A directory with no translation makes InstallQtFrench() return false, and the window is still
  // built.
  QVERIFY(!InstallQtFrench(QStringLiteral("/nonexistent")));
  Form1 form;
  QVERIFY(ContextMenuEntries(form).contains("&Paste"));
}

void Form1Test::applicationIsFrenchWithItsIcon() {
  PrepareApplication();
  // A path to a missing resource still makes a non-null QIcon: ask for pixels.
  QVERIFY(!QApplication::windowIcon().pixmap(32).isNull());
  Form1 form;
  const QStringList entries = ContextMenuEntries(form);
  // The ampersand marks the mnemonic letter, so the French paste entry reads "Co&ller".
  QVERIFY2(entries.contains("Co&ller") && entries.contains("Tout sélectionner"),
           qPrintable(entries.join(", ")));
}

void Form1Test::windowIsFixedAndTitled() {
  Form1 form;
  QCOMPARE(form.windowTitle(), QString("Prototype des fonctions en C++"));
  // Equal minimum and maximum sizes keep the window from being resized.
  QCOMPARE(form.minimumSize(), QSize(1171, 605));
  QCOMPARE(form.maximumSize(), QSize(1171, 605));
}

void Form1Test::controlsStandInPlace_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");  // pixels at 96 dpi, from twips / 15
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("fixedPitch");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<qreal>("points");
  QTest::addColumn<QColor>("colour");  // invalid: the toolkit's own
  // Points 0 marks a row with no font to check: controlsStandInPlace stops after the geometry and
  // the caption.
  QTest::newRow("Slider1") << "Slider1" << QRect(16, 40, 281, 25) << "" << false << false << 0.0 << QColor();
  QTest::newRow("Label1") << "Label1" << QRect(16, 16, 65, 33) << "public" << false << true << 15.0
                          << kGreenText;
  QTest::newRow("Label2") << "Label2" << QRect(112, 16, 97, 33) << "protected" << false << true << 15.0
                          << kOrangeText;
  QTest::newRow("Label3") << "Label3" << QRect(248, 15, 89, 33) << "private" << false << true << 15.0
                          << kRedText;
  // Text1 is the output box: fixed pitch at 15.75 points, green while the access is public.
  QTest::newRow("Text1") << "Text1" << QRect(24, 448, 1129, 137) << "" << true << false << 15.75
                         << kGreenText;
  QTest::newRow("textnom") << "textnom" << QRect(584, 56, 500, 31) << "" << true << false << 14.25
                           << QColor();
  QTest::newRow("Label4") << "Label4" << QRect(400, 56, 177, 25) << "Nom de la fonction" << false << false
                          << 15.0 << QColor();
  QTest::newRow("textRetour") << "textRetour" << QRect(584, 24, 500, 31) << "" << true << false << 14.25
                              << QColor();
  QTest::newRow("Label5") << "Label5" << QRect(432, 24, 145, 25) << "Type de retour" << false << false << 15.0
                          << QColor();
  QTest::newRow("textParam") << "textParam" << QRect(472, 176, 449, 241) << "" << true << false << 14.25
                             << QColor();
  QTest::newRow("Label6") << "Label6" << QRect(472, 152, 289, 25) << "Liste des paramètres" << false << false
                          << 15.0 << QColor();
  QTest::newRow("Command1") << "Command1" << QRect(824, 136, 89, 33) << "Validez" << false << false << 15.0
                            << QColor();
  QTest::newRow("Frame1") << "Frame1" << QRect(32, 112, 241, 217) << "La fonction est" << false << false
                          << 15.0 << QColor();
  // The check boxes lie inside the frame, placed from its outer corner.
  QTest::newRow("Check1_0") << "Check1_0" << QRect(40, 40, 137, 41) << "inline" << false << true << 15.0
                            << kDarkBlueText;
  QTest::newRow("Check1_1") << "Check1_1" << QRect(40, 80, 137, 41) << "virtual" << false << true << 15.0
                            << kDarkBlueText;
  QTest::newRow("Check1_2") << "Check1_2" << QRect(40, 120, 161, 41) << "pure virtual" << false << true
                            << 15.0 << kDarkBlueText;
  QTest::newRow("Check1_3") << "Check1_3" << QRect(40, 160, 121, 41) << "const" << false << true << 15.0
                            << kDarkBlueText;
}

void Form1Test::controlsStandInPlace() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, caption);
  QFETCH(bool, fixedPitch);
  QFETCH(bool, bold);
  QFETCH(qreal, points);
  QFETCH(QColor, colour);
  Form1 form;
  QWidget* control = Find(form, name);
  QCOMPARE(control->geometry(), geometry);
  QCOMPARE(Caption(*control), caption);
  if (points == 0) return;
  // QFontInfo describes the font actually matched on this system, so pitch and weight are checked
  // as shown, while pointSizeF() reads the size requested.
  const QFontInfo font(control->font());
  QCOMPARE(font.fixedPitch(), fixedPitch);
  QCOMPARE(font.bold(), bold);
  QCOMPARE(control->font().pointSizeF(), points);
  // foregroundRole() is the role the control paints its text in, whatever its kind.
  if (colour.isValid()) QCOMPARE(control->palette().color(control->foregroundRole()), colour);
}

void Form1Test::captionsFitTheirBoxes() {
  Form1 form;
  // Showing the window polishes its controls, so their fonts are those the style resolved.
  form.show();
  const QStringList captioned = {"Label1",   "Label2",   "Label3",   "Label4",   "Label5",  "Label6",
                                 "Command1", "Check1_0", "Check1_1", "Check1_2", "Check1_3"};
  for (const QString& name : captioned) {
    const QWidget* control = Find(form, name);
    const QFontMetrics metrics(control->font());
    // The caption's width in pixels, in the control's own font, must fit within CaptionRoom() of
    // it, and one line of that font within its height.
    QVERIFY2(metrics.horizontalAdvance(Caption(*control)) <= CaptionRoom(*control), qPrintable(name));
    QVERIFY2(metrics.height() <= control->height(), qPrintable(name));
    QVERIFY2(!QFontInfo(control->font()).fixedPitch(), qPrintable(name));
  }
}

void Form1Test::controlsStayInsideTheWindow() {
  Form1 form;
  form.show();
  // When the run is scaled through QT_SCALE_FACTOR, the device pixel ratio must match it, so the
  // checks below are made under that scale.
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    QCOMPARE(form.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  }
  // Only direct children are compared with the window's rectangle; the check boxes' geometry is
  // relative to Frame1, so they are checked against the frame.
  for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));
  }
  const QWidget* frame = Find(form, "Frame1");
  for (const QWidget* box : frame->findChildren<QCheckBox*>()) {
    QVERIFY2(frame->rect().contains(box->geometry()), qPrintable(box->objectName()));
  }
}

// Whatever the screen, all of the window shows on it, frame included: as
// designed where that fits, else drawn smaller, places and fonts alike, with
// its proportions kept.
void Form1Test::windowFitsItsScreen() {
  Form1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QRect available = form.screen()->availableGeometry();
  const QRect frame = form.frameGeometry();
  QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1x%2 window on a %3x%4 screen")
                                                     .arg(frame.width())
                                                     .arg(frame.height())
                                                     .arg(available.width())
                                                     .arg(available.height())));
  const QSize designed(1171, 605);
  // The frame's thickness on each axis; the designed size fits only if the screen holds it with
  // this added.
  const QSize framing = frame.size() - form.size();
  const double scale = form.width() / 1171.0;
  const QPlainTextEdit* output = Find<QPlainTextEdit>(form, "Text1");
  // For example a 1366 × 728 available area with 8 × 31 of framing holds 1179 × 636, so the window
  // keeps 1171 × 605 and the output box 15.75 points.
  if (available.width() >= designed.width() + framing.width() &&
      available.height() >= designed.height() + framing.height()) {
    QCOMPARE(form.size(), designed);
    QCOMPARE(output->font().pointSizeF(), 15.75);
    return;
  }
  // Otherwise everything shrinks by one factor: at 0.8 the height is within a pixel of 484, the
  // output box within 3 of 903 wide, its font within 1 % of 12.6 points.
  QVERIFY(form.width() < designed.width());
  QVERIFY(qAbs(form.height() - designed.height() * scale) <= 1);
  // A box moves by a few pixels at most, onto whole device pixels.
  QVERIFY(qAbs(output->geometry().width() - 1129 * scale) <= 3);
  QVERIFY(qAbs(output->font().pointSizeF() / 15.75 - scale) < 0.01);
}

void Form1Test::accessibleNamesAndRoles_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  QTest::newRow("Slider1") << "Slider1" << int(QAccessible::Slider)
                           << "Accès : 1 public, 2 protected, 3 private";
  QTest::newRow("Text1") << "Text1" << int(QAccessible::EditableText) << "Prototype de la fonction";
  QTest::newRow("textnom") << "textnom" << int(QAccessible::EditableText) << "Nom de la fonction";
  QTest::newRow("textRetour") << "textRetour" << int(QAccessible::EditableText) << "Type de retour";
  QTest::newRow("textParam") << "textParam" << int(QAccessible::EditableText) << "Liste des paramètres";
  QTest::newRow("Command1") << "Command1" << int(QAccessible::Button) << "Validez";
  QTest::newRow("Check1_0") << "Check1_0" << int(QAccessible::CheckBox) << "inline";
  QTest::newRow("Check1_1") << "Check1_1" << int(QAccessible::CheckBox) << "virtual";
  QTest::newRow("Check1_2") << "Check1_2" << int(QAccessible::CheckBox) << "pure virtual";
  QTest::newRow("Check1_3") << "Check1_3" << int(QAccessible::CheckBox) << "const";
}

void Form1Test::accessibleNamesAndRoles() {
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  Form1 form;
  // A null interface fails the test before its role and name are read.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find(form, control));
  QVERIFY(accessible);
  QCOMPARE(int(accessible->role()), role);
  QCOMPARE(accessible->text(QAccessible::Name), name);
}

void Form1Test::tabOrderStartsAtTheSlider() {
  Form1 form;
  form.show();
  // Only an active window gives QApplication a focus widget, which must start on the slider.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), Find(form, "Slider1"));
  const QStringList expected = {"Text1",    "textnom",  "textRetour", "textParam", "Command1",
                                "Check1_0", "Check1_1", "Check1_2",   "Check1_3",  "Slider1"};
  QStringList visited;
  QWidget* widget = Find(form, "Slider1");
  // Walks the focus chain keeping only widgets that take Tab focus, so labels and the frame drop
  // out; the tenth entry is the slider again, so the order closes into a loop.
  while (visited.size() < expected.size()) {
    widget = widget->nextInFocusChain();
    if (widget->focusPolicy() & Qt::TabFocus) visited.append(widget->objectName());
  }
  QCOMPARE(visited, expected);
}

void Form1Test::startContentsAgreeWithTheOutput() {
  Form1 form;
  QCOMPARE(Output(form), QString("public:\n   void toto(void) ;"));
  QCOMPARE(OutputColour(form), kGreenText);
  QCOMPARE(Find<QLineEdit>(form, "textnom")->text(), QString("toto"));
  QCOMPARE(Find<QLineEdit>(form, "textRetour")->text(), QString("void"));
  // The parameter box starts with a line break after "void" while the state's list holds "void"
  // alone, both giving "(void)".
  QCOMPARE(Find<QPlainTextEdit>(form, "textParam")->toPlainText(), QString("void\n"));
  QCOMPARE(Find<QSlider>(form, "Slider1")->value(), 1);
  // Box(form, i) is check box i, numbered as Check1_i; none starts ticked.
  for (int i = 0; i < 4; ++i) QVERIFY(!Box(form, i)->isChecked());
  QVERIFY(form.State().parameterList == u"void");
}

void Form1Test::failingHandlerIsReportedAndSurvived() {
  Form1 form;
  form.show();
  {
    // Scoped to the block, so the report is checked while the closer is still in place.
    MessageBoxCloser closer;
    // The handler throws from inside the dispatch; the message box then shows the exception's
    // what().
    form.Dispatch([] { throw std::runtime_error("Dépassement de capacité"); });
    QCOMPARE(closer.texts, QStringList{"Dépassement de capacité"});
  }
  // The failed handler left the output as it was.
  QCOMPARE(Output(form), QString("public:\n   void toto(void) ;"));
  // The window goes on answering.
  QTest::keyClick(Find(form, "textnom"), Qt::Key_End);
  QTest::keyClicks(Find(form, "textnom"), "f");
  QCOMPARE(OutputLine(form, 1), QString("   void totof(void) ;"));
}

void Form1Test::outputBoxEditsAreOverwritten() {
  Form1 form;
  auto* output = Find<QPlainTextEdit>(form, "Text1");
  // Text typed into the output box stays only until the next change rebuilds it whole; ticking
  // const, box 3, does so.
  QTest::keyClicks(output, "garbage");
  QVERIFY(Output(form).contains("garbage"));
  ClickBox(form, 3);
  QCOMPARE(Output(form), QString("public:\n   void toto(void) const ;"));
}

void Form1Test::typingUpdatesTheOutput_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<bool>("replace");  // select all first
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("line2");
  QTest::addColumn<QString>("spoken");  // what a screen reader reads of the output box
  QTest::newRow("appendToName") << "textnom" << false << "f"
                                << "   void totof(void) ;"
                                << "public: void totof(void) ;";
  QTest::newRow("clearName") << "textnom" << true << ""
                             << "   void (void) ;"
                             << "public: void (void) ;";
  // The two typed spaces plus the space after the return type make three before "toto"; the spoken
  // form folds them into one.
  QTest::newRow("typeReturnType") << "textRetour" << true << "int  "
                                  << "   int   toto(void) ;"
                                  << "public: int toto(void) ;";
  // Spaces around the name are kept as typed: two before f, one before the parenthesis.
  QTest::newRow("nameWithSpaces") << "textnom" << true << " f "
                                  << "   void  f (void) ;"
                                  << "public: void f (void) ;";
  // Read out as a plain space, here as in the page.
  QTest::newRow("noBreakSpaceInName") << "textnom" << true << QString("to") + QChar(0xA0) + "to"
                                      << QString("   void to") + QChar(0xA0) + "to(void) ;"
                                      << "public: void to to(void) ;";
}

void Form1Test::typingUpdatesTheOutput() {
  QFETCH(QString, box);
  QFETCH(bool, replace);
  QFETCH(QString, typed);
  QFETCH(QString, line2);
  QFETCH(QString, spoken);
  Form1 form;
  auto* entry = Find<QLineEdit>(form, box);
  // Replacing selects all and deletes with a key press; otherwise end(false) moves the caret to
  // the end without selecting, and the typing appends.
  if (replace) {
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Delete);
  } else {
    entry->end(false);
  }
  QTest::keyClicks(entry, typed);
  QCOMPARE(OutputLine(form, 1), line2);
  QCOMPARE(SpokenOutput(form), spoken);
}

void Form1Test::longNameIsNotTruncated() {
  Form1 form;
  auto* name = Find<QLineEdit>(form, "textnom");
  // 100000 characters, far past QLineEdit's default maxLength of 32767, pasted in one step: the
  // output line must hold every one of them.
  const QString longName(100000, u'n');
  QApplication::clipboard()->setText(longName);
  name->selectAll();
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(OutputLine(form, 1), "   void " + longName + "(void) ;");
}

void Form1Test::qualifierClicks_data() {
  // Boxes are clicked by index, 0 inline, 1 virtual, 2 pure virtual, 3 const, as in
  // controlsStandInPlace_data; checked is the state of all four afterwards.
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<QList<bool>>("checked");
  QTest::addColumn<QString>("line2");
  QTest::addColumn<QString>("spoken");
  QTest::newRow("const") << QList<int>{3} << QList<bool>{false, false, false, true}
                         << "   void toto(void) const ;"
                         << "public: void toto(void) const ;";
  QTest::newRow("constOnOff") << QList<int>{3, 3} << QList<bool>{false, false, false, false}
                              << "   void toto(void) ;"
                              << "public: void toto(void) ;";
  // Ticking virtual before inline still writes inline first: the line follows the fields' fixed
  // order, not the order of clicks.
  QTest::newRow("inlineVirtual") << QList<int>{1, 0} << QList<bool>{true, true, false, false}
                                 << "   inline virtual void toto(void) ;"
                                 << "public: inline virtual void toto(void) ;";
  // Ticking pure virtual alone ticks virtual too; the pure fragment starts with a space, hence two
  // after the parenthesis.
  QTest::newRow("pureTicksVirtual") << QList<int>{2} << QList<bool>{false, true, true, false}
                                    << "   virtual void toto(void)  = 0 ;"
                                    << "public: virtual void toto(void) = 0 ;";
  // With pure virtual set, unticking virtual is undone at once.
  QTest::newRow("virtualStaysWithPure")
      << QList<int>{2, 1} << QList<bool>{false, true, true, false} << "   virtual void toto(void)  = 0 ;"
      << "public: virtual void toto(void) = 0 ;";
  QTest::newRow("untickPure") << QList<int>{2, 2} << QList<bool>{false, true, false, false}
                              << "   virtual void toto(void) ;"
                              << "public: virtual void toto(void) ;";
  // const and pure together give "const  = 0", one space from each fragment.
  QTest::newRow("all") << QList<int>{0, 2, 3} << QList<bool>{true, true, true, true}
                       << "   inline virtual void toto(void) const  = 0 ;"
                       << "public: inline virtual void toto(void) const = 0 ;";
}

void Form1Test::qualifierClicks() {
  QFETCH(QList<int>, clicks);
  QFETCH(QList<bool>, checked);
  QFETCH(QString, line2);
  QFETCH(QString, spoken);
  // An assistive tool's toggle must give what a click gives.
  for (const bool assistive : {false, true}) {
    // A fresh window for each pass, so the assistive pass starts from the start state too.
    Form1 form;
    form.show();
    for (const int box : clicks) assistive ? ToggleAccessibly(form, box) : ClickBox(form, box);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(Box(form, i)->checkState(), checked[i] ? Qt::Checked : Qt::Unchecked);
    }
    QCOMPARE(OutputLine(form, 1), line2);
    // Qualifiers leave the access public, so the colour stays green.
    QCOMPARE(OutputColour(form), kGreenText);
    QCOMPARE(SpokenOutput(form), spoken);
  }
}

namespace {

// The point of the slider's groove under position `value`.
QPoint SliderPoint(QSlider* slider, int value) {
  // Fills the style option for the slider at `value` and asks the style where its handle would
  // sit, so the click lands where the style draws that position.
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = value;
  option.sliderValue = value;
  const QRect handle =
      slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
  return handle.center();
}

}  // namespace

void Form1Test::sliderClicksSetAccessAndColour() {
  Form1 form;
  form.show();
  auto* slider = Find<QSlider>(form, "Slider1");
  // The steps go up, back to 1 and up to 3 again; each click must land on its position exactly and
  // colour the output by its access.
  const struct {
    int position;
    const char* access;
    QColor colour;
  } kSteps[] = {{2, "protected:", kOrangeText},
                {3, "private:", kRedText},
                {1, "public:", kGreenText},
                {3, "private:", kRedText}};
  for (const auto& step : kSteps) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, SliderPoint(slider, step.position));
    QCOMPARE(slider->value(), step.position);
    QCOMPARE(OutputLine(form, 0), QString(step.access));
    // Access changes only the first line; the second keeps the start declaration.
    QCOMPARE(OutputLine(form, 1), QString("   void toto(void) ;"));
    QCOMPARE(OutputColour(form), step.colour);
  }
}

void Form1Test::sliderDragSetsAccess() {
  Form1 form;
  form.show();
  auto* slider = Find<QSlider>(form, "Slider1");
  // The drag passes through position 2 before releasing on 3; only the final value is checked.
  QTest::mousePress(slider, Qt::LeftButton, {}, SliderPoint(slider, 1));
  QTest::mouseMove(slider, SliderPoint(slider, 2));
  QTest::mouseMove(slider, SliderPoint(slider, 3));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, SliderPoint(slider, 3));
  QCOMPARE(slider->value(), 3);
  QCOMPARE(OutputLine(form, 0), QString("private:"));
  QCOMPARE(OutputColour(form), kRedText);
}

void Form1Test::sliderKeyboardSetsAccess() {
  Form1 form;
  auto* slider = Find<QSlider>(form, "Slider1");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider);
  const struct {
    Qt::Key key;
    const char* access;
    const char* word;    // what a screen reader reads besides the number
    const char* spoken;  // what it reads of the output box
  } kSteps[] = {{Qt::Key_Right, "protected:", "protected", "protected: void toto(void) ;"},
                {Qt::Key_End, "private:", "private", "private: void toto(void) ;"},
                {Qt::Key_Home, "public:", "public", "public: void toto(void) ;"}};
  for (const auto& step : kSteps) {
    // Right steps one position, End jumps to the last and Home to the first.
    QTest::keyClick(slider, step.key);
    QCOMPARE(OutputLine(form, 0), QString(step.access));
    QCOMPARE(accessible->text(QAccessible::Description), QString(step.word));
    QCOMPARE(SpokenOutput(form), QString(step.spoken));
  }
  // Home brought the slider back to public, so the colour ends green.
  QCOMPARE(OutputColour(form), kGreenText);
}

namespace {

// File scope because installUpdateHandler() takes a plain function pointer, which cannot capture a
// local list.
QStringList announcements;

// The parameter goes unused when Qt is older than 6.8, where the announcement event does not
// exist.
void RecordAnnouncement([[maybe_unused]] QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (event->type() == QAccessible::Announcement) {
    // An event of type Announcement is a QAccessibleAnnouncementEvent, so the cast reaches its
    // message.
    announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
  }
#endif
}

}  // namespace

// A box, the slider or "Validez" has the new declaration read out once per
// action; typing in a box and the start do not.
void Form1Test::changesAreAnnouncedOnce() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QSKIP("Qt asks assistive technology for announcements from 6.8 on");
#endif
  // The list outlives each run, so it is emptied first.
  announcements.clear();
  // The previous handler is kept and put back below, so later tests get the handling they had
  // before.
  const auto previousHandler = QAccessible::installUpdateHandler(RecordAnnouncement);
  // The handler receives updates only while accessibility is active.
  QAccessible::setActive(true);
  Form1 form;
  form.show();
  auto* slider = Find<QSlider>(form, "Slider1");
  // Typing makes the name "totox" with no announcement; every announcement after carries it.
  QTest::keyClicks(Find(form, "textnom"), "x");
  ClickBox(form, 2);  // ticks "virtual" too, in a nested handler
  QTest::keyClick(slider, Qt::Key_Right);
  QTest::mouseClick(slider, Qt::LeftButton, {}, SliderPoint(slider, 3));
  // Setting the parameters alone announces nothing; only the two Validez clicks that follow do,
  // each once, though the list is the same.
  Find<QPlainTextEdit>(form, "textParam")->setPlainText("int a");
  QTest::mouseClick(Find(form, "Command1"), Qt::LeftButton);
  QTest::mouseClick(Find(form, "Command1"), Qt::LeftButton);  // the same list, read out again
  QAccessible::setActive(false);
  QAccessible::installUpdateHandler(previousHandler);
  // Five announcements: box 2, Right, the click on 3, and the two Validez presses.
  QCOMPARE(announcements,
           QStringList({"public: virtual void totox(void) = 0 ;", "protected: virtual void totox(void) = 0 ;",
                        "private: virtual void totox(void) = 0 ;", "private: virtual void totox(int a) = 0 ;",
                        "private: virtual void totox(int a) = 0 ;"}));
}

namespace {

// A dark palette like Adwaita's, as Qt's GTK 3 theme hands it over, where
// the text boxes have a palette of their own, with another base.
void UseDarkPalette(bool dark, const QPalette& light) {
  // Restoring the light palette must also reset the class palette for QPlainTextEdit, or the dark
  // base set below would stay on the text boxes.
  if (!dark) {
    QApplication::setPalette(light);
    QApplication::setPalette(light, "QPlainTextEdit");
    return;
  }
  // A palette built from one colour derives its other roles from it; the roles that matter here
  // are then set one by one.
  QPalette palette(QColor(0x32, 0x32, 0x32));
  palette.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
  palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, QColor(0xf0, 0xf0, 0xf0));
  }
  QApplication::setPalette(palette);
  // The text boxes get a base of their own, so a text's contrast must be judged over its own box,
  // not over the window.
  palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  QApplication::setPalette(palette, "QPlainTextEdit");
}

// The colour painted in `control`'s top right corner, clear of its text.
QColor PaintedBackground(const QImage& shot, const Form1& form, const QWidget* control) {
  // Four pixels in from the right edge and three down, mapped into the window's coordinates: the
  // point of `shot` taken as the control's background.
  return shot.pixelColor(control->mapTo(&form, QPoint(control->width() - 4, 3)));
}

}  // namespace

// On a light palette the coloured texts keep their exact colours; on a dark
// one each keeps its hue and reaches its contrast over what is painted behind
// it. On both, each check box's square stands out from the frame at 3:1.
void Form1Test::colouredTextFollowsTheTheme() {
  // The start palette is kept to come back to after the dark pass.
  const QPalette light = QApplication::palette();
  Form1 form;
  form.show();  // a new palette reaches a window's widgets through its native window
  auto* slider = Find<QSlider>(form, "Slider1");
  // Text1 appears at each slider position, since the output box's colour follows the access.
  const struct {
    const char* name;
    int position;  // of the slider, for the output box
    QColor designed;
    double contrast;
  } kTexts[] = {{"Label1", 1, kGreenText, 3},      {"Label2", 1, kOrangeText, 3},
                {"Label3", 1, kRedText, 3},        {"Check1_0", 1, kDarkBlueText, 3},
                {"Check1_3", 1, kDarkBlueText, 3}, {"Text1", 1, kGreenText, 4.5},
                {"Text1", 2, kOrangeText, 4.5},    {"Text1", 3, kRedText, 4.5}};
  // Dark first, so the light pass ends the test with the start palette back in place.
  for (const bool dark : {true, false}) {
    UseDarkPalette(dark, light);
    QApplication::processEvents();  // the window takes its new palette,
    QApplication::processEvents();  // then colours its texts anew
    for (const auto& text : kTexts) {
      // Setting the slider on each row puts the output box in the colour under test.
      slider->setValue(text.position);
      const QWidget* control = Find(form, text.name);
      const QColor shown = control->palette().color(control->foregroundRole());
      const QString where = QStringLiteral("%1 at %2").arg(text.name).arg(text.position);
      if (!dark) {
        QCOMPARE(shown, text.designed);
        continue;
      }
      // A fresh grab per row, since moving the slider repaints the output box.
      const QColor behind = PaintedBackground(form.grab().toImage(), form, control);
      QVERIFY2(ContrastRatio(shown, behind) >= text.contrast, qPrintable(where));
      // The same hue in QColor's whole degrees: only lightness may have moved.
      QVERIFY2(shown.hslHue() == text.designed.hslHue(), qPrintable(where));
    }
    const QImage shot = form.grab().toImage();
    for (int i = 0; i < 4; ++i) {
      const QCheckBox* box = Box(form, i);
      QStyleOptionButton option;
      option.initFrom(box);
      // SE_CheckBoxIndicator gives the square's rectangle in the box's coordinates; the pixel on
      // its left edge at mid height is read as the outline.
      const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
      const QColor outline = shot.pixelColor(box->mapTo(&form, QPoint(square.left(), square.center().y())));
      // 3:1, as kOutlineContrast asks of what shows a control's shape.
      QVERIFY2(ContrastRatio(outline, PaintedBackground(shot, form, box)) >= 3,
               qPrintable(box->objectName()));
    }
  }
}

void Form1Test::focusIsAlwaysSeen_data() {
  QTest::addColumn<QString>("control");
  // Every control that takes Tab focus, as listed in tabOrderStartsAtTheSlider.
  for (const char* name : {"Slider1", "Text1", "textnom", "textRetour", "textParam", "Command1", "Check1_0",
                           "Check1_1", "Check1_2", "Check1_3"}) {
    QTest::newRow(name) << name;
  }
}

// Taking the focus changes at least a two-pixel perimeter of the control by
// 3:1 or more, on a light palette and a dark one, whichever way it came.
void Form1Test::focusIsAlwaysSeen() {
  QFETCH(QString, control);
  const QPalette light = QApplication::palette();
  Form1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QWidget* focused = Find(form, control);
  for (const bool dark : {false, true}) {
    UseDarkPalette(dark, light);
    QApplication::processEvents();
    QApplication::processEvents();
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason}) {
      // Clearing whatever holds the focus gives a before image with no focus shown on the control
      // under test.
      QApplication::focusWidget()->clearFocus();
      const QImage before = form.grab().toImage();
      focused->setFocus(reason);
      const QImage after = form.grab().toImage();
      const qreal ratio = after.devicePixelRatio();
      // The control grown by 8 pixels on each side, so a focus ring drawn just outside it counts
      // too.
      const QRect near(focused->mapTo(&form, QPoint(-8, -8)), focused->size() + QSize(16, 16));
      // Converted to the image's device pixels and cut to the image, so the loop below reads no
      // pixel outside it.
      const QRect pixels = QRect((near.topLeft() * ratio), near.size() * ratio) & after.rect();
      qsizetype changed = 0;
      for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
          const QRgb was = before.pixel(x, y);
          const QRgb is = after.pixel(x, y);
          // A pixel counts only when it changed by 3:1 or more; a faint change does not.
          if (was != is && ContrastRatio(QColor(was), QColor(is)) >= 3) ++changed;
        }
      }
      // The pixels of a two-pixel ring just inside a w × h box: 4w + 4h − 16, the corners
      // overlapping; a 100 × 30 control needs 504.
      const double perimeter = 2 * 2 * (focused->width() + focused->height()) - 16;
      // The count is in device pixels, so the need grows by the ratio squared: 2016 at ratio 2 for
      // that control.
      QVERIFY2(changed >= perimeter * ratio * ratio,
               qPrintable(QStringLiteral("%1 pixels changed, %2 needed, %3")
                              .arg(changed)
                              .arg(perimeter * ratio * ratio)
                              .arg(dark ? "dark" : "light")));
    }
  }
  // Back to the light palette so later tests start from it.
  UseDarkPalette(false, light);
}

void Form1Test::validezTakesTheParameters_data() {
  QTest::addColumn<bool>("replace");
  QTest::addColumn<QStringList>("lines");  // typed, Enter between them
  QTest::addColumn<QString>("line2");
  QTest::addColumn<QString>("spoken");
  // No typing: the start text "void" and its line break give the list "void".
  QTest::newRow("startText") << false << QStringList{} << "   void toto(void) ;"
                             << "public: void toto(void) ;";
  QTest::newRow("twoLines") << true << QStringList{"int a", "char * b"} << "   void toto(int a, char * b) ;"
                            << "public: void toto(int a, char * b) ;";
  // Typing after the start text adds lines below "void", which stays the first parameter.
  QTest::newRow("afterStartText") << false << QStringList{"int a", "char * b"}
                                  << "   void toto(void, int a, char * b) ;"
                                  << "public: void toto(void, int a, char * b) ;";
  // An emptied box falls back to "void".
  QTest::newRow("emptied") << true << QStringList{} << "   void toto(void) ;"
                           << "public: void toto(void) ;";
  // Each line is trimmed, an empty line between parameters is kept as an empty one, and trailing
  // empty lines are dropped: "x, , y".
  QTest::newRow("blankLines") << true << QStringList{"  x  ", "", "y", "", ""} << "   void toto(x, , y) ;"
                              << "public: void toto(x, , y) ;";
}

void Form1Test::validezTakesTheParameters() {
  QFETCH(bool, replace);
  QFETCH(QStringList, lines);
  QFETCH(QString, line2);
  QFETCH(QString, spoken);
  Form1 form;
  auto* parameters = Find<QPlainTextEdit>(form, "textParam");
  // The caret goes to the end first, so rows that do not replace append after the start text.
  parameters->moveCursor(QTextCursor::End);
  if (replace) {
    parameters->selectAll();
    QTest::keyClick(parameters, Qt::Key_Delete);
  }
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Return only between lines, so the last line ends without a break.
    if (i > 0) QTest::keyClick(parameters, Qt::Key_Return);
    QTest::keyClicks(parameters, lines[i]);
  }
  QTest::mouseClick(Find(form, "Command1"), Qt::LeftButton);
  QCOMPARE(OutputLine(form, 1), line2);
  QCOMPARE(SpokenOutput(form), spoken);
}

void Form1Test::editingParametersAloneChangesNothing() {
  Form1 form;
  auto* parameters = Find<QPlainTextEdit>(form, "textParam");
  parameters->selectAll();
  QTest::keyClicks(parameters, "int a");
  // Typing in the parameter box alone leaves the output as it was; Validez takes the list.
  QCOMPARE(OutputLine(form, 1), QString("   void toto(void) ;"));
  QTest::mouseClick(Find(form, "Command1"), Qt::LeftButton);
  QCOMPARE(OutputLine(form, 1), QString("   void toto(int a) ;"));
}

void Form1Test::enterElsewhereNeverPressesValidez() {
  Form1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  Find<QPlainTextEdit>(form, "textParam")->setPlainText("int a");
  // Return and keypad Enter in each of these controls must not press Validez, which would turn
  // "(void)" into "(int a)".
  for (const char* name : {"textnom", "textRetour", "Slider1", "Check1_0"}) {
    QWidget* control = Find(form, name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter);
  }
  QCOMPARE(OutputLine(form, 1), QString("   void toto(void) ;"));
}

void Form1Test::keysOnTheFocusedButtonValidate_data() {
  QTest::addColumn<int>("key");
  // Space, Return and keypad Enter on the focused button each press it.
  QTest::newRow("space") << int(Qt::Key_Space);
  QTest::newRow("return") << int(Qt::Key_Return);
  QTest::newRow("keypadEnter") << int(Qt::Key_Enter);
}

void Form1Test::keysOnTheFocusedButtonValidate() {
  QFETCH(int, key);
  Form1 form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  Find<QPlainTextEdit>(form, "textParam")->setPlainText("int a");
  auto* button = Find(form, "Command1");
  button->setFocus();
  QTest::keyClick(button, Qt::Key(key));
  QCOMPARE(OutputLine(form, 1), QString("   void toto(int a) ;"));
}

void Form1Test::overflowIsReportedAndSurvived() {
  Form1 form;
  form.show();
  auto* parameters = Find<QPlainTextEdit>(form, "textParam");
  auto* button = Find(form, "Command1");
  parameters->setPlainText("int a");
  // A first Validez with "int a" gives a state the failed one must leave untouched.
  QTest::mouseClick(button, Qt::LeftButton);
  // 32767 characters, one over the most the list allows.
  parameters->setPlainText(QString(32767, u'x'));
  {
    MessageBoxCloser closer;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts[0].startsWith("Dépassement de capacité"));
  }
  QCOMPARE(OutputLine(form, 1), QString("   void toto(int a) ;"));
  // The overflow changed neither the output nor the stored list.
  QVERIFY(form.State().parameterList == u"int a");
  // The name box still answers, and a shorter list validates.
  QTest::keyClick(Find(form, "textnom"), Qt::Key_Backspace);
  QCOMPARE(OutputLine(form, 1), QString("   void tot(int a) ;"));
  // 32766 characters, the limit itself, is accepted.
  parameters->setPlainText(QString(32766, u'x'));
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(OutputLine(form, 1), "   void tot(" + QString(32766, u'x') + ") ;");
}

WINDOW_TEST_MAIN(Form1Test)
#include "form1_test.moc"
