/*
 * Shows the data-log save history of an IDataLogSaveHistorySource in a grid and copies the chosen
 * entry's archive and machine-config file names into two target line edits. The model holds no
 * rows: its callbacks read the source's entries directly, limited to m_rows, the count that
 * RefreshHistoryList took from RefreshMemos. StateIcon draws the check-state icons for both the
 * file-check column and the legend under the grid.
 */
#include "playdata/ui/TFPDataLogFileSelect_LoadFromSaveHistory.h"

#include "core/ui/WidgetHelpers.h"
#include "playdata/IDataLogSaveHistorySource.h"
#include "playdata/SaveHistoryRows.h"
#include "playdata/ui/PickerWidgets.h"
#include "playdata/ui/TPickerGridModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

using namespace SaveHistoryRows;

namespace {
QWidget* LegendItem(int icon, const QString& text, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    // The right margin of 12 spaces the legend items apart.
    row->setContentsMargins(0, 0, 12, 0);
    row->setSpacing(4);
    auto* picture = new QLabel(box);
    picture->setPixmap(TFPDataLogFileSelect_LoadFromSaveHistory::StateIcon(icon, 16));
    row->addWidget(picture);
    auto* label = new QLabel(text, box);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
    return box;
}
} // namespace

TFPDataLogFileSelect_LoadFromSaveHistory::TFPDataLogFileSelect_LoadFromSaveHistory(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFPDataLogFileSelect_LoadFromSaveHistory"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("データログ保存履歴"), this);
    outer->addWidget(group);
    auto* col = new QVBoxLayout(group);

    m_model = new TPickerGridModel(kColumnCount, this);
    m_model->CellText = [this](int r, int c) {
        // Rows at or past m_rows, or a missing source, give empty text instead of reading the
        // source.
        return m_source && r < m_rows ? CellText(m_source->DataLogSaveHistory()[r], c) : QString();
    };
    m_model->HeaderText = [](int c) { return ColumnCaption(c); };
    m_model->CellIcon = [this](int r, int c) {
        // Only the file-check column has an icon, chosen by the entry's SaveLogFileCheck.
        if (c != colFileCheck || !m_source || r >= m_rows)
            return QIcon();
        return QIcon(StateIcon(SaveHistoryIconIndex(m_source->DataLogSaveHistory()[r].SaveLogFileCheck), 16));
    };
    Grid_SaveHistoryList =
        PickerWidgets::NewPickerGrid(group, m_model, QStringLiteral("Grid_SaveHistoryList"), {25, 140, 200, 200, 170});
    col->addWidget(Grid_SaveHistoryList, 1);

    auto* legend = new QHBoxLayout;
    legend->addWidget(LegendItem(shiUnchanged, QStringLiteral("日時確認"), group));
    legend->addWidget(LegendItem(shiChanged, QStringLiteral("データログファイルが更新されています"), group));
    legend->addWidget(LegendItem(shiMissing, QStringLiteral("ファイルが見つかりません"), group));
    legend->addStretch(1);
    col->addLayout(legend);

    connect(Grid_SaveHistoryList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // currentRowChanged fires for mouse and keyboard moves; an invalid index, as after
                // the selection is cleared, is ignored.
                if (current.isValid())
                    Grid_SaveHistoryListCellClick(current.row());
            });
}

void TFPDataLogFileSelect_LoadFromSaveHistory::RefreshHistoryList() {
    // Without a source the count is 0 and the grid is emptied.
    m_rows = m_source ? RefreshMemos(m_source->DataLogSaveHistory(), m_source->DataLogSaveHistoryCount()) : 0;
    // The blocker keeps the clearing from being taken as a choice of row.
    const QSignalBlocker quiet(Grid_SaveHistoryList->selectionModel());
    PickerWidgets::SelectGridRow(Grid_SaveHistoryList, -1);
    SetGridRowCount(Grid_SaveHistoryList, m_rows);
}

void TFPDataLogFileSelect_LoadFromSaveHistory::Grid_SaveHistoryListCellClick(int row) {
    // Nothing happens unless the row is in range and both target edits are set.
    if (!m_source || row < 0 || row >= m_rows || !TargetObject_SaveHistory_DataLogFile_FileName ||
        !TargetObject_SaveHistory_UseMachineConfig_FileName)
        return;
    const TDataLogSaveHistory& entry = m_source->DataLogSaveHistory()[row];
    TargetObject_SaveHistory_DataLogFile_FileName->setText(entry.SaveLogFileName);
    TargetObject_SaveHistory_UseMachineConfig_FileName->setText(entry.UseMachineConfigFileName);
    // The source is told which entry was chosen only after both names are filled in.
    m_source->DataLogSaveHistory_ItemCheck(row);
}

QPixmap TFPDataLogFileSelect_LoadFromSaveHistory::StateIcon(int index, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QColor fills[3] = {QColor(0xD0, 0x30, 0x30), QColor(0xE8, 0xA0, 0x10), QColor(0x30, 0xA0, 0x40)};
    // An index outside 0..2 takes the first fill colour, and any index other than shiUnchanged and
    // shiChanged is drawn as a cross.
    const QColor fill = fills[index >= 0 && index < 3 ? index : 0];
    // Every length scales with size: at 16 the outline pen is 1 pixel wide and the white stroke
    // about 1.9.
    p.setPen(QPen(fill.darker(130), s / 16));
    p.setBrush(fill);
    p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
    // Round caps also make the drawPoint below come out as a round dot.
    p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (index == shiUnchanged) {
        QPainterPath tick;
        tick.moveTo(s * 0.28, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.68);
        tick.lineTo(s * 0.72, s * 0.34);
        p.drawPath(tick);
    } else if (index == shiChanged) {
        p.drawLine(QPointF(s * 0.5, s * 0.26), QPointF(s * 0.5, s * 0.56));
        p.drawPoint(QPointF(s * 0.5, s * 0.74));
    } else {
        p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
    }
    return pixmap;
}
