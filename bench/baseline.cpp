// A bare Qt window: what every program of the suite costs at the least to start and paint.
// With "--chinese" the window shows one line of Chinese in the Noto CJK SC serif face, the
// least that a window in Chinese costs. It ends as the programs do when the benchmark runs
// them: at once after its first paint, without tearing anything down.

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

namespace {

class BareWindow : public QWidget {
protected:
    bool event(QEvent *event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, [] { std::_Exit(EXIT_SUCCESS); });
        return QWidget::event(event);
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(640, 480);
    if (QApplication::arguments().contains(QStringLiteral("--chinese"))) {
        QFont font(QStringLiteral("Noto Serif CJK SC"));
        font.setPointSize(9);
        auto *line = new QLabel(QStringLiteral("起重机设计计算：参数输入"), &window);
        line->setFont(font);
        (new QVBoxLayout(&window))->addWidget(line);
    }
    window.show();
    return QApplication::exec();
}
