#pragma once
// The offset in an object's slot of an h_obj byte given by name: a kind's work
// bytes (h_obj_speed, or a kind's own) as the cartridge's source names them.

#include "cartridge_symbols.h"

constexpr int slot_offset(const cartridge::RamVariable& byte) { return byte.address - cartridge::h_obj.address; }
