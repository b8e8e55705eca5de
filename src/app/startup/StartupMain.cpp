// Quintrix: five in a row against the computer.
#include "app/startup/Startup.h"

int main(int argc, char* argv[]) {
    return quintrix::RunQuintrix(argc, argv);
}
