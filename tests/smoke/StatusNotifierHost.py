#!/usr/bin/python3
"""A notification area of the StatusNotifierItem kind on the session bus, as desktop panels have.

  StatusNotifierHost.py serve      the watcher (org.kde.StatusNotifierWatcher) with a host registered
                                   on it; prints "watching" once it is on the bus, then a line for
                                   each item that comes ("registered NAME") or goes ("unregistered NAME")
  StatusNotifierHost.py items      prints the registered items, one a line
  StatusNotifierHost.py pixmaps    prints the sizes of the one item's icon pixmaps ("16x16 22x22 ...")
  StatusNotifierHost.py click B    a click of button B (left, middle or right) on the one item, as
                                   a host reports it: Activate, SecondaryActivate, or ContextMenu
                                   (which a host calls where it does not show the item's menu itself)
  StatusNotifierHost.py menu       prints the entries of the one item's menu, read over dbusmenu
                                   without asking the item to prepare it first ("-" for a line)
  StatusNotifierHost.py choose L   chooses the entry labelled L as a host's menu does: it shows the
                                   entries it has read, asks the item to prepare the menu, tells it
                                   the menu opened and closed, and clicks the entry read at first

A client command exits 1 with a line on stderr when there is not exactly one item or it does not answer.
"""
import os
import sys
import time

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
ITEM_PATH = "/StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"
CLICKS = {"left": "Activate", "middle": "SecondaryActivate", "right": "ContextMenu"}
WATCHER_DESCRIPTION = """<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface" type="s" direction="in"/><arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="GetAll">
      <arg name="interface" type="s" direction="in"/><arg name="values" type="a{sv}" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg name="description" type="s" direction="out"/></method>
  </interface>
</node>
"""


class Watcher(dbus.service.Object):
    """Keeps the items registered while their bus names last, and the hosts likewise."""

    def __init__(self, bus):
        super().__init__(bus, WATCHER_PATH)
        self.items = []  # "bus name/object path", in the order they came
        self.hosts = []
        bus.add_signal_receiver(self.name_owner_changed, "NameOwnerChanged", "org.freedesktop.DBus",
                                "org.freedesktop.DBus", "/org/freedesktop/DBus")

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender):
        # An item names either its bus name (its object then lies at the usual path) or its path.
        if service.startswith("/"):
            item = sender + service
        else:
            item = service + ITEM_PATH
        if item not in self.items:
            self.items.append(item)
            print("registered", item, flush=True)
            self.StatusNotifierItemRegistered(item)

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        if service not in self.hosts:
            self.hosts.append(service)
            self.StatusNotifierHostRegistered()

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, item):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    def name_owner_changed(self, name, old_owner, new_owner):
        if new_owner:
            return
        for item in [item for item in self.items if item.split("/", 1)[0] in (name, old_owner)]:
            self.items.remove(item)
            print("unregistered", item, flush=True)
            self.StatusNotifierItemUnregistered(item)
        self.hosts = [host for host in self.hosts if host not in (name, old_owner)]

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(bool(self.hosts)),
            "ProtocolVersion": dbus.Int32(0),
        }

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != WATCHER or name not in self.properties():
            raise dbus.exceptions.DBusException("no property " + name,
                                                name="org.freedesktop.DBus.Error.UnknownProperty")
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties() if interface == WATCHER else {}

    # Clients that build their proxies from the description (Qt's among them) find the properties here.
    @dbus.service.method("org.freedesktop.DBus.Introspectable", in_signature="", out_signature="s")
    def Introspect(self):
        return WATCHER_DESCRIPTION


def serve():
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    # The object is there before the names are taken, so a program that sees the watcher's name finds
    # it with a host; the names are held while the loop runs.
    host = dbus.service.BusName("org.kde.StatusNotifierHost-%d" % os.getpid(), bus, do_not_queue=True)
    watcher.RegisterStatusNotifierHost(host.get_name())
    names = [host, dbus.service.BusName(WATCHER, bus, do_not_queue=True)]
    print("watching", flush=True)
    GLib.MainLoop().run()
    return names


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def the_item(bus):
    watcher = bus.get_object(WATCHER, WATCHER_PATH)
    items = watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPERTIES)
    if len(items) != 1:
        fail("%d items are registered" % len(items))
    service, path = items[0].split("/", 1)
    return service, bus.get_object(service, "/" + path)


def item_property(item, name):
    return item.Get(ITEM, name, dbus_interface=PROPERTIES)


def the_menu(bus):
    service, item = the_item(bus)
    path = item_property(item, "Menu")
    if path in ("", "/"):
        fail("the item has no menu")
    return bus.get_object(service, path)


def entries(menu):
    """The top level of the menu: (id, label) pairs, with "-" as the label of a line."""
    _, (_, _, children) = menu.GetLayout(0, -1, dbus.Array([], signature="s"), dbus_interface=MENU)
    shown = []
    for child_id, properties, _ in children:
        if not properties.get("visible", True):
            continue
        if properties.get("type", "standard") == "separator":
            shown.append((child_id, "-"))
        else:
            shown.append((child_id, str(properties.get("label", "")).replace("_", "")))
    return shown


def menu_event(menu, entry, event):
    menu.Event(dbus.Int32(entry), event, dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())),
               dbus_interface=MENU)


def main(argv):
    if len(argv) < 2:
        fail(__doc__)
    command = argv[1]
    if command == "serve":
        serve()
        return
    bus = dbus.SessionBus()
    try:
        if command == "items":
            watcher = bus.get_object(WATCHER, WATCHER_PATH)
            for item in watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=PROPERTIES):
                print(item)
        elif command == "pixmaps":
            _, item = the_item(bus)
            sizes = sorted({(int(w), int(h)) for w, h, _ in item_property(item, "IconPixmap")})
            print(" ".join("%dx%d" % size for size in sizes))
        elif command == "click" and len(argv) == 3 and argv[2] in CLICKS:
            _, item = the_item(bus)
            item.get_dbus_method(CLICKS[argv[2]], ITEM)(dbus.Int32(0), dbus.Int32(0))
        elif command == "menu":
            for _, label in entries(the_menu(bus)):
                print(label)
        elif command == "choose" and len(argv) == 3:
            menu = the_menu(bus)
            chosen = [entry for entry, label in entries(menu) if label == argv[2]]
            if not chosen:
                fail("the menu has no entry \"%s\"" % argv[2])
            menu.AboutToShow(dbus.Int32(0), dbus_interface=MENU)
            menu_event(menu, 0, "opened")
            menu_event(menu, 0, "closed")
            menu_event(menu, chosen[0], "clicked")
        else:
            fail(__doc__)
    except dbus.exceptions.DBusException as error:
        fail(str(error))


if __name__ == "__main__":
    main(sys.argv)
