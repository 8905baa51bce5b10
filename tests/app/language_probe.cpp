// Starts as Lumenpad does, with the environment it was given, and prints
// what the interface would read: the chosen language, a menu title of ours
// and a shortcut as Qt names its keys.
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLocale>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const lumen::InterfaceLanguage language(QLocale::system());
    std::printf("%s\n%s\n%s\n", qPrintable(language.language()),
                qPrintable(QCoreApplication::translate("lumen::LumenApp", "Edit")),
                qPrintable(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S).toString(QKeySequence::NativeText)));
    return 0;
}
