// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "window/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyleOption>
#include <exception>
#include <limits>

#include "prototype/error_report.h"
#include "prototype/legibility.h"
#include "prototype/parameters.h"
#include "prototype/rules.h"
#include "prototype/spoken_form.h"
#include "window/focus_ring.h"

// The application's style, but for two things. A click on the slider's
// groove moves the handle straight to the nearest position instead of
// stepping one page towards the click. A check box's square is outlined in a
// colour that stands out from what lies behind it, where many styles draw it
// faint.
class WindowStyle : public QProxyStyle {
 public:
  void SetIndicatorOutline(const QColor& outline) { outline_ = outline; }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox || !outline_.isValid()) return;
    // Over the style's own one-pixel outline, on whole pixels at any scale.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setPen(outline_);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }

 private:
  QColor outline_;
};

namespace {

constexpr qreal kCaptionPoints = 15;
constexpr qreal kEntryPoints = 14.25;
constexpr qreal kOutputPoints = 15.75;

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Legends and headings overlap the controls they describe by a few
  // pixels; clicks there belong to those controls.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QPlainTextEdit* MakeMultiLineBox(QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setTabChangesFocus(true);
  // Wrapping at word boundaries lays a long line without spaces (a pasted
  // name, say) out again for seconds at every refresh; wrapping anywhere at
  // the box's width keeps each refresh fast.
  box->setWordWrapMode(QTextOption::WrapAnywhere);
  return box;
}

QLineEdit* MakeOneLineBox(QWidget* parent, const QString& text) {
  auto* box = new QLineEdit(parent);
  // The name and the return type have no length limit of their own.
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setText(text);
  return box;
}

bool IsEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Prototype des fonctions en C++"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  CreateControls();
  // The native window, made now rather than when first shown, tells the
  // frame the window system gives it where it can (Windows can): the form
  // is then laid out once, at the scale that fits.
  create();
  LayOut(ScaleForScreen());
  ShowCaptionColours();
  DescribeForAccessibility();
  SetTabOrder();
  Dispatch([this] { Form_Load(); });
  ConnectHandlers();
  Slider1->setFocus();
}

Form1::~Form1() = default;

void Form1::CreateControls() {
  Slider1 = new QSlider(Qt::Horizontal, this);
  Place(Slider1, "Slider1", {240, 600, 4215, 375});
  Slider1->setRange(1, 3);
  Slider1->setPageStep(1);
  Slider1->setTickPosition(QSlider::TicksBelow);
  Slider1->setTickInterval(1);
  style_ = new WindowStyle;
  style_->setParent(this);
  Slider1->setStyle(style_);

  const QFont legend = SansFont(kCaptionPoints, true);
  Label1 = MakeLabel(this, QStringLiteral("public"));
  Place(Label1, "Label1", {240, 240, 975, 495}, legend);
  Label2 = MakeLabel(this, QStringLiteral("protected"));
  Place(Label2, "Label2", {1680, 240, 1455, 495}, legend);
  Label3 = MakeLabel(this, QStringLiteral("private"));
  Place(Label3, "Label3", {3720, 225, 1335, 495}, legend);

  Text1 = MakeMultiLineBox(this);
  Place(Text1, "Text1", {360, 6720, 16935, 2055}, MonoFont(kOutputPoints));

  const QFont entry = MonoFont(kEntryPoints);
  const QFont caption = SansFont(kCaptionPoints);
  textnom = MakeOneLineBox(this, QStringLiteral("toto"));
  Place(textnom, "textnom", {8760, 840, 7500, 465}, entry);
  Label4 = MakeLabel(this, QStringLiteral("Nom de la fonction"));
  Place(Label4, "Label4", {6000, 840, 2655, 375}, caption);
  textRetour = MakeOneLineBox(this, QStringLiteral("void"));
  Place(textRetour, "textRetour", {8760, 360, 7500, 465}, entry);
  Label5 = MakeLabel(this, QStringLiteral("Type de retour"));
  Place(Label5, "Label5", {6480, 360, 2175, 375}, caption);
  Label4->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Label5->setAlignment(Qt::AlignRight | Qt::AlignTop);

  textParam = MakeMultiLineBox(this);
  Place(textParam, "textParam", {7080, 2640, 6735, 3615}, entry);
  textParam->setPlainText(ToBoxText(u"void\r\n"));
  Label6 = MakeLabel(this, QStringLiteral("Liste des paramètres"));
  Place(Label6, "Label6", {7080, 2280, 4335, 375}, caption);

  Command1 = new QPushButton(QStringLiteral("Validez"), this);
  Place(Command1, "Command1", {12360, 2040, 1335, 495}, caption);
  Command1->setAutoDefault(false);
  Command1->setDefault(false);
  Command1->installEventFilter(this);

  CreateQualifierFrame();
  focusRing_ = new FocusRing(this);
}

void Form1::CreateQualifierFrame() {
  Frame1 = new QGroupBox(QStringLiteral("La fonction est"), this);
  Place(Frame1, "Frame1", {480, 1680, 3615, 3255}, SansFont(kCaptionPoints));
  const struct {
    const char* caption;
    int top;
    int width;
  } kBoxes[] = {
      {"inline", 600, 2055}, {"virtual", 1200, 2055}, {"pure virtual", 1800, 2415}, {"const", 2400, 1815}};
  const QFont font = SansFont(kCaptionPoints, true);
  for (std::size_t i = 0; i < Check1.size(); ++i) {
    const auto& place = kBoxes[i];
    auto* box = new QCheckBox(QLatin1String(place.caption), Frame1);
    Place(box, ("Check1_" + QByteArray::number(static_cast<int>(i))).constData(),
          {600, place.top, place.width, 615}, font);
    box->setStyle(style_);
    Check1[i] = box;
  }
}

// Controls are placed in twips and sized in points as designed, and drawn
// at the form's scale.
void Form1::Place(QWidget* control, const char* name, const QRect& twips, std::optional<QFont> font) {
  control->setObjectName(QLatin1String(name));
  placements_.push_back({control, twips, std::move(font)});
}

// Every place, size and font at `scale` of its design; captions that would
// not fit their boxes at that scale are made to.
void Form1::LayOut(double scale) {
  scale_ = scale;
  setFixedSize(Twips(kClientTwips.width(), scale), Twips(kClientTwips.height(), scale));
  for (const Placement& placement : placements_) {
    const QRect geometry = TwipsRect(placement.twips, scale);
    placement.control->setGeometry(scale == 1 ? geometry : DrawnWhole(*placement.control, geometry));
    if (!placement.font) continue;
    QFont font = *placement.font;
    font.setPointSizeF(font.pointSizeF() * scale);
    placement.control->setFont(font);
    if (placement.control != Frame1 && !Caption(*placement.control).isEmpty()) FitCaption(*placement.control);
  }
  focusRing_->Follow(QApplication::focusWidget());
}

// At a scale of its own, the form's places can fall between two device
// pixels on a screen of fractional scale (125 %, 150 %, 175 %), where a
// style loses the one-pixel frame along a control's edge: a multi-line box's
// view covers its frame's last row and column, and Windows' group box frame
// misses the row or column just past it. Those controls move by a pixel or
// two, so that those lines fall on whole device pixels.
QRect Form1::DrawnWhole(const QWidget& control, const QRect& geometry) const {
  const qreal ratio = devicePixelRatioF();
  if (qobject_cast<const QAbstractScrollArea*>(&control)) return OnWholeDevicePixels(geometry, ratio);
  if (&control == Frame1)
    return OnWholeDevicePixels(geometry.adjusted(0, 0, 1, 1), ratio).adjusted(0, 0, -1, -1);
  return geometry;
}

// The scale at which the whole window, frame included, fits the screen's
// free area. Until the window system has framed the window, the frame is
// reckoned generously: a title bar and borders a little thicker than most.
double Form1::ScaleForScreen() const {
  const QSize designed(Twips(kClientTwips.width()), Twips(kClientTwips.height()));
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  const QMargins margins = frame == client
                               ? QMargins(8, 40, 8, 8)
                               : QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                          frame.right() - client.right(), frame.bottom() - client.bottom());
  return FittingScale(designed, margins, screen()->availableGeometry());
}

// Once the window system has framed and placed the window, its real frame
// tells whether the form fits; where it had to be drawn smaller, the window
// goes where all of it shows.
void Form1::FitScreen() {
  const double scale = ScaleForScreen();
  if (!qFuzzyCompare(scale, scale_)) LayOut(scale);
  if (scale_ == 1) return;
  const QRect available = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  if (!available.contains(frame)) move(available.topLeft());
}

bool Form1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Move && !framed_ && frameGeometry() != geometry()) {
    framed_ = true;
    FitScreen();
  }
  return handled;
}

// Enter, as well as Space, presses a focused "Validez"; typed anywhere
// else, it never does.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Command1 && IsEnter(event)) {
    Command1->click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::ShowCaptionColours() {
  QLabel* const legends[] = {Label1, Label2, Label3};
  for (std::size_t i = 0; i < kLegendTexts.size(); ++i) ShowColour(legends[i], kLegendTexts[i]);
  for (QCheckBox* box : Check1) ShowColour(box, kQualifierText);
  // The same inside of the frame lies behind all four squares.
  const QColor behind = PaintedBehind(*Check1[0]);
  const QColor ink = palette().color(QPalette::WindowText);
  style_->SetIndicatorOutline(LegibleTowards(behind, ink, behind, kOutlineContrast));
  for (QCheckBox* box : Check1) box->update();
  focusRing_->Follow(QApplication::focusWidget());
}

void Form1::ShowOutputColour() {
  const Colour colour = AccessColor(state_.access);
  if (shownColour_ == colour) return;
  ShowColour(Text1, {colour, kOutputText.contrast});
  shownColour_ = colour;
}

// The designed colour on a light palette; on a dark one, the same hue made
// legible over what is painted behind the text: the output box's own
// background, or whatever the control's parent paints there.
void Form1::ShowColour(QWidget* widget, const ColouredText& text) {
  if (!IsDarkPalette(palette())) {
    SetTextColour(widget, ToQColor(text.designed));
    return;
  }
  const QWidget* output = Text1->viewport();
  const QColor behind =
      widget == Text1 ? output->palette().color(output->backgroundRole()) : PaintedBehind(*widget);
  SetTextColour(widget, LegibleColour(text.designed, behind, true, text.contrast));
}

// A new palette (the desktop switched between light and dark themes, say)
// gives the coloured texts new backgrounds. They are measured once the
// event loop is back, when every control has taken the new palette.
void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        ShowCaptionColours();
        shownColour_.reset();
        ShowOutputColour();
      },
      Qt::QueuedConnection);
}

void Form1::DescribeForAccessibility() {
  Label4->setBuddy(textnom);
  Label5->setBuddy(textRetour);
  Label6->setBuddy(textParam);
  textnom->setAccessibleName(Label4->text());
  textRetour->setAccessibleName(Label5->text());
  textParam->setAccessibleName(Label6->text());
  Slider1->setAccessibleName(QStringLiteral("Accès : 1 public, 2 protected, 3 private"));
  DescribeSliderPosition();
  // Its description, the whole declaration, is set at every refresh.
  Text1->setAccessibleName(QStringLiteral("Prototype de la fonction"));
}

// Screen readers read the slider as a bare number; its description carries
// the word of the current position, and Qt announces each change of it.
void Form1::DescribeSliderPosition() {
  const QLabel* legends[] = {Label1, Label2, Label3};
  Slider1->setAccessibleDescription(legends[Slider1->value() - Slider1->minimum()]->text());
}

void Form1::SetTabOrder() {
  QWidget* const order[] = {Slider1,  Text1,     textnom,   textRetour, textParam,
                            Command1, Check1[0], Check1[1], Check1[2],  Check1[3]};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form1::ConnectHandlers() {
  for (std::size_t i = 0; i < Check1.size(); ++i) {
    const int index = static_cast<int>(i);
    // Every change of a box's state counts, whoever made it: a click, the
    // keyboard, an assistive tool's toggle, or the qualifier rule itself
    // (which then runs this handler again, nested).
    const auto clicked = [this, index] {
      if (Dispatch([this, index] { Check1_Click(index); })) AnnounceDeclaration();
    };
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    connect(Check1[i], &QCheckBox::checkStateChanged, this, clicked);
#else
    connect(Check1[i], &QCheckBox::stateChanged, this, clicked);
#endif
  }
  // valueChanged covers a click on the groove, a drag and the keyboard.
  // The slider's word comes first, so that a screen reader says it before
  // the declaration it gives.
  connect(Slider1, &QSlider::valueChanged, this, &Form1::DescribeSliderPosition);
  connect(Slider1, &QSlider::valueChanged, this, [this] {
    // A drag is announced once, when the handle is let go.
    if (Dispatch([this] { Slider1_Click(); }) && !Slider1->isSliderDown()) AnnounceDeclaration();
  });
  connect(Slider1, &QSlider::sliderReleased, this, [this] { AnnounceDeclaration(); });
  connect(textnom, &QLineEdit::textChanged, this, [this] { Dispatch([this] { textnom_Change(); }); });
  connect(textRetour, &QLineEdit::textChanged, this, [this] { Dispatch([this] { textRetour_Change(); }); });
  // Every press of "Validez" has its result read out, changed or not.
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (Dispatch([this] { Command1_Click(); })) AnnounceDeclaration(true);
  });
}

bool Form1::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (...) {
    ReportError(QString::fromStdU16String(ErrorReport(std::current_exception())));
  }
  return false;
}

void Form1::ReportError(const QString& message) {
  QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, this);
  box.exec();
}

void Form1::Form_Load() {
  LoadDefaults(state_);
  RefreshPrototype();
}

void Form1::RefreshPrototype() {
  const std::u16string declaration = ComposePrototype(state_);
  Text1->setPlainText(ToBoxText(declaration));
  // A screen reader reads the description when the box takes the focus: the
  // whole declaration, on one line, where the box's text would be read a
  // line at a time.
  Text1->setAccessibleDescription(QString::fromStdU16String(SpokenForm(declaration)));
  ShowOutputColour();
}

// Asks assistive technology to read the new declaration out, politely,
// without moving the focus. Once per change: a nested handler (a qualifier
// box ticking another) and the outer one end on the same declaration, and so
// do a click on the slider's groove and the release that follows it.
void Form1::AnnounceDeclaration(bool evenIfSaid) {
  const QString spoken = Text1->accessibleDescription();
  if (spoken == lastAnnounced_ && !evenIfSaid) return;
  lastAnnounced_ = spoken;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(Text1, spoken);
  QAccessible::updateAccessibility(&announcement);
#endif
}

void Form1::Check1_Click(int /*index*/) {
  ApplyQualifiers(state_, boxes_);  // all four boxes are read every time
  RefreshPrototype();
}

void Form1::Slider1_Click() {
  state_.access = AccessFromSlider(Slider1->value());
  RefreshPrototype();
}

void Form1::textnom_Change() {
  state_.functionName = ReadBox(*textnom);
  RefreshPrototype();
}

void Form1::textRetour_Change() {
  state_.returnType = ReadBox(*textRetour);
  RefreshPrototype();
}

void Form1::Command1_Click() {
  BuildParameterList(state_, ReadBox(*textParam));
  RefreshPrototype();
}
