#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// A layout document as it lies in its file, cut into its head (everything before the first
// section) and one block per section: the section's lines from its opening tag to its closing tag
// with their line ends. Round-trip tests compare the blocks of the sections a fixture holds,
// byte for byte, while the writer may add the sections of other items.
struct TLayoutSectionBlocks {
    QByteArray head;
    QList<QPair<QByteArray, QByteArray>> sections; // name, block

    static TLayoutSectionBlocks Cut(const QByteArray& document);
    // The block of that section, or an empty array.
    QByteArray Block(const QByteArray& name) const;
    QList<QByteArray> Names() const;
};
