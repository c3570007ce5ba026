#pragma once

// What the user is told of a layout's pictures that are not shown as their files hold them, once
// every picture of the load has been answered: each file once, however many items name it, by
// the name the layout keeps it under, with the reason before the name so that a narrow status
// line still shows why.

#include "pictures/TPictureQueue.h"

#include <QList>
#include <QString>
#include <QStringList>

// One line per file, in the order the layout names them: 「画像を表示できません：<reason>「<name>」」,
// numbered 「（1/3）」 after the head when there are several; a file shown only as far as its data
// goes is 「画像の一部しか表示できません」.
QStringList LayoutPictureReportLines(const QList<TPictureQueue::TLoadProblem>& problems);

// The line that sums them up: 「画像3個を表示できません」, or 「画像3個を正しく表示できません」 when
// some of them are shown in part. Empty for none.
QString LayoutPictureReportSummary(const QList<TPictureQueue::TLoadProblem>& problems);
