#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads comma-separated text by RFC 4180 and nothing looser, as a careful spreadsheet import
// would: lines end in CR LF; a field is either plain (no comma, quote, CR or LF in it) or wholly
// quoted with inner quotes doubled. Anything else (a bare CR or LF, a quote inside a plain field,
// text after a closing quote, an unterminated quote) is an error with its line number.
class TStrictCsvReader {
public:
    // False on the first error; error() says what and where.
    bool parse(const QString& text);
    const QList<QStringList>& rows() const { return m_rows; }
    const QString& error() const { return m_error; }

    // Decodes CP932 bytes (false when any byte is not CP932) and parses them.
    bool parseAnsi(const QByteArray& bytes);

private:
    bool fail(int line, const QString& what);
    QList<QStringList> m_rows;
    QString m_error;
};
