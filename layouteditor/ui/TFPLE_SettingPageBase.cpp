/*
 * Gives every layout-editor settings page its title, description and tab control, and holds the
 * records its helpers fill: scroll boxes in m_scrollBoxes, frames in m_frames by field name, and
 * tab names queued in m_tabsToShow until the first show. Subclass constructors call AddScrollTab,
 * AddSubTabs and AddFrame, then ShowTab. Tab maps a name to a scroll box or sub-tab host, and
 * BringTabForward selects it in every tab control above it.
 */
#include "layouteditor/ui/TFPLE_SettingPageBase.h"

#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "layouteditor/ui/TFramedVertScrollBox.h"

#include <QLabel>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

TFPLE_SettingPageBase::TFPLE_SettingPageBase(const QString& title, const QString& info, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    Label_FrameTitle_Caption = new QLabel(title, this);
    Label_FrameTitle_Caption->setObjectName(QStringLiteral("Label_FrameTitle_Caption"));
    Label_FrameTitle_Caption->setAlignment(Qt::AlignCenter);
    Label_FrameTitle_Caption->setStyleSheet(
        QStringLiteral("QLabel { background: #DDE6F1; border: 1px solid #A9B6C8; border-radius: 3px; padding: 4px; }"));
    QFont f = Label_FrameTitle_Caption->font();
    f.setPixelSize(18);
    Label_FrameTitle_Caption->setFont(f);
    layout->addWidget(Label_FrameTitle_Caption);
    Label_FrameTitle_Info = new QLabel(info, this);
    Label_FrameTitle_Info->setObjectName(QStringLiteral("Label_FrameTitle_Info"));
    Label_FrameTitle_Info->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(Label_FrameTitle_Info);
    TabControl_Main = new QTabWidget(this);
    TabControl_Main->setObjectName(QStringLiteral("TabControl_Main"));
    layout->addWidget(TabControl_Main, 1);
}

TFramedVertScrollBox* TFPLE_SettingPageBase::AddScrollTab(QTabWidget* tabs, const QString& tabName, const QString& text,
                                                          const QString& scrollName) {
    auto* box = new TFramedVertScrollBox(tabs);
    box->setObjectName(scrollName);
    // The tab name is kept as a property, while the object name is scrollName; Tab() matches
    // scroll boxes by this property.
    box->setProperty("tabName", tabName);
    tabs->addTab(box, text);
    m_scrollBoxes.append(box);
    return box;
}

QTabWidget* TFPLE_SettingPageBase::AddSubTabs(QTabWidget* tabs, const QString& tabName, const QString& text) {
    auto* host = new QWidget(tabs);
    // The host carries the tab name as its object name, so Tab() reaches it through findChild.
    host->setObjectName(tabName);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* sub = new QTabWidget(host);
    layout->addWidget(sub);
    tabs->addTab(host, text);
    return sub;
}

void TFPLE_SettingPageBase::AddFrame(TFramedVertScrollBox* box, const QString& field, TFPLE_SubFrameBase* frame) {
    frame->setProperty("fieldName", field);
    box->AddFrame(frame);
    // A repeated field name replaces the earlier lookup entry, but both frames stay in their
    // boxes.
    m_frames.insert(field, frame);
}

void TFPLE_SettingPageBase::SetWheelScrolls(bool on) {
    for (TFramedVertScrollBox* box : m_scrollBoxes)
        box->SetWheelScrolls(on);
}

QWidget* TFPLE_SettingPageBase::Tab(const QString& name) const {
    for (TFramedVertScrollBox* box : m_scrollBoxes)
        if (box->property("tabName").toString() == name)
            return box;
    // Sub-tab hosts are found here by object name; an unknown name gives nullptr.
    return findChild<QWidget*>(name);
}

void TFPLE_SettingPageBase::ShowTab(const QString& name) {
    if (m_shownOnce)
        BringTabForward(name);
    else
        m_tabsToShow.append(name);
}

void TFPLE_SettingPageBase::showEvent(QShowEvent* event) {
    if (!m_shownOnce) {
        m_shownOnce = true;
        // std::exchange empties the queue first; names apply in the order asked, so on each tab
        // control the last one wins.
        for (const QString& name : std::exchange(m_tabsToShow, {}))
            BringTabForward(name);
    }
    QWidget::showEvent(event);
}

void TFPLE_SettingPageBase::BringTabForward(const QString& name) {
    QWidget* tab = Tab(name);
    // Walk up: every tab control on the way shows the page that leads to the tab.
    for (QWidget* w = tab; w && w != this; w = w->parentWidget()) {
        // A QTabWidget's pages sit in its internal stack, so the control is the page's
        // grandparent. A sub-tab box is selected in its inner control, and two levels up its host
        // is selected in TabControl_Main. A null tab skips the loop.
        auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    }
}
