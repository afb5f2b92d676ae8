// Stand-in until this module is built.
#include "cpu/timed_flow.h"

void vxrt_timed_stack_write16(QVContext*, uint16_t, uint8_t, bool, uint16_t) {}
uint16_t vxrt_timed_stack_read16(QVContext*, uint8_t, bool) { return 0; }
void vxrt_timed_push16(QVContext*, uint16_t) {}
uint16_t vxrt_timed_pop16(QVContext*) { return 0; }
void vxrt_timed_call(QVContext*, uint16_t, uint16_t) {}
void vxrt_timed_call_after_imm16(QVContext*, uint16_t, uint16_t) {}
void vxrt_timed_rst(QVContext*, uint8_t, uint16_t) {}
void vxrt_timed_ret(QVContext*) {}
void vxrt_timed_ret_cc(QVContext*) {}
void vxrt_timed_reti(QVContext*) {}
void vxrt_timed_jump(QVContext*, uint16_t, uint8_t) {}
void vxrt_timed_inc16(QVContext*, QVPair) {}
void vxrt_timed_dec16(QVContext*, QVPair) {}
uint8_t vxrt_timed_hl_read_auto(QVContext*, int8_t) { return 0xFF; }
void vxrt_timed_hl_write_auto(QVContext*, uint8_t, int8_t) {}
uint16_t vxrt_timed_add_sp(QVContext*, uint16_t) { return 0; }
uint16_t vxrt_timed_ld_hl_sp_n(QVContext*, uint16_t) { return 0; }
void vxrt_execute_halt(QVContext*, uint16_t, uint32_t) {}
void qv_stop(QVContext*) {}
