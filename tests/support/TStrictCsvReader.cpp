/*
 * Parses comma-separated text strictly into rows of fields, stopping at the first violation with a
 * message led by its line. parse reads one field at a time, either quoted or plain, and then
 * decides from the next character whether the row goes on (a comma) or ends (CR LF). parseAnsi
 * decodes the bytes first and hands the text to parse.
 */
#include "tests/support/TStrictCsvReader.h"

#include "core/AnsiCodec.h"

// Returns false so that each check in parse can end with return fail(...); rows completed before
// the failing line stay in rows().
bool TStrictCsvReader::fail(int line, const QString& what) {
    m_error = QStringLiteral("line %1: %2").arg(line).arg(what);
    return false;
}

bool TStrictCsvReader::parseAnsi(const QByteArray& bytes) {
    bool lossless = false;
    const QString text = AnsiCodec::fromAnsi(bytes, &lossless);
    // When the decoder reports a loss, the rows are emptied and the error has no line number.
    if (!lossless) {
        m_rows.clear();
        m_error = QStringLiteral("not CP932");
        return false;
    }
    return parse(text);
}

bool TStrictCsvReader::parse(const QString& text) {
    m_rows.clear();
    m_error.clear();
    QStringList row;
    QString field;
    // line counts records, so a CR LF inside a quoted field does not advance it.
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Empty text gives zero rows and no error; any other text must end in CR LF.
    if (n == 0)
        return true;
    while (i < n) {
        // One field.
        field.clear();
        if (text[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= n)
                    return fail(line, QStringLiteral("unterminated quoted field"));
                const QChar c = text[i++];
                if (c == QLatin1Char('"')) {
                    // A doubled quote adds one quote and stays inside the field: "b""c" gives b"c.
                    if (i < n && text[i] == QLatin1Char('"')) {
                        field += c;
                        ++i;
                        continue;
                    }
                    break;
                }
                field += c;
            }
            if (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r'))
                return fail(line, QStringLiteral("text after a closing quote"));
        } else {
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r')) {
                if (text[i] == QLatin1Char('"'))
                    return fail(line, QStringLiteral("quote inside a plain field"));
                if (text[i] == QLatin1Char('\n'))
                    return fail(line, QStringLiteral("bare LF"));
                field += text[i++];
            }
        }
        row << field;
        if (i >= n)
            return fail(line, QStringLiteral("last line without CR LF"));
        // After a comma, a CR falls through to the CR LF check once the empty field is added; any
        // other character starts the next field; the end of the text is an error.
        if (text[i] == QLatin1Char(',')) {
            ++i;
            // A comma at the end of the line leaves an empty last field.
            if (i < n && text[i] == QLatin1Char('\r'))
                row << QString();
            else if (i >= n)
                return fail(line, QStringLiteral("last line without CR LF"));
            else
                continue;
        }
        // CR LF ends the line.
        if (i + 1 >= n || text[i + 1] != QLatin1Char('\n'))
            return fail(line, QStringLiteral("bare CR"));
        // For example, a,"b""c" followed by CR LF stores the row {a, b"c} and moves past both
        // characters.
        i += 2;
        m_rows << row;
        row.clear();
        ++line;
    }
    return true;
}
