#pragma once

#include <QFont>
#include <QGraphicsObject>

// The caption of a sub counter on the main window's sub-counter layer: the counter's name in a
// box of its own size. The sub-counter tile sets the text (its built-in text
// for normal play); the layout decides where it stands.
class TSubCounterCaptionItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit TSubCounterCaptionItem(QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), m_size); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetDefaultText(const QString& text);
    QString Text() const { return m_text; }
    QSizeF Size() const { return m_size; }
    void SetSize(const QSizeF& size);
    void SetTextFont(const QFont& font);
    QFont TextFont() const { return m_font; }
    void SetTextColor(QRgb color);
    // Left, centred (the start) or right within the box.
    void SetTextAlignHriz(Qt::Alignment align);

private:
    QString m_text;
    QSizeF m_size{80, 18};
    QFont m_font;
    QRgb m_color = 0xFFC8D8E8;
    Qt::Alignment m_align = Qt::AlignHCenter;
};
