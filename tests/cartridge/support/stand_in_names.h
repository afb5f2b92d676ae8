#pragma once
// The tests name the stand-in's labels and RAM variables as its source does.

#include <cstdint>
#include <initializer_list>

#include "cartridge_symbols.h"

using namespace cartridge;

// Addresses named and computed alike, as one list: Addresses{w_level, w_level + 1}.
using Addresses = std::initializer_list<uint16_t>;
