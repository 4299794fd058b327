// Runs a command in a home folder of its own (ownhome.h): the tests of the
// build that are scripts, and whatever they start, leave the user's alone.
#include "ownhome.h"

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    COwnHome home;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return 2;
    // A command ended by a signal fails as a shell reports it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
