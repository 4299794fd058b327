// The removal of what killed writes left, as a start of the program makes it,
// in a process of its own: the tests run it where this process's id says
// nothing (a process-id namespace of its own). Arguments: the user folder
// whose register lists the folders. Prints how many leftovers it removed.
#include "../ownhome.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    COwnHome home;
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <user folder>\n", argv[0]);
        return 2;
    }
    CSafeFile::UseFolderRegisterIn(QString::fromLocal8Bit(argv[1]));
    std::printf("removed %d\n", CSafeFile::RemoveStaleTemporariesOfRegister());
    return 0;
}
