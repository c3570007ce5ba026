/*
 * Hosts a single TFPCoinChart in its own scene and keeps it the viewport's size. On every resize
 * the scene rect and the chart size follow the viewport, so the chart fills the view with no
 * scrolling.
 */
#include "historywindows/ui/TCoinChartView.h"

#include "historywindows/ui/TFPCoinChart.h"

#include <QGraphicsScene>
#include <QResizeEvent>

TCoinChartView::TCoinChartView(QWidget* parent) : QGraphicsView(parent) {
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::TextAntialiasing);
    // The chart is created without a parent; addItem hands it to the scene, which this view owns.
    m_chart = new TFPCoinChart;
    m_chart->setObjectName(QStringLiteral("FPCoinChart1"));
    scene->addItem(m_chart);
}

void TCoinChartView::resizeEvent(QResizeEvent* event) {
    // The base handler runs first so the viewport already has its new size.
    QGraphicsView::resizeEvent(event);
    const QSize size = viewport()->size();
    scene()->setSceneRect(0, 0, size.width(), size.height());
    m_chart->SetSize(QSizeF(size));
}
