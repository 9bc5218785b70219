// The only file outside src/tools that knows the tools: parlow-tools is the game with them plugged in.
#include "main/Desktop.h"
#include "tools/RegisterTools.h"

int main(int argc, char** argv) {
    return Game::RunOnDesktop(argc, argv,
                              {"Parlow with the developer's tools.", "catalogue-tools", &Game::RegisterTools});
}
