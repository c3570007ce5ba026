#include "core/ui/QtJapaneseTranslation.h"
#include "core/ui/TFileDialogs.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

namespace {
// The filters as the windows pass them.
const QString kLayoutFilesFilter = QStringLiteral(
    "レイアウトファイル(*.RWKT_Layout) (*.RWKT_Layout *.Rwkt_Layout *.rwkt_layout);;全てのファイル(*.*) (*)");
const QString kModelFilesFilter = QStringLiteral("機種定義ファイル (*.rwktmc *.RWKTMC)");
const QString kCsvFilesFilter = QStringLiteral("CSVファイル (*.csv);;全てのファイル (*.*)");
const QString kMemoFilesFilter = QStringLiteral("テキストファイル(*.txt);;全てのﾌｧｲﾙ(*.*)");

// Answers the modal windows a test's dialog brings up, as a user would. Each step waits for a
// modal window of its type; whatever is still open after a while is closed, so that a failing
// test ends instead of waiting. Steps not taken end with the script.
class TModalScript {
public:
    TModalScript() {
        QTimer::singleShot(20000, &m_owner, [] {
            while (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                window->reject();
        });
    }
    template <typename T> void onNext(std::function<void(T*)> act) {
        auto* timer = new QTimer(&m_owner);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                act(window);
            }
        });
        timer->start();
    }

private:
    QObject m_owner;
};

// Types a name into the dialog's name box and presses its accept button, as a user would.
void TypeAndAccept(QFileDialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save)
        ->click();
}

void WriteFileOfSize(const QString& path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, '\0'));
}

bool HasJapanese(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x3000)
            return true;
    return false;
}

// What one row of the file list shows, with the width each text needs in its cell.
struct TFileRowSeen {
    QString cells[4];
    int needed[4] = {};
    int width[4] = {};
};
} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Qt's dialog remembers its folders and columns in the user's settings: here, in the
        // test's own folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        InstallQtJapaneseTranslation();
        SetJapaneseDefaultLocale();
    }
    void init() { TFileDialogs::answerHook().reset(); }
    void cleanup() { TFileDialogs::answerHook().reset(); }

    // A typed name without an extension gets the chosen filter's first one; a name with one is
    // kept (the windows that need their own extension put it in its place), and a filter that
    // takes every file adds nothing. The hook's answer stands for the typed name.
    void savedNameGetsTheFilterExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosenFilter");
        QTest::addColumn<QString>("saved");
        const QString d = QStringLiteral("/data/Layout/");
        QTest::newRow("layout, no extension")
            << d + "my_layout" << kLayoutFilesFilter << QString() << d + "my_layout.RWKT_Layout";
        QTest::newRow("layout, its extension")
            << d + "a.RWKT_Layout" << kLayoutFilesFilter << QString() << d + "a.RWKT_Layout";
        QTest::newRow("layout, another listed spelling")
            << d + "a.Rwkt_Layout" << kLayoutFilesFilter << QString() << d + "a.Rwkt_Layout";
        QTest::newRow("layout, unlisted case")
            << d + "a.RWKT_LAYOUT" << kLayoutFilesFilter << QString() << d + "a.RWKT_LAYOUT";
        QTest::newRow("layout, another extension")
            << d + "notes.txt" << kLayoutFilesFilter << QString() << d + "notes.txt";
        QTest::newRow("layout, a trailing dot")
            << d + "my_layout." << kLayoutFilesFilter << QString() << d + "my_layout.RWKT_Layout";
        QTest::newRow("all files (*)") << d + "my_layout" << kLayoutFilesFilter
                                       << QStringLiteral("全てのファイル(*.*) (*)") << d + "my_layout";
        QTest::newRow("model, both spellings listed")
            << d + "machine" << kModelFilesFilter << QString() << d + "machine.rwktmc";
        QTest::newRow("model, upper case kept") << d + "M.RWKTMC" << kModelFilesFilter << QString() << d + "M.RWKTMC";
        QTest::newRow("csv") << d + "games" << kCsvFilesFilter << QString() << d + "games.csv";
        QTest::newRow("csv chosen by name")
            << d + "games" << kCsvFilesFilter << QStringLiteral("CSVファイル (*.csv)") << d + "games.csv";
        QTest::newRow("all files (*.*)") << d + "games" << kCsvFilesFilter << QStringLiteral("全てのファイル (*.*)")
                                         << d + "games";
        QTest::newRow("memo") << d + "memo" << kMemoFilesFilter << QString() << d + "memo.txt";
        QTest::newRow("no filter") << d + "plain" << QString() << QString() << d + "plain";
        QTest::newRow("cancelled") << QString() << kLayoutFilesFilter << QString() << QString();
    }
    void savedNameGetsTheFilterExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, chosenFilter);
        QFETCH(QString, saved);
        auto& hook = TFileDialogs::answerHook();
        hook.setNextAnswer(typed);
        QString selected = chosenFilter;
        QCOMPARE(TFileDialogs::getSaveFileName(nullptr, QStringLiteral("保存"), QStringLiteral("/data/Layout/"), filter,
                                               chosenFilter.isEmpty() ? nullptr : &selected),
                 saved);
        QCOMPARE(selected, chosenFilter);
        // The request keeps the filter as the window gave it.
        QCOMPARE(hook.takeRequests().value(0).filter, filter);
        // An open dialog takes the name as it is.
        hook.setNextAnswer(typed);
        QCOMPARE(
            TFileDialogs::getOpenFileName(nullptr, QStringLiteral("開く"), QStringLiteral("/data/Layout/"), filter),
            typed);
    }

    // The real dialog: the name typed is completed before the overwrite question, so the
    // question names the file that would be replaced.
    void saveDialogAsksAboutTheCompletedName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("overwrite"); // the answer to the question; NoButton: none is asked
        QTest::addColumn<QString>("saved");
        QTest::newRow("new name") << "my_layout" << int(QMessageBox::NoButton) << "my_layout.RWKT_Layout";
        QTest::newRow("taken, replaced") << "taken" << int(QMessageBox::Yes) << "taken.RWKT_Layout";
        QTest::newRow("taken, kept") << "taken" << int(QMessageBox::No) << QString();
        QTest::newRow("taken, typed in full") << "taken.RWKT_Layout" << int(QMessageBox::Yes) << "taken.RWKT_Layout";
    }
    void saveDialogAsksAboutTheCompletedName() {
        QFETCH(QString, typed);
        QFETCH(int, overwrite);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        WriteFileOfSize(dir.filePath(QStringLiteral("taken.RWKT_Layout")), 10);
        // A file of the bare name must not count: the layout is written under the completed one.
        WriteFileOfSize(dir.filePath(QStringLiteral("my_layout")), 10);
        TFileDialogs::answerHook().setEnabled(false);
        QString question;
        TModalScript user;
        user.onNext<QFileDialog>([&](QFileDialog* dialog) {
            user.onNext<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                const auto answer = overwrite == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
                box->button(answer)->click();
                if (answer == QMessageBox::No)
                    user.onNext<QFileDialog>([](QFileDialog* still) { still->reject(); });
            });
            TypeAndAccept(dialog, typed);
        });
        const QString result = TFileDialogs::getSaveFileName(nullptr, QStringLiteral("レイアウトファイルの保存"),
                                                             dir.path(), kLayoutFilesFilter);
        QCOMPARE(result, saved.isEmpty() ? QString() : dir.filePath(saved));
        if (overwrite == QMessageBox::NoButton)
            QCOMPARE(question, QString());
        else
            QVERIFY2(question.contains(QStringLiteral("taken.RWKT_Layout")), qPrintable(question));
    }

    // A typed folder name opens the folder, as in Qt's own dialog; the name typed there is
    // completed.
    void typedFolderIsOpenedNotCompleted() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        TFileDialogs::answerHook().setEnabled(false);
        TModalScript user;
        user.onNext<QFileDialog>([&](QFileDialog* dialog) {
            TypeAndAccept(dialog, QStringLiteral("sub"));
            QTimer::singleShot(0, dialog, [dialog] { TypeAndAccept(dialog, QStringLiteral("my_layout")); });
        });
        QCOMPARE(TFileDialogs::getSaveFileName(nullptr, QStringLiteral("レイアウトファイルの保存"), dir.path(),
                                               kLayoutFilesFilter),
                 dir.filePath(QStringLiteral("sub/my_layout.RWKT_Layout")));
    }

    // Each filter is shown once, with each pattern once; the chosen filter comes back as the
    // window gave it.
    void filtersAreShownOnce_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("layout") << kLayoutFilesFilter << QStringLiteral("全てのファイル(*.*) (*)")
                                << QStringList{"レイアウトファイル(*.RWKT_Layout)", "全てのファイル(*.*)"};
        QTest::newRow("model") << kModelFilesFilter << QString() << QStringList{"機種定義ファイル (*.rwktmc)"};
        QTest::newRow("csv") << kCsvFilesFilter << QStringLiteral("全てのファイル (*.*)")
                             << QStringList{"CSVファイル (*.csv)", "全てのファイル (*.*)"};
        QTest::newRow("pictures") << QStringLiteral(
                                         "JPEGファイル (*.jpg *.jpeg *.JPG *.JPEG);;PNGファイル (*.png *.PNG)")
                                  << QStringLiteral("PNGファイル (*.png *.PNG)")
                                  << QStringList{"JPEGファイル (*.jpg *.jpeg)", "PNGファイル (*.png)"};
    }
    void filtersAreShownOnce() {
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        QFETCH(QStringList, shown);
        QTemporaryDir dir;
        TFileDialogs::answerHook().setEnabled(false);
        QStringList seen;
        QString current;
        TModalScript user;
        user.onNext<QFileDialog>([&](QFileDialog* dialog) {
            const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < types->count(); ++i)
                seen << types->itemText(i);
            current = types->currentText();
            TypeAndAccept(dialog, QStringLiteral("a"));
        });
        QString selected = chosen;
        QVERIFY(
            !TFileDialogs::getSaveFileName(nullptr, QStringLiteral("保存"), dir.path(), filter, &selected).isEmpty());
        QCOMPARE(seen, shown);
        QCOMPARE(current, chosen.isEmpty() ? shown.first() : shown.at(filter.split(";;").indexOf(chosen)));
        QCOMPARE(selected, chosen.isEmpty() ? filter.split(";;").first() : chosen);
    }

    // The file list's columns are wide enough for their texts, and the types speak Japanese.
    void fileListColumnsFitTheirTexts() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        WriteFileOfSize(dir.filePath(QStringLiteral("my_layout.RWKT_Layout")), 10500);
        WriteFileOfSize(dir.filePath(QStringLiteral("big.zzq")), 1023 * 1024 + 1000);
        WriteFileOfSize(dir.filePath(QStringLiteral("games.csv")), 5);
        WriteFileOfSize(dir.filePath(QStringLiteral("noext")), 0);
        const int rows = 5;
        TFileDialogs::answerHook().setEnabled(false);
        QList<TFileRowSeen> seen;
        TModalScript user;
        user.onNext<QFileDialog>([&](QFileDialog* dialog) {
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == rows; }))
                return dialog->reject();
            QTest::qWait(200); // the file list's types arrive from its gatherer thread
            SaveScreenshot(dialog, QStringLiteral("file_dialog_open"));
            const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
                TFileRowSeen row;
                for (int c = 1; c < 4; ++c) {
                    row.cells[c] = view->model()->index(r, c, view->rootIndex()).data().toString();
                    row.needed[c] = view->fontMetrics().horizontalAdvance(row.cells[c]) + margin;
                    row.width[c] = view->header()->sectionSize(c);
                }
                row.cells[0] = view->model()->index(r, 0, view->rootIndex()).data().toString();
                seen << row;
            }
            dialog->reject();
        });
        TFileDialogs::getOpenFileName(nullptr, QStringLiteral("レイアウトファイルの読み込み"), dir.path(),
                                      QStringLiteral("全てのファイル (*)"));
        QCOMPARE(seen.size(), rows);
        QStringList faults;
        for (const TFileRowSeen& row : seen) {
            for (int c = 1; c < 4; ++c)
                if (row.needed[c] > row.width[c])
                    faults << QStringLiteral("%1: \"%2\" needs %3, has %4")
                                  .arg(row.cells[0], row.cells[c])
                                  .arg(row.needed[c])
                                  .arg(row.width[c]);
            if (!HasJapanese(row.cells[2]))
                faults << QStringLiteral("%1: type \"%2\"").arg(row.cells[0], row.cells[2]);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
