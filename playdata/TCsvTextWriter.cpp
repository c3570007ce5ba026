#include "playdata/TCsvTextWriter.h"

#include <QIODevice>

#include <charconv>

TCsvTextWriter::TCsvTextWriter(QIODevice& out, std::size_t chunkBytes) : m_out(out), m_chunk(chunkBytes) {
    m_buffer.reserve(m_chunk + 4096);
}

void TCsvTextWriter::Int(std::int32_t value) {
    AppendInt(m_buffer, value);
    m_buffer += ',';
}

void TCsvTextWriter::Text(std::string_view ansi) {
    AppendField(m_buffer, ansi);
    m_buffer += ',';
}

void TCsvTextWriter::TextNoComma(std::string_view ansi) { AppendField(m_buffer, ansi); }

void TCsvTextWriter::EndLine() {
    m_buffer += "\r\n";
    if (m_buffer.size() >= m_chunk)
        Flush();
}

bool TCsvTextWriter::Finish() {
    Flush();
    return m_ok;
}

void TCsvTextWriter::Flush() {
    if (m_ok && !m_buffer.empty())
        m_ok = m_out.write(m_buffer.data(), qint64(m_buffer.size())) == qint64(m_buffer.size());
    m_buffer.clear();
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
