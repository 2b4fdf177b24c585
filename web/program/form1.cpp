// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/program/form1.h"

#include <algorithm>
#include <exception>

#include "prototype/error_report.h"
#include "prototype/legibility.h"
#include "prototype/parameters.h"
#include "prototype/rules.h"
#include "prototype/spoken_form.h"

using emscripten::val;

// The controls take input from the page's first paint, long before the
// program starts: the start takes up whatever was done with them by then.
// Every style read comes before the first write, so that the start costs
// one style computation.
Form1::Form1() {
  FindControls();
  MeasureColours();
  ShowCaptionColours();
  Dispatch([this] { Form_Load(); });
  TakeUpEarlyInput();
  ConnectHandlers();
  // The page worked: the start's notices go, and "Validez", the one control
  // that refused input until now, takes presses.
  dom::ReportStarted();
  Command1.set("disabled", false);
  // Last, once every other change is made: fitting the boxes lays the page
  // out, and the first paint then uses that layout.
  dom::GrowWithText(Text1);
  dom::GrowWithText(textParam);
}

void Form1::FindControls() {
  Slider1 = dom::Element("Slider1");
  Label1 = dom::Element("Label1");
  Label2 = dom::Element("Label2");
  Label3 = dom::Element("Label3");
  Text1 = dom::Element("Text1");
  textnom = dom::Element("textnom");
  textRetour = dom::Element("textRetour");
  textParam = dom::Element("textParam");
  Command1 = dom::Element("Command1");
  const char* const boxes[] = {"Check1_0", "Check1_1", "Check1_2", "Check1_3"};
  for (std::size_t i = 0; i < Check1.size(); ++i) {
    Check1[i] = dom::Element(boxes[i]);
    Check1Captions[i] = Check1[i]["parentElement"];
  }
  const val legends[] = {Label1, Label2, Label3};
  for (std::size_t i = 0; i < 3; ++i) captions_[i] = {legends[i], kLegendTexts[i], 0, std::nullopt};
  for (std::size_t i = 0; i < Check1.size(); ++i) {
    captions_[3 + i] = {Check1Captions[i], kQualifierText, 0, std::nullopt};
  }
  Announcement = dom::Element("Announcement");
  Message = dom::Element("Message");
  MessageText = dom::Element("MessageText");
}

// The style sheet colours the texts for its own palettes from the first
// paint: what is painted behind them and what they show tell whether they
// need another colour here (a user's style sheet, another scheme).
void Form1::MeasureColours() {
  for (Caption& caption : captions_) {
    const dom::PaintedColours painted = dom::ReadPaintedColours(caption.element);
    caption.behind = painted.behind;
    caption.shown = painted.text;
  }
  const dom::PaintedColours output = dom::ReadPaintedColours(Text1);
  outputBackground_ = output.behind;
  outputColour_ = output.text;
}

// The designed colours, each made just legible over what lies behind it.
void Form1::ShowCaptionColours() {
  for (Caption& caption : captions_) {
    const Colour legible = LegibleColour(caption.text.designed, caption.behind, caption.text.contrast);
    if (caption.shown == legible) continue;
    dom::SetTextColour(caption.element, legible);
    caption.shown = legible;
  }
}

void Form1::ShowOutputColour() {
  const Colour legible = LegibleColour(AccessColor(state_.access), outputBackground_, kOutputText.contrast);
  if (outputColour_ == legible) return;
  dom::SetTextColour(Text1, legible);
  outputColour_ = legible;
}

int Form1::SliderValue() const { return Slider1["valueAsNumber"].as<int>(); }

// Screen readers read a range as a bare number; its value text carries the
// word of the current position.
void Form1::DescribeSliderPosition() {
  const val legends[] = {Label1, Label2, Label3};
  const int position = std::clamp(SliderValue(), 1, 3);
  Slider1.call<void>("setAttribute", std::string("aria-valuetext"), legends[position - 1]["textContent"]);
}

void Form1::ConnectHandlers() {
  // A click, the keyboard or an assistive tool's toggle alike.
  for (std::size_t i = 0; i < Check1.size(); ++i) {
    dom::Connect(Check1[i], "change", *this, kCheck1Change + static_cast<int>(i));
  }
  // "input" comes at every position the handle takes, by mouse, touch or
  // keyboard; "change" once it is let go, when the result is read out.
  dom::Connect(Slider1, "input", *this, kSlider1Input);
  dom::Connect(Slider1, "change", *this, kSlider1Change);
  dom::Connect(textnom, "input", *this, kTextnomInput);
  dom::Connect(textRetour, "input", *this, kTextRetourInput);
  dom::Connect(Command1, "click", *this, kCommand1Click);
  dom::Connect(Message, "close", *this, kMessageClose);
  // A switch between light and dark gives the coloured texts new
  // backgrounds.
  dom::Connect(val::global("matchMedia")(std::string("(prefers-color-scheme: dark)")), "change", *this,
               kColourSchemeChange);
}

void Form1::ReceiveEvent(int event) {
  switch (event) {
    case kSlider1Input:
      DescribeSliderPosition();
      Dispatch([this] { Slider1_Click(); });
      break;
    case kSlider1Change:
      AnnounceDeclaration();
      break;
    case kTextnomInput:
      Dispatch([this] { textnom_Change(); });
      break;
    case kTextRetourInput:
      Dispatch([this] { textRetour_Change(); });
      break;
    case kCommand1Click:
      // Every press of "Validez" has its result read out, changed or not.
      if (Dispatch([this] { Command1_Click(); })) AnnounceDeclaration(true);
      break;
    case kMessageClose:
      ReturnFocus();
      break;
    case kColourSchemeChange:
      ShowColoursForScheme();
      break;
    default:
      if (event >= kCheck1Change && event < kCheck1Change + 4) {
        const int index = event - kCheck1Change;
        if (Dispatch([this, index] { Check1_Click(index); })) AnnounceDeclaration();
      }
  }
}

void Form1::ShowColoursForScheme() {
  MeasureColours();
  ShowCaptionColours();
  ShowOutputColour();
}

bool Form1::Dispatch(dom::CallableRef handler) {
  try {
    handler();
    return true;
  } catch (...) {
    ReportError(ErrorReport(std::current_exception()));
  }
  return false;
}

void Form1::ReportError(const std::u16string& message) {
  dom::SetText(MessageText, message);
  focusBeforeMessage_ = val::global("document")["activeElement"];
  Message.call<void>("showModal");
}

// The focus goes back where it was when the message opened.
void Form1::ReturnFocus() {
  if (!focusBeforeMessage_.isNull() && !focusBeforeMessage_.isUndefined()) {
    focusBeforeMessage_.call<void>("focus");
  }
  focusBeforeMessage_ = val::null();
}

// The page arrives with the start declaration written in: what was typed
// over it before the program started stays until the next handled event.
void Form1::Form_Load() {
  LoadDefaults(state_);
  declaration_ = ComposePrototype(state_);
  if (!dom::EditedSinceLoad(Text1)) dom::WriteBox(Text1, declaration_);
  ShowOutputColour();
}

// Each control changed before the start raises its event now, in the order
// of the form. Text typed ahead into the parameter box waits for "Validez",
// as it always does.
void Form1::TakeUpEarlyInput() {
  bool takenUp = false;
  const auto takeUp = [&](bool edited, dom::CallableRef handler) {
    if (!edited) return;
    Dispatch(handler);
    takenUp = true;
  };
  takeUp(dom::EditedSinceLoad(textnom), [this] { textnom_Change(); });
  takeUp(dom::EditedSinceLoad(textRetour), [this] { textRetour_Change(); });
  takeUp(std::any_of(Check1.begin(), Check1.end(), dom::EditedSinceLoad), [this] { Check1_Click(0); });
  takeUp(dom::EditedSinceLoad(Slider1), [this] {
    DescribeSliderPosition();
    Slider1_Click();
  });
  if (takenUp) AnnounceDeclaration();
}

void Form1::RefreshPrototype() {
  declaration_ = ComposePrototype(state_);
  dom::WriteBox(Text1, declaration_);
  dom::FitToText(Text1);
  ShowOutputColour();
}

// Has the live region read the new declaration out, politely. Once per
// change: a slider moved by the keyboard raises both of its events on the
// same declaration. A press of "Validez" is read out even when nothing
// changed; a no-break space, unspoken, makes its text new.
void Form1::AnnounceDeclaration(bool evenIfSaid) {
  const std::u16string spoken = SpokenForm(declaration_);
  if (spoken == lastAnnounced_ && !evenIfSaid) return;
  lastAnnounced_ = spoken;
  announcementText_ = spoken == announcementText_ ? spoken + u'\u00A0' : spoken;
  dom::SetText(Announcement, announcementText_);
}

void Form1::Check1_Click(int /*index*/) {
  ApplyQualifiers(state_, boxes_);  // all four boxes are read every time
  RefreshPrototype();
}

void Form1::Slider1_Click() {
  state_.access = AccessFromSlider(SliderValue());
  RefreshPrototype();
}

void Form1::textnom_Change() {
  state_.functionName = dom::ReadBox(textnom);
  RefreshPrototype();
}

void Form1::textRetour_Change() {
  state_.returnType = dom::ReadBox(textRetour);
  RefreshPrototype();
}

void Form1::Command1_Click() {
  BuildParameterList(state_, dom::ReadBox(textParam));
  RefreshPrototype();
}
