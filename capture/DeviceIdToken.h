#pragma once

#include <QString>

// A device ID (an FTDI serial number as the device reports it, or a serial port name) comes
// from outside and later names backup folders that are deleted with their contents, and keys
// in DeviceList.dat. Wherever it becomes a path or a key it goes through this one function:
// an ID made only of ASCII letters, digits, "_" and "-" is kept as it is (so existing files
// keep their names); any other ID, the empty one included, becomes "hex-" followed by the
// lower-case hex of its UTF-8 bytes. The result is never empty and holds nothing else.
// Show the real ID to the user, never the token.
QString DeviceIdToken(const QString& deviceId);
