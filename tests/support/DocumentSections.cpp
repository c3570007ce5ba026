/*
 * Cuts a CR LF document into top-level sections by matching whole tag lines indented exactly two
 * blanks, so more deeply indented elements never match.
 */
#include "tests/support/DocumentSections.h"

#include <QRegularExpression>

QByteArray DocumentSectionBytes(const QByteArray& document, const QString& section) {
    const QByteArray start = "\r\n  <" + section.toUtf8() + ">\r\n";
    const QByteArray end = "\r\n  </" + section.toUtf8() + ">\r\n";
    const qsizetype from = document.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype to = document.indexOf(end, from);
    if (to < 0)
        return {};
    // Starts past the CR LF matched before the start tag, and ends past the end tag's own CR LF.
    return document.mid(from + 2, to + end.size() - from - 2);
}

QStringList DocumentSectionNames(const QByteArray& document) {
    static const QRegularExpression startTag(QStringLiteral("\\r\\n  <([A-Za-z0-9_]+)>\\r\\n"));
    QStringList names;
    auto it = startTag.globalMatch(QString::fromUtf8(document));
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}
