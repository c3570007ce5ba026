#pragma once

#include <QIdentityProxyModel>

// What Qt's own file dialog lists, in Japanese like the rest of the program: Qt writes the size
// and date columns in the system's locale (on an English system "59 bytes" and "14 Dec 2026"),
// and its type column says "Folder", and names files the MIME database has no Japanese name for
// in English. Sizes and dates follow the application's default locale; types without Japanese
// read "フォルダ", "<拡張子> ファイル" or "ファイル".
// Over a QFileSystemModel only; any other model passes through unchanged.
class TFileListLocaleProxy : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
