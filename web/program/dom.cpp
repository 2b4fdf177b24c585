// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/program/dom.h"

#include <emscripten/emscripten.h>

#include <vector>

#include "prototype/box_text.h"
#include "web/program/css_colour.h"

using emscripten::EM_VAL;
using emscripten::val;

namespace {

// One connected listener. Its index in Slots() is the number the JavaScript listener hands back.
struct Slot {
  dom::EventReceiver* receiver;
  int event;
};

// Slots are only ever appended, so a slot number stays valid for the life of the page.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}

}  // namespace

// The DOM layer's JavaScript, in dom.js.
extern "C" {
// These are C functions supplied by the page's JavaScript, called through the handles of vals.
EM_VAL cxxproto_find_element(const char* id);
void cxxproto_listen(EM_VAL target, const char* type, int slot);
bool cxxproto_is_edited(EM_VAL control);
void cxxproto_read_colours(EM_VAL element, int* out);
void cxxproto_set_colour(EM_VAL element, const char* css);
void cxxproto_fit_to_text(EM_VAL box);
void cxxproto_grow_with_text(EM_VAL box);
void cxxproto_tell_started();
}

namespace dom {

val Element(const char* id) { return val::take_ownership(cxxproto_find_element(id)); }

void Connect(const val& target, const char* type, EventReceiver& receiver, int event) {
  // The slot number is read after push_back, so the first connection gets 0. The receiver is kept
  // by pointer and must outlive its listeners.
  Slots().push_back({&receiver, event});
  cxxproto_listen(target.as_handle(), type, static_cast<int>(Slots().size() - 1));
}

extern "C" EMSCRIPTEN_KEEPALIVE void cxxproto_deliver_event(int slot) {
  // Any number outside the table is ignored rather than indexed.
  if (slot < 0 || static_cast<std::size_t>(slot) >= Slots().size()) return;
  const Slot& delivered = Slots()[slot];
  delivered.receiver->ReceiveEvent(delivered.event);
}

std::u16string ReadBox(const val& box) { return FromBoxLineBreaks(box["value"].as<std::u16string>()); }

void WriteBox(val box, std::u16string_view text) { box.set("value", ToBoxLineBreaks(text)); }

bool EditedSinceLoad(const val& control) { return cxxproto_is_edited(control.as_handle()); }

void SetText(val element, std::u16string_view text) { element.set("textContent", std::u16string(text)); }

PaintedColours ReadPaintedColours(const val& element) {
  // Three channels of the background come first, then three of the text. A negative text red marks
  // a text colour that is not opaque.
  int channels[6];  // behind, then the text
  cxxproto_read_colours(element.as_handle(), channels);
  PaintedColours painted{FromChannels({channels[0], channels[1], channels[2]}), std::nullopt};
  if (channels[3] >= 0) painted.text = FromChannels({channels[3], channels[4], channels[5]});
  return painted;
}

void SetTextColour(const val& element, Colour colour) {
  // The "#rrggbb" temporary lives until the end of the full expression, so its `c_str()` stays
  // valid for the whole call.
  cxxproto_set_colour(element.as_handle(), CssColour(colour).c_str());
}

void GrowWithText(const val& box) { cxxproto_grow_with_text(box.as_handle()); }

void FitToText(const val& box) { cxxproto_fit_to_text(box.as_handle()); }

void ReportStarted() { cxxproto_tell_started(); }

int CheckBoxArray::Value(QualifierBox box) const {
  // Indeterminate gives 2 before `checked` is looked at.
  if (boxes_[box]["indeterminate"].as<bool>()) return 2;
  return boxes_[box]["checked"].as<bool>() ? 1 : 0;
}

void CheckBoxArray::SetValue(QualifierBox box, int value) {
  val element = boxes_[box];
  // 2 sets both indeterminate and checked, 1 only checked, and 0 clears both.
  element.set("indeterminate", value == 2);
  element.set("checked", value != 0);
}

}  // namespace dom
