/*
 * A frameless popup that edits the colour of the TColorButton or TFPColorChoiceButton that opened
 * it. ColorChoiceShow records that control and keeps its colour as the backup. Each colour chosen
 * in the controls is written into the control at once as a live preview. Button_OK stores the
 * chosen colour as the backup, and however the popup hides, hideEvent writes the backup back, so
 * cancelling restores the old colour.
 */
#include "core/ui/TDialog_ColorChoice.h"

#include "core/ui/FormPlacement.h"
#include "core/ui/TColorButton.h"
#include "core/ui/TColorChoiceControls.h"
#include "core/ui/TColorPanel.h"
#include "core/ui/TColorSwatch.h"
#include "core/ui/TComboTrackBar.h"
#include "core/ui/TFPColorChoiceButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A plain filled rectangle that holds other controls.
QWidget* makeRectangle(QWidget* parent, const char* name, const QColor& fill, const QRect& geometry) {
    // autoFillBackground paints the Window palette colour, which shows as a grey frame around the
    // child placed inside.
    auto* r = new QWidget(parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setAutoFillBackground(true);
    QPalette pal = r->palette();
    pal.setColor(QPalette::Window, fill);
    r->setPalette(pal);
    r->setGeometry(geometry);
    return r;
}
} // namespace

TDialog_ColorChoice::TDialog_ColorChoice(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Dialog_ColorChoice"));
    setWindowTitle(QStringLiteral("カラー選択"));
    setFixedSize(kWidth, kHeight);

    Colors = new TColorChoiceControls(
        this, {.panelName = QStringLiteral("ColorPanel_CoiceColor"),
               .captions = {QStringLiteral("透過"), QStringLiteral("赤"), QStringLiteral("緑"), QStringLiteral("青")},
               .codeOnEveryKeystroke = true});

    const QRect panelArea(6, 6, 140, 140);
    Rectangle_ColorPanel = makeRectangle(this, "Rectangle_ColorPanel", QColor(0xD3, 0xD3, 0xD3), panelArea);
    // The panel moves into the grey rectangle, 3 pixels inside each edge, at 134 × 134.
    Colors->ColorPanel->setParent(Rectangle_ColorPanel);
    Colors->ColorPanel->setGeometry(Rectangle_ColorPanel->rect().adjusted(3, 3, -3, -3));

    Colors->ColorBox_ColorSample->setGeometry(182, 8, 48, 48);
    Colors->Label_ColorValue->setGeometry(152, 60, 108, 18);
    Colors->Edit_ColorValue->setGeometry(152, 78, 108, 24);

    Button_PanelChange = new QPushButton(QStringLiteral("切替"), this);
    Button_PanelChange->setObjectName(QStringLiteral("Button_PanelChange"));
    Button_PanelChange->setGeometry(152, 114, 108, 26);

    int y = 152;
    // The four bars stack 22 pixels apart from y 152 down to 240, each at full width less 8-pixel
    // margins; the fixed 28-pixel captions line up the sliders.
    for (TComboTrackBar* bar : {Colors->ComboTrackBar_Color_Alpha, Colors->ComboTrackBar_Color_Red,
                                Colors->ComboTrackBar_Color_Green, Colors->ComboTrackBar_Color_Blue}) {
        bar->captionLabel()->setFixedWidth(28);
        bar->setGeometry(8, y, kWidth - 16, 22);
        y += 22;
    }

    Button_OK = new QPushButton(QStringLiteral("決定"), this);
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    // Button_OK and Button_Cancel sit at the bottom right, 80 wide with a 6-pixel gap between
    // them, and Cancel is 8 pixels from the edge.
    Button_OK->setGeometry(kWidth - 8 - 2 * 80 - 6, kHeight - 28, 80, 24);
    Button_Cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    Button_Cancel->setObjectName(QStringLiteral("Button_Cancel"));
    Button_Cancel->setGeometry(kWidth - 8 - 80, kHeight - 28, 80, 24);

    // The list view lies exactly over the panel when shown.
    Rectangle_ColorList = makeRectangle(this, "Rectangle_ColorList", QColor(0xD3, 0xD3, 0xD3), panelArea);
    auto* listLayout = new QVBoxLayout(Rectangle_ColorList);
    listLayout->setContentsMargins(3, 3, 3, 3);
    Colors->ColorListBox1->setParent(Rectangle_ColorList);
    listLayout->addWidget(Colors->ColorListBox1);
    Rectangle_ColorList->hide();

    connect(Colors, &TColorChoiceControls::colorChosen, this, &TDialog_ColorChoice::writeIntoCallingControl);
    connect(Button_PanelChange, &QPushButton::clicked, this,
            [this] { Rectangle_ColorList->setVisible(Rectangle_ColorList->isHidden()); });
    connect(Button_OK, &QPushButton::clicked, this, [this] {
        // Copies the chosen colour into the backup before closing, so hideEvent writes the chosen
        // colour rather than the old one.
        tempBackupColor = Colors->color();
        close();
    });
    connect(Button_Cancel, &QPushButton::clicked, this, &QWidget::close);
}

TDialog_ColorChoice::~TDialog_ColorChoice() = default;

void TDialog_ColorChoice::ColorChoiceShow(QObject* target) {
    // A dialog still open for another button gives that button its colour back first.
    if (isVisible())
        close();
    PlacePickerAtControl(this, qobject_cast<QWidget*>(target));

    // With an unknown target there is no calling control: the controls keep their previous colour
    // and writes go nowhere.
    tempCallingObject = nullptr;
    tempBackupColor = 0xFF000000u;
    if (auto* button = qobject_cast<TColorButton*>(target)) {
        tempCallingObject = button;
        tempBackupColor = button->color();
    } else if (auto* frame = qobject_cast<TFPColorChoiceButton*>(target)) {
        tempCallingObject = frame;
        tempBackupColor = frame->ChoiceColor();
    }
    if (tempCallingObject)
        Colors->ShowColor(tempBackupColor);
    showPanelView();
    // Set before show, so that the next hide, whatever causes it, writes the backup once.
    m_open = true;
    show();
    Button_OK->setFocus();
}

void TDialog_ColorChoice::showPanelView() {
    // Each opening starts in panel view, with the list hidden over the panel's place.
    Rectangle_ColorList->setGeometry(Rectangle_ColorPanel->geometry());
    Rectangle_ColorList->hide();
}

void TDialog_ColorChoice::showEvent(QShowEvent* event) {
    // Repeats the fixed size and panel view for shows that do not come through ColorChoiceShow.
    setFixedSize(kWidth, kHeight);
    showPanelView();
    QWidget::showEvent(event);
}

void TDialog_ColorChoice::hideEvent(QHideEvent* event) {
    // Whatever closed the dialog ("決定", "キャンセル", Escape, a click elsewhere), the calling
    // control ends with the backup colour: the chosen one after "決定", else its old one.
    if (m_open) {
        m_open = false;
        writeIntoCallingControl(tempBackupColor);
    }
    QWidget::hideEvent(event);
}

void TDialog_ColorChoice::writeIntoCallingControl(TAlphaColor color) {
    // Only the two button types are written; with any other object, or none, nothing is written.
    if (auto* button = qobject_cast<TColorButton*>(tempCallingObject.data()))
        button->setColor(color);
    else if (auto* frame = qobject_cast<TFPColorChoiceButton*>(tempCallingObject.data()))
        frame->setChoiceColor(color);
}

void TDialog_ColorChoice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0xF8, 0xDC)); // cornsilk
    p.setPen(QColor(0xB0, 0xA0, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
