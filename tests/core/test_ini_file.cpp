// The INI reader and writer: what a document holds reads back the same after a save, and writes
// that could not read back are refused.

#include "core/TIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSection = QStringLiteral("S");
const QString kKey = QStringLiteral("k");

// Every entry as "section|key|value", in file order.
QStringList entries(const TIniFile& ini) {
    QStringList out;
    for (const QString& s : ini.sections())
        for (const QString& k : ini.keys(s))
            out << s + QLatin1Char('|') + k + QLatin1Char('|') + ini.readString(s, k);
    return out;
}
} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    // The reader drops blanks and one pair of quotes around a value; the writer quotes exactly
    // the values that would lose something, and leaves every other value bare.
    void writtenValuesReadBack_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "GamesLog\\今日.qxjpz"
                               << "k=GamesLog\\今日.qxjpz";
        QTest::newRow("empty") << ""
                               << "k=";
        QTest::newRow("inner quote and bracket") << "a\"b]"
                                                 << "k=a\"b]";
        QTest::newRow("list in brackets") << "[1,2]"
                                          << "k=[1,2]";
        QTest::newRow("in double quotes") << "\"v]\""
                                          << "k=\"\"v]\"\"";
        QTest::newRow("in single quotes with blanks") << "' padded '"
                                                      << "k=\"' padded '\"";
        QTest::newRow("leading blank") << " x"
                                       << "k=\" x\"";
        QTest::newRow("trailing tab") << "x\t"
                                      << "k=\"x\t\"";
        QTest::newRow("ideographic space") << QStringLiteral("　全角") << QStringLiteral("k=\"　全角\"");
        QTest::newRow("one quote") << "\""
                                   << "k=\"\"\"";
        QTest::newRow("opening quote only") << "'x"
                                            << "k=\"'x\"";
    }
    void writtenValuesReadBack() {
        QFETCH(QString, value);
        QFETCH(QString, line);
        TIniFile ini;
        QVERIFY(ini.writeString(kSection, kKey, value));
        QVERIFY(ini.writeString(kSection, QStringLiteral("next"), QStringLiteral("1")));
        QCOMPARE(ini.toText(), QStringLiteral("[S]\r\n") + line + QStringLiteral("\r\nnext=1\r\n"));
        TIniFile back;
        back.loadFromText(ini.toText());
        QCOMPARE(back.readString(kSection, kKey), value);
        QCOMPARE(back.readString(kSection, QStringLiteral("next")), QStringLiteral("1"));
    }

    // Files as another program or a hand edit leaves them: after one save every key is still in
    // its section with its value, and a second save writes the same text.
    void loadedFilesSaveAsRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("saved");
        QTest::newRow("key like a section opening") << "[S]\r\n[a=\"x]\"\r\nb=1\r\n"
                                                    << "[S]\r\n[a=\"x]\"\r\nb=1\r\n";
        QTest::newRow("quoted value in quotes") << "[S]\r\nk=\"' padded '\"\r\n"
                                                << "[S]\r\nk=\"' padded '\"\r\n";
        QTest::newRow("quoted blanks") << "[S]\r\nk = \" x \"\r\n"
                                       << "[S]\r\nk=\" x \"\r\n";
        QTest::newRow("quotes that need none") << "[S]\r\nk = '1'\r\n"
                                               << "[S]\r\nk=1\r\n";
        QTest::newRow("comments and blank lines kept") << "; top\r\n[S]\r\n;k=1\r\n\r\nk=2\r\n"
                                                       << "; top\r\n[S]\r\n;k=1\r\n\r\nk=2\r\n";
    }
    void loadedFilesSaveAsRead() {
        QFETCH(QString, text);
        QFETCH(QString, saved);
        TIniFile ini;
        ini.loadFromText(text);
        QCOMPARE(ini.toText(), saved);
        TIniFile back;
        back.loadFromText(ini.toText());
        QCOMPARE(entries(back), entries(ini));
        QCOMPARE(back.toText(), saved);
    }

    // A file that starts with byte-order marks, one or several (each save of a file that held
    // several would otherwise lose one, and a section behind them would appear after the second
    // save with keys the first reads never saw): the same entries before and after saves.
    void byteOrderMarksReadAsASaveWrites_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("read");
        QTest::newRow("none") << QByteArray("[S]\r\nk=3\r\n") << QStringList{"S|k|3"};
        QTest::newRow("one") << QByteArray("\xEF\xBB\xBF[S]\r\nk=3\r\n") << QStringList{"S|k|3"};
        QTest::newRow("three") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=3\r\n")
                               << QStringList{"S|k|3"};
        QTest::newRow("mark inside stays text") << QByteArray("; x\r\n\xEF\xBB\xBF[S]\r\nk=3\r\n")
                                                << QStringList{};
    }
    void byteOrderMarksReadAsASaveWrites() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DeviceList.dat"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        for (int save = 0; save < 3; ++save) {
            TIniFile ini;
            QVERIFY(ini.load(path));
            QCOMPARE(entries(ini), read);
            QVERIFY(ini.save(path));
        }
    }

    // A write whose line would read back as something else (another key, a section, a comment,
    // a second line) is refused and leaves the document as it was.
    void unreadableWritesAreRefused_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("line feed in the value") << "S"
                                                << "k"
                                                << "a\nb=2";
        QTest::newRow("carriage return in the value") << "S"
                                                      << "k"
                                                      << "a\r";
        QTest::newRow("line break in the key") << "S"
                                               << "k\r\n[T]"
                                               << "1";
        QTest::newRow("equals sign in the key") << "S"
                                                << "a=b"
                                                << "1";
        QTest::newRow("key opening a section") << "S"
                                               << "[T"
                                               << "1]";
        QTest::newRow("key opening a comment") << "S"
                                               << ";k"
                                               << "1";
        QTest::newRow("empty key") << "S"
                                   << ""
                                   << "1";
        QTest::newRow("blank around the key") << "S"
                                              << " k"
                                              << "1";
        QTest::newRow("line break in the section") << "S\n[T]"
                                                   << "k"
                                                   << "1";
        QTest::newRow("blank around the section") << "S "
                                                  << "k"
                                                  << "1";
    }
    void unreadableWritesAreRefused() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TIniFile ini;
        ini.loadFromText(QStringLiteral("[S]\r\nk=0\r\n"));
        QVERIFY(!ini.writeString(section, key, value));
        QCOMPARE(ini.toText(), QStringLiteral("[S]\r\nk=0\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestIniFile)
#include "test_ini_file.moc"
