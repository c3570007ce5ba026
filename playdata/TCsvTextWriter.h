#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

// Builds comma-separated lines in the bytes they are stored in and hands them to a device in large
// pieces, so an export of a million lines costs one write per megabyte. Every field is followed by
// a comma (the exports' line form) unless written with a *NoComma call; lines end in CR LF.
//
// A text field that holds a comma, a double quote, a CR or an LF is quoted as RFC 4180 says (the
// quotes inside doubled), so a spreadsheet reads the columns as written. The texts are CP932
// bytes: no trail byte of a CP932 character is one of those four, so looking at bytes is exact.
class TCsvTextWriter {
public:
    explicit TCsvTextWriter(QIODevice& out, std::size_t chunkBytes = std::size_t(1) << 20);
    TCsvTextWriter(const TCsvTextWriter&) = delete;
    TCsvTextWriter& operator=(const TCsvTextWriter&) = delete;

    void Int(std::int32_t value);
    void Text(std::string_view ansi);
    void TextNoComma(std::string_view ansi);
    void EndLine();
    // Writes what is left. False when the device refused any of the bytes.
    bool Finish();
    bool ok() const { return m_ok; }

    static bool NeedsQuotes(std::string_view text);
    // Appends the field's text, quoted when it needs it.
    static void AppendField(std::string& line, std::string_view text);
    static void AppendInt(std::string& line, std::int32_t value);

private:
    // Room for n more bytes; what is buffered goes out first when it would not fit.
    char* Room(std::size_t n);
    void Flush();

    QIODevice& m_out;
    std::size_t m_chunk;
    std::vector<char> m_buffer;
    std::size_t m_used = 0;
    bool m_ok = true;
};
