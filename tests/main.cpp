/*
 * Prepares the process before Qt starts, then runs all the registered tests.
 */
#include "support/TestEnvironment.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    prepareTestProcess();
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
