#include <gmock/gmock.h>

#include "host/posix/Installation.h"

// The tests read the catalogue of parlow-tools, which holds the game's content and the tools'.
int main(int argc, char** argv) {
    Host::Installation::ChooseCatalogue("catalogue-tools");
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
