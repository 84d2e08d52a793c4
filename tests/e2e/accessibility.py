"""Reads the running program through pyatspi, as Orca does, and presses keys
with xdotool.  Arguments: the main window's title, its X window id, and a
second file that differs from the shown one in the byte at offset 0x24."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE, WINDOW, SECOND = sys.argv[1], sys.argv[2], sys.argv[3]
SOURCE = os.environ["VEXLOR_SOURCE_DIR"]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def pump(seconds, until=lambda: False):
    """Runs the main loop, where pyatspi's events arrive."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end and not until():
        context.iteration(False)
        time.sleep(0.01)


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def find(acc, role, name=None, depth=8):
    for child in children(acc):
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        if depth > 0:
            found = find(child, role, name, depth - 1)
            if found:
                return found
    return None


def find_all(acc, role, depth=8):
    found = []
    for child in children(acc):
        if child is None:
            continue
        if child.getRole() == role:
            found.append(child)
        if depth > 0:
            found += find_all(child, role, depth - 1)
    return found


def wait_for(get, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        value = get()
        if value:
            return value
        pump(0.1)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    # Asked before the program had registered, the desktop's list of
    # applications may still be the one from then.
    desktop.clearCache()
    for app in children(desktop):
        if app is not None and app.name == "vexlor":
            return app
    return None


def resource_menus():
    """The pull-downs of the resources: {bar item: [(text, keys)]}, in order."""
    menus = {}

    def read(path, outer=None):
        current, level, bar_item = None, 0, None
        for line in open(os.path.join(SOURCE, path), encoding="utf-8"):
            if "m.Begin(" in line:
                level += 1
                if outer is not None and level == 1:
                    current = menus.setdefault(outer, [])
                elif level == 2:
                    current = menus.setdefault(bar_item, [])
            elif "m.End(" in line:
                level -= 1
            item = re.search(r'm\.Item\(([^,]+),[^,]+,[^,]+,\s*"((?:[^"\\]|\\.)*)"\)', line)
            if not item:
                continue
            text = item.group(2).encode().decode("unicode_escape")
            label, _, keys = text.partition("\t")
            spoken = label.replace("~", "")
            if outer is None and level == 1:
                bar_item = spoken
                menus.setdefault("", []).append(spoken)
            elif current is not None:
                current.append((spoken, keys))

    read("resources/action_bar.cpp")
    read("resources/edit_menu.cpp", outer="Edit")
    return menus


app = wait_for(application, seconds=30)
if not check(app is not None, "the application 'vexlor' is on the desktop"):
    print("on the desktop:", [a.name for a in children(pyatspi.Registry.getDesktop(0)) if a is not None])
    sys.exit(1)
frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, TITLE, depth=0))
if not check(frame is not None, "its frame is named by its title: " + TITLE):
    sys.exit(1)
check(frame.getState().contains(pyatspi.STATE_ACTIVE), "the frame is active")

# ---- The action bar against the resources
menus = resource_menus()
bar = find(frame, pyatspi.ROLE_MENU_BAR, depth=0)
check(bar is not None, "the frame holds a menu bar")
shown = [item.name for item in children(bar)]
specified = [name for name in menus[""]]
positions = [shown.index(name) for name in specified if name in shown]
check(positions == sorted(positions) and len(positions) == len(specified),
      f"the bar's items {shown} hold the specified {specified} in order")
check("Edit" in shown and shown.index("Edit") == shown.index("File") + 1, "Edit follows File")
for item in children(bar):
    expected = menus.get(item.name)
    if expected is None:
        continue
    pulldown = item.getChildAtIndex(0) if item.childCount else None
    if not check(pulldown is not None and pulldown.getRole() == pyatspi.ROLE_MENU, f"'{item.name}' has its menu"):
        continue
    entries = [entry for entry in children(pulldown) if entry.getRole() != pyatspi.ROLE_SEPARATOR]
    got = [(entry.name, entry.queryAction().getKeyBinding(0).split(";")[-1] if entry.queryAction().nActions else "")
           for entry in entries]
    check(got == expected, f"'{item.name}' reads {got}, the resources say {expected}")
    for entry in entries:
        check(entry.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM),
              f"'{entry.name}' is a menu item")

# ---- The dump: Right moves the caret, the description names the offset
texts = find_all(frame, pyatspi.ROLE_TEXT, depth=0)
dump = next((t for t in texts if t.queryText().getText(0, 5) == "0000:"), None)
inspector = next((t for t in texts if t.queryText().getText(0, -1).startswith("Binary: ")), None)
if check(dump is not None, "the client is a text"):
    text = dump.queryText()
    first = text.getText(0, 80)
    check(first.startswith("0000:000- 48 65 6C 6C 6F"), f"the text is the dump's lines: {first!r}")
    check(text.characterCount < 100000, "the text is the lines in view only")
    check(dump.description.startswith("offset 0x0, byte 0x48, H"), f"the description: {dump.description!r}")
    carets = []

    def on_caret(event):
        if event.source.getRole() == pyatspi.ROLE_TEXT:
            carets.append((event.detail1, event.source.description))

    pyatspi.Registry.registerEventListener(on_caret, "object:text-caret-moved")
    before = text.caretOffset
    key("Right")
    pump(5, lambda: carets)
    check(bool(carets), "Right gave text-caret-moved")
    if carets:
        caret, description = carets[-1]
        check(caret == before + 3, f"the caret moved to the next hex pair ({before} -> {caret})")
        check(description.startswith("offset 0x1, byte 0x65, e"), f"the description names the offset: {description!r}")
    pyatspi.Registry.deregisterEventListener(on_caret, "object:text-caret-moved")

# ---- The value inspector: its rows as text, Tab to it, Down to the next row
if check(inspector is not None, "the value inspector is a text of its rows"):
    rows = inspector.queryText().getText(0, -1).split("\n")
    check("Hex: 65" in rows, f"its rows follow the cursor: {rows[:4]}")
    moves = []

    def on_inspector_caret(event):
        if event.source.getRole() == pyatspi.ROLE_TEXT and event.source.description.startswith(("Octal", "Hex")):
            moves.append(event.source.description)

    pyatspi.Registry.registerEventListener(on_inspector_caret, "object:text-caret-moved")
    key("Tab")
    check(wait_for(lambda: inspector.getState().contains(pyatspi.STATE_FOCUSED), 5) is not None,
          "Tab gives the inspector the focus")
    key("Down")
    pump(5, lambda: moves)
    check(bool(moves), f"Down moves its caret to the next row: {moves}")
    pyatspi.Registry.deregisterEventListener(on_inspector_caret, "object:text-caret-moved")
    key("Tab")
    check(wait_for(lambda: dump.getState().contains(pyatspi.STATE_FOCUSED), 5) is not None,
          "Tab gives the focus back to the dump")

status = find(frame, pyatspi.ROLE_STATUS_BAR, depth=0)
check(status is not None and "Offset" in status.queryText().getText(0, -1), "the status line is a status bar with its text")

# ---- Open File: its lists, its entry field and the labels
key("ctrl+o")
dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Open File", depth=0))
if check(dialog is not None, "Ctrl+O opens the dialog 'Open File'"):
    check(dialog.getState().contains(pyatspi.STATE_MODAL), "the dialog is modal")
    lists = find_all(dialog, pyatspi.ROLE_LIST)
    check(len(lists) == 3, f"it has three lists ({len(lists)})")
    check(any(l.childCount > 0 and l.getChildAtIndex(0).getRole() == pyatspi.ROLE_LIST_ITEM for l in lists),
          "the lists hold list items")
    entry = find(dialog, pyatspi.ROLE_TEXT)
    check(entry is not None and entry.getState().contains(pyatspi.STATE_EDITABLE), "it has an editable entry field")
    labels = {}
    for label in find_all(dialog, pyatspi.ROLE_LABEL):
        for relation in label.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                labels[label.name] = relation.getTarget(0)
    target = labels.get("Filename")
    check(target is not None and target.getRole() == pyatspi.ROLE_TEXT, "'Filename' is the label for the entry field")
    for name in ("Drives", "Directories", "Files"):
        target = labels.get(name)
        check(target is not None and target.getRole() == pyatspi.ROLE_LIST, f"'{name}' is the label for a list")
    for control in find_all(dialog, pyatspi.ROLE_PUSH_BUTTON) + lists + ([entry] if entry else []):
        check(bool(control.name), f"the {control.getRoleName()} has a name: {control.name!r}")
    key("Escape")
    check(wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Open File", depth=0) is None) is not None,
          "Esc closes it")

# ---- A message box is an alert with its text
key("ctrl+j")
goto = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Go to Offset", depth=0))
if check(goto is not None, "Ctrl+J opens 'Go to Offset'"):
    key("ctrl+a", "BackSpace")
    subprocess.run(["xdotool", "type", "xyz"], check=True)
    key("Return")
    alert = wait_for(lambda: find(app, pyatspi.ROLE_ALERT, depth=0))
    if check(alert is not None, "a refused offset shows an alert"):
        label = find(alert, pyatspi.ROLE_LABEL)
        check(bool(alert.name) and label is not None and label.name == alert.name,
              f"the alert is named by its text: {alert.name!r}")
        check(find(alert, pyatspi.ROLE_PUSH_BUTTON) is not None, "the alert has its button")
        key("Return")
        wait_for(lambda: find(app, pyatspi.ROLE_ALERT, depth=0) is None)
    key("Escape")
    wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Go to Offset", depth=0) is None)

# ---- A check box's CHECKED follows Space
key("ctrl+f")
find_dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Find", depth=0))
if check(find_dialog is not None, "Ctrl+F opens 'Find'"):
    box = find(find_dialog, pyatspi.ROLE_CHECK_BOX)
    if check(box is not None, f"it has a check box: {box.name if box else None!r}"):
        was = box.getState().contains(pyatspi.STATE_CHECKED)
        box.queryComponent().grabFocus()
        check(wait_for(lambda: box.getState().contains(pyatspi.STATE_FOCUSED)) is not None, "the check box takes the focus")
        key("space")
        check(wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED) != was) is not None,
              "Space changes its CHECKED state")
        key("space")
        check(wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED) == was) is not None,
              "Space again changes it back")
    key("Escape")
    wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Find", depth=0) is None)

# ---- The menus by the keyboard: the highlighted item has the focus
focused = []


def on_focus(event):
    # The source may be gone (a dialog closed) when the event is handled.
    if event.detail1 != 1:
        return
    try:
        focused.append((event.source.getRole(), event.source.name))
    except GLib.GError:
        pass


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
key("F10")
pump(3, lambda: (pyatspi.ROLE_MENU_ITEM, "File") in focused)
check((pyatspi.ROLE_MENU_ITEM, "File") in focused, f"F10 focuses the menu item 'File' ({focused})")
key("Down")
pump(3, lambda: (pyatspi.ROLE_MENU_ITEM, "Open...") in focused)
check((pyatspi.ROLE_MENU_ITEM, "Open...") in focused, f"Down opens File with 'Open...' focused ({focused})")
key("Escape")
key("Escape")
pump(3, lambda: focused and focused[-1][0] == pyatspi.ROLE_TEXT)
check(focused and focused[-1][0] == pyatspi.ROLE_TEXT, "Esc twice gives the focus back to the dump")

# ---- Every control of every dialog is named and reached from the keyboard
CONTROLS = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
            pyatspi.ROLE_LIST)


def controls_of(dialog):
    found = []
    for role in CONTROLS:
        found += find_all(dialog, role)
    return found


def tab_through(open_keys, title, close_keys=("Escape",)):
    key(*open_keys)
    dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, title, depth=0))
    if not check(dialog is not None, f"{'+'.join(open_keys)} opens the dialog '{title}'"):
        return None
    controls = controls_of(dialog)
    for control in controls:
        check(bool(control.name), f"'{title}': the {control.getRoleName()} has a name: {control.name!r}")
    del focused[:]
    presses = len(controls) + 1
    for _ in range(presses):
        key("Tab")
    # Each Tab moves the focus once.
    pump(5, lambda: len(focused) >= presses)
    reached = set(focused)
    radios = [c for c in controls if c.getRole() == pyatspi.ROLE_RADIO_BUTTON]
    for control in controls:
        if control.getRole() == pyatspi.ROLE_RADIO_BUTTON:
            continue
        check((control.getRole(), control.name) in reached, f"'{title}': Tab reaches the {control.getRoleName()} "
              f"'{control.name}'")
    if radios:
        check(any((pyatspi.ROLE_RADIO_BUTTON, r.name) in reached for r in radios), f"'{title}': Tab reaches a radio group")
    for close in close_keys:
        key(close)
    check(wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, title, depth=0) is None) is not None, f"'{title}' closes")
    return dialog


tab_through(("ctrl+o",), "Open File")
tab_through(("ctrl+f",), "Find")
tab_through(("ctrl+j",), "Go to Offset")
tab_through(("ctrl+p",), "Print")
tab_through(("ctrl+c",), "Preferred Colors")
tab_through(("alt+f", "b"), "Vexlor", close_keys=("Return",))
pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")

# ---- A comparison: the second dump is a named text, the differing bytes are
# marked by attributes in both, F6 moves both carets, the status line says so


def run_attributes(text, offset):
    """The attributes of the run at a character, as {name: value}."""
    attributes, start, end = text.getAttributeRun(offset, False)
    return dict(a.split(":", 1) for a in attributes), start, end


def pair_offset(whole, address, pair):
    line = whole.find(address)
    at = whole.find(" " + pair + " ", line) if line >= 0 else -1
    return at + 1 if at >= 0 else -1


def compared_pane(frame):
    """The text named by the second file (as the title names it)."""
    name = os.path.basename(SECOND)
    return next((t for t in find_all(frame, pyatspi.ROLE_TEXT, depth=0) if t.name and t.name.endswith(name)), None)


key("alt+v", "c")
picker = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "Compare With", depth=0))
if check(picker is not None, "View > Compare With opens its dialog from the keyboard"):
    entry = find(picker, pyatspi.ROLE_TEXT)
    entry.queryComponent().grabFocus()
    wait_for(lambda: entry.getState().contains(pyatspi.STATE_FOCUSED), 5)
    key("ctrl+a", "BackSpace")
    subprocess.run(["xdotool", "type", SECOND], check=True)
    key("Return")
    pane = wait_for(lambda: compared_pane(frame))
    if check(pane is not None, f"the second file's dump is a text named by it: {pane.name if pane else None!r}"):
        check(pane.getState().contains(pyatspi.STATE_READ_ONLY), "it is read-only")
        shown = dump.queryText().getText(0, -1)
        second = pane.queryText().getText(0, -1)
        check(second.startswith("0000:000- 48 65 6C 6C 6F"), f"its text is the second file's lines: {second[:40]!r}")
        check(pane.description.startswith("offset 0x"), f"its description names the offset: {pane.description!r}")
        # Byte 0x24 is "r" (72) in the first file, "R" (52) in the second.
        for name, text, whole, pair in (("first", dump, shown, "72"), ("second", pane, second, "52")):
            at = pair_offset(whole, "0000:002-", pair)
            if not check(at > 0, f"the {name} dump shows the differing byte {pair} in line 0x20"):
                continue
            attributes, start, end = run_attributes(text.queryText(), at)
            check(attributes.get("vexlor-difference") == "true" and start <= at and end >= at + 2,
                  f"the {name} dump's differing cell is marked: {attributes} [{start}, {end})")
            check(bool(attributes.get("fg-color")), f"with the colour it is drawn in: {attributes.get('fg-color')!r}")
            same = pair_offset(whole, "0000:002-", "6E")
            check("vexlor-difference" not in run_attributes(text.queryText(), same)[0],
                  f"the {name} dump's equal cells are not marked")
        moved = {}

        def on_compared_caret(event):
            if event.source.getRole() == pyatspi.ROLE_TEXT:
                moved["second" if event.source.name else "first"] = (event.detail1, event.source.description)

        pyatspi.Registry.registerEventListener(on_compared_caret, "object:text-caret-moved")
        key("F6")
        pump(5, lambda: len(moved) >= 2)
        pyatspi.Registry.deregisterEventListener(on_compared_caret, "object:text-caret-moved")
        check(moved.get("first", (0, ""))[1].startswith("offset 0x24, byte 0x72, r"),
              f"F6 moves the first dump's caret to the difference: {moved.get('first')}")
        check(moved.get("second", (0, ""))[1].startswith("offset 0x24, byte 0x52, R"),
              f"and the second dump's: {moved.get('second')}")
        status_text = status.queryText().getText(0, -1) if status else ""
        check("difference at 0x24" in status_text, f"the status line names the difference: {status_text!r}")
        key("Escape")
        check(wait_for(lambda: compared_pane(frame) is None) is not None,
              "Esc ends the comparison and the second dump goes")

# ---- A bookmark and the selection are attributes of their bytes
if dump is not None:
    def attributes_at_caret():
        text = dump.queryText()
        return run_attributes(text, text.caretOffset)[0]

    key("ctrl+b")
    check(wait_for(lambda: attributes_at_caret().get("vexlor-bookmark") == "true", 5) is not None,
          f"Ctrl+B marks the cursor's byte as bookmarked: {attributes_at_caret()}")
    key("ctrl+b")
    check(wait_for(lambda: "vexlor-bookmark" not in attributes_at_caret(), 5) is not None,
          "Ctrl+B again takes the mark away")
    key("shift+Right")
    check(wait_for(lambda: dump.queryText().getNSelections() == 1, 5) is not None, "Shift+Right selects")
    start, end = dump.queryText().getSelection(0)
    check(run_attributes(dump.queryText(), start)[0].get("selected") == "true", "the selected byte's run says so")
    gap = dump.queryText().getText(start, end).find(" ", 3) + start + 1
    check("selected" not in run_attributes(dump.queryText(), gap)[0],
          "the hex pairs of unselected bytes in the selection's range are not selected")
    key("Left")

# ---- Every window has a role and a name
for window in children(app):
    check(window.getRole() != pyatspi.ROLE_UNKNOWN and bool(window.name), f"window {window.getRoleName()} {window.name!r}")

if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
