// Stand-in until this module is built.
#include "cpu/interpreter.h"

void qv_interpret(QVContext*, uint16_t) {}
