/*
 * Lays out a caption, a slider and a spin box in a row, all sharing one range. Whichever part the
 * user moves is copied into the other with both parts' signals blocked, and then valueChanged is
 * emitted once.
 */
#include "core/ui/TComboTrackBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

TComboTrackBar::TComboTrackBar(const QString& caption, int minimum, int maximum, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_caption = new QLabel(caption, this);
    // An empty caption hides its label, so the label takes no space.
    m_caption->setVisible(!caption.isEmpty());
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(minimum, maximum);
    m_slider->setTracking(true);
    m_spin = new QSpinBox(this);
    m_spin->setRange(minimum, maximum);
    // Typed digits are reported on Enter or focus loss, not on each keystroke.
    m_spin->setKeyboardTracking(false);
    m_spin->setAlignment(Qt::AlignRight);
    row->addWidget(m_caption);
    row->addWidget(m_slider, 1);
    row->addWidget(m_spin);
    connect(m_slider, &QSlider::valueChanged, this, &TComboTrackBar::partChanged);
    connect(m_spin, &QSpinBox::valueChanged, this, &TComboTrackBar::partChanged);
}

int TComboTrackBar::value() const { return m_spin->value(); }
int TComboTrackBar::minimum() const { return m_spin->minimum(); }
int TComboTrackBar::maximum() const { return m_spin->maximum(); }

void TComboTrackBar::setValue(int value) {
    const int before = m_spin->value();
    {
        const QSignalBlocker a(m_slider);
        const QSignalBlocker b(m_spin);
        m_slider->setValue(value);
        // The spin box takes the slider's value, which the slider has clamped: on a 0 to 255
        // range, setValue(300) leaves both at 255.
        m_spin->setValue(m_slider->value());
    }
    // Compared with the value from before, so setting the same value emits nothing.
    if (m_spin->value() != before)
        emit valueChanged(m_spin->value());
}

void TComboTrackBar::partChanged(int value) {
    const QSignalBlocker a(m_slider);
    const QSignalBlocker b(m_spin);
    m_slider->setValue(value);
    m_spin->setValue(value);
    emit valueChanged(value);
}
