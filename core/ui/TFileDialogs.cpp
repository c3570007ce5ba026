#include "core/ui/TFileDialogs.h"

#include "core/ui/TFileListLocaleProxy.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>

namespace {
// One filter of a dialog: as the window gave it, as the list of file types shows it and the
// patterns it matches.
struct TNameFilter {
    QString given;
    QString label;
    QStringList patterns;
};

// The windows write filters as "説明 (*.a *.A)" and some as "説明(*.a) (*.a *.b)", whose
// description already shows its pattern. Qt would show either with all its patterns, the second
// one twice; the label shows each filter once, each pattern once (the first spelling).
TNameFilter ParseFilter(const QString& given) {
    static const QRegularExpression withPatterns(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    static const QRegularExpression separators(QStringLiteral("[ ;]+"));
    const QRegularExpressionMatch match = withPatterns.match(given);
    const QString description = match.hasMatch() ? match.captured(1) : QString();
    const QStringList written = (match.hasMatch() ? match.captured(2) : given).split(separators, Qt::SkipEmptyParts);
    TNameFilter filter{given, {}, {}};
    QStringList shown;
    for (const QString& pattern : written) {
        if (!shown.contains(pattern, Qt::CaseInsensitive))
            shown << pattern;
        // "*.*" stands for every file, as on Windows, also for names without a dot.
        const QString matched = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
        if (!filter.patterns.contains(matched))
            filter.patterns << matched;
    }
    const QString trimmed = description.trimmed();
    if (trimmed.isEmpty())
        filter.label = shown.join(QLatin1Char(' '));
    else if (trimmed.endsWith(QLatin1Char(')')))
        filter.label = trimmed;
    else
        filter.label = (description + QLatin1Char('(') + shown.join(QLatin1Char(' ')) + QLatin1Char(')')).simplified();
    return filter;
}

QList<TNameFilter> ParseFilters(const QString& filters) {
    QList<TNameFilter> parsed;
    for (const QString& given : filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts))
        if (!given.trimmed().isEmpty())
            parsed << ParseFilter(given);
    return parsed;
}

// What Qt is given: the label, then the patterns, which the dialog hides (HideNameFilterDetails).
QString DialogFilter(const TNameFilter& filter) {
    return filter.label + QStringLiteral(" (") + filter.patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The filter a name stands for: as given by the window, as shown or as given to Qt; else the first.
qsizetype FilterIndex(const QList<TNameFilter>& filters, const QString& name) {
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (name == filters[i].given || name == filters[i].label || name == DialogFilter(filters[i]))
            return i;
    return 0;
}

// The extension of the first "*.ext" pattern; none when the filter takes every file.
QString FirstExtension(const TNameFilter& filter) {
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?\\[\\]]+)$"));
    if (filter.patterns.contains(QStringLiteral("*")))
        return QString();
    for (const QString& pattern : filter.patterns) {
        const QRegularExpressionMatch match = plain.match(pattern);
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

// A name typed without an extension is saved with the filter's first one, so that the file is
// listed again under the same filter. A name with an extension is kept: windows that need
// their own put it in that one's place.
QString WithFilterExtension(const QString& path, const QList<TNameFilter>& filters, qsizetype index) {
    if (path.isEmpty() || index >= filters.size())
        return path;
    const QString extension = FirstExtension(filters[index]);
    const QString name = QFileInfo(path).fileName();
    if (extension.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return path;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < name.size() - 1)
        return path;
    return path + (name.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + extension;
}

// Qt's own dialog (the same on every desktop, in Japanese through the program's translation)
// with the filters shown once, the file list's columns fitting their texts, and, when saving,
// the name completed before the overwrite question, so the question is about the file that
// would be replaced.
class TFileDialog : public QFileDialog {
public:
    TFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filters)
        : QFileDialog(parent, caption, folder), m_filters(ParseFilters(filters)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::HideNameFilterDetails);
        QStringList shown;
        for (const TNameFilter& filter : m_filters)
            shown << DialogFilter(filter);
        if (!shown.isEmpty())
            setNameFilters(shown);
        setProxyModel(new TFileListLocaleProxy(this));
        FitColumns();
    }

    void selectFilter(const QString& name) {
        if (!m_filters.isEmpty())
            selectNameFilter(DialogFilter(m_filters[FilterIndex(m_filters, name)]));
    }
    QString chosenFilter() const {
        return m_filters.isEmpty() ? QString() : m_filters[FilterIndex(m_filters, selectedNameFilter())].given;
    }
    QString chosenFile() const { return m_completed.isEmpty() ? selectedFiles().value(0) : m_completed; }

    void accept() override {
        m_completed.clear();
        const QString typed = selectedFiles().value(0);
        if (acceptMode() != AcceptSave || typed.isEmpty() || QFileInfo(typed).isDir())
            return QFileDialog::accept();
        const QString completed = WithFilterExtension(typed, m_filters, FilterIndex(m_filters, selectedNameFilter()));
        if (completed == typed)
            return QFileDialog::accept();
        // Qt would ask about the name as typed: the completed one is asked about, in Qt's words.
        if (QFileInfo::exists(completed) &&
            QMessageBox::warning(
                this, windowTitle(),
                QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(completed).fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        m_completed = completed;
        QDialog::accept();
    }

private:
    // Qt sizes the columns for short English texts ("128.88 GB", "mp3Folder"); the Japanese
    // sizes, types and dates are wider. The name takes the room that is left.
    void FitColumns() {
        auto* view = findChild<QTreeView*>();
        if (!view)
            return;
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }

    QList<TNameFilter> m_filters;
    QString m_completed;
};

// The hook's answer while it is on, else the real dialog's.
template <typename Show> QString ask(const TFileDialogRequest& request, Show show) {
    auto& hook = TFileDialogs::answerHook();
    if (!hook.isActive())
        return show();
    hook.record(request);
    return hook.takeAnswer(QStringLiteral("file dialog \"%1\" in %2").arg(request.caption, request.folder));
}

QString runDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                  QString* selectedFilter, QFileDialog::AcceptMode accept, QFileDialog::FileMode mode) {
    TFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.chosenFilter();
    return dialog.chosenFile();
}
} // namespace

TModalAnswerHook<QString, TFileDialogRequest>& TFileDialogs::answerHook() {
    static TModalAnswerHook<QString, TFileDialogRequest> hook;
    return hook;
}

QString TFileDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    return ask({TFileDialogRequest::OpenFile, caption, folder, filter}, [&] {
        return runDialog(parent, caption, folder, filter, selectedFilter, QFileDialog::AcceptOpen,
                         QFileDialog::ExistingFile);
    });
}

QString TFileDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    const bool hooked = answerHook().isActive();
    const QString chosen = ask({TFileDialogRequest::SaveFile, caption, folder, filter}, [&] {
        return runDialog(parent, caption, folder, filter, selectedFilter, QFileDialog::AcceptSave,
                         QFileDialog::AnyFile);
    });
    if (!hooked)
        return chosen;
    // A hooked answer stands for the name as typed: it is completed as the dialog completes it.
    const QList<TNameFilter> filters = ParseFilters(filter);
    return WithFilterExtension(chosen, filters, FilterIndex(filters, selectedFilter ? *selectedFilter : QString()));
}

QString TFileDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) {
    return ask({TFileDialogRequest::Folder, caption, folder, QString()}, [&] {
        return runDialog(parent, caption, folder, QString(), nullptr, QFileDialog::AcceptOpen, QFileDialog::Directory);
    });
}
