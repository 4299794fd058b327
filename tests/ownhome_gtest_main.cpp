// GoogleTest's main, in a home folder of the program's own (ownhome.h).
#include "ownhome.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    COwnHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
