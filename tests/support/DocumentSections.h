#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The sections of a settings document in the written form (one element a line, two blanks of
// indentation, CR LF), for comparing a saved document with a fixture section by section.

// The bytes of a top-level section, from its start tag's line to its end tag's line with its line
// end; empty when the document has no such section.
QByteArray DocumentSectionBytes(const QByteArray& document, const QString& section);
// The names of the top-level sections, in document order.
QStringList DocumentSectionNames(const QByteArray& document);
