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
    // Each filter is listed once, each of its patterns once (the first spelling).
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter, QString* selectedFilter = nullptr);
    // A name typed without an extension gets the chosen filter's first one before the overwrite
    // question, so the file is listed again under that filter; a filter for every file ("*",
    // "*.*") adds none.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter, QString* selectedFilter = nullptr);
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& folder);

    // Answers in place of a user (see TModalAnswerHook): each answer is the chosen path, an
    // empty one a cancel; a save answer is the name as typed and is completed like the dialog's.
    static TModalAnswerHook<QString, TFileDialogRequest>& answerHook();
};
