/*
 * Checks the JSON dump of a machine state: the key order, the values, the exact layout of the
 * text, the escaping of strings and the behaviour when writing fails. The tests fill a context by
 * hand, have it written to state.json in a temporary directory and read it back, either as raw
 * text or parsed. The relative file name works because the directory guard makes its directory the
 * current one, so the guard has to be alive before the first dump.
 */
#include "state/json_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ppu/ppu.h"
#include "support/audio_temp_dir.h"
#include "support/cartridge_images.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"

namespace {

using Json = nlohmann::ordered_json;

// Writes the dump and returns the file's bytes unchanged, so that callers can check spacing and
// line breaks, which parsing would lose. A failed write is reported but does not stop the test.
std::string dump_text(QVContext* ctx) {
  EXPECT_TRUE(qv_context_write_state_json(ctx, "state.json"));
  const std::vector<uint8_t> bytes = read_file_bytes("state.json");
  return std::string(bytes.begin(), bytes.end());
}

Json dump(QVContext* ctx) { return Json::parse(dump_text(ctx)); }

TEST(JsonDump, KeysInOrderWithTheMachineValues) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  load_image(ctx.get(), make_image(0x8000, 0x1B, 3));
  ctx->a = 0x12;
  ctx->sp = 0xDFF0;
  ctx->pc = 0x4321;
  // Wider than 32 bits, so a total cut to 32 bits on its way into the text would show.
  ctx->total_cycles = 0x123456789ull;
  ctx->completed_frames = 77;
  ctx->dispatch_fallbacks = 5;
  ctx->rtc.s = 9;
  // The cycles since the last full second, 1 << 21 = 2097152, come out below as cycle_remainder.
  ctx->rtc.last_time = 1u << 21;
  // Offsets count from FF80: 0x10 is FF90, the last of the 17 bytes in the short list, and 0x7E is
  // FFFE, the last of the 127 in the long one.
  ctx->hram[0x10] = 0xAB;
  ctx->hram[0x7E] = 0xCD;
  // The last byte of bank 0 and the first of bank 1, so a list that starts or ends one byte off
  // fails.
  ctx->wram[0x0FFF] = 1;
  ctx->wram[0x1000] = 2;
  ctx->eram[0xFF] = 3;
  ctx->ppu->ly = 100;
  ctx->ppu->mode = QV_PPU_DRAWING;
  const Json json = dump(ctx.get());

  std::vector<std::string> keys;
  // This comparison depends on the ordered JSON type: the library's default object type sorts its
  // keys and would hide a wrong order in the file.
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "f", "b", "c", "d", "e", "h", "l", "sp", "pc", "cycles",
                                            "total_cycles", "completed_frames", "ly", "ppu_mode", "rtc",
                                            "hram_ff80_ff90", "hram_ff80_fffe", "wram_bank_0_c000_cfff",
                                            "wram_bank_1_d000_dfff", "eram_a000_a0ff", "host_configuration",
                                            "semantic_transaction", "dispatch_fallbacks"}));
  EXPECT_EQ(json["a"], 0x12);
  EXPECT_EQ(json["sp"], 0xDFF0);
  EXPECT_EQ(json["pc"], 0x4321);
  EXPECT_EQ(json["total_cycles"], 0x123456789ull);
  EXPECT_EQ(json["completed_frames"], 77);
  EXPECT_EQ(json["ly"], 100);
  EXPECT_EQ(json["ppu_mode"], 3);
  EXPECT_EQ(json["rtc"], Json::parse(R"({"seconds": 9, "minutes": 0, "hours": 0, "day_low": 0, "day_high": 0,
                                         "cycle_remainder": 2097152, "active": true})"));
  EXPECT_EQ(json["hram_ff80_ff90"].size(), 17u);
  EXPECT_EQ(json["hram_ff80_ff90"][16], 0xAB);
  EXPECT_EQ(json["hram_ff80_fffe"].size(), 127u);
  EXPECT_EQ(json["hram_ff80_fffe"][126], 0xCD);
  EXPECT_EQ(json["wram_bank_0_c000_cfff"].size(), 4096u);
  EXPECT_EQ(json["wram_bank_0_c000_cfff"][4095], 1);
  EXPECT_EQ(json["wram_bank_1_d000_dfff"][0], 2);
  EXPECT_EQ(json["eram_a000_a0ff"].size(), 256u);
  EXPECT_EQ(json["eram_a000_a0ff"][255], 3);
  EXPECT_EQ(json["dispatch_fallbacks"], 5);

  const std::string text = dump_text(ctx.get());
  // A search backwards from position 0 can match only at the start, so this tests the beginning of
  // the text; 0x12 is written in decimal as 18.
  EXPECT_EQ(text.rfind("{\n  \"a\": 18,\n  \"f\": ", 0), 0u);
  EXPECT_NE(text.find("  \"host_configuration\": {\"present\": false, \"applied\": false, \"enabled\": false, "
                      "\"policy_id\": \"\", \"sha256\": \"\"},\n  \"semantic_transaction\": {\"sequence\": 0, "
                      "\"outcome\": \"none\", \"dirty_ranges\": []},\n  \"dispatch_fallbacks\": 5\n}\n"),
            std::string::npos);
  // Byte lists stay on one line: sixteen zeros, then 0xAB as 171.
  EXPECT_NE(text.find("\"hram_ff80_ff90\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 171],\n"),
            std::string::npos);
}

TEST(JsonDump, FlagsComeFromTheFlagBytes) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  // The packed register says that all four flags are set while the separate flag bytes say carry
  // alone. The expected 16 is 0x10, the carry bit, so the packed value is ignored and any nonzero
  // flag byte, here 7, counts as one set bit.
  ctx->f = 0xF0;
  ctx->f_z = ctx->f_n = ctx->f_h = 0;
  ctx->f_c = 7;
  EXPECT_EQ(dump(ctx.get())["f"], 16);
}

TEST(JsonDump, WorkRamBankOneIsThePhysicalBank) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  ctx->wram[0x1000] = 0x11;
  // Bank 3 begins at 3 * 0x1000. It is the bank mapped at D000 here, yet the dump has to show 0x11
  // from bank 1, as the key says.
  ctx->wram[0x3000] = 0x33;
  ctx->wram_bank = 3;
  EXPECT_EQ(dump(ctx.get())["wram_bank_1_d000_dfff"][0], 0x11);
}

TEST(JsonDump, CartridgeRamListsAtMostItsFirst256Bytes) {
  const struct {
    // The cartridge type and the RAM size code of the header. Type 05 has RAM of its own, so code
    // 0 still gives 256 values there, while type 1B with code 0 has none and gives an empty list.
    uint8_t type, code;
    size_t values;
  } cases[] = {{0x1B, 0, 0}, {0x1B, 1, 256}, {0x05, 0, 256}, {0x1B, 3, 256}};
  ScopedTempDir dir;
  for (const auto& c : cases) {
    QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
    load_image(ctx.get(), make_image(0x8000, c.type, c.code));
    EXPECT_EQ(dump(ctx.get())["eram_a000_a0ff"].size(), c.values) << "type " << int(c.type);
  }
}

TEST(JsonDump, NoPpuReadsAsLineAndModeZero) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  std::free(ctx->ppu);
  // The pointer is cleared along with the release, so that nothing later reads or frees the old
  // block again.
  ctx->ppu = nullptr;  // as when its allocation failed
  const Json json = dump(ctx.get());
  EXPECT_EQ(json["ly"], 0);
  EXPECT_EQ(json["ppu_mode"], 0);
}

// Texts from a savestate can hold any bytes, unterminated too: the dump stays
// valid JSON and each byte reads back as the code point of its value.
TEST(JsonDump, EveryTextIsEscaped) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  QVHostConfiguration& host = ctx->config.host_configuration;
  host.present = 1;
  host.enabled = 2;
  std::string policy;
  for (size_t i = 0; i < sizeof(host.policy_id); ++i) {
    // Every byte of the field is filled and none is zero at the end, so the writer has to stop at
    // the field's size. The first byte is a quote, which would end the JSON string early if it
    // were not escaped.
    host.policy_id[i] = static_cast<char>(i == 0 ? '"' : 0x80 + i);
    policy += static_cast<char>(host.policy_id[i]);
  }
  const char sha256[] = "a\\b\"c\x01\n\x1F\x7F~";
  // Copied with its terminator, so this text ends before the field does. It holds a backslash, a
  // quote and control characters, which JSON allows only escaped, and 0x7F, which it allows as it
  // is.
  std::memcpy(host.sha256, sha256, sizeof(sha256));
  // Bytes outside ASCII stand for the code points of their values.
  auto expected_text = [](const std::string& bytes) {
    std::string utf8;
    for (unsigned char byte : bytes) {
      if (byte < 0x80) {
        utf8 += static_cast<char>(byte);
      } else {
        // Two UTF-8 bytes for code points 80 to FF; the shift binds tighter than the OR. Byte 0x81
        // gives 0xC0 | 2 = C2 and 0x80 | 1 = 81.
        utf8 += static_cast<char>(0xC0 | byte >> 6);
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
      }
    }
    return utf8;
  };
  const Json json = dump(ctx.get());
  EXPECT_EQ(json["host_configuration"]["policy_id"], expected_text(policy));
  EXPECT_EQ(json["host_configuration"]["sha256"], std::string(sha256));
  EXPECT_EQ(json["host_configuration"]["present"], true);
  // The field holds 2, but the dump has to write a JSON boolean and not the number.
  EXPECT_EQ(json["host_configuration"]["enabled"], true);
  EXPECT_EQ(json["host_configuration"]["applied"], false);
}

TEST(JsonDump, TransactionRecordWithItsRanges) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  QVSemanticTransaction& transaction = ctx->semantic_transaction;
  transaction.sequence = 9;
  transaction.outcome = 3;
  transaction.dirty_range_count = 2;
  // Only the second range is filled, so a writer that repeats the first entry is noticed. 0xC000
  // reads back as 49152.
  transaction.dirty_ranges[1] = {1, 2, 0xC000, 16};
  Json json = dump(ctx.get())["semantic_transaction"];
  EXPECT_EQ(json["sequence"], 9);
  EXPECT_EQ(json["outcome"], "validation_failed");
  EXPECT_EQ(json["dirty_ranges"][1], Json::parse(R"({"space": 1, "bank": 2, "address": 49152, "width": 16})"));

  // An outcome without a name falls back to "none", and the count is cut to the 16 entries that
  // the record has, so the writer does not read past the array.
  transaction.outcome = 99;
  transaction.dirty_range_count = 200;  // more than the record holds
  json = dump(ctx.get())["semantic_transaction"];
  EXPECT_EQ(json["outcome"], "none");
  EXPECT_EQ(json["dirty_ranges"].size(), 16u);
}

TEST(JsonDump, FailuresReturnFalseAndLeaveNoPartialFile) {
  ScopedTempDir dir;
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  EXPECT_FALSE(qv_context_write_state_json(ctx.get(), "missing/state.json"));
  EXPECT_FALSE(qv_context_write_state_json(ctx.get(), ""));
  EXPECT_FALSE(qv_context_write_state_json(nullptr, "state.json"));
  {
    // The two work RAM lists alone hold 8192 values, so the text cannot fit in 4096 bytes and the
    // write fails partway rather than at opening.
    FileSizeLimit limit(4096);
    EXPECT_FALSE(qv_context_write_state_json(ctx.get(), "state.json"));
  }
  EXPECT_TRUE(file_names_in(dir.path).empty());

  ASSERT_TRUE(qv_context_write_state_json(ctx.get(), "state.json"));
  const std::vector<uint8_t> previous = read_file_bytes("state.json");
  // Changes the state after the good dump, so that the comparison below can tell the old file from
  // a newly written one.
  ctx->a = 0x12;
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(qv_context_write_state_json(ctx.get(), "state.json"));
  }
  EXPECT_EQ(read_file_bytes("state.json"), previous) << "the previous dump stays whole";
  // Neither a temporary nor a partial file may remain beside the old dump.
  EXPECT_EQ(file_names_in(dir.path), std::vector<std::string>{"state.json"});
}

}  // namespace
