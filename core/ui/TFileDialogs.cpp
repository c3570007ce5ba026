#include "core/ui/TFileDialogs.h"

#include "core/ui/TFileListLocaleProxy.h"

#include <QFileDialog>

namespace {
// The hook's answer while it is on, else the real dialog's.
template <typename Show> QString ask(const TFileDialogRequest& request, Show show) {
    auto& hook = TFileDialogs::answerHook();
    if (!hook.isActive())
        return show();
    hook.record(request);
    return hook.takeAnswer(QStringLiteral("file dialog \"%1\" in %2").arg(request.caption, request.folder));
}
} // namespace

TModalAnswerHook<QString, TFileDialogRequest>& TFileDialogs::answerHook() {
    static TModalAnswerHook<QString, TFileDialogRequest> hook;
    return hook;
}

namespace {
// The dialog as Qt's static functions make it, with the file list's sizes and dates in the
// default locale.
QString runDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                  QString* selectedFilter, QFileDialog::AcceptMode accept, QFileDialog::FileMode mode) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    if (mode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    dialog.setProxyModel(new TFileListLocaleProxy(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}
} // namespace

QString TFileDialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    return ask({TFileDialogRequest::OpenFile, caption, folder, filter}, [&] {
        return runDialog(parent, caption, folder, filter, selectedFilter, QFileDialog::AcceptOpen,
                         QFileDialog::ExistingFile);
    });
}

QString TFileDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    return ask({TFileDialogRequest::SaveFile, caption, folder, filter}, [&] {
        return runDialog(parent, caption, folder, filter, selectedFilter, QFileDialog::AcceptSave,
                         QFileDialog::AnyFile);
    });
}

QString TFileDialogs::getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) {
    return ask({TFileDialogRequest::Folder, caption, folder, QString()}, [&] {
        return runDialog(parent, caption, folder, QString(), nullptr, QFileDialog::AcceptOpen, QFileDialog::Directory);
    });
}
