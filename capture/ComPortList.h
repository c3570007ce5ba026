#pragma once

// The list of serial ports the serial signal unit can be on. A row reads
// "<port name padded to five> : <friendly name>", where the friendly name ends in the port
// name in round brackets ("ttyUSB0 : FT232R USB UART (ttyUSB0)", "COM3  : USB Serial Port
// (COM3)"); rows are sorted by port number. On Linux the port's description stands in for the
// friendly name and may be empty.

#include <QList>
#include <QString>

struct TComPortEntry {
    QString portName;    // "ttyUSB0", "COM3"
    QString description; // may be empty
};

struct TComPortRow {
    QString portName;
    QString text;
};

// "<description> (<port name>)", or "(<port name>)" without a description.
QString ComPortFriendlyName(const TComPortEntry& entry);
// The rows of the given ports, sorted by port number (then by name). A port whose name is not
// a serial port name ("COM" or "tty…" or "rfcomm" followed by digits) is left out.
QList<TComPortRow> MakeComPortRows(const QList<TComPortEntry>& ports);

// The port name in the first bracketed port name of the text, or empty.
QString GetComPortNameFromFriendlyName(const QString& text);
// The number of the first bracketed port name of the text, or 2,147,483,647 when none.
int GetComPortNumber(const QString& text);
// Number of the first row minus number of the second: the order of the list.
int CompareComPortNumber(const QString& row1, const QString& row2);

// Whether the port opens now (a port another program holds does not).
bool ComPortCanOpen(const QString& portName);
// The rows of the ports present that open now, sorted.
QList<TComPortRow> GetComPortList();
