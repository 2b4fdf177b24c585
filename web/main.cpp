// SPDX-FileCopyrightText: 2026 The cxxproto developers
// SPDX-License-Identifier: MIT

#include "web/dom.h"
#include "web/form1.h"
#include "web/offline.h"

namespace {

void StartPage() {
  static Form1 form;
  KeepForOffline();
}

struct PageStarter final : EventReceiver {
  void ReceiveEvent(int /*event*/) override { StartPage(); }
};

}  // namespace

// The page lives on after main returns: the form stays, and so do the
// listeners that lead to it. The script runs as soon as it arrives, and the
// module may be ready before the page has been read to its end.
int main() {
  const val document = val::global("document");
  if (document["readyState"].as<std::string>() == "loading") {
    static PageStarter starter;
    Connect(document, "DOMContentLoaded", starter, 0);
  } else {
    StartPage();
  }
  return 0;
}
