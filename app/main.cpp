#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vorbix"));
    QApplication::setApplicationName(QStringLiteral("Vorbix"));
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Vorbix"));
    fenster.show();
    return app.exec();
}
