/*
 * Builds the colour column of the font dialog with colour and feeds its choices into the shared
 * font-dialog base. The constructor lays one TColorChoiceControls set over two stacked pages: the
 * panel page holds the panel, the sample, the code field and four trackbars, and the list page
 * holds the named-colour list. The constructor then adds the group as a further column in the
 * base's m_columns row. A colour the user picks reaches ColorChangedByUser through colorChosen. At
 * each opening the base calls ShowBackupColor to put the target's colour into these controls while
 * it keeps its own change handlers from applying anything.
 */
#include "core/ui/TDialog_FontSelect.h"

#include "core/ui/TColorChoiceControls.h"
#include "core/ui/TColorPanel.h"
#include "core/ui/TColorSwatch.h"
#include "core/ui/TComboTrackBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TDialog_FontSelect::TDialog_FontSelect(QWidget* parent) : TDialog_FontSelectBase(true, parent) {
    setObjectName(QStringLiteral("Dialog_FontSelect"));

    GroupBox_FontColor = new QGroupBox(QStringLiteral("カラー"), this);
    GroupBox_FontColor->setObjectName(QStringLiteral("GroupBox_FontColor"));
    TabControl_ColorChoice = new QStackedWidget(GroupBox_FontColor);
    TabControl_ColorChoice->setObjectName(QStringLiteral("TabControl_ColorChoice"));
    // Both pages are created without a parent; addWidget below hands them to the stack, where page
    // 0 is the panel and page 1 is the list.
    TabItem1_ColorPanel = new QWidget;
    TabItem1_ColorPanel->setObjectName(QStringLiteral("TabItem1_ColorPanel"));
    TabItem2_ColorList = new QWidget;
    TabItem2_ColorList->setObjectName(QStringLiteral("TabItem2_ColorList"));
    TabControl_ColorChoice->addWidget(TabItem1_ColorPanel);
    TabControl_ColorChoice->addWidget(TabItem2_ColorList);

    // Every control is created under the panel page; the list box is moved onto the list page
    // further down.
    Colors = new TColorChoiceControls(
        TabItem1_ColorPanel,
        {.panelName = QStringLiteral("ColorPanel_FontColor"),
         .captions = {QStringLiteral("Alpha"), QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")},
         .codeOnEveryKeystroke = false});

    Colors->ColorPanel->setFixedSize(150, 150);
    Colors->ColorBox_ColorSample->setFixedSize(50, 50);
    Colors->Edit_ColorValue->setFixedWidth(100);
    auto* side = new QVBoxLayout;
    side->addWidget(Colors->ColorBox_ColorSample, 0, Qt::AlignHCenter);
    side->addWidget(Colors->Label_ColorValue);
    side->addWidget(Colors->Edit_ColorValue);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(Colors->ColorPanel);
    top->addLayout(side);
    auto* page1 = new QVBoxLayout(TabItem1_ColorPanel);
    page1->setContentsMargins(0, 0, 0, 0);
    page1->addLayout(top);
    for (TComboTrackBar* bar : {Colors->ComboTrackBar_Color_Alpha, Colors->ComboTrackBar_Color_Red,
                                Colors->ComboTrackBar_Color_Green, Colors->ComboTrackBar_Color_Blue}) {
        bar->captionLabel()->setFixedWidth(40);
        page1->addWidget(bar);
    }
    page1->addStretch(1);

    // The list box starts on the panel page with the other controls, so reparenting it is what
    // puts it on the second page.
    Colors->ColorListBox1->setParent(TabItem2_ColorList);
    auto* page2 = new QVBoxLayout(TabItem2_ColorList);
    page2->setContentsMargins(0, 0, 0, 0);
    page2->addWidget(Colors->ColorListBox1);

    Button_ColorSelectChange = new QPushButton(QStringLiteral("切替"), GroupBox_FontColor);
    Button_ColorSelectChange->setObjectName(QStringLiteral("Button_ColorSelectChange"));
    Button_ColorSelectChange->setAutoDefault(false);
    auto* colorLayout = new QVBoxLayout(GroupBox_FontColor);
    colorLayout->addWidget(TabControl_ColorChoice, 1);
    colorLayout->addWidget(Button_ColorSelectChange, 0, Qt::AlignRight);
    GroupBox_FontColor->setFixedWidth(300);
    // m_columns already holds the font list and the middle column from the base constructor, so
    // this group becomes the rightmost column.
    m_columns->addWidget(GroupBox_FontColor);

    connect(Colors, &TColorChoiceControls::colorChosen, this, &TDialog_FontSelect::ColorChangedByUser);
    // With exactly two pages, 1 - index flips between 0 and 1 on each click.
    connect(Button_ColorSelectChange, &QPushButton::clicked, this,
            [this] { TabControl_ColorChoice->setCurrentIndex(1 - TabControl_ColorChoice->currentIndex()); });

    // At creation: opaque black on the panel page.
    Colors->ShowColor(0xFF000000u);
    TabControl_ColorChoice->setCurrentIndex(0);
    // 300 pixels wider than the font-only dialog's 560, which is the fixed width of the colour
    // group.
    resize(860, 440);
}

// The base calls this while its setting flag is up, so any colorChosen the controls emit here is
// dropped by ColorChangedByUser and nothing reaches the target.
void TDialog_FontSelect::ShowBackupColor(TAlphaColor color) { Colors->ShowColor(color); }
