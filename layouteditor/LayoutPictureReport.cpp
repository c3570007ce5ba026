/*
 * Builds the lines that tell the user of pictures a layout could not show whole: one line per
 * problem, a summary with a count, and a history cut down to a given room. Each line uses the
 * page's own reason when there is one, otherwise the one the file status gives.
 */
#include "layouteditor/LayoutPictureReport.h"

#include <algorithm>

namespace {
bool AnyInPart(QList<TLayoutPictureProblem>::const_iterator from, QList<TLayoutPictureProblem>::const_iterator to) {
    return std::any_of(from, to, [](const TLayoutPictureProblem& problem) { return problem.damaged; });
}
} // namespace

QString LayoutPictureProblemLine(const TLayoutPictureProblem& problem, int number, int count) {
    QString line = problem.damaged ? QStringLiteral("画像の一部しか表示できません") : QStringLiteral("画像を表示できません");
    if (count > 1)
        line += QStringLiteral("（%1/%2）").arg(number).arg(count);
    const QString reason = problem.reason.isEmpty()
                               ? PictureFileStatusReason(problem.status, problem.damaged, problem.broken)
                               : problem.reason;
    return line + QStringLiteral("：%1「%2」").arg(reason, PictureNameForMessage(problem.name));
}

QStringList LayoutPictureReportLines(const QList<TLayoutPictureProblem>& problems) {
    QStringList lines;
    const int count = int(problems.size());
    // Numbers start at 1, so the third of five problems reads （3/5）.
    for (int i = 0; i < count; ++i)
        lines.append(LayoutPictureProblemLine(problems[i], i + 1, count));
    return lines;
}

QString LayoutPictureReportSummary(const QList<TLayoutPictureProblem>& problems) {
    if (problems.isEmpty())
        return {};
    // A single damaged problem is enough for the "shown incorrectly" wording.
    return (AnyInPart(problems.cbegin(), problems.cend()) ? QStringLiteral("画像%1個を正しく表示できません")
                                                          : QStringLiteral("画像%1個を表示できません"))
        .arg(problems.size());
}

QStringList LayoutPictureHistoryLines(const QList<TLayoutPictureProblem>& problems, int room,
                                      const QString& whereListIs) {
    QStringList lines = LayoutPictureReportLines(problems);
    const int count = int(lines.size());
    if (count <= room)
        return lines;
    const int shown = std::max(room - 1, 0);
    lines = lines.mid(0, shown);
    // Only the problems folded into the last line decide whether it says they are shown in part.
    const QString head = AnyInPart(problems.cbegin() + shown, problems.cend()) ? QStringLiteral("画像を正しく表示できません")
                                                                                : QStringLiteral("画像を表示できません");
    lines.append(head + QStringLiteral("（%1～%2/%2）：ほか%3個の一覧は%4にあります")
                            .arg(shown + 1)
                            .arg(count)
                            .arg(count - shown)
                            .arg(whereListIs));
    return lines;
}
