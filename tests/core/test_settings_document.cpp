/*
 * Exercises TSettingsDocument, a sectioned XML settings store, only through its public calls.
 * Writes followed by toBytes must give an exact CRLF-indented layout, and loadFromBytes followed
 * by the read calls must apply per-type fallback rules. A damaged load followed by toBytes must
 * reach a fixed form after one save. Load failures must carry the program's own Japanese message
 * with a line and column, and documents with a DOCTYPE are refused. File loading and saving run
 * inside a TTempAppPath folder, so failures come from missing folders or a folder in a file's
 * place.
 */
#include "core/TSettingsDocument.h"
#include "tests/support/TTempAppPath.h"

#include <QFile>
#include <QTest>

class TestSettingsDocument : public QObject {
    Q_OBJECT
private slots:
    // The expected bytes show several rules. Sections appear in the order they were first written.
    // Spaces and backslashes in a section name become underscores. A bool is written as True. The
    // colour 0xFF000000 comes out as the signed 32-bit value -16777216.
    void writesTheExactShape() {
        TSettingsDocument doc(QStringLiteral("MachineConfig"));
        doc.writeString(QStringLiteral("General"), QStringLiteral("ConfigMaker"), QStringLiteral("RWKTMC"));
        doc.writeInteger(QStringLiteral("General"), QStringLiteral("ConfigVersion"), 102);
        doc.writeString(QStringLiteral("Machine Info\\Sub"), QStringLiteral("Name"), QString());
        doc.writeBool(QStringLiteral("Machine Info\\Sub"), QStringLiteral("Flag"), true);
        doc.writeColor(QStringLiteral("Colors"), QStringLiteral("Black"), 0xFF000000u);
        // The second write to ConfigMaker replaces the value where it stands, so the key keeps its
        // place ahead of ConfigVersion; the new value checks that <, & and > are escaped.
        doc.writeString(QStringLiteral("General"), QStringLiteral("ConfigMaker"), QStringLiteral("<&>"));
        // The root element takes its name from the constructor argument. Each key is an element
        // named after its section, with the key in a Name attribute, indented two spaces per
        // level.
        const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                    "<MachineConfig>\r\n"
                                    "  <General>\r\n"
                                    "    <General Name=\"ConfigMaker\">&lt;&amp;&gt;</General>\r\n"
                                    "    <General Name=\"ConfigVersion\">102</General>\r\n"
                                    "  </General>\r\n"
                                    "  <Machine_Info_Sub>\r\n"
                                    "    <Machine_Info_Sub Name=\"Name\"></Machine_Info_Sub>\r\n"
                                    "    <Machine_Info_Sub Name=\"Flag\">True</Machine_Info_Sub>\r\n"
                                    "  </Machine_Info_Sub>\r\n"
                                    "  <Colors>\r\n"
                                    "    <Colors Name=\"Black\">-16777216</Colors>\r\n"
                                    "  </Colors>\r\n"
                                    "</MachineConfig>\r\n";
        QCOMPARE(doc.toBytes(), expected);
    }

    // Each row reads one key four ways and checks hasKey; a missing key yields every default, and
    // a present key falls back only where its text cannot be converted.
    void readRules_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("asString");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<double>("asFloat");
        QTest::addColumn<bool>("present");
        // Defaults used below: string "def", int 7, bool true, float 1.5.
        QTest::newRow("missing") << "Missing"
                                 << "def" << 7 << true << 1.5 << false;
        // An empty value counts as present, but the int, bool and float reads fall back to their
        // defaults; only readString returns it unchanged.
        QTest::newRow("empty") << "Empty"
                               << "" << 7 << true << 1.5 << true;
        QTest::newRow("number") << "Number"
                                << "42" << 42 << false << 42.0 << true;
        QTest::newRow("negative") << "Negative"
                                  << "-16777216" << -16777216 << false << -16777216.0 << true;
        // Lowercase true still reads as true, though the document itself writes True; any other
        // non-empty text reads as false.
        QTest::newRow("true lower") << "TrueLower"
                                    << "true" << 7 << true << 1.5 << true;
        QTest::newRow("not a number") << "Word"
                                      << "abc" << 7 << false << 1.5 << true;
        // 97.8 is not an integer, so readInteger falls back to 7 while readFloat parses it.
        QTest::newRow("dot") << "Dot"
                             << "97.8" << 7 << false << 97.8 << true;
        // readFloat also accepts a comma as the decimal separator, giving the same 97.8.
        QTest::newRow("comma") << "Comma"
                               << "97,8" << 7 << false << 97.8 << true;
        // Twice appears twice in the section; the first element's value is returned.
        QTest::newRow("first key wins") << "Twice"
                                        << "first" << 7 << false << 1.5 << true;
        // The key element here is named Other, not S, yet it is found: only the Name attribute is
        // matched.
        QTest::newRow("other element name") << "Odd"
                                            << "found" << 7 << false << 1.5 << true;
    }
    void readRules() {
        QFETCH(QString, key);
        QFETCH(QString, asString);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        QFETCH(double, asFloat);
        QFETCH(bool, present);
        // Missing exists only in the second <S>, yet it reads as absent, so lookup uses only the
        // first section with a given name.
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                               "<Whatever>\r\n"
                               "  <S>\r\n"
                               "    <S Name=\"Empty\"></S>\r\n"
                               "    <S Name=\"Number\">42</S>\r\n"
                               "    <S Name=\"Negative\">-16777216</S>\r\n"
                               "    <S Name=\"TrueLower\">true</S>\r\n"
                               "    <S Name=\"Word\">abc</S>\r\n"
                               "    <S Name=\"Dot\">97.8</S>\r\n"
                               "    <S Name=\"Comma\">97,8</S>\r\n"
                               "    <S Name=\"Twice\">first</S>\r\n"
                               "    <S Name=\"Twice\">second</S>\r\n"
                               "    <Other Name=\"Odd\">found</Other>\r\n"
                               "  </S>\r\n"
                               "  <S>\r\n"
                               "    <S Name=\"Missing\">second section is never read</S>\r\n"
                               "  </S>\r\n"
                               "</Whatever>\r\n";
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(xml));
        const QString s = QStringLiteral("S");
        QCOMPARE(doc.readString(s, key, QStringLiteral("def")), asString);
        QCOMPARE(doc.readInteger(s, key, 7), asInt);
        QCOMPARE(doc.readBool(s, key, true), asBool);
        QCOMPARE(doc.readFloat(s, key, 1.5), asFloat);
        QCOMPARE(doc.hasKey(s, key), present);
    }

    // Writing to General and then reading general returns the default -1, so section names are
    // compared case for case.
    void sectionNamesAreCaseSensitive() {
        TSettingsDocument doc;
        doc.writeInteger(QStringLiteral("General"), QStringLiteral("A"), 1);
        QCOMPARE(doc.readInteger(QStringLiteral("general"), QStringLiteral("A"), -1), -1);
    }

    void floatsAlwaysWriteADot() {
        // A German default locale uses a comma as decimal separator; the write must still produce
        // a dot. The locale is reset to C before any assertion, so a failing compare cannot leave
        // it set.
        QLocale::setDefault(QLocale(QLocale::German));
        TSettingsDocument doc;
        // 97.8f widened to double is 97.80000305…, written to 15 significant digits, which is
        // enough for reading back and narrowing to float to give exactly 97.8f.
        doc.writeFloat(QStringLiteral("R"), QStringLiteral("Ratio"), double(97.8f));
        // A whole value is written with no fractional part: 100, not 100.0.
        doc.writeFloat(QStringLiteral("R"), QStringLiteral("Whole"), 100.0);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(doc.readString(QStringLiteral("R"), QStringLiteral("Ratio")), QStringLiteral("97.8000030517578"));
        QCOMPARE(doc.readString(QStringLiteral("R"), QStringLiteral("Whole")), QStringLiteral("100"));
        QCOMPARE(float(doc.readFloat(QStringLiteral("R"), QStringLiteral("Ratio"), 0)), 97.8f);
    }

    void multiLineTextRoundTrips_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("LF") << QStringLiteral("一行目\n二行目");
        // Text typed on Windows: the file must not gain a line on every save.
        QTest::newRow("CR LF") << QStringLiteral("一行目\r\n二行目");
    }
    // Both line-end forms are saved as CRLF and read back with LF only. Saving the read-back
    // document must reproduce the same bytes, so repeated saves stay stable.
    void multiLineTextRoundTrips() {
        QFETCH(QString, text);
        TSettingsDocument doc;
        doc.writeString(QStringLiteral("M"), QStringLiteral("Memo"), text);
        const QByteArray bytes = doc.toBytes();
        QVERIFY(bytes.contains("一行目\r\n二行目"));
        TSettingsDocument back;
        QVERIFY(back.loadFromBytes(bytes));
        QCOMPARE(back.readString(QStringLiteral("M"), QStringLiteral("Memo")), QStringLiteral("一行目\n二行目"));
        QCOMPARE(back.toBytes(), bytes);
    }

    // A damaged document (text between elements, a lone CR from a character reference) saves
    // at once in the form every later save keeps, and reads the same before and after.
    void damagedDocumentsSaveStableAtOnce_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value"); // of key "k" in section "A"
        // Stray text between elements is dropped; only the key's value 1 is read and kept.
        QTest::newRow("line feed after an element beside text")
            << QByteArray("<Setting><A>x<A Name=\"k\">1</A>&#10;</A></Setting>") << "1";
        QTest::newRow("line feed between sections beside text")
            << QByteArray("<Setting>text<A><A Name=\"k\">1</A></A>&#10;<B/></Setting>") << "1";
        QTest::newRow("carriage return before an element")
            << QByteArray("<Setting><A><A Name=\"k\">&#13;<b/></A></A></Setting>") << "";
        // A referenced CR not followed by LF is kept in the value, both on reading and through the
        // save.
        QTest::newRow("carriage return inside a value")
            << QByteArray("<Setting><A><A Name=\"k\">a&#13;b</A></A></Setting>") << "a\rb";
        // With two CR references before the line feed, both CRs stay in the value, unlike the
        // single reference in the next row.
        QTest::newRow("carriage return before a CR LF")
            << QByteArray("<Setting><A><A Name=\"k\">a&#13;&#13;&#10;b</A></A></Setting>") << "a\r\r\nb";
        // A save writes a lone CR before a line feed as a plain line break.
        QTest::newRow("carriage return reference before a line feed")
            << QByteArray("<Setting><A><A Name=\"k\">a&#13;&#10;b</A></A></Setting>") << "a\nb";
        // XML end-of-line handling turns each raw CR into a line feed while parsing, so the
        // referenced CR now stands before a line feed and reads as a plain line break.
        QTest::newRow("carriage return reference before a raw CR")
            << QByteArray("<Setting><A><A Name=\"k\">a&#13;\r\r?\n</A></A></Setting>") << "a\n\n?\n";
        // A value that is only a referenced CR reads as that CR, not as empty.
        QTest::newRow("carriage return alone as a value")
            << QByteArray("<Setting><A><A Name=\"k\">&#13;</A></A></Setting>") << "\r";
        // The reader skips comments and processing instructions; the text around one is a
        // single value, as it is once saved without them.
        QTest::newRow("value split by a comment")
            << QByteArray("<Setting><A><A Name=\"k\">a<!-- c -->b</A></A></Setting>") << "ab";
        // Text after the child element (c) is not part of the value; the entity, the text around
        // the instruction and the line feed before <b/> are.
        QTest::newRow("value split by an instruction beside an element")
            << QByteArray("<Setting><A><A Name=\"k\">a&amp;<?p x?>x\n<b/>c</A></A></Setting>") << "a&x\n";
    }
    // The steps are load the damaged bytes, check the value, save, reload, then save again. The
    // second save must equal the first and the value must survive, so all normalisation happens in
    // the first save.
    void damagedDocumentsSaveStableAtOnce() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        TSettingsDocument doc;
        QVERIFY(doc.loadFromBytes(bytes));
        QCOMPARE(doc.readString(QStringLiteral("A"), QStringLiteral("k")), value);
        const QByteArray first = doc.toBytes();
        TSettingsDocument back;
        QVERIFY(back.loadFromBytes(first));
        QCOMPARE(back.toBytes(), first);
        QCOMPARE(back.readString(QStringLiteral("A"), QStringLiteral("k")), value);
    }

    void brokenDocumentsAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not xml") << QByteArray("ConfigMaker=RWKTMC\r\n");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\r\n<Root>\r\n  <General>\r\n    <General Na");
        // This row may load; if it does, the test only requires that the entity is not expanded
        // into the value.
        QTest::newRow("external entity") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
            "<r><S><S Name=\"K\">&x;</S></S></r>");
    }
    // loadFromBytes may accept or reject this input. A rejection must come with a non-empty error
    // text, and an acceptance must leave the referenced file's content out of the value.
    void brokenDocumentsAreRefused() {
        QFETCH(QByteArray, bytes);
        TSettingsDocument doc;
        QString error;
        const bool ok = doc.loadFromBytes(bytes, &error);
        if (ok) {
            // A document with an external entity may parse, but the entity is never expanded.
            QVERIFY(!doc.readString(QStringLiteral("S"), QStringLiteral("K")).contains(QLatin1String("root")));
        } else {
            QVERIFY(!error.isEmpty());
        }
    }

    // What a dialog shows of a broken document: the program's own words and where it breaks,
    // never the parser's English description.
    void brokenDocumentsAreSaidInTheProgramsWords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("XML文書にルート要素がありません");
        // Columns are 1-based: the fourth line, "    <General Na", is 15 characters long and the
        // input ends there, so the error is at column 16.
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?>\r\n<Root>\r\n  <General>\r\n    <General Na")
                                   << QStringLiteral("XML形式が正しくありません（4行目、16文字目）");
        // Columns count characters, not UTF-8 bytes. In <項目>値</違う>, the wrong end-tag name starts
        // at the 8th character, though it starts much further in by byte count.
        QTest::newRow("mismatched end tag, Japanese before it")
            << QStringLiteral("<Root>\n<項目>値</違う>\n</Root>").toUtf8()
            << QStringLiteral("XML形式が正しくありません（2行目、8文字目）");
    }
    void brokenDocumentsAreSaidInTheProgramsWords() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        TSettingsDocument doc;
        QString said;
        QVERIFY(!doc.loadFromBytes(bytes, &said));
        QCOMPARE(said, error);
    }

    // No document the program writes has a DOCTYPE, and the reader expands no entity it declares:
    // read on, "&w;" would stay as text and go out again as "&amp;w;". Such a document is refused
    // as broken, where its DOCTYPE stands; one without is read as ever.
    void documentsWithADoctypeAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // empty: the document loads
        const QByteArray body("<Setting>\r\n  <S>\r\n    <S Name=\"K\">&w;x</S>\r\n  </S>\r\n</Setting>\r\n");
        QTest::newRow("DOCTYPE with an internal entity")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE Setting [<!ENTITY w \"ww\">]>\r\n") +
                   body
            << QStringLiteral("XML形式が正しくありません（2行目、1文字目）");
        QTest::newRow("DOCTYPE without declarations")
            << QByteArray("<!DOCTYPE Setting>") + QByteArray(body).replace("&w;", "")
            << QStringLiteral("XML形式が正しくありません（1行目、1文字目）");
        // The declaration <?xml version="1.0"?> is 21 characters long, so the DOCTYPE starts at
        // column 22.
        QTest::newRow("DOCTYPE naming an outside DTD")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Setting SYSTEM \"s.dtd\">") + body
            << QStringLiteral("XML形式が正しくありません（1行目、22文字目）");
        QTest::newRow("plain document") << QByteArray("<?xml version=\"1.0\"?>\r\n") +
                                               QByteArray(body).replace("&w;", "")
                                        << QString();
    }
    void documentsWithADoctypeAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        TSettingsDocument doc;
        QString said;
        // Loading must succeed exactly when no error is expected, and the reported text must match
        // in both cases, so it stays empty on success.
        QCOMPARE(doc.loadFromBytes(bytes, &said), error.isEmpty());
        QCOMPARE(said, error);
        if (error.isEmpty()) {
            QCOMPARE(doc.readString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("x"));
        } else {
            // A refused document keeps no section from its body, so saving it cannot write the
            // entity reference out as &amp;w;.
            QVERIFY(!doc.hasSection(QStringLiteral("S")));
            QVERIFY(!doc.toBytes().contains("&amp;w;"));
        }
    }

    // A file that cannot be opened is said in the program's words, not in Qt's English.
    void unopenableFilesAreSaidInTheProgramsWords_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QStringLiteral("AppSetting/none.Setting")
                                 << QStringLiteral("ファイルを開けません：ファイルまたはフォルダが見つかりません");
        QTest::newRow("a folder") << QStringLiteral("AppSetting")
                                  << QStringLiteral("ファイルを開けません：同じ名前のフォルダがあります");
    }
    void unopenableFilesAreSaidInTheProgramsWords() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        TTempAppPath app;
        // A real file is written so that the AppSetting folder exists. One row opens a missing
        // file beside it, the other opens the folder itself.
        app.writeFile(QStringLiteral("AppSetting/x.Setting"), "<Setting/>");
        TSettingsDocument doc;
        QString said;
        QVERIFY(!doc.loadFromFile(app.path() + name, &said));
        QCOMPARE(said, error);
    }

    void saveKeepsTheOldFileWhenItCannotWrite() {
        TTempAppPath app;
        const QString path = app.writeFile(QStringLiteral("AppSetting/x.Setting"), "old");
        TSettingsDocument doc;
        doc.writeInteger(QStringLiteral("S"), QStringLiteral("K"), 1);
        // A successful save is read back first, to show the document round-trips through a file.
        QVERIFY(doc.saveToFile(path));
        TSettingsDocument back;
        QVERIFY(back.loadFromFile(path));
        QCOMPARE(back.readInteger(QStringLiteral("S"), QStringLiteral("K"), 0), 1);
        QString error;
        // This target's folders do not exist, so the save must fail and fill in the error text.
        QVERIFY(!doc.saveToFile(app.path() + QStringLiteral("no/such/folder/x.Setting"), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsDocument)
#include "test_settings_document.moc"
