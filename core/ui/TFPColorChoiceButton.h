#pragma once

#include "core/SharedTypes.h"

#include <QWidget>

class QPushButton;
class TColorSwatch;

// A small colour-swatch button (80 × 22) that opens the colour dialog on itself. The swatch
// shows the chosen colour over a checkerboard. It raises no change event of its own: whoever
// places one reads ChoiceColor.
class TFPColorChoiceButton : public QWidget {
    Q_OBJECT
public:
    explicit TFPColorChoiceButton(QWidget* parent = nullptr);

    TAlphaColor ChoiceColor() const { return workChoiceColor; }
    void setChoiceColor(TAlphaColor color);

    QSize sizeHint() const override { return {80, 22}; }

    QPushButton* BaseButton = nullptr;
    TColorSwatch* Rectangle_SelectedColor = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TAlphaColor workChoiceColor = 0xFF000000u;
};
