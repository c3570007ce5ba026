#pragma once

// What the user is told of the pictures a layout names but that are not shown as their files hold
// them: each file once, however many items name it, by the name the layout keeps it under (as the
// editor's file-name box shows it), with the reason before the name so that a narrow status line
// still shows why. The same words tell of a file picked in the editor.

#include "pictures/PictureFile.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TLayoutPictureProblem {
    QString name; // as the layout stores it
    TPictureFileStatus status = TPictureFileStatus::Loaded;
    // Loaded, but shown only as far as its data goes.
    bool damaged = false;
    // The page's own reason for a picture that came whole (a digit strip of unusable width);
    // empty where the status says why.
    QString reason;
    // Damaged by data that is there but wrong, not by data that ends early: said in words of its
    // own.
    bool broken = false;
    bool operator==(const TLayoutPictureProblem&) const = default;
};

// 「画像を表示できません：<reason>「<name>」」, or 「画像の一部しか表示できません…」 for a file shown
// only as far as its data goes; numbered 「（3/5）」 after the head when `count` is above one.
QString LayoutPictureProblemLine(const TLayoutPictureProblem& problem, int number = 1, int count = 1);

// One line per file, in the order given (the layout's).
QStringList LayoutPictureReportLines(const QList<TLayoutPictureProblem>& problems);

// The line that sums them up: 「画像3個を表示できません」, or 「画像3個を正しく表示できません」 when
// some of them are shown in part. Empty for none.
QString LayoutPictureReportSummary(const QList<TLayoutPictureProblem>& problems);

// The lines for a history of `room` lines at most: every file's line where they fit; otherwise
// the first room - 1 of them and one that says which of them are left and where their whole list
// is (`whereListIs`, a place the user can open).
QStringList LayoutPictureHistoryLines(const QList<TLayoutPictureProblem>& problems, int room,
                                      const QString& whereListIs);
