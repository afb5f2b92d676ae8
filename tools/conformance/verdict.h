#pragma once
// The three ways in which conformance cartridges report their verdict: text on
// the serial port, a result record in cartridge RAM, and the LD B,B breakpoint
// with a register pattern.

#include <string>

struct QVContext;

enum class QVVerdict { running, passed, failed };

struct QVVerdictState {
  std::string serial_text;  // every byte sent through the serial port
  QVVerdict verdict = QVVerdict::running;
  std::string reason;       // why it failed
  std::string memory_text;  // the text of the cartridge-RAM protocol
};

// Serial callback: collects the text, echoes it unless quiet, and settles the
// verdict once the text ends with "Passed" or "Failed".
void qv_verdict_note_serial_byte(QVVerdictState* state, unsigned char byte, bool echo);

// Looks at the context after a run slice and settles the verdict if one is in.
void qv_verdict_check(QVVerdictState* state, const QVContext* ctx);
