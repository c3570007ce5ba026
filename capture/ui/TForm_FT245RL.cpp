/*
 * Builds the capture-device selection dialog. A kind box picks one of two stacked pages: FTDI
 * devices, listed by the control, and serial ports, listed by m_comPortLister. FormShow rebuilds
 * the kind box on every show, adds the serial entry only when the settings enable it, and reopens
 * the serial page if it was used last. Clicking a row records a target device type on the control.
 * The OK button reads that type, starts capture on the chosen serial number or port, and stores
 * the kind in workLastUseDevice for the next show.
 */
#include "capture/ui/TForm_FT245RL.h"

#include "capture/ICaptureSettings.h"
#include "capture/TCaptureDeviceControl.h"
#include "capture/TForm_DataCapture.h"
#include "core/ui/FormPlacement.h"
#include "core/ui/FormShow.h"
#include "core/ui/StartupProgress.h"
#include "core/ui/TPlainHeaderView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Kind-box indexes. They match the order of the combo items and of the stacked pages.
constexpr int kKindFtdi = 0;
constexpr int kKindComPort = 1;

// Rows can only be selected whole, one at a time, and cells never enter editing. widths may cover
// fewer columns than headers.
QTableWidget* makeGrid(const QStringList& headers, const QList<int>& widths, QWidget* parent) {
    auto* grid = new QTableWidget(0, int(headers.size()), parent);
    UsePlainColumnHeader(grid);
    grid->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// Device strings come from the device: shown as plain text, never edited.
QTableWidgetItem* cell(const QString& text) { return new QTableWidgetItem(text); }

// Returns -1 when nothing is selected. With whole-row selection, the first item's row is the
// selected row.
int selectedRow(const QTableWidget* grid) {
    const QList<QTableWidgetItem*> items = grid->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}
} // namespace

TForm_FT245RL::TForm_FT245RL(TCaptureDeviceControl& control, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::CustomizeWindowHint),
      m_control(control), m_comPortLister(&GetComPortList) {
    // Paired with StepProgramCloseProgress in the destructor.
    StepStartupProgress();
    setObjectName(QStringLiteral("TForm_FT245RL"));
    setWindowTitle(QStringLiteral("データ取得するデバイスの選択"));
    setFixedSize(409, 328);

    Label_Caption = new QLabel(QStringLiteral("データ取得するデバイスを選択してください。"), this);
    ComboBox_DeviceSelect = new QComboBox(this);
    ComboBox_DeviceSelect->setObjectName(QStringLiteral("ComboBox_DeviceSelect"));

    TabControl_Device = new QStackedWidget(this);
    TabItem1_FT = new QWidget(TabControl_Device);
    auto* ftGroup = new QGroupBox(QStringLiteral("FTDIデバイス"), TabItem1_FT);
    StringGrid_DeviceList =
        makeGrid({QStringLiteral("No"), QStringLiteral("デバイスタイプ"), QStringLiteral("デバイスID")}, {25, 140, 140},
                 ftGroup);
    StringGrid_DeviceList->setObjectName(QStringLiteral("StringGrid_DeviceList"));
    Button_FTDevice_ReScan = new QPushButton(QStringLiteral("再検索"), ftGroup);
    Label_FindDeviceCount = new QLabel(ftGroup);
    Label_FindDeviceCount->setTextFormat(Qt::PlainText);
    auto* ftRow = new QHBoxLayout;
    ftRow->addWidget(new QLabel(QStringLiteral("検索デバイス数："), ftGroup));
    ftRow->addWidget(Label_FindDeviceCount, 1);
    ftRow->addWidget(Button_FTDevice_ReScan);
    auto* ftLayout = new QVBoxLayout(ftGroup);
    ftLayout->addWidget(StringGrid_DeviceList);
    ftLayout->addLayout(ftRow);
    (new QVBoxLayout(TabItem1_FT))->addWidget(ftGroup);

    TabItem2_COM = new QWidget(TabControl_Device);
    auto* comGroup = new QGroupBox(QStringLiteral("TQ-PulseLinkと通信するポート"), TabItem2_COM);
    StringGrid_ComPort = makeGrid({QStringLiteral("ポート情報")}, {321}, comGroup);
    StringGrid_ComPort->setObjectName(QStringLiteral("StringGrid_ComPort"));
    Button_ComPort_ReScan = new QPushButton(QStringLiteral("再検索"), comGroup);
    auto* comLayout = new QVBoxLayout(comGroup);
    comLayout->addWidget(StringGrid_ComPort);
    comLayout->addWidget(Button_ComPort_ReScan, 0, Qt::AlignRight);
    (new QVBoxLayout(TabItem2_COM))->addWidget(comGroup);
    TabControl_Device->addWidget(TabItem1_FT);
    TabControl_Device->addWidget(TabItem2_COM);

    Button_SelectOK = new QPushButton(QStringLiteral("決定"), this);
    // OK stays disabled until a grid row is clicked.
    Button_SelectOK->setEnabled(false);
    Button_Cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button_SelectOK);
    buttons->addWidget(Button_Cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label_Caption);
    layout->addWidget(ComboBox_DeviceSelect);
    layout->addWidget(TabControl_Device, 1);
    layout->addLayout(buttons);

    connect(ComboBox_DeviceSelect, &QComboBox::currentIndexChanged, this, &TForm_FT245RL::ComboBox_DeviceSelectChange);
    connect(Button_FTDevice_ReScan, &QPushButton::clicked, this, &TForm_FT245RL::Button_FTDevice_ReScanClick);
    connect(Button_ComPort_ReScan, &QPushButton::clicked, this, &TForm_FT245RL::Button_ComPort_ReScanClick);
    connect(StringGrid_DeviceList, &QTableWidget::cellClicked, this, &TForm_FT245RL::StringGrid_DeviceListCellClick);
    connect(StringGrid_ComPort, &QTableWidget::cellClicked, this, &TForm_FT245RL::StringGrid_ComPortCellClick);
    connect(Button_SelectOK, &QPushButton::clicked, this, &TForm_FT245RL::Button_SelectOKClick);
    connect(Button_Cancel, &QPushButton::clicked, this, &TForm_FT245RL::Button_CancelClick);
    connect(&m_control, &TCaptureDeviceControl::deviceListScanning, this, &TForm_FT245RL::deviceListScanning);
    connect(&m_control, &TCaptureDeviceControl::deviceListChanged, this, &TForm_FT245RL::fillDeviceGrid);
    // A request from the control brings the existing dialog forward instead of creating another.
    connect(&m_control, &TCaptureDeviceControl::deviceSelectWindowRequested, this, [this] { ShowFormInFront(this); });

    CenterFormOnScreen(this);
    // Cleared so the first show opens on the FTDI page.
    m_control.workLastUseDevice = dtUnknown;
    // Hidden until FormShow decides whether a second kind exists.
    ComboBox_DeviceSelect->hide();
    // Runs an FTDI scan already at construction, through the change handler.
    selectKind(kKindFtdi);
}

TForm_FT245RL::~TForm_FT245RL() { StepProgramCloseProgress(); }

void TForm_FT245RL::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every show rebuilds the kind box and rescans, so a list from an earlier show is never
    // reused.
    FormShow();
}

void TForm_FT245RL::FormShow() {
    Button_SelectOK->setEnabled(false);
    {
        // The blocker stops clear and addItem from emitting currentIndexChanged, which would
        // otherwise rescan halfway through the rebuild.
        const QSignalBlocker quiet(ComboBox_DeviceSelect);
        ComboBox_DeviceSelect->hide();
        ComboBox_DeviceSelect->clear();
        // The text depends on whether the library loaded, but the item always sits at index 0,
        // that is kKindFtdi.
        ComboBox_DeviceSelect->addItem(m_control.engine().FTD2XXDLL_isOK ? QStringLiteral("FTDIデバイス")
                                                                         : QStringLiteral("FTDIデバイス使用不可"));
    }
    selectKind(kKindFtdi);
    const ICaptureSettings* settings = m_control.engine().links().settings;
    // A null settings link counts as serial disabled. The box stays hidden and only the FTDI page
    // is reachable.
    if (settings && settings->CaptureDeviceList_UseComPortDevice()) {
        {
            const QSignalBlocker quiet(ComboBox_DeviceSelect);
            ComboBox_DeviceSelect->addItem(QStringLiteral("TQ-PulseLink"));
        }
        ComboBox_DeviceSelect->show();
        // Example: after a serial capture, a show first scans FTDI through selectKind(kKindFtdi),
        // then switches and lists the ports.
        if (m_control.workLastUseDevice == dtComPort)
            selectKind(kKindComPort);
    }
    // The kind box may have come or gone: place the rows again before the window paints.
    layout()->activate();
}

void TForm_FT245RL::selectKind(int index) {
    // With signals blocked, setCurrentIndex emits nothing, and the handler is called directly. It
    // runs exactly once, even when the index does not change.
    const QSignalBlocker quiet(ComboBox_DeviceSelect);
    ComboBox_DeviceSelect->setCurrentIndex(index);
    ComboBox_DeviceSelectChange();
}

void TForm_FT245RL::ComboBox_DeviceSelectChange() {
    Button_SelectOK->setEnabled(false);
    // Back to dtUnknown, so OK does nothing until a row is clicked on the page now shown.
    m_control.setTargetDataDeviceType(dtUnknown);
    // Only the FTDI grid is cleared here; the port rescan empties its own grid.
    StringGrid_DeviceList->setRowCount(0);
    if (ComboBox_DeviceSelect->currentIndex() == kKindComPort) {
        TabControl_Device->setCurrentWidget(TabItem2_COM);
        Button_ComPort_ReScanClick();
    } else {
        TabControl_Device->setCurrentWidget(TabItem1_FT);
        Button_FTDevice_ReScanClick();
    }
    StringGrid_DeviceList->clearSelection();
    StringGrid_ComPort->clearSelection();
    // Disabled again after the rescans and selection clears.
    Button_SelectOK->setEnabled(false);
}

void TForm_FT245RL::Button_FTDevice_ReScanClick() {
    Button_SelectOK->setEnabled(false);
    // The grid is filled by fillDeviceGrid, which runs when the control emits deviceListChanged.
    if (m_control.engine().FTD2XXDLL_isOK)
        m_control.GetCanUseDeviceCount();
    else
        Label_FindDeviceCount->setText(QStringLiteral("0"));
}

void TForm_FT245RL::deviceListScanning() {
    Label_FindDeviceCount->setText(QStringLiteral("接続されているデバイスを確認中"));
    StringGrid_DeviceList->setRowCount(0);
    StringGrid_DeviceList->clearSelection();
    // The listing asks every device in turn: show that it is under way.
    QCoreApplication::processEvents();
}

void TForm_FT245RL::fillDeviceGrid() {
    const QList<TDeviceInfo>& devices = m_control.DeviceList();
    // One row per entry of the control's DeviceList. The No column counts from 1.
    StringGrid_DeviceList->setRowCount(int(devices.size()));
    for (int i = 0; i < devices.size(); ++i) {
        StringGrid_DeviceList->setItem(i, 0, cell(QString::number(i + 1)));
        StringGrid_DeviceList->setItem(i, 1, cell(devices[i].DeviceType));
        StringGrid_DeviceList->setItem(i, 2, cell(devices[i].DeviceSerialNumber));
    }
    Label_FindDeviceCount->setText(QString::number(devices.size()));
    // A new list drops the meaning of any earlier selection, so OK waits for a fresh click.
    Button_SelectOK->setEnabled(false);
}

void TForm_FT245RL::Button_ComPort_ReScanClick() {
    Button_SelectOK->setEnabled(false);
    StringGrid_ComPort->setRowCount(0);
    const QList<TComPortRow> rows = m_comPortLister ? m_comPortLister() : QList<TComPortRow>();
    StringGrid_ComPort->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        QTableWidgetItem* item = cell(rows[i].text);
        // Keeps the port name on the item, apart from the displayed text.
        item->setData(Qt::UserRole, rows[i].portName);
        StringGrid_ComPort->setItem(i, 0, item);
    }
}

void TForm_FT245RL::StringGrid_DeviceListCellClick() {
    m_control.setTargetDataDeviceType(dtFT245);
    // The type is recorded even when no row ends up selected, but OK is enabled only with a
    // selection.
    Button_SelectOK->setEnabled(selectedRow(StringGrid_DeviceList) >= 0);
}

void TForm_FT245RL::StringGrid_ComPortCellClick() {
    m_control.setTargetDataDeviceType(dtComPort);
    Button_SelectOK->setEnabled(selectedRow(StringGrid_ComPort) >= 0);
}

void TForm_FT245RL::Button_SelectOKClick() {
    // Set by the last grid clicked. A kind change or a show resets it to dtUnknown.
    const TDataDeviceType kind = m_control.workTargetDataDeviceType();
    if (kind == dtUnknown)
        return;
    Button_SelectOK->setEnabled(false);
    // The dialog is hidden before capture starts, and stays hidden even if the row check below
    // fails.
    hide();
    if (kind == dtFT245) {
        const int row = selectedRow(StringGrid_DeviceList);
        // The row must still index DeviceList. On failure nothing starts and workLastUseDevice
        // keeps its old value.
        if (row < 0 || row >= m_control.DeviceList().size())
            return;
        const QString serial = m_control.DeviceList()[row].DeviceSerialNumber;
        m_control.setTargetDataDeviceSerialNumber(serial);
        m_control.DataCapture_FT245_Start(serial);
        // Recorded only after the start call. FormShow reads it on the next show.
        m_control.workLastUseDevice = dtFT245;
    } else if (kind == dtComPort) {
        const int row = selectedRow(StringGrid_ComPort);
        // The row comes from the grid itself, so only the no-selection case needs a check.
        if (row < 0)
            return;
        // The row keeps the port name it was made from: no need to take it out of the text.
        const QString port = StringGrid_ComPort->item(row, 0)->data(Qt::UserRole).toString();
        m_control.setTargetDataDeviceSerialNumber(port);
        m_control.DataCapture_ComPort_Start(port);
        m_control.workLastUseDevice = dtComPort;
    }
}

// Cancel only hides. The next show resets the target type through selectKind.
void TForm_FT245RL::Button_CancelClick() { hide(); }
