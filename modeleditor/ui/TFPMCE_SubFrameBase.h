#pragma once

#include <QFrame>

class QLabel;
class QToolButton;
class QVBoxLayout;

// The foldable frame every sub-frame of the editor's pages shares: an inner base with a title
// bar (title and fold button) over the settings area. Folded, only the title bar is left and
// the sub-frames stacked below move up. A sub-frame starts open and keeps its fold state until
// the user changes it; loading, saving and resetting leave it alone.
class TFPMCE_SubFrameBase : public QFrame {
    Q_OBJECT
public:
    // A frame that cannot fold has no fold button (the additional-loading panels).
    explicit TFPMCE_SubFrameBase(const QString& title, QWidget* parent = nullptr, bool foldable = true);

    // The fold state: 1 folded, 0 open.
    int Tag() const { return m_tag; }
    // The fold button: folds an open frame and opens a folded one.
    void SpeedButton_OpenCloseClick();

    QFrame* Rectangle_InBase = nullptr;
    QFrame* Rectangle_Title = nullptr;
    QLabel* Label_SettingTitle = nullptr;
    QToolButton* SpeedButton_OpenClose = nullptr;
    QWidget* Layout_Setting = nullptr;
    QFrame* Rectangle_SettingBase = nullptr;

protected:
    // Where a sub-frame puts its controls, top to bottom.
    QVBoxLayout* settingLayout() const { return m_settingLayout; }

private:
    int m_tag = 1;
    QVBoxLayout* m_settingLayout = nullptr;
};
