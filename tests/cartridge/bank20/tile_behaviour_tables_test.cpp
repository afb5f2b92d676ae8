// The levels' tile-behaviour tables of bank 20: the index of the levels'
// blocks at 5700, the 23 blocks of ld a,(de), rst $28 and 128 handler words,
// each block's two instructions translated as an entry of its own, and a
// block query of every level reaching its handler through its level's block.

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/entry_trace.h"
#include "support/fixtures.h"
#include "support/generated_units.h"

namespace {

// 0x20 is 32 in decimal, and the entry trace writes the bank in decimal: that is why the entries
// compared in the test of every level's query begin with "32:".
constexpr int kBank = 0x20;
// Two instruction bytes and 128 handler words of two bytes each make 2 + 256 = 258 = 0x102. Adding
// this to a block's address gives the next block's, for example 0x5766 + 0x102 = 0x5868.
constexpr uint16_t kBlockSize = 0x102;
// The blocks take 23 * 0x102 = 0x172E bytes, so the first address behind them is 0x5766 + 0x172E =
// 0x6E94. The number must equal the count of kListings, which the first test asserts before it
// indexes that array.
constexpr int kBlocks = 23;

// The handlers of the collision vocabulary, with the id that each rewrites a
// broken or collected cell to (0: none).
const std::map<uint16_t, uint8_t> kHandlers = {
    {0x47AB, 0},    {0x47BC, 0},    {0x495E, 0},    {0x493A, 0},    {0x4950, 0},    {0x49CB, 0},    {0x49A7, 0},
    {0x49BD, 0},    {0x4A10, 0},    {0x4A33, 0},    {0x4A5D, 0},    {0x517E, 0},    {0x4A72, 0x79}, {0x4A76, 0x7A},
    {0x4A7A, 0x7B}, {0x4A7E, 0x78}, {0x4B62, 0x79}, {0x4B66, 0x7A}, {0x4B6A, 0x7B}, {0x4B6E, 0x78}, {0x4AD5, 0x79},
    {0x4AD9, 0x7A}, {0x4ADD, 0x7B}, {0x4AE1, 0x78}, {0x4BC6, 0x79}, {0x4BCA, 0x7A}, {0x4BCE, 0x7B}, {0x4BD2, 0x78},
    {0x4C29, 0x78}, {0x4CE7, 0x61}, {0x4CEF, 0x78}, {0x4CF3, 0x79}, {0x4CF7, 0x7A}, {0x4CFB, 0x7B}, {0x4CFF, 0x7C},
    {0x4D03, 0x7D}, {0x4D6B, 0x78}, {0x4D6F, 0x79}, {0x4D73, 0x7A}, {0x4D9C, 0x78}, {0x4DA0, 0x79}, {0x4DA4, 0x7A},
    {0x4DA8, 0x7B}, {0x4E29, 0x78}, {0x4E2D, 0x79}, {0x4E31, 0x7A}, {0x4E35, 0x7B}, {0x4E39, 0x7C}, {0x4E3D, 0x7D},
    {0x4E5B, 0x78}, {0x4E5F, 0x79}, {0x4E67, 0x7B}, {0x4E6B, 0x7C}, {0x4E6F, 0x7D}, {0x4E8A, 0},    {0x4EA7, 0},
    {0x4EBA, 0},    {0x4ECD, 0},    {0x4EDB, 0},    {0x4EF6, 0},    {0x4F1F, 0},    {0x4FBE, 0},    {0x4F86, 0},
    {0x4FDA, 0},    {0x4F3A, 0},    {0x4F60, 0},    {0x50FF, 0},    {0x510F, 0},    {0x511F, 0},    {0x512F, 0},
    {0x503A, 0},    {0x505F, 0},    {0x50B8, 0},    {0x513F, 0},    {0x5159, 0},    {0x4FFB, 0},    {0x51A6, 0},
    {0x5236, 0},    {0x52C6, 0},    {0x5344, 0x79}, {0x53BB, 0},    {0x5400, 0x79}, {0x5404, 0x7A}, {0x5408, 0x7B},
    {0x540C, 0x78}, {0x5497, 0x79}, {0x549B, 0x7A}, {0x549F, 0x7B}, {0x54A3, 0x78}, {0x5433, 0x79}, {0x5437, 0x7A},
    {0x543B, 0x7B}, {0x543F, 0x78}, {0x54CB, 0x79}, {0x54CF, 0x7A}, {0x54D3, 0x7B}, {0x54D7, 0x78}};

// Each block's ids (hexadecimal, single or ranges) grouped by their handler.
struct Listing {
  // The listings must stay in ascending address order without a gap, because the first test
  // compares entry k with the address that it computes for block k.
  uint16_t block;
  // Groups are separated by semicolons; each is a handler address, a colon and a comma-separated
  // list of ids or inclusive ranges. Each id from 00 to 7F must appear once: a repeated id fails
  // in handlers_by_id, and an omitted one keeps handler 0, which kHandlers does not contain. The
  // compiler joins the string pieces with nothing between them, so each piece but the last has to
  // end in its own separator.
  const char* ids_by_handler;
};
// To read an entry, take "4A72: 18" of block 0x5766: id 0x18 is answered by 20:4A72, kHandlers
// gives 0x79 as the id which that handler writes, and the range 78-7F of 47AB says what a query of
// the changed cell then reaches. An id has no meaning outside its block: 0x78 is 47AB here but
// 4E8A in block 0x5D72.
const Listing kListings[] = {
    {0x5766,
     "47AB: 35, 48-71, 78-7F; 47BC: 02-07, 09-0F, 12-17, 1A-1F, 26-27; 4A10: 28-34; 4A72: 18; "
     "4AD5: 19; 4B6E: 11; 4BD2: 10; 4CEF: 38, 3D; 4CF3: 42; 4CFB: 36-37, 39-3C, 3E-3F, 47; 4CFF: 43; "
     "4D03: 44; 4D9C: 24; 4DA0: 25; 4E29: 00; 4E2D: 01; 4E35: 08; 4ECD: 74; 4EDB: 76-77; 4F3A: 73; "
     "4FBE: 72, 75; 5408: 20; 540C: 45; 543B: 21; 543F: 46; 549F: 23; 54A3: 41; 54D3: 22; 54D7: 40"},
    {0x5868,
     "47AB: 09, 20-21, 28-29, 38, 3C, 40-46, 49-4E, 50-51, 53, 57, 5C-5D, 62, 65, 68, 78, 7A-7C, 7F; "
     "47BC: 02-07, 0A-0F, 12-17, 1A-1F, 22, 25-27, 2A, 2D, 6D-70, 7D; 49A7: 23; 49BD: 4F, 7E; "
     "49CB: 47; 4A10: 2E-2F, 63-64; 4A7E: 18; 4AE1: 19; 4B6E: 11; 4BD2: 10; 4CEF: 2B; 4CF3: 24, 30; "
     "4CF7: 31-37, 3E-3F, 48, 66; 4D6B: 67; 4E29: 00; 4E31: 08; 4E5F: 01; 4E8A: 52, 56, 58-5B, 79; "
     "4EA7: 74-76; 4EDB: 77; 4F3A: 71; 4F86: 72; 4FBE: 73; 50FF: 39; 510F: 3B; 511F: 3A, 3D; "
     "517E: 54-55; 52C6: 2C; 5404: 6B; 540C: 60; 5437: 6C; 543F: 61; 549B: 6A; 54A3: 5F; 54CF: 69; "
     "54D7: 5E"},
    {0x596A,
     "47AB: 28-29, 38, 3C, 40-43, 49-4B, 50-51, 53, 5E-5F, 61, 63-67, 6A-6B, 6D-70, 78, 7A-7C, 7F; "
     "47BC: 02-07, 0A-0F, 12-17, 1A-21, 25-27, 2A-2B, 2D, 7D; 49A7: 23; 49BD: 4F, 7E; 49CB: 47; "
     "4A10: 2E-2F; 4A7E: 18; 4AE1: 19; 4B6E: 11; 4BD2: 10; 4CE7: 22; 4CEF: 2C; 4CF3: 24, 30; "
     "4CF7: 31-37, 3E-3F, 46, 48; 4D73: 4E; 4E29: 00; 4E31: 08; 4E35: 09; 4E5F: 01; "
     "4E8A: 52, 56, 58-5B, 62, 69, 6C, 79; 4EA7: 74-76; 4EDB: 77; 4F3A: 71; 4F86: 72; 4FDA: 73; "
     "4FFB: 60, 68; 50FF: 39; 510F: 3B; 511F: 3A, 3D; 517E: 57; 5404: 4C; 540C: 5C; 5437: 4D; "
     "543F: 5D; 549B: 45; 54A3: 55; 54CF: 44; 54D7: 54"},
    {0x5A6C,
     "47AB: 09, 19, 21-22, 28, 30-33, 36-3F, 44-47, 4C-4F, 55-56, 5A, 5D-71, 78-7F; "
     "47BC: 02-07, 0A-0F, 12-17, 1A, 1E-1F, 23, 26-27, 50; 49A7: 52; 49BD: 58-59; 49CB: 51; "
     "4A10: 1B-1D, 24-25, 2F; 4A72: 48; 4A7E: 4A; 4AD5: 49; 4AE1: 4B; 4B66: 41; 4B6E: 43; 4BCA: 40; "
     "4BD2: 42; 4CEF: 10, 20, 29-2E, 34; 4CF3: 11; 4CF7: 18; 4E29: 00; 4E2D: 01; 4E31: 08; "
     "4EDB: 72, 77; 4EF6: 74; 4F3A: 75; 4F60: 73; 4FBE: 76; 50B8: 57; 53BB: 35; 540C: 5B; 543F: 5C; "
     "54A3: 54; 54D7: 53"},
    {0x5B6E,
     "47AB: 24, 38-4C, 50-5D, 5F-63, 70-71, 78-7C, 7E-7F; "
     "47BC: 04-07, 0C-0F, 14-17, 1C-1F, 25-27, 6C-6E; 493A: 00-01; 4950: 10, 18; 495E: 08-09, 11; "
     "49A7: 02-03, 1B; 49BD: 13; 49CB: 0A-0B, 12; 4A10: 23; 4A5D: 4D-4F, 6F; 4A72: 64; 4AD5: 65; "
     "4B62: 66; 4BC6: 67; 4CEF: 28; 4CF3: 19, 29, 2C-2D, 35; 4CF7: 2A; 4CFF: 34; 4D6B: 6A; 4D6F: 6B; "
     "4D9C: 30; 4DA0: 31; 4DA4: 32; 4DA8: 33; 4E29: 20; 4E2D: 21; 4E31: 22; 4E35: 2B; 4E6F: 1A; "
     "4E8A: 7D; 4EA7: 72-73; 4EBA: 75; 4F1F: 77; 4F3A: 74; 4FBE: 76; 50FF: 68; 510F: 69; 511F: 5E; "
     "5400: 36; 5433: 37; 5497: 2F; 54CB: 2E"},
    {0x5C70,
     "47AB: 24, 2B, 32, 38-47, 4A-4C, 54, 57-5D, 5F, 62, 70, 78-7C; "
     "47BC: 04-07, 0C-0F, 14-17, 1C-1F, 25-27, 2F, 4D-4F, 55-56, 6C-6E; 493A: 00-01, 19; "
     "4950: 10, 18; 495E: 08-09, 11; 49A7: 02-03, 1B; 49BD: 13; 49CB: 0A-0B, 12; "
     "4A10: 23, 36-37, 52, 7E; 4A72: 64; 4AD5: 65; 4B62: 66; 4BC6: 67; 4CEF: 28; 4CF3: 29, 2C-2D, 35; "
     "4CF7: 2A; 4CFF: 34; 4D6B: 6A; 4D6F: 6B; 4D9C: 30; 4DA0: 31; 4E29: 20; 4E2D: 7F; 4E31: 22; "
     "4E6F: 1A; 4E8A: 21, 7D; 4EA7: 72-73, 75; 4ECD: 6F; 4EDB: 77; 4EF6: 71; 4F3A: 74; 4FBE: 76; "
     "50FF: 68; 510F: 69; 511F: 5E; 51A6: 53; 5236: 2E; 5400: 50; 540C: 63; 5433: 51; 543F: 33; "
     "5497: 49; 54A3: 61; 54CB: 48; 54D7: 60"},
    {0x5D72,
     "47AB: 1C-1D, 24-25, 28-2A, 30-32, 38-3A, 40-42, 48-4C, 50-55, 58, 5F-61, 66-67, 6C-6D, 79-7D; "
     "47BC: 04-07, 0A-0F, 12-17, 1B, 1E-1F, 26-27, 64-65, 68-69; 4A10: 10, 20-22, 5D-5E; 4CEF: 18; "
     "4CF7: 19; 4CFB: 23, 5A, 62; 4DA8: 59, 5B-5C, 63; 4E2D: 6A; 4E31: 72; 4E35: 6B; 4E39: 71; "
     "4E5B: 70; 4E8A: 2B-2F, 33-37, 3B-3F, 43-47, 4D-4F, 56-57, 78; 4EA7: 6E, 73; 4EDB: 76; 4F3A: 74; "
     "4F86: 77; 4FBE: 6F; 4FDA: 75; 510F: 11; 511F: 1A; 5400: 7E; 5404: 08; 5433: 7F; 5437: 09; "
     "5497: 03; 549B: 01; 54CB: 02; 54CF: 00"},
    {0x5E74,
     "47AB: 2E, 30-4D, 5C-5D, 61-65, 68-6F, 78-7C, 7E-7F; "
     "47BC: 04-07, 0B-0F, 14-17, 4E-4F, 54-55, 5E-5F, 66-67; 4A10: 28-2C, 5B, 60; 4A7A: 26; 4ADD: 27; "
     "4B6A: 1F; 4BCE: 1E; 4CEF: 18; 4CF3: 00, 02, 19; 4CF7: 01, 03, 13, 1A, 1C, 53; 4CFB: 1B; "
     "4D03: 1D; 4D73: 0A; 4D9C: 10; 4DA0: 08, 11; 4DA4: 09, 12; 4E29: 20; 4E2D: 21; 4E31: 22; "
     "4E35: 23; 4E39: 24; 4E6F: 25; 4E8A: 2F, 52, 57, 7D; 4EA7: 71-72, 74; 4EDB: 77; 4EF6: 73; "
     "4F3A: 75; 4F86: 70; 4FBE: 76; 50FF: 2D; 517E: 56, 5A; 5404: 58; 5437: 59; 549B: 51; 54CF: 50"},
    {0x5F76,
     "47AB: 02-04, 0A-0C, 12-14, 25, 38, 3A-47, 49-5F, 61-63, 65, 67, 69-6B, 6D-6E, 70-71, 78-7D, 7F; "
     "47BC: 05-07, 0D-0F, 15-17, 1C-1F, 26-27, 2D-2F, 66, 6F; 4A10: 28-2C, 64, 6C; 4A7E: 20; "
     "4AE1: 21; 4B6E: 19; 4BD2: 18; 4CEF: 1A-1B, 22-24; 4CF3: 39; 4CF7: 33; 4CFB: 34; 4D9C: 10; "
     "4DA0: 11; 4E29: 30; 4E31: 31; 4E35: 32; 4E8A: 7E; 4EDB: 74, 77; 4EF6: 72; 4F3A: 75; "
     "4FBE: 73, 76; 4FFB: 60, 68; 511F: 37; 51A6: 36; 5236: 35; 53BB: 48; 540C: 08; 543F: 09; "
     "54A3: 01; 54D7: 00"},
    {0x6078,
     "47AB: 01, 22-24, 30-34, 38-3D, 40-42, 44-45, 48-4F, 56-57, 5E-5F, 61-62, 67, 69-6A, 6F-71, 78-7B, 7D-7F; "
     "47BC: 05-07, 0D-0F, 15-17, 1D-1F, 25-27, 65-66, 6D-6E; 493A: 2E; 4950: 3E, 46; 495E: 36; "
     "49A7: 2F; 49BD: 3F, 47; 49CB: 37; 4A10: 1A-1C, 28-2B, 63-64, 6B-6C; 4A33: 35; "
     "4A7E: 0B, 58, 5A, 5C; 4AE1: 0C, 59, 5B, 5D; 4B6E: 04, 51, 53, 55; 4BD2: 03, 50, 52, 54; "
     "4CEF: 08, 12-14; 4CF3: 09-0A; 4D6B: 11; 4D9C: 10; 4E29: 00; 4E8A: 7C; 4EDB: 76-77; 4EF6: 73; "
     "4F3A: 72, 74; 4FBE: 75; 4FFB: 60, 68; 511F: 02, 2D; 51A6: 2C; 53BB: 43; 5404: 20; 5437: 21; "
     "549B: 19; 54CF: 18"},
    {0x617A,
     "47AB: 0B, 14, 17, 1B, 30-34, 43, 4E, 53-5E, 62-67, 69, 6B-6F, 78-7A, 7C-7F; "
     "47BC: 04-07, 0D-0F, 15-16, 1C-1F, 3E-3F, 46-47, 4B-4D, 4F, 61, 6A; 493A: 26; 4950: 36; "
     "495E: 2E; 49A7: 27; 49BD: 37; 49CB: 2F; 4A10: 28-2A, 42, 45; 4A7E: 2B; 4AE1: 2C; 4B6E: 24; "
     "4BD2: 23; 4CEF: 18; 4CF3: 19, 20-21, 49; 4CF7: 08-0A, 1A, 22, 4A; 4D73: 10; 4D9C: 0C; 4DA0: 12; "
     "4DA4: 11, 13; 4E29: 00; 4E2D: 01; 4E31: 02; 4E67: 03; 4E8A: 25, 35, 3C-3D, 51-52, 7B; "
     "4EA7: 74-76; 4EDB: 77; 4EF6: 5F; 4F3A: 72; 4F86: 71; 4FBE: 73; 4FDA: 70; 4FFB: 60, 68; "
     "511F: 2D; 51A6: 3B, 44; 5236: 3A; 5400: 50; 5404: 40; 5437: 41; 549B: 39; 54CB: 48; 54CF: 38"},
    {0x627C,
     "47AB: 01-02, 06, 0A, 0C, 0E-0F, 11-12, 16-19, 1B-1C, 1E-1F, 28-76, 78, 7A-7F; "
     "47BC: 03-05, 07, 0B, 0D, 13-15; 4A10: 20; 4A33: 21; 4CEF: 08-09; 4D9C: 10; 4E29: 00; 4E8A: 79; "
     "4EDB: 77; 510F: 24; 511F: 23; 513F: 26; 5159: 27; 51A6: 22, 25; 5236: 1A, 1D"},
    {0x637E,
     "47AB: 28-2A, 30-32, 34, 38-3C, 40-44, 49-4A, 4F, 51, 54-55, 5F-73, 78-7A, 7C-7F; "
     "47BC: 00-27, 2F, 37, 3D-3F, 47, 57; 4A10: 45-46, 48, 4B-4E, 5D-5E; 4A7E: 35; 4AE1: 36; "
     "4B6E: 2E; 4BD2: 2D; 4CEF: 50; 4E29: 58; 4E31: 59; 4E35: 5C; 4EA7: 74-75; 4EDB: 77; 4FBE: 76; "
     "503A: 56; 505F: 2B-2C, 33, 7B; 540C: 5A; 543F: 5B; 54A3: 53; 54D7: 52"},
    {0x6480,
     "47AB: 23-28, 2A-2F, 31-33, 36-37, 3B-42, 45-47, 49-4A, 4C-53, 55-5D, 5F-6B, 78-7C, 7F; "
     "47BC: 02-07, 0A-0F, 14-17, 1E-1F; 4A10: 20-22, 30, 34-35, 38-3A, 48, 5E; 4A33: 43-44; 4A76: 18; "
     "4A7E: 1A; 4AD9: 19; 4AE1: 1B; 4B66: 11; 4B6E: 13; 4BCA: 10; 4BD2: 12; 4CEF: 1C; "
     "4D9C: 1D, 4B, 54; 4E29: 7E; 4E2D: 7D; 4E31: 29; 4EA7: 73-77; 4EDB: 6E-70; 4EF6: 72; 4F3A: 6C; "
     "4F60: 71; 4FBE: 6D; 540C: 08; 543F: 09; 54A3: 01; 54D7: 00"},
    {0x6582,
     "47AB: 23, 28-2B, 30-36, 40-57, 64-65, 67, 73, 78-7C, 7F; "
     "47BC: 02-07, 0B-0F, 15-17, 1D-1F, 24-27, 2D-2F, 68-6F; 4A10: 38-3F, 60; 4A33: 63; 4A76: 18; "
     "4A7E: 1A; 4AD9: 19; 4AE1: 1B; 4B66: 11; 4B6E: 13; 4BCA: 10; 4BD2: 12; 4CEF: 20, 70-72; "
     "4CF3: 2C; 4CF7: 61; 4CFF: 21; 4D03: 22; 4D6B: 14, 66; 4D9C: 0A; 4E29: 5C; 4E2D: 5D; 4E31: 62; "
     "4E35: 74; 4E8A: 7E; 4EA7: 75; 4EDB: 7D; 4F3A: 76; 4FBE: 77; 513F: 5E; 5159: 5F; 51A6: 1C; "
     "5236: 37; 5408: 58; 540C: 08; 543B: 59; 543F: 09; 549F: 5B; 54A3: 01; 54D3: 5A; 54D7: 00"},
    {0x6684,
     "47AB: 2C, 38-3C, 3E-43, 4C-4D, 57-5F, 67, 6F-72, 77-78, 7A-7C, 7E-7F; "
     "47BC: 00-1F, 21-27, 2D-2F, 45; 4A10: 30, 4F; 4C29: 29; 4CEF: 28, 4A-4B, 52-53, 56; 4CF7: 44; "
     "4CFB: 33-35, 54; 4CFF: 36; 4D03: 37; 4D6B: 2A; 4D9C: 2B; 4E29: 20; 4E35: 55; 4E8A: 46, 4E, 79; "
     "4EDB: 7D; 4EF6: 74; 4F3A: 75; 4F60: 73; 4FBE: 76; 4FFB: 60, 68; 510F: 47; "
     "513F: 61, 63-64, 6A, 6D-6E; 5159: 62, 65-66, 69, 6B-6C; 51A6: 31-32; 5236: 3D; 5404: 50; "
     "5437: 51; 549B: 49; 54CF: 48"},
    {0x6786,
     "47AB: 2C, 38-43, 4D-4F, 55-5F, 63, 6B-6E, 70, 78, 7A-7F; "
     "47BC: 00-1F, 22-27, 2D-2F, 34, 37, 66, 6F; 4A10: 30, 45-46; 4CEF: 28-29, 4A-4C, 52-54; "
     "4CF3: 2B; 4D6B: 2A; 4D9C: 47; 4E29: 20; 4E5F: 21; 4E8A: 44, 64-65, 67, 69-6A, 79; 4EA7: 71; "
     "4EDB: 77; 4EF6: 74; 4F3A: 75; 4F86: 73; 4FBE: 76; 4FDA: 72; 4FFB: 60, 68; 50FF: 33; 510F: 62; "
     "511F: 61; 513F: 35; 5159: 36; 51A6: 31-32; 5404: 50; 5437: 51; 549B: 49; 54CF: 48"},
    {0x6888,
     "47AB: 10-11, 38-4F, 56-57, 5E-5F, 62-72, 78-7F; 47BC: 02-07, 0A-0F, 12-17, 1B-1F, 24-27, 34-35; "
     "4A10: 30, 33; 4A7E: 20; 4AE1: 21; 4B6E: 19; 4BD2: 18; 4CEF: 1A, 22-23, 2C; 4CF3: 29; 4CF7: 28; "
     "4CFB: 2D, 2F; 4D6F: 2B; 4D73: 2A; 4D9C: 2E; 4DA0: 36; 4E29: 00; 4E2D: 01; 4E31: 08; 4E35: 09; "
     "4E39: 31; 4E3D: 61; 4E8A: 60; 4EA7: 73; 4ECD: 74; 4EDB: 77; 4F3A: 75; 4FBE: 76; 511F: 37; "
     "5236: 32; 5400: 5C; 5408: 58; 540C: 5A; 5433: 5D; 543B: 59; 543F: 5B; 5497: 55; 549F: 51; "
     "54A3: 53; 54CB: 54; 54D3: 50; 54D7: 52"},
    {0x698A,
     "47AB: 38-41, 43-4B, 50-51, 58-59, 62, 64-67, 69, 6B, 6D-70, 78, 7A-7C, 7E-7F; "
     "47BC: 02-07, 0A-17, 1B-1F, 24-27, 2F, 61, 63, 6A, 6C; 493A: 4C; 4950: 4E, 5C; 495E: 54; "
     "49A7: 4D; 49BD: 4F, 5D; 49CB: 55; 4A10: 30-31; 4A7E: 20; 4AE1: 21; 4B6E: 19; 4BD2: 18; "
     "4CEF: 28-29, 2C; 4CFB: 32-35; 4D6B: 2A-2B; 4D9C: 1A, 22-23, 2D; 4E29: 00; 4E2D: 01; 4E31: 08; "
     "4E35: 09; 4E8A: 7D; 4EA7: 71; 4ECD: 74; 4EDB: 77; 4F1F: 72-73; 4F3A: 75; 4FBE: 76; "
     "4FFB: 60, 68; 511F: 37; 512F: 36; 51A6: 2E; 5344: 79; 53BB: 42; 5408: 5A; 540C: 5E; 543B: 5B; "
     "543F: 5F; 549F: 53; 54A3: 57; 54D3: 52; 54D7: 56"},
    {0x6A8C,
     "47AB: 22-24, 2B, 2D-2E, 30-31, 33-34, 36-37, 48-4B, 50-51, 58-59, 62, 64-67, 69, 6B, 6D-6F, 78-7B, 7D-7F; "
     "47BC: 02-17, 1D-1F, 25-27, 2F, 61, 63, 6A, 6C; 493A: 4C; 4950: 4E, 5C; 495E: 54; 49A7: 4D; "
     "49BD: 4F, 5D; 49CB: 55; 4A10: 3F-40, 46-47; 4A33: 2C; 4A7E: 20; 4AE1: 21; 4B6E: 19; 4BD2: 18; "
     "4CEF: 38-3A; 4CF3: 1A-1C, 28, 3B; 4CF7: 3C; 4CFB: 29, 3D; 4D03: 3E; 4D9C: 41; 4E29: 00; "
     "4E2D: 01; 4E35: 2A; 4E8A: 7C; 4EA7: 71; 4ECD: 74; 4EDB: 35, 77; 4EF6: 70; 4F1F: 72-73; "
     "4F3A: 75; 4FBE: 76; 4FFB: 60, 68; 510F: 45; 511F: 43; 51A6: 42; 5236: 44; 53BB: 32; 5400: 5A; "
     "540C: 5E; 5433: 5B; 543F: 5F; 5497: 53; 54A3: 57; 54CB: 52; 54D7: 56"},
    {0x6B8E,
     "47AB: 3E-3F, 45, 48-49, 62, 64-67, 69, 6B, 6D-74, 77-7A, 7D-7F; "
     "47BC: 02-0F, 11-17, 4A-4B, 4E-4F, 61, 63, 6A, 6C; 4A10: 40, 44; 4A72: 22, 26; "
     "4A7E: 20, 24, 30, 32, 34, 36, 4C-4D, 58; 4AD9: 23, 27; 4AE1: 21, 25, 31, 33, 35, 37, 59; "
     "4B66: 1B, 1F; 4B6E: 19, 1D, 29, 2B, 2D, 2F, 51; 4BC6: 1A, 1E; 4BD2: 18, 1C, 28, 2A, 2C, 2E, 50; "
     "4CEF: 38-39; 4CFB: 3B, 3D; 4D03: 3A, 3C; 4D9C: 41; 4E29: 00; 4E2D: 46; 4E31: 01, 47; 4E6B: 10; "
     "4E8A: 7C; 4EDB: 7B; 4F3A: 75; 4FBE: 76; 4FFB: 60, 68; 511F: 43; 51A6: 42; 5400: 5C; 5408: 5A; "
     "540C: 5E; 5437: 5D; 543B: 5B; 543F: 5F; 549B: 55; 549F: 53; 54A3: 57; 54CB: 54; 54D3: 52; "
     "54D7: 56"},
    {0x6C90,
     "47AB: 30-31, 40-42, 45-46, 48-4D, 50-56, 58-5D, 62, 64-67, 69, 6B, 6D-71, 78-7C, 7E-7F; "
     "47BC: 02-07, 0A-0F, 12-17, 1A-1F, 26-27, 2C-2F, 35, 3E, 5F, 61, 63, 6A, 6C; 49A7: 3F; "
     "49BD: 4F, 57; 49CB: 47; 4A10: 32-34, 4E; 4A7E: 18; 4AE1: 19; 4B6E: 11; 4BD2: 10; 4CEF: 38, 3D; "
     "4CFB: 36-37, 39-3C, 43, 5E; 4D6B: 44; 4D9C: 24; 4DA0: 25; 4E29: 00; 4E31: 01; 4E35: 08; "
     "4E39: 09; 4E8A: 7D; 4ECD: 74; 4EDB: 76-77; 4F3A: 73; 4FBE: 72, 75; 4FFB: 60, 68; 5408: 28; "
     "540C: 2A; 543B: 29; 543F: 2B; 549F: 21; 54A3: 23; 54D3: 20; 54D7: 22"},
    {0x6D92,
     "47AB: 28-2A, 42-45, 4B-4D, 50-54, 58, 5D, 60-62, 65, 68-69, 6C-6D, 70, 78-79, 7B-7F; "
     "47BC: 02-07, 09-0F, 12-17, 1A-1F, 26-27, 59, 6E-6F; 493A: 4E; 4950: 5E, 66; 495E: 56; 49A7: 4F; "
     "49BD: 5F, 67; 49CB: 57; 4A10: 2B-35; 4A33: 5B; 4A7E: 18; 4AE1: 19; 4B6E: 11; 4BD2: 10; "
     "4CEF: 38, 3D-3E, 46-47, 55, 5A; 4CF3: 5C; 4CFB: 36-37, 39-3C; 4CFF: 6A; 4D03: 6B; 4D6B: 3F; "
     "4D9C: 24; 4DA0: 25; 4E29: 00; 4E2D: 01; 4E35: 08; 4E8A: 63-64, 7A; 4ECD: 74; 4EDB: 76-77; "
     "4EF6: 71; 4F3A: 73; 4FBE: 72, 75; 51A6: 4A; 5408: 20; 540C: 48; 543B: 21; 543F: 49; 549F: 23; "
     "54A3: 41; 54D3: 22; 54D7: 40"},
};

// The 128 handlers of a listing, by id; 0 where it names none.
std::vector<uint16_t> handlers_by_id(const char* ids_by_handler) {
  // Zero stands for "not named yet". It is no key of kHandlers, so an id that a listing leaves out
  // cannot pass as a real handler later.
  std::vector<uint16_t> handlers(128, 0);
  std::istringstream groups(ids_by_handler);
  // The space after a semicolon stays at the front of the next group. That does no harm, since
  // std::stoul skips leading white space, both here and before each id.
  for (std::string group; std::getline(groups, group, ';');) {
    const size_t colon = group.find(':');
    // Only the text before the colon is converted, in base 16 and without a prefix: "47AB: 35,
    // 48-71" gives 0x47AB, and the rest of the group goes to the inner stream.
    const uint16_t handler = uint16_t(std::stoul(group.substr(0, colon), nullptr, 16));
    std::istringstream ids(group.substr(colon + 1));
    for (std::string range; std::getline(ids, range, ',');) {
      // The position is looked up in one comma-separated piece, so a dash always belongs to the
      // range being read and never to a neighbour.
      const size_t dash = range.find('-');
      // std::stoul stops at the first character that is no hexadecimal digit, so " 48-71" yields
      // 0x48 without cutting the text at the dash first.
      const unsigned first = unsigned(std::stoul(range, nullptr, 16));
      // A piece without a dash is a range of one id. With a dash, the text behind it is the last
      // id, so " 48-71" gives 0x48 and 0x71.
      const unsigned last = dash == std::string::npos ? first : unsigned(std::stoul(range.substr(dash + 1), nullptr, 16));
      // The range includes its last id: 48-71 fills 0x71 - 0x48 + 1 = 42 entries.
      for (unsigned id = first; id <= last; ++id) {
        // A non-fatal expectation is needed because the fatal ones return from the function
        // without a value, which does not compile in a function that returns one. After a
        // duplicate the later group wins and parsing goes on. An id above 0x7F makes at() throw
        // instead of writing outside the vector.
        EXPECT_EQ(handlers.at(id), 0) << std::hex << "id " << id << " listed twice";
        handlers.at(id) = handler;
      }
    }
  }
  return handlers;
}

// The listings are parsed at the first call and kept for the whole run, so the returned references
// stay valid: nothing changes the map afterwards. A duplicate id is therefore reported in
// whichever test calls this first. An address without a listing, such as the 0 that table_block_of
// returns for an unknown level, makes at() throw.
const std::vector<uint16_t>& listed_handlers(uint16_t block) {
  static std::map<uint16_t, std::vector<uint16_t>> blocks;
  if (blocks.empty()) {
    // The listing's address becomes the key, so later lookups do not depend on the order of
    // kListings.
    for (const Listing& l : kListings) blocks[l.block] = handlers_by_id(l.ids_by_handler);
  }
  return blocks.at(block);
}

// The words start behind the two instruction bytes. For block 0x5766 and id 0x35 the address is
// 0x5766 + 2 + 0x6A = 0x57D2. The mask drops bit 7, the mark that a map cell may carry, so a
// marked cell's value finds the same word as its plain id.
uint16_t handler_in_rom(uint16_t block, int id) { return rom_word(kBank, block + 2 + 2 * (id & 0x7F)); }

// The block of each level, as the level assignment lists them.
uint16_t table_block_of(int level) {
  // The levels 0 to 50 each appear once, so the order of the search below cannot change the
  // answer. The map has 22 blocks, one fewer than kListings: 0x698A has no level, which is why
  // some tests below leave it out.
  const std::map<uint16_t, std::vector<int>> levels = {
      {0x5766, {0}},           {0x5868, {1}},          {0x596A, {2}},           {0x5A6C, {3, 4}},
      {0x5B6E, {5}},           {0x5C70, {6, 11, 12, 13, 14, 25}},               {0x5D72, {7, 10}},
      {0x5E74, {8, 9, 35}},    {0x5F76, {40, 41, 42, 43, 44}},                  {0x6078, {30, 31, 33, 34}},
      {0x617A, {36, 37, 38, 39}}, {0x627C, {50}},      {0x637E, {15, 32}},      {0x6480, {16, 19}},
      {0x6582, {17, 45}},      {0x6684, {18, 46, 48, 49}},                      {0x6786, {47}},
      {0x6888, {20}},          {0x6A8C, {21, 22, 24}}, {0x6B8E, {23}},          {0x6C90, {26}},
      {0x6D92, {27, 28, 29}}};
  for (const auto& [table, its_levels] : levels) {
    for (int l : its_levels) {
      if (l == level) return table;
    }
  }
  // Zero can be no block's address, so a level missing from the map shows up as a mismatch with
  // the index in ROM.
  return 0;
}

// The index names each level's block; the blocks stand back to back from the
// index's end, each the two instructions and the handlers its listing gives,
// every one of them a handler of the vocabulary; zero follows the last block.
TEST(TileBehaviourTables, TheIndexAndTheBlocksAsListed) {
  // The 51 levels take 51 * 2 = 0x66 bytes of index, which leads from 0x5700 exactly to the first
  // block at 0x5766.
  for (int level = 0; level <= 50; ++level) {
    EXPECT_EQ(rom_word(kBank, level_tile_table_ptrs + 2 * level), table_block_of(level)) << level;
  }
  // This has to be fatal: the loop below reads kListings[k] for each k up to kBlocks and would run
  // past a shorter array.
  ASSERT_EQ(std::size(kListings), size_t(kBlocks));
  // Collects the handlers over the whole loop, so that the count after it can tell whether the
  // vocabulary holds an address that no block uses.
  std::set<uint16_t> named;
  for (int k = 0; k < kBlocks; ++k) {
    // The address is computed from the first block and the size, not taken from the listing. The
    // comparison with the listing then proves that the blocks stand back to back.
    const uint16_t block = uint16_t(tile_behaviours_5766 + kBlockSize * k);
    SCOPED_TRACE(testing::Message() << std::hex << block);
    // Fatal, because listed_handlers below would throw for an address that has no listing, and
    // because one shifted block would make the remaining comparisons meaningless.
    ASSERT_EQ(kListings[k].block, block);
    EXPECT_EQ(rom_byte(kBank, block), 0x1A) << "ld a,(de)";
    EXPECT_EQ(rom_byte(kBank, block + 1), 0xEF) << "rst $28";
    const std::vector<uint16_t>& listed = listed_handlers(block);
    for (int id = 0; id < 128; ++id) {
      // Compares the ROM with the listing id by id, so a failure names the single id that differs
      // and not just the block.
      EXPECT_EQ(handler_in_rom(block, id), listed[id]) << std::hex << "id " << id;
      // This checks the listing against kHandlers, which the comparison above cannot do: a
      // mistyped handler or an omitted id, left at 0, is caught here even without looking at the
      // ROM.
      EXPECT_TRUE(kHandlers.count(listed[id])) << std::hex << "id " << id;
      named.insert(listed[id]);
    }
  }
  // kHandlers has 97 entries. As each listed handler was found in it, 97 distinct ones mean that
  // the listings use the complete vocabulary; a handler added to the map but to no listing does
  // not change this number.
  EXPECT_EQ(named.size(), 97u);
  // Runs from 0x6E94 to 0x7FFF, the end of the switchable ROM bank's address window.
  for (uint32_t address = tile_behaviours_5766 + kBlocks * kBlockSize; address < 0x8000; ++address) {
    // Fatal so that the loop stops at the first byte that is not zero, instead of reporting
    // thousands of addresses.
    ASSERT_EQ(rom_byte(kBank, address), 0) << std::hex << address;
  }
}

// The level set-up's far call 00:0A38 copies the level's word, high byte first.
TEST(TileBehaviourTables, LevelSetUpChoosesTheLevelsBlock) {
  // The samples take in both ends of the index, 0 and 50, and the neighbours 3 and 4, whose
  // separate index entries name the same block 0x5A6C.
  for (const int level : {0, 3, 4, 27, 40, 50}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, select_tile_behaviours, [&](QVContext* c) {
      wram_byte(c, 1, w_level) = uint8_t(level);
      // A bank other than 0x20 is mapped before the call, so the check of rom_bank at the end can
      // show that the far call puts its caller's bank back.
      map_rom_bank(c, 0x05);
    });
    // The two bytes are joined with the first as the high one. For level 3 they have to be 0x5A
    // and 0x6C, giving 0x5A6C; read the other way round they would name no block.
    EXPECT_EQ(memory(ctx.get(), w_tile_dispatch) << 8 | memory(ctx.get(), w_tile_dispatch + 1), table_block_of(level))
        << level;
    EXPECT_EQ(ctx->rom_bank, 0x05);
  }
}

// In every block that a level uses, each id that one of its handlers rewrites
// a cell to is passable there, so a broken or collected cell never stays solid.
TEST(TileBehaviourTables, RewriteIdsArePassableInTheirBlocks) {
  // The last two stand for handlers that let the asker through and do something besides. In block
  // 0x637E, for example, id 0x5C is 4E35, which rewrites the cell to 0x7B, and 0x7B is 505F there.
  // In block 0x6582, id 0x22 is 4D03, which writes 0x7D, and that id is 4EDB.
  const std::set<uint16_t> passable = {passable_tail, water_block, 0x4EDB, 0x505F};
  for (const Listing& l : kListings) {
    // In this block id 0x79 is 5344, and kHandlers lists 5344 as writing 0x79 itself. That handler
    // is not in the passable set, so the rule does not hold here, and no level selects the block.
    if (l.block == tile_behaviours_698a) continue;
    for (int id = 0; id < 128; ++id) {
      // at() throws for a handler outside the vocabulary, so an unknown one cannot slip through as
      // a handler that rewrites nothing.
      const uint8_t rewrite = kHandlers.at(handler_in_rom(l.block, id));
      if (rewrite == 0) continue;
      // The new id is looked up in the same block, because its meaning changes from block to
      // block. In 0x5D72 id 0x18 is 4CEF, which writes 0x78, and 0x78 is the water handler there
      // rather than the plain passable one.
      EXPECT_TRUE(passable.count(handler_in_rom(l.block, rewrite)))
          << std::hex << l.block << ": id " << id << " becomes " << int(rewrite);
    }
  }
}

// The ids and blocks that the carrying, drift-floor and form-ending cells, the
// marked ledges and the unused block's handlers are named by elsewhere.
TEST(TileBehaviourTables, IdsOtherPartsName) {
  // One row states that each of its ids is answered by the same handler in one block. Rows repeat
  // a handler for as many blocks as use it.
  struct Named {
    uint16_t block;
    std::vector<uint8_t> ids;
    uint16_t handler;
    // Used in the failure message alone, to tell which kind of cell a moved id belongs to.
    const char* what;
  };
  // Deliberately written apart from kListings and compared with the ROM directly, so changing an
  // id in a listing does not silently change what is expected here.
  const Named named[] = {
      {0x637E, {0x56}, 0x503A, "carrying cell, kind 1"},
      {0x637E, {0x2B, 0x2C, 0x33, 0x7B}, 0x505F, "carrying cells, kind 2"},
      {0x627C, {0x27}, 0x5159, "drift floor, kind 1"},
      {0x627C, {0x26}, 0x513F, "drift floor, kind 2"},
      {0x6582, {0x5F}, 0x5159, "drift floor, kind 1"},
      {0x6582, {0x5E}, 0x513F, "drift floor, kind 2"},
      {0x6684, {0x62, 0x65, 0x66, 0x69, 0x6B, 0x6C}, 0x5159, "drift floor, kind 1"},
      {0x6684, {0x61, 0x63, 0x64, 0x6A, 0x6D, 0x6E}, 0x513F, "drift floor, kind 2"},
      {0x6786, {0x36}, 0x5159, "drift floor, kind 1"},
      {0x6786, {0x35}, 0x513F, "drift floor, kind 2"},
      {0x5A6C, {0x35}, 0x53BB, "form-ending cell"},
      {0x5F76, {0x48}, 0x53BB, "form-ending cell"},
      {0x6078, {0x43}, 0x53BB, "form-ending cell"},
      {0x6A8C, {0x32}, 0x53BB, "form-ending cell"},
      {tile_behaviours_698a, {0x42}, 0x53BB, "form-ending cell"},
      {0x5B6E, {0x4D, 0x4E, 0x4F, 0x6F}, 0x4A5D, "marking ledges"},
      {tile_behaviours_698a, {0x36}, 0x512F, "direction mark"},
      {tile_behaviours_698a, {0x79}, 0x5344, "entry block"},
  };
  for (const Named& n : named) {
    for (const uint8_t id : n.ids) {
      EXPECT_EQ(handler_in_rom(n.block, id), n.handler) << std::hex << n.block << " id " << int(id) << ": " << n.what;
    }
  }
  // 512F and 5344 are named by the unused block alone.
  for (const Listing& l : kListings) {
    // The block's own two rows, ids 0x36 and 0x79, are checked above. Skipping it here leaves the
    // 22 blocks that levels use, in which neither handler may occur.
    if (l.block == tile_behaviours_698a) continue;
    for (int id = 0; id < 128; ++id) {
      EXPECT_NE(handler_in_rom(l.block, id), 0x512F) << std::hex << l.block;
      EXPECT_NE(handler_in_rom(l.block, id), 0x5344) << std::hex << l.block;
    }
  }
}

// Each block's two instructions are an entry of their own: the block and its
// resume point between the two dispatch to the block's function, which hands
// them to the region holding the block (starting on the bytes before it).
TEST(TileBehaviourTables, EachBlockIsTranslatedAsAnEntry) {
  // One row ties a block to the name of the function that the dispatcher must find for it and to
  // the translated region that holds its code.
  struct Entry {
    uint16_t block;
    // Either a "body_" region, entered through forwarding functions, or the function's own name
    // where the block is not part of a larger region, as for 0x6684 and 0x6786.
    const char* region;
    const char* function;
  };
  // The address in a function's name is the block's own except in one row: 0x698A is reached
  // through func_20_6989, which is named after the byte before it. Code that needs the function's
  // address must therefore take it from the name.
  const Entry entries[] = {
      {0x5766, "body_20_5728", "func_20_5766"}, {0x5868, "body_20_5857", "func_20_5868"},
      {0x596A, "body_20_5959", "func_20_596a"}, {0x5A6C, "body_20_5a5b", "func_20_5a6c"},
      {0x5B6E, "body_20_5b5d", "func_20_5b6e"}, {0x5C70, "body_20_5c31", "func_20_5c70"},
      {0x5D72, "body_20_5d61", "func_20_5d72"}, {0x5E74, "body_20_5e32", "func_20_5e74"},
      {0x5F76, "body_20_587f", "func_20_5f76"}, {0x6078, "body_20_587f", "func_20_6078"},
      {0x617A, "body_20_6169", "func_20_617a"}, {0x627C, "body_20_626b", "func_20_627c"},
      {0x637E, "body_20_636d", "func_20_637e"}, {0x6480, "body_20_587f", "func_20_6480"},
      {0x6582, "body_20_587f", "func_20_6582"}, {0x6684, "func_20_6684", "func_20_6684"},
      {0x6786, "func_20_6786", "func_20_6786"}, {0x6888, "body_20_587f", "func_20_6888"},
      {0x698A, "body_20_6979", "func_20_6989"}, {0x6A8C, "body_20_6a7b", "func_20_6a8c"},
      {0x6B8E, "body_20_6b7d", "func_20_6b8e"}, {0x6C90, "body_20_6c87", "func_20_6c90"},
      {0x6D92, "body_20_6d81", "func_20_6d92"}};
  for (const Entry& e : entries) {
    SCOPED_TRACE(testing::Message() << std::hex << e.block);
    // The block's first address is where the dispatch routine enters; the next line asks for the
    // address one byte further, that of the rst, where a single-stepped run resumes. Both have to
    // give the same function.
    EXPECT_EQ(dispatched_function(kBank, e.block), e.function);
    EXPECT_EQ(dispatched_function(kBank, e.block + 1), e.function);
    const std::string region = e.region;
    // rfind with position 0 can match at the start only, so this is a prefix test. Rows whose
    // region is the function itself have no forwarder to look for.
    if (region.rfind("body_", 0) == 0) {
      // Skipping the 8 characters of "func_20_" leaves the hexadecimal address, so "func_20_5766"
      // becomes 0x5766. For the block at 0x698A this yields 0x6989, the address under which the
      // forwarder is expected; e.block would be the wrong key.
      EXPECT_TRUE(forwarders_of_region(kBank, region).count(uint16_t(std::stoul(e.function + 8, nullptr, 16))));
    }
  }
}

// An object's ground query (mode 1) of the cell at A1:13 of cartridge-RAM
// bank 2, holding `id` with the entry-point mark, in level `level`, bank 20
// mapped as the far call maps it.
void level_query_fixture(QVContext* c, int level, uint8_t id) {
  // The level set-up reads this number to choose the block, so it has to be in place before
  // select_level_tile_table runs. It is written to bank 1 of work RAM explicitly, whichever bank
  // is mapped.
  wram_byte(c, 1, w_level) = uint8_t(level);
  // The cell's address goes in high byte first and has to agree with the cell written below,
  // 0xA113 in cartridge-RAM bank 2. Changing one without the other makes the query read a
  // different cell.
  put(c, w_query_map_addr, {0xA1, 0x13});
  memory(c, w_query_sram_bank) = 2;
  memory(c, w_query_mode) = 0x01;
  // Zero stands for an object as the asker; with 1 the handlers would treat the query as the
  // player's.
  memory(c, w_probe_result) = 0;
  put(c, h_query_y, {0x02, 0x13, 0x01, 0x35});
  // Bit 7 is set on purpose: for id 0x01 the cell holds 0x81, and the query must still reach the
  // handler of id 0x01.
  cartridge_ram(c, 2, 0xA113) = uint8_t(0x80 | id);
  map_rom_bank(c, kBank);
}

// An id whose handler in the level's block differs from the one in level 0's
// block (for level 0, level 1's), so that only the level's own block answers it.
uint8_t telling_id(uint16_t block) {
  // The reference block must differ from the block itself, or no id could ever tell them apart;
  // block 0x5766 is therefore compared with 0x5868.
  const std::vector<uint16_t>& other = listed_handlers(block == tile_behaviours_5766 ? 0x5868 : tile_behaviours_5766);
  const std::vector<uint16_t>& own = listed_handlers(block);
  for (int id = 0; id < 128; ++id) {
    // The lowest differing id is enough. For block 0x5A6C the ids 0 to 7 agree with level 0's
    // block, and id 8 is 4E31 against 4E35, so the answer is 8.
    if (own[id] != other[id]) return uint8_t(id);
  }
  // Reached only if two blocks were equal. Zero is a proper answer as well, as for block 0x5B6E,
  // whose id 0 is 493A against 4E29.
  return 0;
}

// The level's set-up and then the query, on `engine`.
QVContextPtr level_query(int level, uint8_t id, Engine engine) {
  // Each call starts a new cartridge, so the runs on the two engines begin from the same state and
  // their hashes can be compared.
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  level_query_fixture(ctx.get(), level, id);
  // The set-up has to come first: it stores the block's address at w_tile_dispatch, and the query
  // after it enters the block through that address.
  call_routine(ctx.get(), select_level_tile_table, engine);
  call_routine(ctx.get(), dispatch_block_behaviour, engine);
  return ctx;
}

// Every level's set-up selects its block, and a query of a cell then enters
// that block and the handler of the cell's id, bit 7 of the cell ignored. The
// interpreter and the translation, single-stepped (so resuming at the rst),
// leave one machine; the program's run enters the block and the handler.
TEST(TileBehaviourTables, AQueryOfEveryLevelReachesItsHandlerThroughItsBlock) {
  for (int level = 0; level <= 50; ++level) {
    const uint16_t block = table_block_of(level);
    const uint8_t id = telling_id(block);
    const uint16_t handler = listed_handlers(block)[id];
    SCOPED_TRACE(testing::Message() << "level " << level << std::hex << " id " << int(id) << " handler " << handler);
    // The hash covers the machine as a whole, so a difference in a place that no expectation names
    // is found too. Two engines that agree could still both enter the wrong block, which is what
    // the traced run below rules out.
    EXPECT_EQ(qv_machine_hash(level_query(level, id, Engine::interpreter).get()),
              qv_machine_hash(level_query(level, id, Engine::dispatcher).get()));

    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    level_query_fixture(c, level, id);
    // A plain dispatched call, not a single-stepped one: here the program runs as it normally
    // does, and the trace can list the functions that are entered.
    dispatch_call(c, select_level_tile_table);
    EXPECT_EQ(memory(c, w_tile_dispatch) << 8 | memory(c, w_tile_dispatch + 1), block);
    std::vector<std::string> bank_20;
    // Only the query runs inside the trace. The level's set-up has already finished, so its
    // entries cannot shift the positions that are checked below.
    for (const std::string& e : traced_entries(c, [&] { dispatch_call(c, dispatch_block_behaviour); })) {
      unsigned bank = 0, address = 0;
      // Entries in other banks, such as the fixed bank's restart routine, are dropped, and so are
      // strings that do not parse. What is left is the path through bank 20 in the order it was
      // taken.
      if (parse_entry(e, &bank, &address) && bank == kBank) bank_20.push_back(e);
    }
    char block_entry[16], handler_entry[16];
    // The address is printed in lower-case hexadecimal without leading zeros, behind the bank in
    // decimal. The longest result, "32:" and four digits, fits the 16 bytes easily.
    std::snprintf(block_entry, sizeof block_entry, "32:%x", block);
    std::snprintf(handler_entry, sizeof handler_entry, "32:%x", handler);
    // Fatal, since the next lines index the first three entries. More may follow, because a
    // handler can go on into a shared exit.
    ASSERT_GE(bank_20.size(), 3u);
    // The path is dispatch, block, handler. For level 0 the telling id is 1, so the trace has to
    // start with 32:4778, 32:5766 and 32:4e2d.
    EXPECT_EQ(bank_20[0], "32:4778");
    EXPECT_EQ(bank_20[1], block_entry);
    EXPECT_EQ(bank_20[2], handler_entry);
  }
}

// An object's query through 00:14FB, which answers w_query_result: a marked
// passable cell (20:4E8A) returns at once without a common exit, so the
// previous query's result comes back, the breaking flags stay and the cell's
// cartridge-RAM bank stays mapped; a passable cell answers 0 through the exit.
TEST(TileBehaviourTables, AnObjectsQueryOfAMarkedPassableCellAnswersThePreviousResult) {
  // Level 7 uses block 0x5D72, in which id 0x2B is the marked passable handler and id 0x28 the
  // plain one, so a single level serves both cases.
  constexpr int kLevelWithMarks = 7;
  struct Case {
    uint8_t id;
    uint16_t handler;
    // The values after the query: the answer in A and in the verdict byte, the state of both
    // breaking flags, the cartridge-RAM bank still mapped, and the special flag.
    uint8_t answer, breaking, sram_bank, marked;
  };
  // In the first row each number is simply what was there before the query, apart from the special
  // flag: the answer 1 and the flags 1 are seeded below, and bank 2 is the cell's. In the second
  // row the exit has set them to 0.
  const Case cases[] = {{0x2B, water_block, 1, 1, 2, 1}, {0x28, passable_tail, 0, 0, 0, 0}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "id " << int(t.id));
    // Guards the case itself: if the listing moved these ids, the expectations below would be
    // about another handler.
    ASSERT_EQ(listed_handlers(table_block_of(kLevelWithMarks))[t.id], t.handler);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, query_block_mode_80, [&](QVContext* c) {
      level_query_fixture(c, kLevelWithMarks, t.id);
      // The set-up runs on the interpreter for both engines, so the query is the only part in
      // which the two runs can differ.
      call_routine(c, select_level_tile_table, Engine::interpreter);
      // This must follow the fixture, which maps bank 20. The query starts from bank 7 as an
      // object's code would, has to bring in bank 20 by itself and must return with bank 7 mapped.
      map_rom_bank(c, 0x07);
      memory(c, w_query_verdict) = 1;  // the previous query's: solid
      // Both flags start at 1, so the exit's clearing of them can be told from a run that never
      // reached the exit.
      memory(c, w_query_break) = 1;
      memory(c, w_query_breaks_blocks) = 1;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->a, t.answer);
    // The fixture wrote mode 1, so finding 0x80 in w_query_mode shows that this entry point sets
    // the mode itself.
    expect_bytes(c, {{w_query_verdict, t.answer},
                     {w_query_break, t.breaking},
                     {w_query_breaks_blocks, t.breaking},
                     {h_sram_bank, t.sram_bank},
                     {w_query_special_flag, t.marked},
                     {w_query_mode, 0x80}});
    // The bank that is really mapped has to agree with the one recorded at h_sram_bank, which is
    // part of the list above.
    EXPECT_EQ(c->ram_bank, t.sram_bank);
    EXPECT_EQ(c->rom_bank, 0x07);
  }
}

}  // namespace
