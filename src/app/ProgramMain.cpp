// Quintrix: five in a row against the computer.
#include "app/Program.h"

int main(int argc, char* argv[]) {
    return quintrix::RunQuintrix(argc, argv);
}
