// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>

#include "prototype/legibility.h"
#include "prototype/prototype_state.h"
#include "web/program/dom.h"

// The page's one form, the window's twin: the entry boxes, the qualifier
// boxes and the access slider, the composed declaration in the output box.
// The controls are the page's own elements, found by their ids.
class Form1 final : public dom::EventReceiver {
 public:
  Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Runs one event handler; true when it ran to its end. An error it raises
  // abandons it (the output box keeps its text) and is shown in a modal
  // dialog; the page then goes on with the state the handler left.
  bool Dispatch(dom::CallableRef handler);

 private:
  // The events the form listens to; a check box's change is
  // kCheck1Change plus the box's index.
  enum Event : int {
    kCheck1Change,
    kSlider1Input = kCheck1Change + 4,
    kSlider1Change,
    kTextnomInput,
    kTextRetourInput,
    kCommand1Click,
    kMessageClose,
    kColourSchemeChange,
  };

  // A coloured text: what it needs, what lies behind it, what it shows.
  struct Caption {
    emscripten::val element;
    ColouredText text;
    Colour behind = 0;
    std::optional<Colour> shown;
  };

  void FindControls();
  void MeasureColours();
  void ShowCaptionColours();
  void ShowOutputColour();
  int SliderValue() const;
  void DescribeSliderPosition();
  void ConnectHandlers();
  void ReceiveEvent(int event) override;
  void ShowColoursForScheme();
  void ReportError(const std::u16string& message);
  void ReturnFocus();

  void Form_Load();
  void TakeUpEarlyInput();
  void RefreshPrototype();
  void AnnounceDeclaration(bool evenIfSaid = false);
  void Check1_Click(int index);
  void Slider1_Click();
  void textnom_Change();
  void textRetour_Change();
  void Command1_Click();

  PrototypeState state_;

  emscripten::val Slider1 = emscripten::val::null();
  emscripten::val Label1 = emscripten::val::null();
  emscripten::val Label2 = emscripten::val::null();
  emscripten::val Label3 = emscripten::val::null();
  emscripten::val Text1 = emscripten::val::null();
  emscripten::val textnom = emscripten::val::null();
  emscripten::val textRetour = emscripten::val::null();
  emscripten::val textParam = emscripten::val::null();
  emscripten::val Command1 = emscripten::val::null();
  std::array<emscripten::val, 4> Check1{emscripten::val::null(), emscripten::val::null(),
                                        emscripten::val::null(), emscripten::val::null()};
  std::array<emscripten::val, 4> Check1Captions{emscripten::val::null(), emscripten::val::null(),
                                                emscripten::val::null(), emscripten::val::null()};
  emscripten::val Announcement = emscripten::val::null();  // the polite live region
  emscripten::val Message = emscripten::val::null();       // the modal dialog of errors
  emscripten::val MessageText = emscripten::val::null();

  dom::CheckBoxArray boxes_{Check1};
  std::array<Caption, 7> captions_;  // the legends, then the check boxes' captions
  Colour outputBackground_ = 0;
  std::optional<Colour> outputColour_;  // as the output box shows it
  std::u16string declaration_;          // as the last refresh showed it
  std::u16string lastAnnounced_;        // on one line
  std::u16string announcementText_;     // what the live region holds
  emscripten::val focusBeforeMessage_ = emscripten::val::null();
};
