// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "prototype_state.h"

// No field depends on another, so the order of these assignments does not matter.
void LoadDefaults(PrototypeState& state) {
  state.access = u"public:";
  state.pureSuffix.clear();
  state.virtualPrefix.clear();
  state.constSuffix.clear();
  state.parameterList = u"void";
  state.functionName = u"toto";
  state.returnType = u"void";
  state.inlinePrefix.clear();
}

std::u16string ComposePrototype(const PrototypeState& state) {
  // Fragments carry their own spaces, so const and pure together give ") const  = 0 ;", with two
  // spaces between.
  const std::u16string_view pieces[] = {
      state.access,
      kLineBreak,
      u"   ",
      state.inlinePrefix,
      state.virtualPrefix,
      state.returnType,
      u" ",
      state.functionName,
      u"(",
      state.parameterList,
      u") ",
      state.constSuffix,
      state.pureSuffix,
      u";",
  };
  // Summing first lets one reserve cover the whole text, so the appends below never reallocate.
  std::size_t size = 0;
  for (const auto piece : pieces) size += piece.size();

  std::u16string text;
  text.reserve(size);
  for (const auto piece : pieces) text += piece;
  return text;
}
