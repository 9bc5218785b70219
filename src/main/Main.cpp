/*
 * Starts the plain game on the desktop, without extra registrations.
 */
#include "main/Desktop.h"

int main(int argc, char** argv) {
    return Game::RunOnDesktop(argc, argv, {"Parlow: match, merge and do up the house.", "catalogue", nullptr});
}
