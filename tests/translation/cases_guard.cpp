// The guard of the translation tests' guarded routine: it counts its entries and
// then enters the routine's translation.

#include "cases_guard.h"

namespace translation_cases {

QVTransfer func_02f1(QVContext* ctx);

int guard_entries = 0;

QVTransfer guard_count(QVContext*) {
  ++guard_entries;
  return vxrt_continue_in(func_02f1);
}

}  // namespace translation_cases
