// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

// The DOM layer's own JavaScript, linked into the program as an Emscripten
// library: one call each from C++ where a chain of property reads, calls
// and temporaries through embind would cross over many times.

addToLibrary({
  cxxproto_find_element__deps: ['$Emval'],
  cxxproto_find_element: (id) => Emval.toHandle(document.getElementById(UTF8ToString(id))),

  cxxproto_listen__deps: ['$Emval', 'cxxproto_deliver_event'],
  cxxproto_listen: (target, type, slot) => {
    Emval.toValue(target).addEventListener(UTF8ToString(type), () => _cxxproto_deliver_event(slot));
  },

  cxxproto_is_edited__deps: ['$Emval'],
  cxxproto_is_edited: (handle) => {
    const control = Emval.toValue(handle);
    return control.type === 'checkbox' ? control.checked !== control.defaultChecked
      : control.value !== control.defaultValue;
  },

  // The colour an element is painted over (its own background or the
  // nearest opaque one of its ancestors, white where there is none), then
  // its text colour, as red, green and blue each; -1 for a text colour not
  // opaque.
  cxxproto_read_colours__deps: ['$Emval'],
  cxxproto_read_colours: (handle, out) => {
    const opaque = (css) => {
      const channels = (css.match(/[0-9.]+/g) ?? []).map(Number);
      const opaqueAlpha = channels.length === 3 || (channels.length === 4 && channels[3] >= 1);
      return css.startsWith('rgb') && opaqueAlpha ? channels.slice(0, 3) : null;
    };
    const element = Emval.toValue(handle);
    let behind = null;
    for (let at = element; at && !behind; at = at.parentElement) {
      behind = opaque(getComputedStyle(at).backgroundColor);
    }
    HEAP32.set([...(behind ?? [255, 255, 255]), ...(opaque(getComputedStyle(element).color) ?? [-1, -1, -1])],
      out >> 2);
  },

  cxxproto_set_colour__deps: ['$Emval'],
  cxxproto_set_colour: (handle, css) => Emval.toValue(handle).style.setProperty('color', UTF8ToString(css)),

  // A box as tall as its text, where the page flows in one column: the
  // style sheet's height is the least it takes. Where the page stands as
  // the window does, its controls placed one by one, it keeps that height.
  $fitToText: (box) => {
    box.style.removeProperty('height');
    if (getComputedStyle(box).position === 'absolute') return;
    const frame = box.offsetHeight - box.clientHeight;
    if (box.scrollHeight > box.clientHeight) box.style.setProperty('height', `${box.scrollHeight + frame}px`);
  },

  cxxproto_fit_to_text__deps: ['$Emval', '$fitToText'],
  cxxproto_fit_to_text: (handle) => fitToText(Emval.toValue(handle)),

  // Fits the box now, at every edit of its text and whenever the page's
  // width changes its lines.
  cxxproto_grow_with_text__deps: ['$Emval', '$fitToText'],
  cxxproto_grow_with_text: (handle) => {
    const box = Emval.toValue(handle);
    let width = innerWidth;
    fitToText(box);
    box.addEventListener('input', () => fitToText(box));
    addEventListener('resize', () => {
      if (innerWidth === width) return;
      width = innerWidth;
      fitToText(box);
    });
  },

  cxxproto_tell_started: () => globalThis.cxxprotoStart?.started(),
});
