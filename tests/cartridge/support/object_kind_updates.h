#pragma once
// The object kinds of the handler banks, an update at a time: an object's
// working copy h_obj with the game RAM its updates read, each update entered
// as the slot loop enters it (00:3704 with B = 0x30 + the type's high
// nibble, bank 08 mapped) on both engines, and stopped where it returns to
// the slot loop or first reaches a far jump into bank 08 that it goes on in.
// The machines must agree there.

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "player_level.h"
#include "slot_loop_caller.h"

namespace kinds {

using Obj = std::array<uint8_t, 32>;

// h_obj's bytes by their offset in the slot.
constexpr int kFlags = 0, kMapRef = 1, kY = 3, kX = 5, kType = 7, kSubstate = 8, kProps = 9, kBoxTop = 10,
              kBoxBottom = 11, kBoxLeft = 12, kBoxRight = 13, kScreenY = 14, kScreenX = 15, kFrame = 16,
              kFrameTable = 18, kTimer = 20, kWork = 21, kCounterFlags = 26, kState = 27, kPrestep = 28,
              kContactSides = 29, kHandler = 30;

constexpr uint16_t kObj = 0xFF80, kHandlerCall = 0x3704;
constexpr uint16_t kFrameTick = 0xFFA9, kSfx = 0xFFAB, kSubmode = 0xFFB6;
constexpr uint16_t kSlots = 0xC000, kDefeatCount = 0xC113, kMusicReplaced = 0xC12F, kPlayerScreenY = 0xC65F,
                   kPlayerScreenX = 0xC660, kMusicRequest = 0xC69A, kProgress = 0xC6A7, kEffectTimer = 0xC6C8,
                   kLevelMusic = 0xC6D0, kPlayerFacing = 0xD53E;

constexpr uint8_t kInUse = 0x03;  // flags: in use and in the window

// An object of `type` whose update starts at `handler`, at Y 00A0 (on the
// fixtures' floor) and X 0100, in use and in the window, every other byte
// 0x77 (what the slot held before: the box's sides, the timer and the work
// bytes a level spawn leaves), so that a missing write shows.
inline Obj object(uint8_t type, uint16_t handler) {
  Obj obj;
  obj.fill(0x77);
  obj[kFlags] = kInUse;
  obj[kMapRef] = 0xB4;
  obj[kMapRef + 1] = 0xBF;
  obj[kY] = 0xA0;
  obj[kY + 1] = 0x00;
  obj[kX] = 0x00;
  obj[kX + 1] = 0x01;
  obj[kType] = type;
  obj[kHandler] = uint8_t(handler);
  obj[kHandler + 1] = uint8_t(handler >> 8);
  return obj;
}

// `obj` with the listed bytes (offset, value) changed.
inline Obj with(Obj obj, std::initializer_list<std::pair<int, int>> bytes) {
  for (const auto& [offset, value] : bytes) obj[size_t(offset)] = uint8_t(value);
  return obj;
}

// The fixtures' floor: map row 10 (its top at Y 00A0) solid in columns 0-31.
constexpr int kFloorRow = 10;

inline void lay_floor(QVContext* c) {
  for (int column = 0; column < 32; ++column) player::block(c, kFloorRow, column) = player::kSolid;
}

// Both machines with the object in h_obj, the player's screen position at
// the screen's middle (0x50, 0x50), no shake, no sound requested, the floor
// laid and then `fixture`.
class Updates {
 public:
  explicit Updates(const Obj& obj, const std::function<void(QVContext*)>& fixture = [](QVContext*) {},
                   int model = QV_TEST_COLOUR)
      : m_(model) {
    for (QVContext* c : machines()) {
      for (size_t i = 0; i < obj.size(); ++i) memory(c, uint16_t(kObj + i)) = obj[i];
      memory(c, kPlayerScreenY) = 0x50;
      memory(c, kPlayerScreenX) = 0x50;
      memory(c, kEffectTimer) = 0;
      put(c, kSfx, {0x00, 0x00});
      lay_floor(c);
      fixture(c);
    }
  }

  // One update: `each` on both machines first, then the update from the slot
  // loop's call to its return (the return marker) or to `stop`; an update
  // stopped at a far jump is not gone on with.
  const Obj& run(uint16_t stop = kReturnMarker, const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
    for (QVContext* c : machines()) {
      each(c);
      slot_loop_caller(c, memory(c, kObj + kType), uint16_t(memory(c, kObj + kHandler) | memory(c, kObj + kHandler + 1) << 8));
      push_word(c, kReturnMarker);
      run_until(c, kHandlerCall, stop, c == m_.interpreted.get() ? Engine::interpreter : Engine::dispatcher);
    }
    EXPECT_EQ(qv_machine_hash(m_.interpreted.get()), qv_machine_hash(m_.dispatched.get()))
        << "translated and interpreted runs differ";
    if (stop == kReturnMarker) expect_back_in_the_slot_loop(c());
    for (size_t i = 0; i < obj_.size(); ++i) obj_[i] = memory(c(), uint16_t(kObj + i));
    return obj_;
  }

  // The same after the slot loop's pre-step (08:6576), which turns a contact
  // code in h_obj_prestep into a state code.
  const Obj& run_after_pre_step(uint16_t stop = kReturnMarker) {
    constexpr uint16_t kPreStep = 0x6576;
    for (QVContext* c : machines()) {
      map_rom_bank(c, 0x08);
      call_routine(c, kPreStep, c == m_.interpreted.get() ? Engine::interpreter : Engine::dispatcher);
    }
    return run(stop);
  }

  // `count` updates to the slot loop, `each` before every one.
  const Obj& run_times(int count, const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
    for (int i = 0; i < count; ++i) run(kReturnMarker, each);
    return obj_;
  }

  // Both machines, for changes between updates.
  void on_both(const std::function<void(QVContext*)>& change) {
    for (QVContext* c : machines()) change(c);
  }

  const Obj& obj() const { return obj_; }
  uint8_t byte(uint16_t address) { return memory(c(), address); }
  // The sound effect requested in the effect byte of h_sfx_request (0: none).
  uint8_t sound() { return byte(kSfx + 1); }
  QVContext* c() { return m_.dispatched.get(); }

 private:
  std::array<QVContext*, 2> machines() { return {m_.interpreted.get(), m_.dispatched.get()}; }
  Machines m_;
  Obj obj_{};
};

}  // namespace kinds
