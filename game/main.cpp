// The program's entry. SDL needs no main shim on this platform, so the command
// line reaches the launcher as the C runtime hands it over.

#include "game.h"

int main(int argc, char** argv) { return Tolvermoor__USA__Rodevu__main(argc, argv); }
