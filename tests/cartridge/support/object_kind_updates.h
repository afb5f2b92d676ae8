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
              kAttr = 17, kFrameTable = 18, kTimer = 20, kWork = 21, kCounterFlags = 26, kState = 27, kPrestep = 28,
              kContactSides = 29, kHandler = 30;

constexpr uint8_t kInUse = 0x03;  // flags: in use and in the window

// The offset in the slot of an h_obj byte given by name: a kind's work bytes
// (h_obj_speed, or a kind's own) as the cartridge's source names them.
constexpr int slot_offset(const cartridge::RamVariable& byte) { return byte.address - h_obj.address; }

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

// A child slot as the spawn from a record leaves it at (y, x): in use as a
// child, no map reference, the record's fields (type onwards, as in the
// record), no pre-step code.
inline Obj child_from_record(const std::vector<uint8_t>& record, uint16_t y, uint16_t x) {
  Obj slot{};
  slot[kFlags] = 0x41;
  slot[kY] = uint8_t(y);
  slot[kY + 1] = uint8_t(y >> 8);
  slot[kX] = uint8_t(x);
  slot[kX + 1] = uint8_t(x >> 8);
  for (int i = 0; i < 7; ++i) slot[size_t(kType + i)] = record[size_t(i)];
  for (int i = 0; i < 12; ++i) slot[size_t(kFrame + i)] = record[size_t(7 + i)];
  slot[kHandler] = record[19];
  slot[kHandler + 1] = record[20];
  return slot;
}

// The 16-bit field of the object at `offset`, low byte first.
inline uint16_t word_of(const Obj& obj, int offset) { return uint16_t(obj[size_t(offset)] | obj[size_t(offset) + 1] << 8); }

// The object's X and Y positions.
inline uint16_t x_of(const Obj& obj) { return word_of(obj, kX); }
inline uint16_t y_of(const Obj& obj) { return word_of(obj, kY); }

// Its handler's address.
inline uint16_t handler_of(const Obj& obj) { return word_of(obj, kHandler); }

// Every object slot free, so that spawns find room.
inline void free_slots(QVContext* c) {
  for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + slot * 32)) = 0;
}

// No sound requested before an update.
inline void quiet(QVContext* c) { put(c, h_sfx_request, {0, 0}); }

// The fixtures' floor: map row 10 (its top at Y 00A0) solid in columns 0-31.
constexpr int kFloorRow = 10;

inline void lay_floor(QVContext* c) {
  for (int column = 0; column < 32; ++column) player::block(c, kFloorRow, column) = player::kSolid;
}

// The player's screen position that the harness sets: the screen's middle.
constexpr uint8_t kPlayer = 0x50;

// Both machines with the object in h_obj, the player's screen position at
// (kPlayer, kPlayer), no shake, no sound requested, the floor
// laid and then `fixture`.
class Updates {
 public:
  explicit Updates(const Obj& obj, const std::function<void(QVContext*)>& fixture = [](QVContext*) {},
                   int model = QV_TEST_COLOUR)
      : m_(model) {
    for (QVContext* c : machines()) {
      for (size_t i = 0; i < obj.size(); ++i) memory(c, uint16_t(h_obj + i)) = obj[i];
      memory(c, w_player_screen_y) = kPlayer;
      memory(c, w_player_screen_x) = kPlayer;
      memory(c, w_effect_timer) = 0;
      put(c, h_sfx_request, {0x00, 0x00});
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
      slot_loop_caller(c, memory(c, h_obj + kType),
                       uint16_t(memory(c, h_obj + kHandler) | memory(c, h_obj + kHandler + 1) << 8));
      push_word(c, kReturnMarker);
      run_until(c, call_object_handler, stop, c == m_.interpreted.get() ? Engine::interpreter : Engine::dispatcher);
    }
    if (stop == kReturnMarker) expect_back_in_the_slot_loop(c());
    return compared();
  }

  // A step of the type's handler bank called alone with A and DE, as a
  // handler calls it, to its return.
  const Obj& call(uint16_t step, uint8_t a, uint16_t de = 0) {
    for (QVContext* c : machines()) {
      map_rom_bank(c, uint8_t(0x30 | memory(c, h_obj + kType) >> 4));
      c->a = a;
      c->d = uint8_t(de >> 8);
      c->e = uint8_t(de);
      call_routine(c, step, c == m_.interpreted.get() ? Engine::interpreter : Engine::dispatcher);
    }
    return compared();
  }

  // The same after the slot loop's pre-step (08:6576), which turns a contact
  // code in h_obj_prestep into a state code.
  const Obj& run_after_pre_step(uint16_t stop = kReturnMarker) {
        for (QVContext* c : machines()) {
      map_rom_bank(c, 0x08);
      call_routine(c, pre_step, c == m_.interpreted.get() ? Engine::interpreter : Engine::dispatcher);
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
  // The word at `address`, low byte first, and one the game keeps high byte first.
  uint16_t word(uint16_t address) { return uint16_t(byte(address) | byte(address + 1) << 8); }
  uint16_t big_endian_word(uint16_t address) { return uint16_t(byte(address) << 8 | byte(address + 1)); }
  // The sound effect requested in the effect byte of h_sfx_request (0: none).
  uint8_t sound() { return byte(h_sfx_request + 1); }
  QVContext* c() { return m_.dispatched.get(); }

 private:
  std::array<QVContext*, 2> machines() { return {m_.interpreted.get(), m_.dispatched.get()}; }
  // h_obj after both machines ended alike.
  const Obj& compared() {
    EXPECT_EQ(qv_machine_hash(m_.interpreted.get()), qv_machine_hash(m_.dispatched.get()))
        << "translated and interpreted runs differ";
    for (size_t i = 0; i < obj_.size(); ++i) obj_[i] = memory(c(), uint16_t(h_obj + i));
    return obj_;
  }
  Machines m_;
  Obj obj_{};
};

// Updates whose translated runs leave no ROM code to the interpreter.
class TranslatedUpdates : public Updates {
 public:
  using Updates::Updates;
  ~TranslatedUpdates() { expect_rom_code_translated(c()); }
};

}  // namespace kinds

namespace kinds {

// The first update of a kind that starts hidden: its initialiser alone, out
// of the contact pass until the next pre-step, MAIN installed, not drawn.
inline void expect_hidden_start(const Obj& object_in_state_0, uint16_t initialiser, uint16_t main) {
  const Obj spawned = with(object_in_state_0, {{kHandler, initialiser & 0xFF}, {kHandler + 1, initialiser >> 8}});
  Updates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, main & 0xFF}, {kHandler + 1, main >> 8},
                                    {kFlags, spawned[kFlags] | 0x10}}));
}

// An event's set-up as the kind's state table leads it: the code, the frame
// it shows facing left and right (-1: the frame kept), the other bytes it
// writes, where the update goes on (the return to the slot loop or a far
// jump), and whether it clears the counter nibble.
struct EventSetUp {
  uint8_t code;
  int frame_left, frame_right;
  std::vector<std::pair<int, int>> writes;
  uint16_t stop;
  bool clears_counter_nibble = false;
};

// Each event on the kind's object in the code's state, facing left and
// right, striking, its speed 5; the player facing left, right for code 0x19;
// `fixture` on both machines first.
inline void expect_event_set_ups(const std::function<Obj(uint8_t code, uint8_t counter_flags)>& object,
                                 const std::vector<EventSetUp>& events,
                                 const std::function<void(QVContext*)>& fixture = [](QVContext*) {}) {
  for (const EventSetUp& t : events) {
    for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
      SCOPED_TRACE(testing::Message() << "code " << std::hex << int(t.code) << " facing " << int(facing));
      const Obj before = with(object(t.code, facing), {{kFlags, kInUse | 0x04}, {slot_offset(h_obj_speed), 0x05}});
      Obj expected = before;
      for (const auto& [offset, value] : t.writes) expected[size_t(offset)] = uint8_t(value);
      const int frame = facing & 0x80 ? t.frame_right : t.frame_left;
      if (frame >= 0) expected[kFrame] = uint8_t(frame);
      if (t.clears_counter_nibble) expected[kCounterFlags] &= 0xF0;
      Updates u(before, [&](QVContext* c) {
        fixture(c);
        memory(c, w_player_facing) = t.code == 0x19 ? 1 : 0;
      });
      EXPECT_EQ(u.run(t.stop), expected);
    }
  }
}

// The writes of `a` and then of `b`.
inline std::vector<std::pair<int, int>> plus(std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Held above the player's head, facing right, a kind that turns with him:
// in 0x49 (held on his right, 08:45D1) while he faces right, in 0x48 (his
// left, 08:4678) while he faces left, each change of his facing turning it
// round once, in the update that sees it.
inline void expect_held_turns(const std::function<Obj(uint8_t state, uint8_t counter_flags)>& object) {
  struct Case {
    uint8_t state, player_facing, state_after, counter_flags_after;
    uint16_t stop;
  };
  for (const Case t : {Case{0x49, 1, 0x49, 0x81, hold_above_player_right},
                       {0x49, 0, 0x48, 0x01, hold_above_player_left},
                       {0x48, 0, 0x48, 0x81, hold_above_player_left},
                       {0x48, 1, 0x49, 0x01, hold_above_player_right}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " facing " << int(t.player_facing));
    Updates u(object(t.state, 0x81), [&](QVContext* c) { memory(c, w_player_facing) = t.player_facing; });
    const Obj& obj = u.run(t.stop);
    EXPECT_EQ(obj[kState], t.state_after);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
  }
}

}  // namespace kinds

namespace kinds {

// One step of a walking kind: facing left or right at X, with bit 0 of
// h_frame_tick and a change of the fixtures' floor; where it is and what
// state it is in after the update.
struct WalkStep {
  const char* what;
  uint8_t facing;
  uint16_t x;
  uint8_t tick;
  std::function<void(QVContext*)> map;
  uint16_t x_after;
  uint8_t state;
};

// The update of `walking` placed at the step's X with its facing (counter
// flags); X and the state checked, the object returned.
inline Obj expect_walk_step(Obj walking, const WalkStep& t) {
  SCOPED_TRACE(t.what);
  walking[kX] = uint8_t(t.x);
  walking[kX + 1] = uint8_t(t.x >> 8);
  walking[kCounterFlags] = t.facing;
  Updates u(walking, [&](QVContext* c) {
    memory(c, h_frame_tick) = t.tick;
    t.map(c);
  });
  const Obj obj = u.run();
  EXPECT_EQ(obj[kX] | obj[kX + 1] << 8, t.x_after);
  EXPECT_EQ(obj[kState], t.state);
  return obj;
}

}  // namespace kinds
