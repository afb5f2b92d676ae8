#pragma once
// A guard that returns to a routine's caller without the slot the caller is
// about to store into: the caller's instructions up to that store run here,
// and the store is passed over.

struct QVContext;

// From pc on, runs the caller's instructions that write only registers (A-E
// and the flags, memory read at most), with their cycles, up to its first
// store through HL (LD (HL),r, LD (HL),n, LD (HL+),A or LD (HL-),A) and sets
// pc past that store. Gives up within a few instructions, or at one of any
// other kind, with pc there: the caller then goes on from it as it is.
void run_caller_past_its_store(QVContext* ctx);
