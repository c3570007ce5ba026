#pragma once

#include <QString>

// A device ID (an FTDI serial number as the device reports it, or a serial port name) comes
// from outside and later names backup folders that are deleted with their contents, and keys
// in DeviceList.dat. Wherever it becomes a path or a key it goes through these functions.
//
// DeviceIdToken: an ID made only of ASCII letters, digits, "_" and "-" is kept as it is (so
// existing files keep their names); any other ID, the empty one included, becomes its encoded
// form: "hex-" followed by the lower-case hex of its UTF-8 bytes. A token never exceeds
// kMaxDeviceIdTokenLength characters, so "<token>_<slot>" stays a valid folder name: a longer
// one keeps the start of the encoded form and ends in "-" and a hash of the whole ID. The
// result is never empty and holds nothing else. Show the real ID to the user, never the token.
constexpr int kMaxDeviceIdTokenLength = 128;
QString DeviceIdToken(const QString& deviceId);

// The name of a device's automatic-backup folders, which add "_<slot>" to it: the token, but the
// encoded form for an ID that ends in "_" and a digit, so that no device's folder is another's
// slot folder ("DEV_0" against slot 0 of "DEV", "ttyUSB0_1" against slot 1 of "ttyUSB0"). Other
// IDs keep the folder names they always had.
QString DeviceIdFolderToken(const QString& deviceId);

// The key of a device in an INI file, whose keys ignore case and where the device also owns
// key + "_Count": the token, but the encoded form for an ID that holds a lower-case letter,
// ends in "_count" or starts with "hex-" in any case. No two IDs share a key that way, and
// no key is another's key + "_Count".
QString DeviceIdIniKey(const QString& deviceId);
