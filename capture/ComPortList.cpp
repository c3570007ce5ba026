/*
 * Lists the serial ports that can be opened now and turns them into display rows sorted by port
 * number. GetComPortList collects name and description pairs. MakeComPortRows builds each friendly
 * name, keeps a port only if that name parses back to its own port name, and then sorts. Parsing
 * and sorting share one regex, built once as a function-local static.
 */
#include "capture/ComPortList.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <climits>

namespace {
// A port name in round brackets; group 1 the name, group 2 its number.
const QRegularExpression& bracketedPortName() {
    // "(COM3)" gives group 1 "COM3" and group 2 "3"; "(ttyUSB0)" gives "ttyUSB0" and "0". A name
    // with no trailing digits does not match.
    static const QRegularExpression re(QStringLiteral("\\(((?:COM|tty[A-Za-z]*|rfcomm)(\\d+))\\)"));
    return re;
}
} // namespace

QString ComPortFriendlyName(const TComPortEntry& entry) {
    const QString bracketed = QLatin1Char('(') + entry.portName + QLatin1Char(')');
    // Trimming makes a description of only spaces count as empty, giving just "(name)".
    const QString description = entry.description.trimmed();
    return description.isEmpty() ? bracketed : description + QLatin1Char(' ') + bracketed;
}

QList<TComPortRow> MakeComPortRows(const QList<TComPortEntry>& ports) {
    QList<TComPortRow> rows;
    for (const TComPortEntry& p : ports) {
        const QString friendly = ComPortFriendlyName(p);
        // Round-trip check. A name like "ttyACM" without digits fails the regex, and a description
        // that already holds an earlier bracketed port name, such as "Hub (COM9)" for COM3, parses
        // to COM9. Both are dropped.
        if (p.portName.isEmpty() || GetComPortNameFromFriendlyName(friendly) != p.portName)
            continue;
        // leftJustified pads but never truncates: "COM3" becomes "COM3 " and "ttyUSB0" stays seven
        // characters.
        rows.append({p.portName, p.portName.leftJustified(5, QLatin1Char(' ')) + QStringLiteral(" : ") + friendly});
    }
    std::sort(rows.begin(), rows.end(), [](const TComPortRow& a, const TComPortRow& b) {
        // Equal numbers, such as COM3 and ttyS3, are ordered by comparing their names as strings.
        const int c = CompareComPortNumber(a.text, b.text);
        return c != 0 ? c < 0 : a.portName < b.portName;
    });
    return rows;
}

QString GetComPortNameFromFriendlyName(const QString& text) {
    const QRegularExpressionMatch m = bracketedPortName().match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

int GetComPortNumber(const QString& text) {
    const QRegularExpressionMatch m = bracketedPortName().match(text);
    if (!m.hasMatch())
        return INT_MAX;
    bool ok = false;
    // Digits beyond int range fail toInt, so the number falls back to INT_MAX and sorts last.
    const int n = m.captured(2).toInt(&ok);
    return ok ? n : INT_MAX;
}

int CompareComPortNumber(const QString& row1, const QString& row2) {
    // Both numbers lie in 0 .. INT_MAX, so the difference cannot overflow.
    return GetComPortNumber(row1) - GetComPortNumber(row2);
}

bool ComPortCanOpen(const QString& portName) {
    QSerialPort port(portName);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    // The port is closed at once, so the probe does not keep it from being opened again.
    port.close();
    return true;
}

QList<TComPortRow> GetComPortList() {
    QList<TComPortEntry> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        if (ComPortCanOpen(info.portName()))
            ports.append({info.portName(), info.description()});
    }
    return MakeComPortRows(ports);
}
