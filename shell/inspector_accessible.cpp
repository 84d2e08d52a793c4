#include "shell/inspector_accessible.h"

#include <string>

#include "pm/host.h"
#include "support/shell_handles.h"

void MarkInspectorAccessible(HWND pane) { WinSetAccessibleRole(pane, WAR_TEXT); }

void TellInspectorText(HWND pane, size_t chosenRow, const std::array<InspectedValue, kInspectorRows>& values) {
  if (!WinQueryAccessible(shell.hab) || pane == NULLHANDLE) return;
  std::string text, chosen;
  LONG caret = 0;
  for (size_t row = 0; row < kInspectorRows; ++row) {
    const std::string line = std::string(InspectorLabel(static_cast<InspectorRow>(row))) + ": " + values[row].text;
    if (row == chosenRow) {
      caret = static_cast<LONG>(text.size());
      chosen = line;
    }
    text += line + "\n";
  }
  WinSetAccessibleText(pane, text.c_str(), caret, caret, caret, chosen.c_str());
}
