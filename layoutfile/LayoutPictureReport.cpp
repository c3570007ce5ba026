/*
 * Turns the picture problems of a load into what the user reads: one line for each problem, in the
 * list's order, and a single line that counts them all.
 */
#include "layoutfile/LayoutPictureReport.h"

#include "layouteditor/LayoutPictureNames.h"
#include "pictures/PictureFile.h"

#include <algorithm>

QStringList LayoutPictureReportLines(const QList<TPictureQueue::TLoadProblem>& problems) {
    QStringList lines;
    const qsizetype count = problems.size();
    for (qsizetype i = 0; i < count; ++i) {
        const TPictureQueue::TLoadProblem& problem = problems[i];
        QString line = problem.damaged ? QStringLiteral("画像の一部しか表示できません") : QStringLiteral("画像を表示できません");
        // Numbering appears only when there is more than one problem; i counts from 0, so three
        // problems read (1/3), (2/3), (3/3).
        if (count > 1)
            line += QStringLiteral("（%1/%2）").arg(i + 1).arg(count);
        line += QStringLiteral("：%1「%2」")
                    .arg(PictureFileStatusReason(problem.status, problem.damaged),
                         PictureNameForMessage(StoreLayoutPictureName(problem.path)));
        lines.append(line);
    }
    return lines;
}

QString LayoutPictureReportSummary(const QList<TPictureQueue::TLoadProblem>& problems) {
    if (problems.isEmpty())
        return {};
    // One problem that can be shown in part is enough to pick the wording for pictures that are
    // not shown correctly.
    const bool anyInPart = std::any_of(problems.cbegin(), problems.cend(),
                                       [](const TPictureQueue::TLoadProblem& problem) { return problem.damaged; });
    return (anyInPart ? QStringLiteral("画像%1個を正しく表示できません") : QStringLiteral("画像%1個を表示できません"))
        .arg(problems.size());
}
