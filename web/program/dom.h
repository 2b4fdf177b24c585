// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

// The thin layer between the prototype logic and the page's DOM: elements,
// events, text at the boxes' border, colours, and the qualifier check boxes.

#include <emscripten/val.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "prototype/colour.h"
#include "prototype/rules.h"

namespace dom {

// The element of the page with this id.
emscripten::val Element(const char* id);

// What the page's events are delivered to, each with the number it was
// connected with.
class EventReceiver {
 public:
  virtual void ReceiveEvent(int event) = 0;

 protected:
  ~EventReceiver() = default;
};

// Has `receiver` receive `event` on every event of `type` at `target`, an
// element or a media query list. The page's listeners all lead to
// cxxproto_deliver_event, with the number of their slot.
void Connect(const emscripten::val& target, const char* type, EventReceiver& receiver, int event);
extern "C" void cxxproto_deliver_event(int slot);

// A callable passed down for the length of one call: neither copied nor
// stored, so that it costs no allocation and no type information.
class CallableRef {
 public:
  template <class Callable>
  CallableRef(const Callable& callable)  // NOLINT: converts, as a std::function would
      : object_(&callable), call_([](const void* object) { (*static_cast<const Callable*>(object))(); }) {}
  void operator()() const { call_(object_); }

 private:
  const void* object_;
  void (*call_)(const void*);
};

// The whole current text of a text box or a text area, every character as
// the user entered it, with CR LF line breaks.
std::u16string ReadBox(const emscripten::val& box);
// Shows `text` in a box, each CR LF as a line break.
void WriteBox(emscripten::val box, std::u16string_view text);

// Has `box` grow with its text from now on, wherever the page flows in one
// column, so that all of it is in sight, never scrolled inside the box;
// where the page stands as the window does, the box keeps the window's
// size. FitToText() fits it again after the program has written into it.
void GrowWithText(const emscripten::val& box);
void FitToText(const emscripten::val& box);

// True when the user has changed a control from what the page arrived
// with: a box's text, a check box's tick, a slider's position.
bool EditedSinceLoad(const emscripten::val& control);

// A text as the page shows it: only ever text, never markup.
void SetText(emscripten::val element, std::u16string_view text);

// The colour `element`'s text is painted over (its own background, or the
// nearest opaque one of its ancestors; white where there is none) and its
// text's colour, unless that is not opaque.
struct PaintedColours {
  Colour behind;
  std::optional<Colour> text;
};
PaintedColours ReadPaintedColours(const emscripten::val& element);
void SetTextColour(const emscripten::val& element, Colour colour);

// Tells the page's start watcher that the program has started, so that it
// takes its notices away.
void ReportStarted();

// The four qualifier boxes as the prototype logic sees them. Setting a box
// from the program raises no event in a browser: this access is of the
// plain kind.
class CheckBoxArray : public QualifierBoxes {
 public:
  explicit CheckBoxArray(const std::array<emscripten::val, 4>& boxes) : boxes_(boxes) {}
  int Value(QualifierBox box) const override;
  void SetValue(QualifierBox box, int value) override;
  bool ReportsChanges() const override { return false; }

 private:
  const std::array<emscripten::val, 4>& boxes_;
};

}  // namespace dom
