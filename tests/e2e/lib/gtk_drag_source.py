#!/usr/bin/python3
# A native GTK 3 window that offers one file (text/uri-list) to a drag
# started anywhere in it, as a file manager does: gtk_drag_source.py TITLE
# PATH.  It prints "ready" once shown, "sent" when the drop target took
# the data.
import sys
import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk, Gdk, GLib

title, path = sys.argv[1], sys.argv[2]
window = Gtk.Window(title=title)
window.set_default_size(200, 120)
area = Gtk.EventBox()
area.add(Gtk.Label(label="drag me"))
window.add(area)
area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
area.drag_source_add_uri_targets()


def data_get(widget, context, data, info, time):
    data.set_uris([GLib.filename_to_uri(path, None)])
    print("sent", flush=True)


area.connect("drag-data-get", data_get)
window.connect("destroy", Gtk.main_quit)
window.connect("map-event", lambda *a: print("ready", flush=True))
window.show_all()
Gtk.main()
