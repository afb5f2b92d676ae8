// The port-module hooks without a module attached.

#include <gtest/gtest.h>

#include "cpu/port_extension.h"
#include "support/test_context.h"

namespace {

// Calls the hooks with a live context and with null: input reports the missing module before it
// judges the code or the pointers, snapshot clears even a word dirtied beforehand, and detach
// accepts a null context.
TEST(PortExtension, WithoutAModuleEveryHookTakesItsNoModulePath) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  const QVPortInput invalid_code = {11, 0};
  EXPECT_EQ(vxrt_port_input(ctx.get(), &invalid_code), QV_PORT_STATUS_NO_MODULE) << "the module test comes first";
  EXPECT_EQ(vxrt_port_input(nullptr, nullptr), QV_PORT_STATUS_NO_MODULE);
  QVPortSnapshot snapshot;
  snapshot.words[6] = ~0ull;
  EXPECT_EQ(vxrt_port_snapshot(&snapshot, ctx.get()), &snapshot);
  for (uint64_t word : snapshot.words) EXPECT_EQ(word, 0u);
  vxrt_port_detach(ctx.get());
  vxrt_port_detach(nullptr);
}

}  // namespace
