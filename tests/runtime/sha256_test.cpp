/*
 * Checks vxrt_sha256 against known digests and its handling of null pointers. hex_digest turns the
 * raw bytes into lowercase hex so they compare directly with the expected text.
 */
#include "state/sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string hex_digest(const std::string& text) {
  uint8_t digest[QV_SHA256_SIZE];
  EXPECT_TRUE(vxrt_sha256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest));
  std::string hex;
  // Two hex digits and the terminator that snprintf writes.
  char pair[3];
  for (uint8_t byte : digest) {
    std::snprintf(pair, sizeof(pair), "%02x", byte);
    hex += pair;
  }
  return hex;
}

// The standard's examples, then lengths around the padding's block boundaries.
TEST(Sha256, KnownDigests) {
  const struct {
    std::string text;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopq"
       "rstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
      {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
      {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
      {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
  };
  for (const auto& c : cases) EXPECT_EQ(hex_digest(c.text), c.digest) << c.text.size() << " bytes";
}

TEST(Sha256, NullArgumentsWriteNothing) {
  uint8_t digest[QV_SHA256_SIZE];
  // A nonzero fill makes a write by the refused call show up.
  std::fill(std::begin(digest), std::end(digest), 0xAA);
  const uint8_t data[1] = {0};
  EXPECT_FALSE(vxrt_sha256(nullptr, 1, digest));
  EXPECT_FALSE(vxrt_sha256(data, 1, nullptr));
  EXPECT_EQ(digest[0], 0xAA);
  // Null is accepted when the length is 0 and gives the empty message's digest, which begins with
  // e3 as in the table above.
  EXPECT_TRUE(vxrt_sha256(nullptr, 0, digest));
  EXPECT_EQ(digest[0], 0xE3);
}

}  // namespace
