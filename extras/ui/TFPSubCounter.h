#pragma once

#include "core/SharedTypes.h"
#include "extras/ISubCounterCoreView.h"
#include "extras/SubCounterTypes.h"
#include "extras/TSubCounterCore.h"

#include <QWidget>

#include <memory>

class ISubCounterMainItems;
class QLabel;
class QToolButton;
class TSubCounterGroup;
struct TSubCounterButtonIcons;

// One sub-counter tile (100 x 117): the counter's caption, its value in a box (black, red while
// an automatic count runs), its mode and ratio, and the row of buttons its type uses (plus,
// minus, clear; or start up / start down and stop). The tile owns the counter's rules
// (Core()), shows what they say and mirrors value, ratio and caption into the main window's
// items. Its index 0..7 is its tag. The focused tile has a 2-pixel outline in the outline
// colour, the others a 1-pixel black one.
class TFPSubCounter : public QWidget, private ISubCounterCoreView {
    Q_OBJECT
public:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 117;

    TFPSubCounter(int tag, QWidget* parent = nullptr);
    ~TFPSubCounter() override;

    int Tag() const { return m_tag; }
    TSubCounterCore& Core() { return m_core; }
    const TSubCounterCore& Core() const { return m_core; }
    // The window's rules (focus, sums, the shared sound switches); nullptr: no window.
    void SetGroup(TSubCounterGroup* group) { m_group = group; }

    // Back to the first state (value 0, no ratio base yet, blue outline, focus off).
    void SubCounterInit();
    // Links the main window's items: first SubCounterInit, then the items show this counter.
    void SetLinkItemsOnFormMain(ISubCounterMainItems* items);

    void SetCounterFocus(bool NewValue);
    bool CounterNowFocused() const { return workCounterNowFocused; }
    void SetCounterOuterLineColor(TAlphaColor NewColor);
    TAlphaColor CounterOuterLineColor() const { return workCounterOuterLineColor; }

    // What the tile shows, for tests.
    QString CaptionText() const;
    QString ValueText() const;
    QString ModeText() const;
    QString RatioText() const;
    bool RatioLabelShown() const;
    int ValueFontPixelSize() const;
    QRgb ValueBoxColor() const;
    // The buttons by name ("plus", "minus", "clear", "autoUp", "autoDown", "stop").
    QToolButton* Button(const QString& name) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowCounterValue(int value) override;
    void ShowCounterRatio(const QString& text, float itemValue) override;
    void ShowAutoCountEnabled(bool running) override;
    void ShowCounterSetting(const TSubCounterSetting_NEW_v2& setting) override;

    // Mode text, button row and ratio label for the type.
    void RefreshCountModeDisplay(const TSubCounterSetting_NEW_v2& setting);
    // The largest value font (42 down to 1) whose text fits the value box.
    void FitValueFont(const QString& text);
    void FocusThis();

    void ButtonPlusClick();
    void ButtonMinusClick();
    void ButtonClearClick();
    void ButtonAutoUpClick();
    void ButtonAutoDownClick();
    void ButtonStopClick();

    int m_tag;
    // The buttons' pictures, one set for every tile there is.
    std::shared_ptr<const TSubCounterButtonIcons> m_icons;
    TSubCounterCore m_core;
    TSubCounterGroup* m_group = nullptr;
    ISubCounterMainItems* m_items = nullptr;

    QLabel* Label_Caption = nullptr;
    QLabel* Label_CounterValue = nullptr;
    QLabel* Label_CountMode = nullptr;
    QLabel* Label_CountRatio = nullptr;
    QToolButton* Button_Plus = nullptr;
    QToolButton* Button_Minus = nullptr;
    QToolButton* Button_Clear = nullptr;
    QToolButton* Button_AutoUp = nullptr;
    QToolButton* Button_AutoDown = nullptr;
    QToolButton* Button_Stop = nullptr;

    bool workCounterNowFocused = false;
    TAlphaColor workCounterOuterLineColor = 0xFF0000FF;
    bool workMouseButtonDown = false;
    QRgb m_valueBoxColor = 0xFF000000;
};
