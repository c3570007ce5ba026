#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTabWidget;
class TFPLE_SubFrameBase;
class TFramedVertScrollBox;
class TForm_Main;

// A page of the layout editor, one per layer of the main window: a title, a description and a
// tab control whose tabs (and sub-tabs) each hold a scroll box of property frames. A page builds
// itself and keeps its frames under their field names; the editor binds them to the items and
// the layout file reaches them by those names.
class TFPLE_SettingPageBase : public QWidget {
    Q_OBJECT
public:
    TFPLE_SettingPageBase(const QString& title, const QString& info, QWidget* parent = nullptr);

    QLabel* Label_FrameTitle_Caption = nullptr;
    QLabel* Label_FrameTitle_Info = nullptr;
    QTabWidget* TabControl_Main = nullptr;

    // The property frame of that field, or nullptr.
    TFPLE_SubFrameBase* Frame(const QString& field) const { return m_frames.value(field); }
    const QHash<QString, TFPLE_SubFrameBase*>& Frames() const { return m_frames; }
    // The tab or sub-tab of that name, or nullptr.
    QWidget* Tab(const QString& name) const;
    // Every scroll box of the page, in creation order.
    const QList<TFramedVertScrollBox*>& ScrollBoxes() const { return m_scrollBoxes; }
    // Shows the tab (a sub-tab also shows the tab that holds it). Before the page is first shown
    // the choice waits for that show: bringing a tab forward polishes and lays out every control
    // on it, work a page the user has not opened yet need not do (and its bold frame titles
    // alone would load a bold CJK face at start-up).
    void ShowTab(const QString& name);

    // Binds the page's property frames to the main window's items, each with its hint, as the
    // editor does once at its creation; then the page shows its first tab.
    virtual void BindItems(TForm_Main* form) { Q_UNUSED(form); }

protected:
    void showEvent(QShowEvent* event) override;

    // A tab holding a scroll box.
    TFramedVertScrollBox* AddScrollTab(QTabWidget* tabs, const QString& tabName, const QString& text,
                                       const QString& scrollName);
    // A tab holding a second tab control, whose tabs are added with AddScrollTab.
    QTabWidget* AddSubTabs(QTabWidget* tabs, const QString& tabName, const QString& text);
    // Puts the frame into the scroll box, below the frames there, under its field name.
    void AddFrame(TFramedVertScrollBox* box, const QString& field, TFPLE_SubFrameBase* frame);
    // Turning the wheel over this page does not scroll it.
    void SetWheelScrolls(bool on);

private:
    void BringTabForward(const QString& name);

    QHash<QString, TFPLE_SubFrameBase*> m_frames;
    bool m_shownOnce = false;
    QStringList m_tabsToShow;
    QList<TFramedVertScrollBox*> m_scrollBoxes;
};
