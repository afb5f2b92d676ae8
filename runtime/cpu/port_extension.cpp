// Stand-in until this module is built.
#include "cpu/port_extension.h"

uint32_t vxrt_port_input(QVContext*, const QVPortInput*) { return 0; }
QVPortSnapshot* vxrt_port_snapshot(QVPortSnapshot*, QVContext*) { return nullptr; }
void vxrt_port_detach(QVContext*) {}
