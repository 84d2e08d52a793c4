#include "shell/main_routine.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/file_window.h"
#include "engine/view_state.h"
#include "files/open_dump_file.h"
#include "help/help_hook.h"
#include "help/help_text.h"
#include "help/help_window.h"
#include "help/help_window_state.h"
#include "pm/os2.h"
#include "prefs/color_prefs.h"
#include "resources/iddef.h"
#include "resources/module_resources.h"
#include "shell/command_line.h"
#include "shell/compare_pane.h"
#include "shell/compare_state.h"
#include "shell/comparison.h"
#include "shell/client_wnd_proc.h"
#include "shell/dialog_procs.h"
#include "shell/edit_commands.h"
#include "engine/charset_choice.h"
#include "prefs/byte_class_prefs.h"
#include "shell/charset_commands.h"
#include "shell/cursor_bytes.h"
#include "shell/bookmark_commands.h"
#include "shell/find_all_window.h"
#include "shell/inspector_pane.h"
#include "shell/inspector_state.h"
#include "shell/view_commands.h"
#include "shell/edit_state.h"
#include "shell/file_shown.h"
#include "shell/font_setup.h"
#include "shell/frame_geometry.h"
#include "shell/frame_panes.h"
#include "shell/resolution_change.h"
#include "shell/status_line.h"
#include "support/retry.h"
#include "support/shell_handles.h"

namespace {

constexpr ULONG kFrameStyle = WS_VISIBLE | FS_ICON | FS_ACCELTABLE;
constexpr ULONG kFrameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINBUTTON |
                              FCF_MAXBUTTON | FCF_VERTSCROLL | FCF_HORZSCROLL | FCF_SHELLPOSITION;
constexpr char kTaskTitle[] = "Vexlor";

// Every run starts from the records' first values, also when one process
// runs the program more than once.
void ResetRunState() {
  viewState = ViewState{};
  colorPrefs = ColorPrefs{};
  shell = ShellHandles{};
  helpState = HelpWindowState{};
  editState = EditState{};
  framePanes = FramePanes{};
  inspectorState = InspectorState{};
  cursorBytes = CursorBytes{};
  charsetChoice = CharsetChoice{};
  compareState = CompareState{};
  findAll = FindAllResults{};
  bookmarkState = BookmarkState{};
}

int NoDisplay(const char* what) {
  std::fprintf(stderr, "vexlor: %s: no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)\n", what);
  return kNoDisplayExitCode;
}

PID OwnProcessId() {
  PIDINFO info{};
  USHORT rc;
  do rc = DosGetPID(&info);
  while (RetryAfterError(rc));
  return info.pid;
}

HSWITCH AddSwitchEntry() {
  SWCNTRL entry{};
  entry.hwnd = shell.hwndFrame;
  entry.hwndIcon = NULLHANDLE;
  entry.hprog = 0;
  entry.idProcess = OwnProcessId();
  entry.idSession = 0;
  entry.uchVisibility = SWL_VISIBLE;
  entry.fbJump = SWL_JUMPABLE;
  std::snprintf(entry.szSwtitle, sizeof(entry.szSwtitle), "%s", kTaskTitle);
  return WinAddSwitchEntry(&entry);
}

void CreatePresentationSpace() {
  shell.hdcClient = WinOpenWindowDC(shell.hwndClient);
  // A page of 0 by 0 leaves the size to GPI. GPIA_ASSOC ties the space to the window's device
  // context, which must therefore be opened first.
  SIZEL page{0, 0};
  shell.hpsClient = GpiCreatePS(shell.hab, shell.hdcClient, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
}

// The file named on the command line; FALSE when it could not be opened
// (the box that says so names it).
bool OpenArgument(const char* argument) {
  if (std::string_view(argument) == kStandardInputArgument) return OpenStandardInput(HWND_DESKTOP) != FALSE;
  std::string name(argument);  // opening trims the name in place
  return OpenDumpFile(HWND_DESKTOP, name.data(), argument) != FALSE;
}

void AskForFile() {
  WinMessageBox(HWND_DESKTOP, shell.hwndClient, "Invalid file name parameter", nullptr, 0, MB_OK);
  const USHORT result = WinDlgBox(HWND_DESKTOP, shell.hwndClient, OPEN_DLG, 0, IDD_OPEN, nullptr);
  if (DialogSucceeded(result)) ShowOpenedFile(shell.hwndClient);
}

void RunMessageLoop() {
  QMSG msg{};
  while (WinGetMsg(shell.hab, &msg, NULLHANDLE, 0, 0)) WinDispatchMsg(shell.hab, &msg);
}

}  // namespace

int VexlorMain(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (const int answered = AnswerCommandLine(line); answered >= 0) return answered;
  InstallModuleResources();
  ResetRunState();

  shell.hab = WinInitialize(0);
  if (shell.hab == NULLHANDLE) return NoDisplay("the window system cannot be reached");
  const HMQ queue = WinCreateMsgQueue(shell.hab, 0);

  WinSetHook(shell.hab, HMQ_CURRENT, HK_HELP, HELP_HOOK, 0);

  WinRegisterClass(shell.hab, kClientClass, CLIENT_WND_PROC, 0, 0);
  RegisterHelpClass(shell.hab);
  RegisterFindAllClass(shell.hab);

  ULONG flags = kFrameFlags;
  shell.hwndFrame = WinCreateStdWindow(HWND_DESKTOP, kFrameStyle, &flags, kClientClass, kTaskTitle, 0, 0,
                                       ID_MAINWINDOW, &shell.hwndClient);
  if (shell.hwndFrame == NULLHANDLE || shell.hwndClient == NULLHANDLE) {
    WinDestroyMsgQueue(queue);
    WinTerminate(shell.hab);
    return NoDisplay("the main window cannot be made");
  }
  AddEditFeatures(shell.hab, shell.hwndFrame);
  AddViewFeatures(shell.hab, shell.hwndFrame);
  FollowResolutionChanges(shell.hwndFrame);
  StartWithCharset(line.charset);
  LoadByteClassPrefs(shell.hab);
  shell.switchHandle = AddSwitchEntry();
  CreatePresentationSpace();
  // The program's own size for its frame, before anything can show it.
  SizeFrameForDump(shell.hwndFrame, shell.hpsClient);
  WinSetFocus(HWND_DESKTOP, shell.hwndClient);

  if (line.argument != nullptr && !OpenArgument(line.argument)) shell.badArgument = TRUE;
  if (!shell.badArgument) {
    ShowOpenedFile(shell.hwndClient);
  } else {
    AskForFile();
  }
  SetUpFont(shell.hpsClient, shell.fontId);
  // The second file's pane is as wide as the dump line in the font just set up.
  if (!shell.badArgument && line.compared != nullptr) StartComparison(shell.hwndClient, line.compared);

  RunMessageLoop();

  WinReleaseHook(shell.hab, HMQ_CURRENT, HK_HELP, HELP_HOOK, 0);
  EndComparison();
  WinDestroyWindow(shell.hwndFrame);
  WinDestroyMsgQueue(queue);
  WinTerminate(shell.hab);
  // The file ends with the run (one process may run the program again).
  CloseDumpFile();
  // So does the help text held by a help window left open.
  DropHelpText();
  helpState = HelpWindowState{};
  return 0;
}
