/*
 * Splits a CRLF layout document into the text before its first section and one named block per
 * section, kept in document order. Cut must fill the object first; Block and Names only read what
 * it stored.
 */
#include "tests/support/LayoutSectionBlocks.h"

TLayoutSectionBlocks TLayoutSectionBlocks::Cut(const QByteArray& document) {
    TLayoutSectionBlocks blocks;
    // Sections open on a line of their own indented by two blanks.
    const QByteArray open = "\r\n  <";
    qsizetype at = document.indexOf(open);
    // The +2 keeps the line end that ends the line before the first tag inside head; with no
    // section at all, head is the whole document.
    blocks.head = at < 0 ? document : document.left(at + 2);
    while (at >= 0) {
        const qsizetype nameStart = at + open.size();
        qsizetype nameEnd = nameStart;
        // The name stops at '>' or a blank, so "<Item id=1>" gives the name "Item".
        while (nameEnd < document.size() && document[nameEnd] != '>' && document[nameEnd] != ' ')
            ++nameEnd;
        const QByteArray name = document.mid(nameStart, nameEnd - nameStart);
        const QByteArray close = "  </" + name + ">\r\n";
        const qsizetype end = document.indexOf(close, nameStart);
        // An unclosed section ends the cut, so sections after it are not collected.
        if (end < 0)
            break;
        blocks.sections.append({name, document.mid(at + 2, end + close.size() - (at + 2))});
        // The search resumes two bytes before the closing tag's end, so that tag's CR LF can begin
        // the next opening pattern.
        at = document.indexOf(open, end + close.size() - 2);
    }
    return blocks;
}

QByteArray TLayoutSectionBlocks::Block(const QByteArray& name) const {
    // With duplicate names, the first block wins.
    for (const auto& s : sections)
        if (s.first == name)
            return s.second;
    return {};
}

QList<QByteArray> TLayoutSectionBlocks::Names() const {
    QList<QByteArray> names;
    for (const auto& s : sections)
        names.append(s.first);
    return names;
}
