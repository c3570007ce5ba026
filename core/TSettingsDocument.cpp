#include "core/TSettingsDocument.h"

#include "core/FileHelpers.h"

#include <QFile>
#include <QLocale>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::string toUtf8(const QString& s) { return s.toStdString(); }

QString fromUtf8(const char* s) { return QString::fromUtf8(s); }

// pugixml writes LF; the files have always had CR LF. A value that already holds CR LF (a memo
// typed on Windows) keeps it as it is: a second CR would read back as an extra empty line, one
// more on every save. Any other CR (only a character reference can put one into a value) is
// written as a reference again, since the parser reads a raw one back as a line feed; that
// includes the CR of a CR LF that follows a CR, or the two would pair up on the next save.
class CrLfWriter : public pugi::xml_writer {
public:
    explicit CrLfWriter(QByteArray* out) : m_out(out) {}
    void write(const void* data, size_t size) override {
        const char* p = static_cast<const char*>(data);
        const char* end = p + size;
        const char* run = p;
        for (; p != end; ++p) {
            if (*p != '\r' && *p != '\n' && !m_pendingCr)
                continue;
            m_out->append(run, p - run);
            run = p + 1;
            if (*p == '\n') {
                m_out->append(m_pendingCr && m_pendingAfterCr ? "&#13;\r\n" : "\r\n");
                m_pendingCr = false;
                continue;
            }
            const bool afterCr = m_pendingCr;
            if (m_pendingCr)
                m_out->append("&#13;");
            // A CR waits for the next character, which may come in the next chunk.
            m_pendingCr = *p == '\r';
            m_pendingAfterCr = afterCr;
            if (!m_pendingCr)
                run = p;
        }
        m_out->append(run, end - run);
    }
    void finish() {
        if (m_pendingCr)
            m_out->append("&#13;");
        m_pendingCr = false;
    }

private:
    QByteArray* m_out;
    bool m_pendingCr = false;
    bool m_pendingAfterCr = false;
};

// A damaged document read as it will read once saved, so that the first save is already the
// stable form and what the program reads is equal before and after it:
// - text the parser read in pieces, apart by a comment or an instruction it skips, is one piece
//   once saved without them, so the pieces are joined;
// - blank text beside other nodes (between the elements of a damaged document) is what the
//   parser drops from a saved document, so it goes. Blank text alone in an element is a value
//   and stays.
// The walks are not recursive: a hostile document may nest deeper than the stack.
void normalizeText(pugi::xml_document& doc) {
    struct Collect : pugi::xml_tree_walker {
        bool (*wanted)(const pugi::xml_node&);
        std::vector<pugi::xml_node> nodes;
        explicit Collect(bool (*w)(const pugi::xml_node&)) : wanted(w) {}
        bool for_each(pugi::xml_node& n) override {
            if (wanted(n))
                nodes.push_back(n);
            return true;
        }
    };
    // In document order, so a run of pieces ends up in its first piece.
    Collect pieces([](const pugi::xml_node& n) {
        return n.type() == pugi::node_pcdata && n.previous_sibling().type() == pugi::node_pcdata;
    });
    doc.traverse(pieces);
    for (pugi::xml_node n : pieces.nodes) {
        pugi::xml_node first = n.previous_sibling();
        first.set_value((std::string(first.value()) + n.value()).c_str());
        n.parent().remove_child(n);
    }
    Collect blank([](const pugi::xml_node& n) {
        if (n.type() != pugi::node_pcdata || (!n.previous_sibling() && !n.next_sibling()))
            return false;
        const char* v = n.value();
        while (*v == ' ' || *v == '\t' || *v == '\r' || *v == '\n')
            ++v;
        return !*v;
    });
    doc.traverse(blank);
    for (pugi::xml_node n : blank.nodes)
        n.parent().remove_child(n);
    // - a lone CR before a line feed (a character reference before a line break) is what a save
    //   writes as a plain line break, which reads back without the CR, so it goes; a run of CRs
    //   before a line feed is written as references and stays.
    Collect crLf([](const pugi::xml_node& n) {
        return n.type() == pugi::node_pcdata && std::strstr(n.value(), "\r\n") != nullptr;
    });
    doc.traverse(crLf);
    for (pugi::xml_node n : crLf.nodes) {
        const std::string v = n.value();
        std::string out;
        out.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            const bool loneCrBeforeLf =
                v[i] == '\r' && i + 1 < v.size() && v[i + 1] == '\n' && (i == 0 || v[i - 1] != '\r');
            if (!loneCrBeforeLf)
                out += v[i];
        }
        n.set_value(out.c_str());
    }
}

} // namespace

struct TSettingsDocument::Impl {
    pugi::xml_document doc;
    pugi::xml_node root;
    // Lookups of the first section and the first key of a name. Sections and keys are only ever
    // appended, so the first match never changes once found; the maps are dropped on load.
    std::unordered_map<std::string, pugi::xml_node> sections;
    bool sectionsIndexed = false;
    std::unordered_map<size_t, std::unordered_map<std::string, pugi::xml_node>> keys;

    void reset(const QString& rootName) {
        doc.reset();
        sections.clear();
        sectionsIndexed = false;
        keys.clear();
        pugi::xml_node decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "UTF-8";
        root = doc.append_child(toUtf8(rootName).c_str());
    }

    void indexSections() {
        if (sectionsIndexed)
            return;
        sectionsIndexed = true;
        if (!root)
            return;
        for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element)
                sections.emplace(n.name(), n);
        }
    }

    pugi::xml_node findSection(const std::string& name) {
        indexSections();
        auto it = sections.find(name);
        return it == sections.end() ? pugi::xml_node() : it->second;
    }

    std::unordered_map<std::string, pugi::xml_node>& keyIndex(pugi::xml_node section) {
        auto [it, inserted] = keys.try_emplace(section.hash_value());
        if (inserted) {
            for (pugi::xml_node n = section.first_child(); n; n = n.next_sibling()) {
                if (n.type() != pugi::node_element)
                    continue;
                pugi::xml_attribute a = n.attribute("Name");
                if (a)
                    it->second.emplace(a.value(), n);
            }
        }
        return it->second;
    }

    pugi::xml_node findKey(const QString& section, const QString& key) {
        pugi::xml_node s = findSection(toUtf8(sectionElementName(section)));
        if (!s)
            return {};
        auto& idx = keyIndex(s);
        auto it = idx.find(toUtf8(key));
        return it == idx.end() ? pugi::xml_node() : it->second;
    }

    pugi::xml_node findOrAddKey(const QString& section, const QString& key) {
        const std::string sname = toUtf8(sectionElementName(section));
        pugi::xml_node s = findSection(sname);
        if (!s) {
            s = root.append_child(sname.c_str());
            sections.emplace(sname, s);
        }
        auto& idx = keyIndex(s);
        const std::string kname = toUtf8(key);
        auto it = idx.find(kname);
        if (it != idx.end())
            return it->second;
        pugi::xml_node k = s.append_child(sname.c_str());
        k.append_attribute("Name") = kname.c_str();
        idx.emplace(kname, k);
        return k;
    }
};

namespace {
// "N行目、M文字目" of a byte offset into UTF-8 text, both counted from 1.
QString textPosition(const QByteArray& bytes, std::ptrdiff_t offset) {
    const qsizetype end = std::clamp<qsizetype>(qsizetype(offset), 0, bytes.size());
    const QByteArrayView before(bytes.constData(), end);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.sliced(lineStart)).size() + 1;
    return QStringLiteral("%1行目、%2文字目").arg(line).arg(column);
}
} // namespace

TSettingsDocument::TSettingsDocument(const QString& rootName) : d(std::make_unique<Impl>()) { d->reset(rootName); }

TSettingsDocument::~TSettingsDocument() = default;
TSettingsDocument::TSettingsDocument(TSettingsDocument&&) noexcept = default;
TSettingsDocument& TSettingsDocument::operator=(TSettingsDocument&&) noexcept = default;

bool TSettingsDocument::loadFromBytes(const QByteArray& bytes, QString* errorText) {
    d->sections.clear();
    d->sectionsIndexed = false;
    d->keys.clear();
    d->doc.reset();
    // No DTD processing and no entity expansion beyond the five predefined ones: pugixml
    // never fetches or expands external entities. The DOCTYPE is kept as a node only to be found.
    const unsigned options =
        pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result r = d->doc.load_buffer(bytes.constData(), size_t(bytes.size()), options);
    pugi::xml_node root = d->doc.document_element();
    if (r && root) {
        // No document the program writes has a DOCTYPE. Read on, the references to the entities
        // it declares would stay as text ("&w;") and be saved as "&amp;w;": such a document is
        // broken here, where the DOCTYPE starts.
        if (const pugi::xml_node doctype =
                d->doc.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_doctype; })) {
            r.status = pugi::status_bad_doctype;
            const ptrdiff_t at = doctype.offset_debug();
            r.offset = std::max<ptrdiff_t>(0, bytes.lastIndexOf("<!DOCTYPE", at < 0 ? -1 : qsizetype(at)));
        }
    }
    if (!r || !root) {
        if (errorText) {
            // The parser's own description is English and says little to a user; where the
            // document breaks does help.
            *errorText = !r && r.status != pugi::status_no_document_element
                             ? QStringLiteral("XML形式が正しくありません（%1）").arg(textPosition(bytes, r.offset))
                             : QStringLiteral("XML文書にルート要素がありません");
        }
        d->reset(QStringLiteral("Setting"));
        return false;
    }
    normalizeText(d->doc);
    d->root = root;
    return true;
}

bool TSettingsDocument::loadFromFile(const QString& path, QString* errorText) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = QStringLiteral("ファイルを開けません：%1").arg(FileReadErrorText(path));
        d->reset(QStringLiteral("Setting"));
        return false;
    }
    return loadFromBytes(f.readAll(), errorText);
}

QByteArray TSettingsDocument::toBytes() const {
    QByteArray out;
    CrLfWriter w(&out);
    d->doc.save(w, "  ", pugi::format_indent | pugi::format_no_empty_element_tags | pugi::format_no_declaration,
                pugi::encoding_utf8);
    w.finish();
    // format_no_declaration only suppresses the automatic one; ours is a node of the document.
    return out;
}

bool TSettingsDocument::saveToFile(const QString& path, QString* errorText) const {
    return WriteFileReplacing(path, toBytes(), errorText);
}

QString TSettingsDocument::rootName() const { return fromUtf8(d->root.name()); }

QString TSettingsDocument::sectionElementName(const QString& section) {
    QString s = section;
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    s.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return s;
}

bool TSettingsDocument::hasSection(const QString& section) const {
    return bool(d->findSection(toUtf8(sectionElementName(section))));
}

bool TSettingsDocument::hasKey(const QString& section, const QString& key) const {
    return bool(d->findKey(section, key));
}

QStringList TSettingsDocument::sectionElements() const {
    QStringList out;
    for (pugi::xml_node n = d->root.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && !out.contains(fromUtf8(n.name())))
            out << fromUtf8(n.name());
    return out;
}

QStringList TSettingsDocument::keys(const QString& section) const {
    QStringList out;
    pugi::xml_node s = d->findSection(toUtf8(sectionElementName(section)));
    for (pugi::xml_node n = s.first_child(); n; n = n.next_sibling()) {
        pugi::xml_attribute a = n.attribute("Name");
        if (n.type() == pugi::node_element && a)
            out << fromUtf8(a.value());
    }
    return out;
}

QString TSettingsDocument::readString(const QString& section, const QString& key, const QString& def) const {
    pugi::xml_node k = d->findKey(section, key);
    if (!k)
        return def;
    return fromUtf8(k.text().get());
}

bool TSettingsDocument::parseInteger(const QString& text, int* out) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok)
        *out = v;
    return ok;
}

bool TSettingsDocument::parseFloat(const QString& text, double* out) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

QString TSettingsDocument::formatFloat(double value) {
    // Shortest form of up to 15 significant digits, as the files have always held it.
    return QString::number(value, 'g', 15);
}

int TSettingsDocument::readInteger(const QString& section, const QString& key, int def) const {
    pugi::xml_node k = d->findKey(section, key);
    if (!k)
        return def;
    int v = def;
    return parseInteger(fromUtf8(k.text().get()), &v) ? v : def;
}

bool TSettingsDocument::readBool(const QString& section, const QString& key, bool def) const {
    pugi::xml_node k = d->findKey(section, key);
    if (!k)
        return def;
    const QString t = fromUtf8(k.text().get());
    if (t.isEmpty())
        return def;
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

double TSettingsDocument::readFloat(const QString& section, const QString& key, double def) const {
    pugi::xml_node k = d->findKey(section, key);
    if (!k)
        return def;
    double v = def;
    return parseFloat(fromUtf8(k.text().get()), &v) ? v : def;
}

quint32 TSettingsDocument::readColor(const QString& section, const QString& key, quint32 def) const {
    return quint32(readInteger(section, key, qint32(def)));
}

void TSettingsDocument::writeString(const QString& section, const QString& key, const QString& value) {
    pugi::xml_node k = d->findOrAddKey(section, key);
    while (pugi::xml_node c = k.first_child())
        k.remove_child(c);
    if (!value.isEmpty())
        k.append_child(pugi::node_pcdata).set_value(toUtf8(value).c_str());
}

void TSettingsDocument::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void TSettingsDocument::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void TSettingsDocument::writeFloat(const QString& section, const QString& key, double value) {
    writeString(section, key, formatFloat(value));
}

void TSettingsDocument::writeColor(const QString& section, const QString& key, quint32 value) {
    writeInteger(section, key, qint32(value));
}
