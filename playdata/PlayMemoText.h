#pragma once

// How a memo travels as bytes, in files and in play-data archives alike: its lines in UTF-8,
// each ended by CR LF, after the UTF-8 byte-order mark. Reading takes the mark as optional and
// copes with the files users actually have: UTF-8 without the mark, UTF-16 with its mark, and
// the Japanese Windows code page (CP932) of older text editors.

#include <QByteArray>
#include <QString>

// How the bytes were read.
enum class TPlayMemoDecoding {
    Unicode, // UTF-8 (with or without its mark) or UTF-16 with its mark
    Ansi,    // CP932
    Damaged, // neither decodes cleanly: what could be decoded, bad bytes as U+FFFD
};

// The memo's text (lines joined by "\n", as an editor holds it) as stored bytes. An empty
// memo has no lines: the mark alone.
QByteArray PlayMemoTextToBytes(const QString& text);
// Stored bytes as the memo's text. A last line ending adds no empty line.
QString PlayMemoBytesToText(const QByteArray& bytes, TPlayMemoDecoding* decoding = nullptr);
