// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/dom.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <vector>

#include "prototype/box_text.h"

using emscripten::EM_VAL;

namespace {

// One connected listener. Its index in Slots() is the number the page's listener hands back.
struct Slot {
  EventReceiver* receiver;
  int event;
};

// A function-local static exists from its first use, whatever the order of static initialisation.
// Slots are only ever appended, so an index stays valid as long as the page lives.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  return slots;
}

// The page's own JavaScript, one call each: a handful of crossings at the
// start instead of one for every property read, call and temporary.

EM_JS(EM_VAL, FindElement, (const char* id), { return Emval.toHandle(document.getElementById(UTF8ToString(id))); });

// Each event of `type` calls the exported DeliverEvent with this slot number. The listener is
// never removed.
EM_JS(void, Listen, (EM_VAL target, const char* type, int slot), {
  Emval.toValue(target).addEventListener(UTF8ToString(type), () => _DeliverEvent(slot));
});

// A check box counts as edited when `checked` differs from `defaultChecked`. Any other control
// counts as edited when `value` differs from `defaultValue`.
EM_JS(bool, IsEdited, (EM_VAL handle), {
  const control = Emval.toValue(handle);
  return control.type === 'checkbox' ? control.checked !== control.defaultChecked
                                     : control.value !== control.defaultValue;
});

// The text colour of an element, and the colour it is painted over: its
// own background or the nearest opaque one of its ancestors, white where
// there is none; each as 0x00BBGGRR, -1 for a text colour not opaque.
EM_JS(void, ReadColours, (EM_VAL handle, int* out), {
  const opaque = (css) => {
    const channels = (css.match(/[0-9.]+/g) ?? []).map(Number);
    const opaqueAlpha = channels.length === 3 || (channels.length === 4 && channels[3] >= 1);
    return css.startsWith('rgb') && opaqueAlpha ? channels[0] | channels[1] << 8 | channels[2] << 16 : -1;
  };
  const element = Emval.toValue(handle);
  let behind = -1;
  for (let at = element; at && behind < 0; at = at.parentElement) behind = opaque(getComputedStyle(at).backgroundColor);
  HEAP32[out >> 2] = behind < 0 ? 0xFFFFFF : behind;
  HEAP32[(out >> 2) + 1] = opaque(getComputedStyle(element).color);
});

// Takes 0x00BBGGRR and writes the low byte first, so 0x0080FF becomes "#ff8000".
EM_JS(void, SetColour, (EM_VAL handle, int colour), {
  const hex = (shift) => ((colour >> shift) & 255).toString(16).padStart(2, '0');
  Emval.toValue(handle).style.setProperty('color', '#' + hex(0) + hex(8) + hex(16));
});

// Does nothing when the page defines no `cxxprotoStart`.
EM_JS(void, TellStarted, (), { globalThis.cxxprotoStart?.started(); });

}  // namespace

// Owns the handle FindElement returned, so the val releases it.
val Element(const char* id) { return val::take_ownership(FindElement(id)); }

void Connect(const val& target, const char* type, EventReceiver& receiver, int event) {
  // The slot number is read after push_back, so the first connection gets 0. The receiver is kept
  // by pointer and must outlive every event its listeners deliver.
  Slots().push_back({&receiver, event});
  Listen(target.as_handle(), type, static_cast<int>(Slots().size() - 1));
}

extern "C" EMSCRIPTEN_KEEPALIVE void DeliverEvent(int slot) {
  // Any number outside the table is ignored rather than indexed.
  if (slot < 0 || static_cast<std::size_t>(slot) >= Slots().size()) return;
  const Slot& delivered = Slots()[slot];
  delivered.receiver->ReceiveEvent(delivered.event);
}

std::u16string ReadBox(const val& box) { return FromBoxLineBreaks(box["value"].as<std::u16string>()); }

void WriteBox(val box, std::u16string_view text) { box.set("value", ToBoxLineBreaks(text)); }

bool EditedSinceLoad(const val& control) { return IsEdited(control.as_handle()); }

// `textContent` puts the text in as text, so no markup in it is parsed.
void SetText(val element, std::u16string_view text) { element.set("textContent", std::u16string(text)); }

PaintedColours ReadPaintedColours(const val& element) {
  // ReadColours fills the background first, then the text colour. A negative text value means it
  // is not opaque and is left as nullopt.
  int colours[2];
  ReadColours(element.as_handle(), colours);
  PaintedColours painted{static_cast<Colour>(colours[0]), std::nullopt};
  if (colours[1] >= 0) painted.text = static_cast<Colour>(colours[1]);
  return painted;
}

void SetTextColour(const val& element, Colour colour) { SetColour(element.as_handle(), static_cast<int>(colour)); }

void ReportStarted() { TellStarted(); }

int CheckBoxArray::Value(QualifierBox box) const {
  // Indeterminate wins, giving 2, before `checked` is looked at. Otherwise the result is 1 for
  // ticked and 0 for unticked.
  if (boxes_[box]["indeterminate"].as<bool>()) return 2;
  return boxes_[box]["checked"].as<bool>() ? 1 : 0;
}

void CheckBoxArray::SetValue(QualifierBox box, int value) {
  val element = boxes_[box];
  // 2 sets both indeterminate and checked, 1 only checked, and 0 clears both.
  element.set("indeterminate", value == 2);
  element.set("checked", value != 0);
}
