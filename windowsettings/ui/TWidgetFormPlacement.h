#pragma once

#include "windowsettings/IFormPlacement.h"

class QWidget;

// A real window as the window-setting documents place it: by its client area's position and
// size, the centring and desktop check being the shared placement helpers on the primary screen.
class TWidgetFormPlacement : public IFormPlacement {
public:
    explicit TWidgetFormPlacement(QWidget* form) : m_form(form) {}

    int Top() const override;
    int Left() const override;
    int Width() const override;
    int Height() const override;
    void SetTop(int top) override;
    void SetLeft(int left) override;
    void SetWidth(int width) override;
    void SetHeight(int height) override;
    QPoint CenteredPos() const override;
    void KeepOnDesktop() override;
    TFormNormalBounds NormalBounds() const override;

private:
    QWidget* m_form;
};
