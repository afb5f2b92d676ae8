#pragma once
// The program from power-on, frame by frame, as the headless program runs it
// with an input script (--input): the program reads the script at the end of
// each frame, at the number of frames it has shown before it, so the buttons
// of the script's frame F are held in frame F + 1 (counted from 0 at
// power-on), and a button newly pressed asks for the joypad interrupt then.
// The run looks at WRAM bank 1 as it is, whatever bank SVBK selects, so that
// looking changes nothing.

#include <ostream>
#include <string>

#include "cartridge_run.h"
#include "differential/input_script.h"

// Where the game is: its state, sub-state and level.
struct Place {
  int state = -1, substate = -1, level = -1;
  bool operator==(const Place&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << "state " << p.state << ", sub-state " << std::hex << p.substate << std::dec << ", level " << p.level;
}

class ScriptedRun {
 public:
  explicit ScriptedRun(bool colour) : ctx_(make_cartridge_context(colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, 1)) {
    ctx_->joypad_state = pad_.bytes;
  }
  ~ScriptedRun() { ctx_->joypad_state = nullptr; }
  ScriptedRun(const ScriptedRun&) = delete;
  ScriptedRun& operator=(const ScriptedRun&) = delete;

  QVContext* ctx() { return ctx_.get(); }
  int frame() const { return int(script_.frame_counter); }
  QVDiffInputScript& script() { return script_; }
  const QVDiffInputScript& script() const { return script_; }

  // The next frame, with the buttons the script holds in it.
  void run_frame() {
    start_frame();
    qv_run_cycles(ctx(), 0);
    ++script_.frame_counter;
  }

  // The next frame begun: the buttons the program read at the end of the
  // frame before held, nothing run yet.
  void start_frame() {
    qv_reset_frame(ctx());
    if (frame() == 0) return;
    --script_.frame_counter;
    qv_diff_apply_input_state(&script_, ctx(), &pad_);
    ++script_.frame_counter;
  }
  void end_frame() { ++script_.frame_counter; }

  uint8_t bank1(uint16_t address) const { return ctx_->wram[0x1000 + (address - 0xD000)]; }
  uint8_t bank0(uint16_t address) const { return ctx_->wram[address - 0xC000]; }

  Place place() const { return {bank0(w_game_state), bank0(w_game_substate), bank1(w_level)}; }
  int player_x() const { return bank1(w_player_x) << 8 | bank1(w_player_x + 1); }

 private:
  QVContextPtr ctx_;
  QVDiffInputScript script_;
  QVDiffJoypadState pad_;
};
