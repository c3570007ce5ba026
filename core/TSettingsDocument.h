#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// The ini-style view over an XML settings document that every settings file of the program
// shares (model definitions, layouts, window settings, program settings ...).
//
// Shape: a section is a child element of the root named after the section (blanks and
// backslashes become "_"); a key is a child element of its section carrying the section's
// element name and a Name attribute; the value is the element's text. Output is byte for byte
// what the files have always looked like: declaration line, CR LF, two-blank indentation and
// "<Key Name="x"></Key>" for an empty value.
//
// Reads take the first matching section and the first matching key; a missing key gives the
// caller's default. Nothing here throws: a document that does not parse is a false result.
class TSettingsDocument {
public:
    // An empty document with the given root element, ready to be written.
    explicit TSettingsDocument(const QString& rootName = QStringLiteral("Setting"));
    ~TSettingsDocument();
    TSettingsDocument(TSettingsDocument&&) noexcept;
    TSettingsDocument& operator=(TSettingsDocument&&) noexcept;
    TSettingsDocument(const TSettingsDocument&) = delete;
    TSettingsDocument& operator=(const TSettingsDocument&) = delete;

    // Replaces the document with the parsed bytes. On failure the document is left empty
    // (root "Setting") and errorText says why, in the program's words.
    bool loadFromBytes(const QByteArray& bytes, QString* errorText = nullptr);
    bool loadFromFile(const QString& path, QString* errorText = nullptr);

    QByteArray toBytes() const;
    // Written through a temporary file and renamed, so a failed save keeps the old file.
    bool saveToFile(const QString& path, QString* errorText = nullptr) const;

    QString rootName() const;

    static QString sectionElementName(const QString& section);

    bool hasSection(const QString& section) const;
    // The element names of the document's sections, in the order the document holds them.
    QStringList sectionElements() const;
    // True when the key element exists, whatever its text (an empty value is present).
    bool hasKey(const QString& section, const QString& key) const;
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;
    // Accepts "." and "," as the decimal separator, so files written under any locale read back.
    double readFloat(const QString& section, const QString& key, double def) const;
    // Colours are stored as signed 32-bit decimals (-16777216 is opaque black).
    quint32 readColor(const QString& section, const QString& key, quint32 def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    // Always "." as the separator; the shortest text of up to 15 significant digits.
    void writeFloat(const QString& section, const QString& key, double value);
    void writeColor(const QString& section, const QString& key, quint32 value);

    // Value texts shared with other readers of these files.
    static QString formatFloat(double value);
    static bool parseFloat(const QString& text, double* out);
    static bool parseInteger(const QString& text, int* out);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
