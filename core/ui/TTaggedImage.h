#pragma once

#include <QImage>
#include <QWidget>

// A picture shown over the transparency checkerboard, carrying a number of its own, its tag: the
// previews of the digit strips, whose tag is the table index the page holds for a state. The
// tag has no change signal; the control-value setters set and read it like a number box's
// value (Int), and nothing fires.
class TTaggedImage : public QWidget {
    Q_OBJECT
public:
    explicit TTaggedImage(QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // The picture, drawn scaled to the widget's height (never wider than the widget), from the
    // left; a null image shows nothing over the background.
    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);
    // The checkerboard behind the picture (the back image); off shows the plain background.
    bool BackVisible() const { return m_backVisible; }
    void SetBackVisible(bool visible);
    // The picture itself; hidden leaves the background alone.
    bool ImageVisible() const { return m_imageVisible; }
    void SetImageVisible(bool visible);
    // Fits the picture into the whole widget instead of its height.
    void SetStretch(bool stretch);

    QSize sizeHint() const override { return m_hint; }
    void SetSizeHint(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QSize m_hint{150, 22};
    int m_tag = 0;
    bool m_backVisible = true;
    bool m_imageVisible = true;
    bool m_stretch = false;
};
