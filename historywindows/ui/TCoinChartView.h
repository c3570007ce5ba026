#pragma once

#include <QGraphicsView>

class TFPCoinChart;

// Shows one coin-difference chart filling the view, as the body of the coin chart window: the
// chart item is the same one the main window shows on its information layer.
class TCoinChartView : public QGraphicsView {
    Q_OBJECT
public:
    explicit TCoinChartView(QWidget* parent = nullptr);

    TFPCoinChart* Chart() const { return m_chart; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TFPCoinChart* m_chart;
};
