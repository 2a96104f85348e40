// The floor the planner's start is measured against: the least a Qt program
// of the same shape does. One window of the planner's size with seven empty
// pages, and a timer that fires every second and does nothing.
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(519, 390);
    auto *pages = new QTabWidget(&window);
    for (int i = 1; i <= 7; ++i)
        pages->addTab(new QWidget, QStringLiteral("Page %1").arg(i));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(pages);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(1000);
    window.show();
    return app.exec();
}
