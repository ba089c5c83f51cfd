/*
 * Runs the tests on the library in the given folder, provided the regional settings match the
 * given language. GoogleTest removes its own options first, so exactly two arguments must remain.
 */
#include "tests/support/fixture.h"

#include <cstdio>

int main(int count, char** arguments) {
    testing::InitGoogleTest(&count, arguments);
    if (count != 3) {
        std::puts("usage: zelvano_tests FOLDER_OF_THE_LIBRARY de|en [--gtest_...]");
        return 2;
    }
    if (GetUserDefaultLCID() != (std::string_view{arguments[2]} == "de" ? 0x407u : 0x409u)) {
        std::printf("The regional settings are not \"%s\".\n", arguments[2]);
        return 2;
    }
    CoInitialize(nullptr);
    test::productFolder = std::filesystem::absolute(arguments[1]);
    return RUN_ALL_TESTS();
}
