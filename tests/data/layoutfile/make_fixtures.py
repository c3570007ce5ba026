#!/usr/bin/env python3
"""Writes the layout documents the layout file's tests read, in the exact form layout files have:
an XML declaration, CR LF line ends, two blanks of indentation per level, "<a></a>" for an empty
value. They are written here, not by the program's writer, so that a round trip through the
program is checked against a file the program did not make.

Run from anywhere: python3 tests/data/layoutfile/make_fixtures.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def document(sections, root="LayoutSetting"):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<%s>" % root]
    for name, keys in sections:
        lines.append("  <%s>" % name)
        for key, value in keys:
            lines.append('    <%s Name="%s">%s</%s>' % (name, key, value, name))
        lines.append("  </%s>" % name)
    lines.append("</%s>" % root)
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def general(version=120):
    return ("General", [("LayoutMaker", "RWKT_Layout"), ("SettingVersion", str(version))])


# Every window-client key off its reader default.
WINDOW_CLIENT = ("WindowClient", [
    ("ClientAreaWidth", "900"),
    ("ClientAreaHeight", "555"),
    ("BGColor", "-16744320"),
    ("ShowStatusBar", "False"),
    ("UseImage", "False"),
    ("ImageFileName", "sub\\missing.png"),
    ("ImageFile_ViewType", "3"),
])


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    write("window_client.RWKT_Layout", document([general(), WINDOW_CLIENT]))
    write("general_only.RWKT_Layout", document([general()]))


if __name__ == "__main__":
    main()
