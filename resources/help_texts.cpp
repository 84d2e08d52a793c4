// The help texts: user resource type 400, one per help id, in code page 850.
// A text is its bytes without a terminating NUL.  Paragraphs are separated
// by an empty line (CR LF CR LF); inside a paragraph a source line ends in
// CR LF, shown as one space, or in a bare LF after a space, shown as
// nothing.  Text 5 is the index: one line per entry, a help-table name,
// blanks up to column 19 and the description in double quotes.
#include "resources/help_texts.h"

#include <string_view>

#include "resources/charset_ids.h"
#include "resources/compare_ids.h"
#include "resources/edit_ids.h"
#include "resources/find_ids.h"
#include "resources/iddef.h"
#include "resources/view_ids.h"

namespace {

using namespace std::string_view_literals;

// A row's name is padded to 18 characters so that the quote stands in column 19: IDM_FILE has 8
// letters and 10 blanks, IDM_EXITTARNIX 14 and 4. The two blanks inside the quotes indent an item
// under its menu's row. The sv suffix takes the length from the literal, so no terminating NUL is
// counted.
constexpr std::string_view kIndex =
    "IDM_FILE          \"File menu\"\r\n"
    "IDM_OPEN          \"  Open\"\r\n"
    "IDM_PRINTDUMP     \"  Print File\"\r\n"
    "IDM_PREFERRED     \"  Set Preferences\"\r\n"
    "IDM_ABOUT         \"  About Vexlor\"\r\n"
    "IDM_EXIT          \"Exit menu\"\r\n"
    "IDM_EXITTARNIX    \"  Exit Vexlor\"\r\n"
    "IDM_RESUME        \"  Resume\"\r\n"
    "IDM_HELP          \"Help menu\"\r\n"
    "IDD_OPEN          \"Open dialog\"\r\n"
    "IDD_ABOUT         \"About dialog\"\r\n"
    "IDD_PREFERENCES   \"Preferences dialog\"\r\n"
    "IDD_PRINTDLG      \"Print dialog\"\r\n"
    "ID_HELP_KEYS      \"Keyboard layout\"\r\n"
    "ID_HELP_SCROLL    \"Scroll\"\r\n"sv;

// Each key row is a paragraph of its own, closed by an empty line; a single CR LF would be shown
// as one space and run the rows together. The blanks before the dashes are part of the text and
// line the columns up by character count.
constexpr std::string_view kText6 =
    "Keyboard Help\r\n\r\n"
    "Alpha and numeric characters are used only to enter a filename \n"
    "in the Open... dialog.\r\n\r\n"
    "\"Fast path\" function keys can be used:\r\n\r\n"
    "     F1       - Default help\r\n\r\n"
    "     F3       - Exit\r\n\r\n"
    "Menu \"fast paths\" also are available:\r\n\r\n"
    "     Ctrl+O   - Open file\r\n\r\n"
    "     Ctrl+P   - Print \r\n\r\n"
    "     Ctrl+C   - Set Preferences \r\n\r\n"
    "System keys:\r\n\r\n"
    "     Alt+F4   - Close\r\n\r\n"
    "     Alt+F5   - Restore\r\n\r\n"
    "     Alt+F7   - Move\r\n\r\n"
    "     Alt+F8   - Size\r\n\r\n"
    "     Alt+F9   - Minimize\r\n\r\n"
    "     Alt+F10  - Maximize\r\n\r\n"
    "     Ctrl+Esc - Task Manager\r\n\r\n"
    "     Alt+Esc  - Switch to next application\r\n\r\n"
    "Cursor & Scrolling Keys:\r\n\r\n"
    "Home\t - Moves the cursor to the first character of the file\r\n\r\n"
    "End\t - Moves the cursor to the last character of the file.\r\n\r\n"
    "Page Up  - Scrolls the document up one page.\r\n\r\n"
    "Page Down- Scrolls the document down one page.\r\n\r\n"
    "Up Arrow   - Moves the cursor up one line.\r\n\r\n"
    "Down Arrow - Moves the cursor down one line.\r\n\r\n"
    "Left Arrow - Moves the cursor left one location.\r\n\r\n"
    "Right Arrow- Moves the cursor right one location.\r\n"sv;

// Shows both line ends at work: "document in \n" keeps its own blank and the bare LF vanishes,
// while "scroll the\r\n" has no blank and gets one from the CR LF. When rewrapping, a line needs
// one or the other: a blank with CR LF shows two spaces, a bare LF without a blank joins two
// words.
constexpr std::string_view kText8 =
    "Scrolling\r\n\r\n"
    "You can scroll a document with the scrolling and cursor keys\r\n"
    "or by using the scroll bars in the document window.\r\n\r\n"
    "Scroll bars: Click in a scroll arrow to scroll the document in \n"
    "one-line increments. Click in the scroll shaft to scroll the\r\n"
    "document in pages. Drag the slider box to scroll the document \n"
    "to the top or bottom of the document or to an intermediate\r\n"
    "point along the scroll shaft.\r\n\r\n"
    "Scroll keys: Press Page Up or Page Down to scroll up or down \n"
    "through the document a page at a time. Home scrolls to the\r\n"
    "beginning of the document. End scrolls to the end of the \n"
    "document.\r\n"sv;

// The help of the pull-down as a whole, filed under IDM_FILE; its commands have texts of their
// own, kText11, kText12, kText31 and kText41.
constexpr std::string_view kText10 =
    "File menu\r\n\r\n"
    "Allows you to dump a file, print a file that is on the screen,\r\n"
    "set screen colors or display the About Vexlor information box.\r\n"sv;

// The command's text only; how to use the dialog it opens is told in kText90, under IDD_OPEN.
constexpr std::string_view kText11 =
    "Open...\r\n\r\n"
    "Allows you to select a file to be dumped.\r\n"sv;

// Belongs to the menu command, IDM_ABOUT; the dialog has kText50 under IDD_ABOUT.
constexpr std::string_view kText12 =
    "About Vexlor\r\n\r\n"
    "Displays an information panel about Vexlor.\r\n"sv;

// Describes both actions of the pull-down in short paragraphs; kText18 and kText20 repeat them one
// by one for the items themselves.
constexpr std::string_view kText17 =
    "Exit Menu\r\n\r\n"
    "Contains the Exit and Resume actions.\r\n\r\n"
    "Exit closes the Vexlor window.\r\n\r\n"
    "Resume returns to editing.\r\n"sv;

// Filed under IDM_EXITTARNIX, the action, and not under IDM_EXIT, which is the pull-down and has
// kText17.
constexpr std::string_view kText18 =
    "Exit\r\n\r\n"
    "Quits Vexlor.\r\n"sv;

// The one text here that ends without a CR LF. That is allowed, as a text ends where its length
// says and not at a line end.
constexpr std::string_view kText20 =
    "Resume\r\n\r\n"
    "Returns you to Vexlor."sv;

// The text of the command IDM_PRINTDUMP; the printer dialog is explained in kText53. The NOTE is a
// paragraph of its own because of the empty line before it.
constexpr std::string_view kText31 =
    "Print File \r\n\r\n"
    "To print a file that has been dumped on the screen to a line \n"
    "printer, select Print File... from the File menu. A dialog\r\n"
    "will prompt for printer selection. Select the printer and \n"
    "click OK to dump the file or Esc=Cancel.\r\n\r\n"
    "NOTE: To change or add printers, use the Control Panel in the\r\n"
    "Presentation Manager.\r\n"sv;

// The short text of the command IDM_PREFERRED. The steps for choosing a colour are in kText52, so
// a change to the dialog belongs there.
constexpr std::string_view kText41 =
    "Set Preferences Dialog\r\n\r\n"
    "Allows you to set screen color.\r\n"sv;

// Help on the Help menu, IDM_HELP, with one paragraph for each kind of thing F1 explains: a menu,
// an item in it and a dialog.
constexpr std::string_view kText42 =
    "HELP\r\n\r\n"
    "Vexlor's Help facility provides quick, easy-to-access help \n"
    "descriptions. \r\n\r\n"
    "To get help about a menu, move the mouse over the menu title\r\n"
    "and press F1.\r\n\r\n"
    "To get help about an item in a menu, move the mouse over the \n"
    "item and press F1.\r\n\r\n"
    "To get help about a dialog, pop-up the dialog window and press\r\n"
    "F1.\r\n"sv;

// Covers much the same ground as kText42 but under ID_HELP_GENERAL, which has a row in neither
// index. A change to how F1 works needs both texts edited.
constexpr std::string_view kText43 =
    "Help\r\n\r\n"
    "To get help, make a selection and press the F1 key. If you are \n"
    "using a mouse, press F1 before releasing the mouse button. To\r\n"
    "get help on a specific dialog, call up the dialog and press \n"
    "F1.\r\n"sv;

// The button is named here as the dialog labels it, so renaming the OK button means editing this
// text too.
constexpr std::string_view kText50 =
    "About Vexlor Dialog\r\n\r\n"
    "Provides information about Mirel's hexadecimal dump utility.\r\n\r\n"
    "Click OK on the About Dialog to return to Vexlor.\r\n"sv;

// Explains the dialog, IDD_PREFERENCES, where kText41 explains the command. kText2070 and
// kText2120 refer to its colours as "the four colours of Set Preferences", so a fifth would make
// those two texts wrong.
constexpr std::string_view kText52 =
    "Set Preferences \r\n\r\n"
    "To change colors, select the appropriate area then scroll the\r\n"
    "color list. Select the color and click Enter to save the \n"
    "setting or Esc=Cancel to remove the selection(s).\r\n"sv;

// The dialog's text, under IDD_PRINTDLG. It offers two ways to name a printer, picking from the
// list or typing, and its NOTE repeats the advice of kText31.
constexpr std::string_view kText53 =
    "Print Dialog\r\n\r\n"
    "Provides a list of printers for output of Vexlor files.\r\n\r\n"
    "To select a printer other than the default, scroll the Printer\r\n"
    "box and make a selection or type the printer name in the \n"
    "printer selection box.\r\n\r\n"
    "Click OK to send the file to the printer.\r\n\r\n"
    "Click Esc=Cancel to canel the print operation.\r\n\r\n"
    "NOTE: To add or remove printers, use the Presentation Manager\r\n"
    "Control Panel.\r\n"sv;

// Gives the typed way first and then the mouse's, in separate paragraphs: drives and directories
// change what is listed, and only a double click in the Files box dumps a file.
constexpr std::string_view kText90 =
    "Open Dialog\r\n\r\n"
    "Requests information about the file you want to dump. When the \n"
    "dialog appears it lists the current volume and directory.\r\n\r\n"
    "To dump a file, type the name in the Filename box and click\r\n"
    "Open. If the file is not in the current directory, you must \n"
    "include the path information.\r\n\r\n"
    "To make a selection using the mouse, double-click on the\r\n"
    "appropriate drive letter. To change directories, double-click \n"
    "on the appropriate directory name.\r\n\r\n"
    "To dump a file, double-click on the name in the Files box.\r\n"sv;

// ---- The additions: the Edit pull-down, its dialogs, selecting and the
// status line, and their index (listed after text 5's entries).

constexpr std::string_view kMoreIndex =
    "IDM_EDIT          \"Edit menu\"\r\n"
    "IDM_COPYHEX       \"  Copy as Hex\"\r\n"
    "IDM_COPYTEXT      \"  Copy as Text\"\r\n"
    "IDM_FIND          \"  Find\"\r\n"
    "IDM_FINDNEXT      \"  Find Next\"\r\n"
    "IDM_FINDPREV      \"  Find Previous\"\r\n"
    "IDM_GOTO          \"  Go to Offset\"\r\n"
    "IDD_FIND          \"Find dialog\"\r\n"
    "IDD_GOTO          \"Go to Offset dialog\"\r\n"
    "ID_HELP_SELECTING \"Selecting and the status line\"\r\n"
    "IDM_VIEW          \"View menu\"\r\n"
    "IDM_INSPECTOR     \"  Value Inspector\"\r\n"
    "IDM_LITTLEENDIAN  \"  Little Endian\"\r\n"
    "IDM_BIGENDIAN     \"  Big Endian\"\r\n"
    "ID_HELP_INSPECTOR \"The value inspector and its keys\"\r\n"
    "IDM_CHARSET       \"  Character Set\"\r\n"
    "IDD_CHARSET       \"Character Set dialog\"\r\n"
    "IDM_BYTECLASSES   \"  Colour by Byte Class\"\r\n"
    "IDM_BYTECLASSCOLORS \"  Byte Class Colours\"\r\n"
    "IDD_BYTECLASSES   \"Byte Class Colours dialog\"\r\n"
    "IDM_COMPARE       \"  Compare With\"\r\n"
    "IDM_NEXTDIFF      \"  Next Difference\"\r\n"
    "IDM_PREVDIFF      \"  Previous Difference\"\r\n"
    "IDM_ENDCOMPARE    \"  End Comparison\"\r\n"
    "IDM_COMPARECOLOR  \"  Difference Colour\"\r\n"
    "IDD_COMPARECOLOR  \"Difference Colour dialog\"\r\n"
    "ID_HELP_COMPARE   \"Comparing two files\"\r\n"
    "IDM_FINDALL       \"  Find All\"\r\n"
    "ID_FINDALL_WINDOW \"Find All results\"\r\n"
    "IDM_BOOKMARK      \"  Bookmark\"\r\n"
    "IDM_NEXTBOOKMARK  \"  Next Bookmark\"\r\n"
    "IDM_PREVBOOKMARK  \"  Previous Bookmark\"\r\n"
    "IDM_BOOKMARKS     \"  Bookmarks\"\r\n"
    "IDD_BOOKMARKS     \"Bookmarks dialog\"\r\n"sv;

// The five rows repeat the keys of kAccels, table 1800, and the key names shown in the menu. A key
// changed in one place has to be changed in the others, kLinuxKeys included.
constexpr std::string_view kText1800 =
    "Edit menu\r\n\r\n"
    "Copies the selected bytes to the clipboard, finds bytes or text in \n"
    "the file and moves the cursor to an offset.\r\n\r\n"
    "     Ctrl+Ins       - Copy as Hex\r\n\r\n"
    "     Ctrl+F         - Find\r\n\r\n"
    "     Ctrl+G         - Find Next\r\n\r\n"
    "     Shift+Ctrl+G   - Find Previous\r\n\r\n"
    "     Ctrl+J         - Go to Offset\r\n"sv;

// A full line of 16 bytes is 32 digits and 15 blanks, 47 characters, so the text is about three
// times the size of the selection. The key is Ctrl+Ins because kText6 gives Ctrl+C to Set
// Preferences. The 16 MiB is written out here and in kText1802, so a new limit means editing both.
constexpr std::string_view kText1801 =
    "Copy as Hex\r\n\r\n"
    "Puts the selected bytes on the clipboard as hex pairs separated by \n"
    "blanks, 16 to a line, ready to paste into any other program. With \n"
    "nothing selected it copies the byte under the cursor.\r\n\r\n"
    "A selection larger than 16 MiB is not copied; a message says so.\r\n"sv;

// Unlike Copy as Hex this loses information: a dot in the copy may be a real dot, byte 2E in
// ASCII, or a byte the dump cannot show. kText2110 adds that the copy follows the chosen character
// set.
constexpr std::string_view kText1802 =
    "Copy as Text\r\n\r\n"
    "Puts the selected bytes on the clipboard as the characters the dump \n"
    "shows: every byte the dump shows as a dot is copied as a dot. With \n"
    "nothing selected it copies the byte under the cursor.\r\n\r\n"
    "A selection larger than 16 MiB is not copied; a message says so.\r\n"sv;

// The start one byte past the cursor matters because a match leaves the cursor on its first byte:
// with a match at 100 the next search begins at 101 and does not find the same one again. The
// single wrap is what ends a search that has no match.
constexpr std::string_view kText1803 =
    "Find...\r\n\r\n"
    "Opens the Find dialog, where you type text or hex bytes to look for \n"
    "in the file. The search starts at the byte after the cursor (before \n"
    "it when searching backward) and wraps once around the file.\r\n\r\n"
    "A match puts the cursor on its first byte and shows the matched \n"
    "bytes highlighted. A long search shows its progress in the status \n"
    "line; press Esc to cancel it.\r\n"sv;

// Shares the last pattern with kText1805 and kText2160, and like them falls back to the dialog
// when there is none. Its direction is fixed forward, whatever the dialog last used.
constexpr std::string_view kText1804 =
    "Find Next\r\n\r\n"
    "Looks for the last pattern of the Find dialog again, forward from \n"
    "the byte after the cursor. Without a pattern it opens the Find \n"
    "dialog.\r\n"sv;

// The mirror of kText1804: the same stored pattern, searched backward from the byte before the
// cursor, so that a match the cursor stands on is passed over.
constexpr std::string_view kText1805 =
    "Find Previous\r\n\r\n"
    "Looks for the last pattern of the Find dialog again, backward from \n"
    "the byte before the cursor. Without a pattern it opens the Find \n"
    "dialog.\r\n"sv;

// Only names the result of the command; the ways to write an offset are listed in kText1810, the
// dialog's text.
constexpr std::string_view kText1806 =
    "Go to Offset...\r\n\r\n"
    "Opens the Go to Offset dialog, which moves the cursor to the byte \n"
    "at an offset you type and scrolls it into view.\r\n"sv;

// No command has this id, so the text is reached by its own row in kMoreIndex, ID_HELP_SELECTING.
// As an example of what it describes, the bytes 34 12 at the cursor read 4660 (1234 hex)
// little-endian and 13330 (3412 hex) big-endian, and a byte FF is 255 unsigned and -1 signed.
constexpr std::string_view kText1807 =
    "Selecting and the status line\r\n\r\n"
    "Hold Shift while you move the cursor with the cursor keys, Page Up, \n"
    "Page Down, Home, End, Ctrl+Home or Ctrl+End to select the bytes \n"
    "from where the selection began to the cursor. Dragging with the \n"
    "first mouse button, or a click with Shift held, selects too. Any \n"
    "move without Shift ends the selection.\r\n\r\n"
    "The status line below the dump shows the cursor's offset in hex and \n"
    "decimal, the size of the file, the byte under the cursor in hex, \n"
    "unsigned and signed decimal and as a character, and the 16-, 32- and \n"
    "64-bit values that start there, little-endian (LE) and big-endian \n"
    "(BE); below them the size and the range of the selection. With the \n"
    "cursor past the last byte it says so.\r\n"sv;

constexpr std::string_view kText1810 =
    "Go to Offset Dialog\r\n\r\n"
    "Type the offset of the byte to go to and press Enter.\r\n\r\n"
    "Offsets are hexadecimal, as the dump writes them: 1F3E0, 0x1F3E0, \n"
    "or an address as the dump shows it, such as 0001:F3E- (the first \n"
    "byte of that line). Put # before a decimal offset (#127968), + or - \n"
    "before a distance from the cursor (+100, -#16), and % after a share \n"
    "of the file (50%).\r\n\r\n"
    "An offset past the end of the file, or one that cannot be read, \n"
    "keeps the dialog open with a message, and nothing moves.\r\n"sv;

// The three kinds follow the dialog's radio buttons, Text, Hex bytes and Value. 0x4D2 is 1234, so
// as 16 bits it is looked for as D2 04 little-endian or 04 D2 big-endian; -1234 is FB2E, stored 2E
// FB little-endian. Taking signed and unsigned alike, an 8-bit value may run from -128 to 255, and
// 256 is refused. The sizes named must match the six buttons ID_FIND_INT8 to ID_FIND_FLOAT64.
constexpr std::string_view kText1820 =
    "Find Dialog\r\n\r\n"
    "Type the pattern to find and press Enter.\r\n\r\n"
    "Text: the characters as typed. Without Match case, the letters A \n"
    "to Z also match in the other case.\r\n\r\n"
    "Hex bytes: pairs of hex digits, with or without blanks between them, \n"
    "such as 4D 5A 90 00; ?? stands for any byte.\r\n\r\n"
    "Value: a number, in decimal (-1234, 2.5e3) or in hex (0x4D2), \n"
    "looked for as the bytes it is stored as: choose its size under \n"
    "Value size (8, 16, 32 or 64 bits, float32 or float64). The bytes \n"
    "are in the byte order the value inspector reads in (View > Little \n"
    "Endian or Big Endian). An integer may be typed signed or unsigned; \n"
    "one that does not fit the size is refused with its range. NaN is \n"
    "refused: type its bytes as hex.\r\n\r\n"
    "Forward searches from the byte after the cursor to the end of the \n"
    "file, then from its start; Backward from the byte before the cursor \n"
    "to the start, then from the end. No match shows \"Not found\" and \n"
    "nothing moves. The dialog keeps the pattern and the choices for the \n"
    "next time.\r\n"sv;

// The limit concerns the list and not the count: with 250,000 matches the rows stop at the first
// 100,000 and a last row gives the number. The figure is plain text here, so a change of the limit
// has to be made here by hand.
constexpr std::string_view kText2160 =
    "Find All\r\n\r\n"
    "Lists every match of the last pattern of the Find dialog in the Find \n"
    "All window, from the start of the file to its end; without a pattern \n"
    "it opens the Find dialog, whose Find All button does the same with \n"
    "the pattern typed there.\r\n\r\n"
    "The window fills while the search runs and its title counts the \n"
    "matches; the count also shows in the status line. The list holds the \n"
    "first 100,000 matches; when there are more, its last row says how \n"
    "many. Press Esc to cancel a long search: what was found stays \n"
    "listed.\r\n"sv;

// Filed under the window's own id, ID_FINDALL_WINDOW, while the command has kText2160. Esc has two
// meanings in a fixed order: during a search it cancels and keeps the window, and only a further
// press closes it.
constexpr std::string_view kText2170 =
    "Find All Results\r\n\r\n"
    "One row for each match: its offset in hex and in decimal, and the 16 \n"
    "bytes around it as the dump's character column shows them.\r\n\r\n"
    "     Up, Down       - the row above, below\r\n\r\n"
    "     Page Up, Down  - a page up, down\r\n\r\n"
    "     Home, End      - the first, the last row\r\n\r\n"
    "     Enter          - put the cursor on the match\r\n\r\n"
    "     Esc            - cancel the search; else close the window\r\n\r\n"
    "A double click on a row also puts the cursor on its match, selected; \n"
    "the window keeps the focus for the next one.\r\n"sv;

// One command both sets and removes, depending on whether the cursor's byte has a bookmark, so
// pressing it twice changes nothing. The directory is spelled out in the text and has to follow if
// the bookmarks are kept elsewhere.
constexpr std::string_view kText2161 =
    "Bookmark\r\n\r\n"
    "Sets a bookmark on the byte at the cursor, or takes away the one \n"
    "that is there. A bookmarked byte is tinted, and so is the address \n"
    "of its line.\r\n\r\n"
    "Bookmarks are kept for each file between runs, in a file of their \n"
    "own in the data directory (~/.local/share/vexlor/bookmarks). When \n"
    "the file has changed since its bookmarks were set, the status line \n"
    "says so when it is opened.\r\n"sv;

// With bookmarks at 10 and 40 and the cursor at 40, the next one is 10, reached by wrapping, and
// the status line tells the reader that the move went back.
constexpr std::string_view kText2162 =
    "Next Bookmark\r\n\r\n"
    "Puts the cursor on the next bookmark after it, wrapping around to \n"
    "the first at the end of the file; the status line says when it \n"
    "wrapped.\r\n"sv;

// The reverse of kText2162: with bookmarks at 10 and 40 and the cursor at 10, it wraps to 40.
constexpr std::string_view kText2163 =
    "Previous Bookmark\r\n\r\n"
    "Puts the cursor on the bookmark before it, wrapping around to the \n"
    "last at the start of the file; the status line says when it \n"
    "wrapped.\r\n"sv;

// The command's text, under IDM_BOOKMARKS; the dialog's buttons are explained in kText2180 under
// IDD_BOOKMARKS.
constexpr std::string_view kText2164 =
    "Bookmarks...\r\n\r\n"
    "Opens the Bookmarks dialog, which lists the bookmarks of the file \n"
    "shown, to go to one, to give one a name or to take one away.\r\n"sv;

// Rename works on two things at once, the chosen row and the text in the Name field, and choosing
// another row replaces that text. Since renaming and removing are kept at once, the text mentions
// no OK that would confirm them.
constexpr std::string_view kText2180 =
    "Bookmarks Dialog\r\n\r\n"
    "Each row is a bookmark: its offset in hex and in decimal, then its \n"
    "name. Choosing a row shows its name in the Name field.\r\n\r\n"
    "Go To (or Enter, or a double click) puts the cursor on the chosen \n"
    "bookmark. Rename gives it the name typed in the Name field; Remove \n"
    "takes it away. Both are kept at once.\r\n"sv;

// The keys of this viewer as they are on Linux; an addition, drawn as a
// table (help/key_table.h): one row a line, its columns lined up in the
// help window's own face.
constexpr std::string_view kLinuxKeys =
    "Keys on Linux\r\n\r\n"
    "In the dump window:\r\n"
    "  Left, Right        - the byte before, after\r\n"
    "  Up, Down           - the line above, below\r\n"
    "  Page Up, Page Down - a page up, down\r\n"
    "  Home, Ctrl+Home    - the first byte of the file\r\n"
    "  End, Ctrl+End      - column F of the last line, past the end of a short one\r\n"
    "  Mouse wheel        - three lines a notch\r\n"
    "  Shift+wheel        - sideways\r\n"
    "  F1                 - help (in a menu: of its item)\r\n"
    "  F3                 - exit\r\n"
    "  Ctrl+O             - open a file\r\n"
    "  Ctrl+P             - print the dump\r\n"
    "  Ctrl+C             - set the colours\r\n"
    "  F10, Alt           - the action bar\r\n"
    "  Shift+cursor keys  - select bytes\r\n"
    "  Ctrl+Ins           - copy as hex\r\n"
    "  Ctrl+F             - find\r\n"
    "  Ctrl+G             - find next\r\n"
    "  Shift+Ctrl+G       - find previous\r\n"
    "  Ctrl+J             - go to an offset\r\n"
    "  F6, Shift+F6       - the next, previous difference (comparing)\r\n"
    "  Esc                - end the comparison\r\n\r\n"
    "In the help window:\r\n"
    "  Up, Down           - a line up, down\r\n"
    "  Page Up, Page Down - a page up, down\r\n"
    "  Home, End          - the top, the end\r\n"
    "  F5, F9             - the index, the keyboard\r\n"
    "  Esc                - close\r\n"sv;

// ---- Comparing two files

constexpr std::string_view kText2050 =
    "Compare With\r\n\r\n"
    "Chooses a second file, in the Open File dialog titled \"Compare \n"
    "With\", and shows its dump beside the dump of the file shown, at the \n"
    "same offset. The bytes that differ are drawn in a colour of their \n"
    "own in both dumps.\r\n"sv;

// The last sentence holds once the scan is over; while it runs, Esc stops the scan first, as
// kText2062 says.
constexpr std::string_view kText2051 =
    "End Comparison\r\n\r\n"
    "Ends the comparison: the dump of the first file alone, the cursor \n"
    "where it is. Esc in the dump does the same.\r\n"sv;

// Works by runs, not bytes: if bytes 10 to 13 and byte 40 differ, the stops are 10 and 40, and
// from 40 it wraps to 10.
constexpr std::string_view kText2052 =
    "Next Difference\r\n\r\n"
    "Puts the cursor on the first byte of the next run of bytes that \n"
    "differ between the two files; after the last one it wraps to the \n"
    "first, and the status line says so.\r\n"sv;

// Stops at the start of a run here too: with runs at 10 to 13 and at 40, going back from 40 leads
// to 10 and not to 13.
constexpr std::string_view kText2053 =
    "Previous Difference\r\n\r\n"
    "Puts the cursor on the first byte of the previous run of bytes that \n"
    "differ between the two files; before the first one it wraps to the \n"
    "last, and the status line says so.\r\n"sv;

// The command's text, under IDM_COMPARECOLOR; choosing and keeping the colour is explained in
// kText2070.
constexpr std::string_view kText2054 =
    "Difference Colour...\r\n\r\n"
    "Opens the Difference Colour dialog, which chooses the colour of the \n"
    "bytes that differ between two files compared.\r\n"sv;

// The dialog's text, under IDD_COMPARECOLOR. It names the parts kept in dialog_compare_color.cpp,
// the list, the name beside it, OK and Esc=Cancel, and has to change with them.
constexpr std::string_view kText2070 =
    "Difference Colour dialog\r\n\r\n"
    "Choose the colour of the bytes that differ in the list of colours; \n"
    "its name shows beside the list. Click OK to draw both dumps in it \n"
    "at once and keep it for later comparisons, Esc=Cancel to leave the \n"
    "colour as it was. The four colours of Set Preferences stay as they \n"
    "are.\r\n"sv;

// Comparing at equal offsets means that one byte inserted near the start shifts what follows, and
// nearly everything after it may count as different. Files of 100 and 120 bytes differ in at least
// the last 20. The totals appear only after the whole pair has been read, which is why the text
// ties them to a finished scan.
constexpr std::string_view kText2062 =
    "Comparing two files\r\n\r\n"
    "While two files are compared, the second file's dump lies to the \n"
    "right of the first when the window is wide enough for both, else \n"
    "below it. Both show the same offsets and scroll together; the \n"
    "cursor is shown in both. Bytes are compared at equal offsets; the \n"
    "bytes one file has past the end of the other differ too. The status \n"
    "line names the run of differing bytes the cursor was put on and, \n"
    "once the whole pair has been compared, how many runs and bytes \n"
    "differ. Printing, Find, Go to Offset and the copies work on the \n"
    "first file.\r\n\r\n"
    "     F6             - the next difference\r\n"
    "     Shift+F6       - the previous difference\r\n"
    "     Esc            - stop the comparison's scan; else end the comparison\r\n"sv;

// ---- The View pull-down and the value inspector

constexpr std::string_view kText2000 =
    "View menu\r\n\r\n"
    "Shows or hides the value inspector beside the dump and chooses the \n"
    "byte order in which it reads the bytes at the cursor.\r\n\r\n"
    "     F8             - Value Inspector\r\n"sv;

// A switch whose state is kept between runs, so the check mark may already be there at the start.
// What the rows mean is left to kText2011.
constexpr std::string_view kText2001 =
    "Value Inspector\r\n\r\n"
    "Shows or hides the value inspector, the pane that says what the \n"
    "bytes at the cursor mean as numbers, characters and times. A check \n"
    "mark shows that it is shown; the choice is kept for the next \n"
    "run.\r\n"sv;

// The bytes 01 00 read as 16 bits give 1 in this order and 256 in the other. kText1820 says that
// Find's Value uses the same setting, so it changes what is searched for as well.
constexpr std::string_view kText2002 =
    "Little Endian\r\n\r\n"
    "The value inspector reads numbers with their least significant \n"
    "byte first, as Intel and most other processors store them.\r\n"sv;

// The counterpart of kText2002: the bytes 01 00 read as 16 bits give 256 here.
constexpr std::string_view kText2003 =
    "Big Endian\r\n\r\n"
    "The value inspector reads numbers with their most significant byte \n"
    "first, as network protocols and many file formats store them.\r\n"sv;

// With 3 bytes left before the end of the file, a 16-bit row still has a value and a 32-bit row
// shows "-". A selection overrides the row's own width: the selected bytes 01 02 03 are one
// number, 197121 little-endian or 66051 big-endian. Ctrl+Ins is given here as copying the row's
// value, while in kText1800 it copies the selected bytes as hex. The key rows are separate
// paragraphs, since a single CR LF would join them.
constexpr std::string_view kText2011 =
    "The value inspector and its keys\r\n\r\n"
    "The value inspector lies to the right of the dump when the window is \n"
    "wide enough for both, else below the dump. Each row reads the bytes \n"
    "at the cursor as one type: the byte in binary, octal and hex; \n"
    "signed and unsigned integers of 8, 16, 32 and 64 bits; floating \n"
    "point numbers of 16, 32 and 64 bits; unsigned and signed LEB128; \n"
    "the character in ASCII, UTF-8 and UTF-16; Unix times of 32 and 64 \n"
    "bits, a Windows FILETIME and a DOS date and time, all in UTC; and a \n"
    "GUID. A row that needs more bytes than are left before the end of \n"
    "the file shows \"-\". While 1 to 8 bytes are selected, the integer \n"
    "rows read the selected bytes as one number.\r\n\r\n"
    "     Tab            - from the dump to the inspector and back\r\n\r\n"
    "     Up, Down       - the row above, below\r\n\r\n"
    "     Ctrl+Ins       - copy the row's value as text\r\n\r\n"
    "     Enter          - on an integer row: go to that offset\r\n\r\n"
    "     F8             - hide or show the inspector\r\n"sv;

// The command's text, under IDM_CHARSET; the sets themselves are described in kText2110, so a new
// set is added there.
constexpr std::string_view kText2100 =
    "Character Set...\r\n\r\n"
    "Opens the Character Set dialog, which chooses how the character \n"
    "column on the right of the dump reads the bytes.\r\n"sv;

// Names nine sets, which have to agree with what the dialog's list offers. One cell stays one byte
// whatever the set: in UTF-8 the euro sign, E2 82 AC, shows in the first of three cells and a
// middle dot fills the other two. The middle dot marks a continued character and the dump's own
// dot a byte that makes none. A search for "A" looks for 41 in ASCII, C1 in EBCDIC 037 and 41 00
// in UTF-16 little-endian.
constexpr std::string_view kText2110 =
    "Character Set dialog\r\n\r\n"
    "Chooses the character set the character column reads the bytes in: \n"
    "ASCII, the dump's own column, which shows the bytes 20 to 7E and a \n"
    "dot for every other; Latin-1; Windows-1252; code page 437, the IBM \n"
    "PC's set with its line-drawing characters; EBCDIC 037 and 1047 of \n"
    "IBM's mainframes; UTF-8; UTF-16 little-endian and big-endian.\r\n\r\n"
    "A character of several bytes shows in the cell of its first byte, a \n"
    "dot in the middle of the line in the cells of the others. Bytes that \n"
    "make no character in the set show as the dump's dot. Copy as Text \n"
    "copies the characters, Find looks for a text as the set stores it, \n"
    "and a printout prints the column as the window shows it. The choice \n"
    "is kept for the next run.\r\n"sv;

// Five classes, of which a byte has one: NUL and whitespace are taken out first, so "other"
// control characters are the rest, such as 07. Byte 41 is printable ASCII, and 80 to FF are past
// ASCII.
constexpr std::string_view kText2101 =
    "Colour by Byte Class\r\n\r\n"
    "Colours each byte's hex pair and character by its class instead of \n"
    "the printable and non-printable colours: NUL bytes, ASCII \n"
    "whitespace, printable ASCII, other ASCII control characters and \n"
    "bytes past ASCII each have a colour of their own. A check mark shows \n"
    "that it is on; it is off until you turn it on, and the choice is \n"
    "kept for the next run.\r\n"sv;

// The command's text, under IDM_BYTECLASSCOLORS; the dialog's two lists are explained in
// kText2120.
constexpr std::string_view kText2102 =
    "Byte Class Colours...\r\n\r\n"
    "Opens the Byte Class Colours dialog, which chooses the colour of \n"
    "each class of bytes for Colour by Byte Class.\r\n"sv;

// The class comes first because the colour chosen next applies to it. These colours are separate
// from those of Set Preferences, which is why the text says the four stay as they are.
constexpr std::string_view kText2120 =
    "Byte Class Colours dialog\r\n\r\n"
    "Choose a class of bytes in the Class list, then its colour in the \n"
    "Colour list. Click OK to keep the colours, Esc=Cancel to leave them \n"
    "as they were. The four colours of Set Preferences stay as they \n"
    "are.\r\n"sv;

// Ties each help id to its text. A command's or dialog's own id serves as its help id, so one
// without a row here has no text. The rows are not in id order: ID_FINDALL_WINDOW, 2170, stands
// before IDM_BOOKMARK, 2161, so a search by halves would miss entries. A new text needs a row here
// and, to be listed in the index, a line with the name of its id in kMoreIndex.
const HelpText kTexts[] = {
    {ID_HELP_INDEX, kIndex},
    {ID_HELP_KEYS, kText6},
    {ID_HELP_SCROLL, kText8},
    {IDM_FILE, kText10},
    {IDM_OPEN, kText11},
    {IDM_ABOUT, kText12},
    {IDM_EXIT, kText17},
    {IDM_EXITTARNIX, kText18},
    {IDM_RESUME, kText20},
    {IDM_PRINTDUMP, kText31},
    {IDM_PREFERRED, kText41},
    {IDM_HELP, kText42},
    {ID_HELP_GENERAL, kText43},
    {IDD_ABOUT, kText50},
    {IDD_PREFERENCES, kText52},
    {IDD_PRINTDLG, kText53},
    {IDD_OPEN, kText90},
    {ID_HELP_MOREINDEX, kMoreIndex},
    {IDM_EDIT, kText1800},
    {IDM_COPYHEX, kText1801},
    {IDM_COPYTEXT, kText1802},
    {IDM_FIND, kText1803},
    {IDM_FINDNEXT, kText1804},
    {IDM_FINDPREV, kText1805},
    {IDM_GOTO, kText1806},
    {ID_HELP_SELECTING, kText1807},
    {IDD_GOTO, kText1810},
    {IDD_FIND, kText1820},
    {IDM_VIEW, kText2000},
    {IDM_INSPECTOR, kText2001},
    {IDM_LITTLEENDIAN, kText2002},
    {IDM_BIGENDIAN, kText2003},
    {ID_HELP_INSPECTOR, kText2011},
    {IDM_COMPARE, kText2050},
    {IDM_ENDCOMPARE, kText2051},
    {IDM_NEXTDIFF, kText2052},
    {IDM_PREVDIFF, kText2053},
    {IDM_COMPARECOLOR, kText2054},
    {IDD_COMPARECOLOR, kText2070},
    {ID_HELP_COMPARE, kText2062},
    {IDM_CHARSET, kText2100},
    {IDD_CHARSET, kText2110},
    {IDM_BYTECLASSES, kText2101},
    {IDM_BYTECLASSCOLORS, kText2102},
    {IDD_BYTECLASSES, kText2120},
    {IDM_FINDALL, kText2160},
    {ID_FINDALL_WINDOW, kText2170},
    {IDM_BOOKMARK, kText2161},
    {IDM_NEXTBOOKMARK, kText2162},
    {IDM_PREVBOOKMARK, kText2163},
    {IDM_BOOKMARKS, kText2164},
    {IDD_BOOKMARKS, kText2180},
    {ID_HELP_LINUX_KEYS, kLinuxKeys},
};

}  // namespace

// The span and the views in it point to static storage, so they stay valid while the program runs
// and the caller frees nothing. Its length follows the array, so a row added to kTexts needs no
// count changed.
std::span<const HelpText> HelpTexts() { return kTexts; }
