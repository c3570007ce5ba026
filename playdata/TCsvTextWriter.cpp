/*
 * Int, Text and TextNoComma write fields straight into one byte buffer and advance m_used; Room
 * makes space first, flushing or growing the buffer. EndLine adds CR LF and hands the buffer to
 * the device once it holds at least the chunk size, and Finish writes the rest. After the first
 * short write m_ok stays false and later flushes write nothing, so Finish reports any lost bytes.
 * The static Append helpers build a line in a std::string instead, with the same quoting but no
 * trailing comma.
 */
#include "playdata/TCsvTextWriter.h"

#include <QIODevice>

#include <algorithm>
#include <charconv>

TCsvTextWriter::TCsvTextWriter(QIODevice& out, std::size_t chunkBytes)
    : m_out(out), m_chunk(chunkBytes), m_buffer(chunkBytes + 4096) {}

char* TCsvTextWriter::Room(std::size_t n) {
    if (m_used + n > m_buffer.size()) {
        Flush();
        // After Flush m_used is 0, so only a single request larger than the whole buffer makes it
        // grow.
        if (n > m_buffer.size())
            m_buffer.resize(n);
    }
    return m_buffer.data() + m_used;
}

void TCsvTextWriter::Int(std::int32_t value) {
    char* p = Room(16);
    // Sixteen bytes cover the eleven characters of INT32_MIN plus the comma; to_chars is given 15
    // so one byte always stays free for it.
    p = std::to_chars(p, p + 15, value).ptr;
    *p++ = ',';
    m_used = std::size_t(p - m_buffer.data());
}

void TCsvTextWriter::Text(std::string_view ansi) {
    TextNoComma(ansi);
    *Room(1) = ',';
    ++m_used;
}

void TCsvTextWriter::TextNoComma(std::string_view ansi) {
    const bool quoted = NeedsQuotes(ansi);
    // Quoting at most doubles each byte (when every byte is a quote) and adds the two outer
    // quotes.
    char* p = Room(quoted ? 2 * ansi.size() + 2 : ansi.size());
    if (!quoted) {
        std::copy(ansi.begin(), ansi.end(), p);
        m_used += ansi.size();
        return;
    }
    char* const begin = p;
    *p++ = '"';
    for (char c : ansi) {
        if (c == '"')
            *p++ = '"';
        *p++ = c;
    }
    *p++ = '"';
    m_used += std::size_t(p - begin);
}

void TCsvTextWriter::EndLine() {
    char* p = Room(2);
    p[0] = '\r';
    p[1] = '\n';
    m_used += 2;
    if (m_used >= m_chunk)
        Flush();
}

bool TCsvTextWriter::Finish() {
    Flush();
    return m_ok;
}

void TCsvTextWriter::Flush() {
    if (m_ok && m_used > 0)
        m_ok = m_out.write(m_buffer.data(), qint64(m_used)) == qint64(m_used);
    m_used = 0;
}

bool TCsvTextWriter::NeedsQuotes(std::string_view text) {
    return text.find_first_of(std::string_view(",\"\r\n", 4)) != std::string_view::npos;
}

void TCsvTextWriter::AppendField(std::string& line, std::string_view text) {
    if (!NeedsQuotes(text)) {
        line += text;
        return;
    }
    line += '"';
    for (char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

void TCsvTextWriter::AppendInt(std::string& line, std::int32_t value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    line.append(digits, result.ptr);
}
