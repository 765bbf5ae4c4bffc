#include "funcoes.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::printf("%s\n", qPrintable(GetBuildInfo(u"TRELM GO")));
    return 0;
}
