#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A Windows-form INI file ("[Section]", "Key=Value", CR LF), UTF-8, held in memory.
// Sections and keys are matched ignoring case as Windows does; comment and other lines are
// kept as they were. Loading a missing file gives an empty document; saving goes through a
// temporary file so a failed write keeps the previous one.
//
// Whatever a document holds reads back the same after a save: the reader drops blanks and one
// pair of quotes around a value, so the writer puts a value in double quotes where it would
// lose them (or where its line would read as a section). Writes that no line can hold are
// refused.
class TIniFile {
public:
    TIniFile() = default;
    explicit TIniFile(const QString& path) { load(path); }

    // False only when the file exists but cannot be read; the document is empty then.
    bool load(const QString& path);
    void loadFromText(const QString& text);
    bool save(const QString& path, QString* errorText = nullptr) const;
    QString toText() const;

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    // As Windows programs read them: a number, non-zero is true; anything else the default.
    bool readBool(const QString& section, const QString& key, bool def) const;

    // False, with the document unchanged, when the section or key holds a line break or blanks
    // at either end, the key is empty, holds "=" or starts with "[" or ";", or the value holds
    // a line break.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);

    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);
    void clear() {
        m_sections.clear();
        m_preamble.clear();
    }

private:
    struct Line {
        QString key; // empty for a line that is not an entry
        QString value;
        QString raw; // the line as read, for non-entry lines
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
    };
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    static const Line* findLine(const Section& s, const QString& key);

    QStringList m_preamble; // lines before the first section
    std::vector<Section> m_sections;
};
