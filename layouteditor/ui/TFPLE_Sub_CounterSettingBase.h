#pragma once

#include "layouteditor/ui/TCounterFontTarget.h"
#include "layouteditor/ui/TFPLE_SubFrameBase.h"
#include "mainwindow/CounterTypes.h"
#include "mainwindow/ui/ICounterSettingPage.h"

#include <QPointer>

#include <array>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class TColorButton;
class TComboTrackBar;
class TFPCounter;
class TTaggedImage;

// The object names of the controls the counter value page and the ratio page share; each page
// names them its own way (the layout file finds them by these names).
struct TCounterPageNames {
    const char* show;
    const char* showText;
    const char* posX;
    const char* posY;
    const char* width;
    const char* height;
    const char* shadow;
    const char* backGroundColor;
    const char* rotateAngle;
    const char* rotateBasePoint;
    const char* lineThickness;
    const char* lineThicknessText;
    const char* lineColor;
    const char* lineColorText;
    const char* valueType;
    const char* valueTypeTabs;
    const char* fontHorz;
    const char* fontVert;
    const char* margin;
    const char* border;
    const char* fontName;
    const char* fontSize;
    const char* fontSelect;
    const char* colorPrefix;    // colour buttons: prefix + row + "_" + kind
    const char* colorRowPrefix; // colour row layouts: prefix + state
};

// What the counter value page and the counter ratio page share: a property frame bound to one
// counter of the main window, with its placement, frame, rendering choice, the five states'
// digit-image previews and the text settings with the fifteen state colours. Every control
// change goes into the counter at once; the controls are what the layout file stores. While no
// counter is bound every handler does nothing.
class TFPLE_Sub_CounterSettingBase : public TFPLE_SubFrameBase, public ICounterSettingPage {
    Q_OBJECT
public:
    ~TFPLE_Sub_CounterSettingBase() override;

    // The counter the page is bound to (nullptr before its binding).
    TFPCounter* BoundCounter() const;

    // The five previews and their "一覧" buttons, by state (TCounterImageType order).
    static constexpr int kStateCount = 5;
    TTaggedImage* Preview(int state) const { return m_previews[size_t(state)]; }
    QPushButton* PreviewButton(int state) const { return m_previewButtons[size_t(state)]; }
    // The rows of the image group and of the colour group, by state; their captions.
    QWidget* ImageRow(int state) const { return m_imageRows[size_t(state)]; }
    QWidget* ColorRow(int state) const { return m_colorRows[size_t(state)]; }
    QLabel* ImageRowCaption(int state) const { return m_imageCaptions[size_t(state)]; }
    QLabel* ColorRowCaption(int state) const { return m_colorCaptions[size_t(state)]; }
    // The colour buttons of a state: 0 font colour, 1 outline, 2 background.
    TColorButton* StateColorButton(int state, int part) const { return m_colors[size_t(state)][size_t(part)]; }
    // The image settings (0) or the text settings (1) shown.
    int ValueTypeTabIndex() const;

    // Draws the counter's value image again in its present look, with no change effect (also
    // for counters whose effect slides each new value in).
    static void RedrawLookWithoutEffect(TFPCounter* counter);

    // Hands the five preview tags to the counter (an empty entry falls back), then shows the
    // previews again from the counter.
    void SetCounterImageIndexToCounter();
    // Hands the fifteen state colours to the counter, then reads the font part back.
    void SetCounterTextColorToCounter();

    // ---- ICounterSettingPage ----
    void SetValueTypeControl(int itemIndex) override;
    void ShowCounterFont(const QFont& font) override;

    // ---- The layout file ----
    void RunLayoutStep(TLayoutPageStep step) override;
    bool HasItemFont() const override { return true; }
    TLayoutFont ItemLayoutFont() const override;
    void SetItemLayoutFont(const TLayoutFont& font) override;

    // ---- The selection on the main window ----
    QGraphicsObject* LayoutItem() const override;
    QSpinBox* PositionXBox() const override { return m_posX; }
    QSpinBox* PositionYBox() const override { return m_posY; }
    QSpinBox* WidthBox() const override { return m_width; }
    QSpinBox* HeightBox() const override { return m_height; }
    bool PositionRelativeToLayer() const override { return true; }

protected:
    bool event(QEvent* event) override;

    // Holds the counter's drawing while the frame takes it on: binding sets a dozen controls
    // whose handlers would each draw the counter whole, at start-up for every counter; it draws
    // once, without an effect, when the hold ends.
    class TBindDrawHold {
    public:
        explicit TBindDrawHold(TFPCounter* counter);
        ~TBindDrawHold();
        TBindDrawHold(const TBindDrawHold&) = delete;
        TBindDrawHold& operator=(const TBindDrawHold&) = delete;

    private:
        QPointer<TFPCounter> m_counter;
        bool m_drawing;
    };

    TFPLE_Sub_CounterSettingBase(const QString& title, const TCounterPageNames& names, QWidget* parent);

    // Stores the counter the handlers work on (the first step of a binding).
    void StoreCounter(TFPCounter* counter);
    // Gives the counter the hint (shown) and this page as its bound page.
    void AttachCounter(TFPCounter* counter, const QString& hint);

    // The index a state's preview shows for the counter's choice, and the one a tag hands the
    // counter: each page has its own fallbacks.
    virtual int PreviewIndex(int state, int index) const = 0;
    virtual int PushIndex(int state, int tag) const = 0;
    // Before the previews are shown: the value page selects the base digits, the ratio page the
    // format from the counter.
    virtual void BeforeCounterImagePreviews() {}
    // The "一覧" of a state.
    virtual void OpenImagePicker(int state) = 0;
    // The number of digit cells the area calculators work with.
    virtual int CalcAreaCells() const = 0;

    // Shows each state's chosen strip in its preview and keeps the index in the preview's tag.
    void ShowCounterImagePreviews();
    // Font labels, alignment, margin, outline width and the fifteen colours from the counter.
    void GetCounterFontSettingFromCounter();
    // Visibility, position, size, background, rotation, frame line and shadow from the counter,
    // then its rendering choice.
    void ReadPlacementFromCounter();
    void ReadValueTypeFromCounter();

    // The bonus-state rows of both groups shown or hidden, the four captions set.
    void ShowStateRow(int state, bool visible, const QString& imageCaption, const QString& colorCaption);

    // The area calculators: "サイズを指定して計算" and "画像(通常)の元サイズから計算".
    void CalcAreaBySize();
    void CalcAreaByStrip();

    // Places a group below the ones the page has, or at an index of the setting area.
    QGridLayout* m_calcGrid = nullptr;
    QWidget* m_textTab = nullptr;
    int m_valueTypeTabsIndex = 0;

    QPointer<TFPCounter> m_counter;
    QCheckBox* m_show = nullptr;
    QSpinBox* m_posX = nullptr;
    QSpinBox* m_posY = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QCheckBox* m_shadow = nullptr;
    TColorButton* m_backGroundColor = nullptr;
    TComboTrackBar* m_rotateAngle = nullptr;
    QComboBox* m_rotateBasePoint = nullptr;
    QComboBox* m_lineThickness = nullptr;
    TColorButton* m_lineColor = nullptr;
    QComboBox* m_valueType = nullptr;
    QStackedWidget* m_valueTypeTabs = nullptr;
    int m_valueTypeTab = 0;
    QSpinBox* m_digitWidth = nullptr;
    QSpinBox* m_digitHeight = nullptr;
    QPushButton* m_calcBySize = nullptr;
    QPushButton* m_calcByStrip = nullptr;
    QComboBox* m_fontHorz = nullptr;
    QComboBox* m_fontVert = nullptr;
    QComboBox* m_margin = nullptr;
    QComboBox* m_border = nullptr;
    QLabel* m_fontName = nullptr;
    QLabel* m_fontSize = nullptr;
    QPushButton* m_fontSelect = nullptr;
    std::array<QWidget*, kStateCount> m_imageRows{};
    std::array<QLabel*, kStateCount> m_imageCaptions{};
    std::array<QPushButton*, kStateCount> m_previewButtons{};
    std::array<TTaggedImage*, kStateCount> m_previews{};
    std::array<QWidget*, kStateCount> m_colorRows{};
    std::array<QLabel*, kStateCount> m_colorCaptions{};
    std::array<std::array<TColorButton*, 3>, kStateCount> m_colors{};

private:
    void Build(const TCounterPageNames& names);
    void BuildImageTab(QWidget* tab);
    void BuildTextTab(QWidget* tab, const TCounterPageNames& names);
    void Connect();
    // The rendering choice's page of settings: chosen at once, brought forward in the stack once
    // the frame is polished.
    void ShowValueTypeTab(int index);
    void BringValueTypeTabForward();
    // A change of position, size, colour, alignment, outline or margin redraws the counter
    // without its change effect.
    template <typename F> void WithoutEffect(F&& apply);
    void PositionChanged();
    void SizeChanged();
    void StateColorChanged(int state, int part, TAlphaColor color);

    TCounterFontTarget m_fontTarget;
};
