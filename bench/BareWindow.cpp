#include <QGuiApplication>
#include <QQmlApplicationEngine>

// The least that any Qt Quick program does: what the game's launch and memory are measured against.
int main(int argc, char** argv)
{
    const QGuiApplication qt(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData(R"(import QtQuick
                    Window { width: 450; height: 800; visible: true; Text { text: "Hello" } })");
    return QGuiApplication::exec();
}
