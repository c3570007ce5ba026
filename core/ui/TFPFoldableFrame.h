#pragma once

#include <QFrame>

class QLabel;
class QToolButton;
class QVBoxLayout;

// The foldable frame the property frames of both editors share (model definitions and layout):
// an inner base with a title bar (title and fold button) over the settings area. Folded, only
// the title bar is left and the frames stacked below move up. A frame keeps its fold state until
// the user (or its owner) changes it; loading, saving and resetting leave it alone.
class TFPFoldableFrame : public QFrame {
    Q_OBJECT
public:
    // A frame that cannot fold has no fold button (the additional-loading panels).
    explicit TFPFoldableFrame(const QString& title, QWidget* parent = nullptr, bool foldable = true,
                              bool startOpen = true);

    // The fold state: 1 folded, 0 open.
    int Tag() const { return m_tag; }
    // The fold button: folds an open frame and opens a folded one.
    void SpeedButton_OpenCloseClick();
    bool IsOpen() const { return m_tag == 0; }
    void SetOpen(bool open);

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
