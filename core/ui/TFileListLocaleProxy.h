#pragma once

#include <QIdentityProxyModel>

// What Qt's own file dialog lists, with the size and date columns in the application's default
// locale (Japanese, like the rest of the program): Qt writes those two in the system's locale,
// so on an English system they read "59 bytes" and "14 Dec 2026" beside Japanese file types.
// Over a QFileSystemModel only; any other model passes through unchanged.
class TFileListLocaleProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
