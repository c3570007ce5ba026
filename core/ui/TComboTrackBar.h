#pragma once

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

// A whole-number value with a caption, a track bar to drag and a box to type it in. Both parts
// always show the same value; valueChanged fires once per change, while dragging too.
class TComboTrackBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    explicit TComboTrackBar(const QString& caption, int minimum, int maximum, QWidget* parent = nullptr);

    int value() const;
    // Clamps to the range; emits valueChanged when the value changes (unless signals are blocked).
    void setValue(int value);
    int minimum() const;
    int maximum() const;

    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_spin; }
    QLabel* captionLabel() const { return m_caption; }

signals:
    void valueChanged(int value);

private:
    void partChanged(int value);

    QLabel* m_caption = nullptr;
    QSlider* m_slider = nullptr;
    QSpinBox* m_spin = nullptr;
};
