#pragma once

#include "core/CaptureTypes.h"

#include <QFrame>
#include <QPointer>

#include <array>
#include <functional>

class ICounterImageLink;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TFPCounter;
class TTaggedImage;

// One entry of the digit-image picker: its caption, and its strip over the checkerboard. A click
// highlights it.
class TFPSegImageItem : public QFrame {
    Q_OBJECT
public:
    TFPSegImageItem(int tableIndex, const QString& caption, QWidget* parent = nullptr);

    int TableIndex() const { return m_index; }
    QLabel* Label_Caption = nullptr;
    TTaggedImage* Image_SegItem = nullptr;
    // The plain frame (1 pixel, light grey) or the highlight (2 pixels, red).
    void SetHighlighted(bool on);
    bool Highlighted() const { return m_highlighted; }

signals:
    void clicked(int tableIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_index;
    bool m_highlighted = false;
};

// "使用画像の選択": the digit-image picker, opened by a counter page under the preview of one
// state. It lists the entries of the digit-image table that hold a strip, in table order, with
// the state's present choice highlighted; "決定" writes the highlighted index into the counter's
// state and makes the counter's page read the counter again; "キャンセル", Escape and a click
// outside the picker close it without writing anything. One picker serves every page.
class TForm_SegImageSelect : public QFrame {
    Q_OBJECT
public:
    // `link`: the layout editor, which draws every counter again after a choice.
    explicit TForm_SegImageSelect(ICounterImageLink* link = nullptr, QWidget* parent = nullptr);
    ~TForm_SegImageSelect() override;

    void SetCounterImageLink(ICounterImageLink* link) { m_link = link; }

    // The counter and the state the next choice goes to.
    void SettargetCounter(TFPCounter* counter);
    void SettargetCounterImageType(TCounterImageType type) { workTargetCounterImageType = type; }
    TCounterImageType targetCounterImageType() const { return workTargetCounterImageType; }
    TFPCounter* targetCounter() const;

    // Places the picker under the preview, lists the filled entries and highlights the preview's
    // tag; returns at once.
    void ImageSelectShow(TTaggedImage* image);

    // The highlighted table index; an index outside the table highlights nothing and keeps the
    // selection.
    int SelectImageIndex() const { return workSelectImageIndex; }
    void SetSelectImageIndex(int index);

    // The 20 entries in table order.
    TFPSegImageItem* SegObject(int index) const { return m_items[size_t(index)]; }

    void Button_OKClick();
    void Button_CancelClick();

    QScrollArea* VertScrollBox_Items = nullptr;
    QPushButton* Button_OK = nullptr;
    QPushButton* Button_Cancel = nullptr;

    static constexpr int kItemHeight = 32;
    static constexpr int kButtonBarHeight = 39;

private:
    void FillItems();
    void SetClientHeight();

    ICounterImageLink* m_link = nullptr;
    std::array<TFPSegImageItem*, 20> m_items{};
    QVBoxLayout* m_list = nullptr;
    int workSelectImageIndex = 0;
    QPointer<TTaggedImage> workTargetImage;
    QPointer<TFPCounter> workTargetCounter;
    TCounterImageType workTargetCounterImageType = citNormal;
};

// The picker of the run, made on first use: by the maker where one is set (the program makes it in
// its place among its windows, bound to its layout editor), otherwise a plain one that goes with
// the application (tests, tools).
TForm_SegImageSelect* Form_SegImageSelect();
void SetSegImageSelectMaker(std::function<TForm_SegImageSelect*()> maker);
