/*
 * Builds the colour-choice button: a push button that fills the widget, with a swatch inset in it
 * that mirrors workChoiceColor. A click opens the shared colour dialog on this widget, and
 * setChoiceColor keeps the stored colour and the swatch in step.
 */
#include "core/ui/TFPColorChoiceButton.h"

#include "core/ui/EditorDialogs.h"
#include "core/ui/TColorSwatch.h"
#include "core/ui/TDialog_ColorChoice.h"

#include <QPushButton>

TFPColorChoiceButton::TFPColorChoiceButton(QWidget* parent) : QWidget(parent) {
    resize(80, 22);
    BaseButton = new QPushButton(this);
    BaseButton->setObjectName(QStringLiteral("BaseButton"));
    Rectangle_SelectedColor = new TColorSwatch(BaseButton, TColorSwatch::Frame::RoundGrey);
    Rectangle_SelectedColor->setObjectName(QStringLiteral("Rectangle_SelectedColor"));
    Rectangle_SelectedColor->setColor(workChoiceColor);
    connect(BaseButton, &QPushButton::clicked, this, [this] { Dialog_ColorChoice()->ColorChoiceShow(this); });
}

void TFPColorChoiceButton::setChoiceColor(TAlphaColor color) {
    workChoiceColor = color;
    Rectangle_SelectedColor->setColor(color);
}

void TFPColorChoiceButton::resizeEvent(QResizeEvent*) {
    BaseButton->setGeometry(rect());
    // Inset 5 pixels on each side: on the 80 × 22 default, the swatch is 70 × 12.
    Rectangle_SelectedColor->setGeometry(BaseButton->rect().adjusted(5, 5, -5, -5));
}
