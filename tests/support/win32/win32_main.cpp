// The Win32 tests' start: the thread set up as the program's (common controls, OLE), then the
// tests.
#include <gtest/gtest.h>

#include "forms/application.h"

int wmain(int argc, wchar_t** argv) {
    korvalen::win32::Application application;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
