#pragma once

#include "core/ui/TModalAnswerHook.h"

#include <QString>

class QWidget;

// One request made of the file dialogs, as the answer hook records it.
struct TFileDialogRequest {
    enum Kind { OpenFile, SaveFile, Folder };
    Kind kind = OpenFile;
    QString caption;
    QString folder;
    QString filter;
};

// The file and folder pickers every window uses (never QFileDialog directly), so that tests
// can answer them. An empty result means the user cancelled.
class TFileDialogs {
public:
    // Filters as "説明 (*.ext);;…"; selectedFilter, when given, picks and returns the filter.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter, QString* selectedFilter = nullptr);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter, QString* selectedFilter = nullptr);
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);

    // Answers in place of a user (see TModalAnswerHook): each answer is the chosen path, an
    // empty one a cancel.
    static TModalAnswerHook<QString, TFileDialogRequest>& answerHook();
};
