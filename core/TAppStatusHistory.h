#pragma once

#include <QString>
#include <array>

class QDateTime;

// The last eight lines of the main window's status line, newest first. The status line shows
// the newest; its hint shows them all.
class TAppStatusHistory {
public:
    static constexpr int kSize = 8;

    // The status line of a message: "yy/MM/dd HH:mm:ss " (local time, 24-hour) and the text.
    static QString formatLine(const QDateTime& time, const QString& text);

    // Pushes a line in as entry 0; the oldest falls out.
    void add(const QString& line);
    void clear();
    const QString& entry(int index) const { return m_entries[std::size_t(index)]; }
    // Entry 0, then each later non-empty entry after a CR LF.
    QString hint() const;

private:
    std::array<QString, kSize> m_entries;
};
