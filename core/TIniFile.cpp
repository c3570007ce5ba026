/*
 * Parses INI text into a preamble and sections of lines, each line being either a key with its
 * unquoted value or the raw text of anything else, and writes them back with CR LF. Lookups scan
 * sections and lines in order, ignoring case, so the first match of a repeated name wins. Writes
 * check the names and the value first, then change an entry in place or insert a new one. save
 * serialises through toText and the replacing file write.
 */
#include "core/TIniFile.h"

#include "core/FileHelpers.h"

#include <QFile>

namespace {

QString unquote(QString v) {
    // Blanks go before the quotes are tested, so '  "a b"  ' gives a b. Only one matching pair is
    // removed, and a lone quote character is left as it is.
    v = v.trimmed();
    if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) ||
                          (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))))) {
        v = v.mid(1, v.size() - 2);
    }
    return v;
}

bool isQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }

bool hasLineBreak(const QString& s) { return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')); }

// The value as its line must hold it for unquote() to give it back.
QString quotedIfNeeded(const QString& key, const QString& value) {
    if (value.isEmpty())
        return value;
    const QChar first = value.front();
    const QChar last = value.back();
    // Any value that starts or ends with a quote is wrapped, so "x" is written as ""x"" and
    // unquote strips only the outer pair back off.
    const bool needed = first.isSpace() || last.isSpace() || isQuote(first) || isQuote(last) ||
                        // "[k=v]" would read as a section line.
                        (key.startsWith(QLatin1Char('[')) && last == QLatin1Char(']'));
    return needed ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

// A name the reader gives back as it was written: no line break, nothing it trims.
bool isWritableName(const QString& name) { return !hasLineBreak(name) && name.trimmed().size() == name.size(); }

bool isWritableKey(const QString& key) {
    // A key holding "=" would split at its first "=" on reading, and one starting with "[" or ";"
    // could read back as a section or a comment line.
    return !key.isEmpty() && isWritableName(key) && !key.contains(QLatin1Char('=')) &&
           !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';'));
}

} // namespace

bool TIniFile::load(const QString& path) {
    clear();
    QFile f(path);
    // A missing file counts as success, with the empty document that clear() left.
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readAll();
    // Every byte-order mark at the start goes: a save writes none, so reading past only the first
    // would let the next read see the file differently (a section line behind a second mark
    // turning from text into a section after one save, and its keys with it).
    while (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    loadFromText(QString::fromUtf8(bytes));
    return true;
}

void TIniFile::loadFromText(const QString& text) {
    clear();
    QString normalized = text;
    // CR LF is replaced first so that it becomes one line break and not two; lone CRs then end
    // lines too.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    Section* current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& raw = lines[i];
        // Text that ends in a line break leaves an empty last piece after split. Dropping it keeps
        // toText from adding a blank line on every save.
        if (i == lines.size() - 1 && raw.isEmpty())
            break; // the final line end
        const QString t = raw.trimmed();
        // A trimmed line in brackets opens a section even when it holds "="; a repeated section
        // name gets its own entry, but lookups find only the first.
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            m_sections.push_back(Section{t.mid(1, t.size() - 2).trimmed(), {}});
            current = &m_sections.back();
            continue;
        }
        const int eq = raw.indexOf(QLatin1Char('='));
        // The "=" must come after the first character and the line must be inside a section. A key
        // that trims to empty, a ";" comment or a preamble line is kept raw.
        if (current && eq > 0 && !t.startsWith(QLatin1Char(';'))) {
            const QString key = raw.left(eq).trimmed();
            if (!key.isEmpty()) {
                current->lines.push_back(Line{key, unquote(raw.mid(eq + 1)), {}});
                continue;
            }
        }
        if (current)
            current->lines.push_back(Line{{}, {}, raw});
        else
            m_preamble << raw;
    }
}

QString TIniFile::toText() const {
    QString out;
    // Every line, the last included, ends in CR LF. Section names are written as held, and raw
    // lines verbatim.
    for (const QString& l : m_preamble)
        out += l + QLatin1String("\r\n");
    for (const Section& s : m_sections) {
        out += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
        for (const Line& l : s.lines)
            out += (l.key.isEmpty() ? l.raw : l.key + QLatin1Char('=') + quotedIfNeeded(l.key, l.value)) +
                   QLatin1String("\r\n");
    }
    return out;
}

bool TIniFile::save(const QString& path, QString* errorText) const {
    return WriteFileReplacing(path, toText().toUtf8(), errorText);
}

const TIniFile::Section* TIniFile::findSection(const QString& name) const {
    for (const Section& s : m_sections) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

TIniFile::Section* TIniFile::findSection(const QString& name) {
    // Reuses the const search and casts away const only on its result, which points into this
    // non-const object.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const TIniFile::Line* TIniFile::findLine(const Section& s, const QString& key) {
    for (const Line& l : s.lines) {
        // Raw lines have empty keys and are skipped, so a search for an empty key finds nothing.
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
            return &l;
    }
    return nullptr;
}

bool TIniFile::sectionExists(const QString& section) const { return findSection(section) != nullptr; }

bool TIniFile::valueExists(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    return s && findLine(*s, key);
}

QStringList TIniFile::sections() const {
    QStringList out;
    for (const Section& s : m_sections)
        out << s.name;
    return out;
}

QStringList TIniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = findSection(section)) {
        for (const Line& l : s->lines) {
            if (!l.key.isEmpty())
                out << l.key;
        }
    }
    return out;
}

QString TIniFile::readString(const QString& section, const QString& key, const QString& def) const {
    const Section* s = findSection(section);
    const Line* l = s ? findLine(*s, key) : nullptr;
    return l ? l->value : def;
}

int TIniFile::readInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    // Base 10 only, after trimming: " 42 " gives 42, while "0x10", "1.5" or a missing key give
    // def.
    const int v = readString(section, key).trimmed().toInt(&ok, 10);
    return ok ? v : def;
}

bool TIniFile::readBool(const QString& section, const QString& key, bool def) const {
    // Passing def as 1 or 0 lets a missing or non-numeric value yield def; "2" or "-1" read as
    // true.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // The checks run before any change, so a refused write adds no empty section.
    if (!isWritableName(section) || !isWritableKey(key) || hasLineBreak(value))
        return false;
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    // An existing key keeps its place and its written spelling; only the value changes.
    if (Line* l = const_cast<Line*>(findLine(*s, key))) {
        l->value = value;
        return true;
    }
    // New keys go after the section's last entry, before any trailing blank lines.
    auto pos = s->lines.end();
    // With lines a=1, blank, blank, the new key goes between a=1 and the first blank, keeping the
    // gap before the next section. A comment line stops the backing up.
    while (pos != s->lines.begin() && std::prev(pos)->key.isEmpty() && std::prev(pos)->raw.trimmed().isEmpty())
        --pos;
    s->lines.insert(pos, Line{key, value, {}});
    return true;
}

bool TIniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool TIniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::deleteKey(const QString& section, const QString& key) {
    if (Section* s = findSection(section)) {
        // Removes every line with the key, not only the first one that lookups see.
        std::erase_if(s->lines,
                      [&](const Line& l) { return !l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0; });
    }
}

void TIniFile::eraseSection(const QString& section) {
    // Likewise removes every section of that name, together with its lines.
    std::erase_if(m_sections, [&](const Section& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}
