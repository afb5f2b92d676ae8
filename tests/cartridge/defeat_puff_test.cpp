// The defeat puff of bank 08, entered through the home bank's far jumps as a
// handler reaches it: the three starts with their first puff frame, the
// pickup dropped where the object was, the puff's frames update by update to
// the freed slot, and the puff whose end hands the object back to the object
// map (on the translation, a child's slot only freed).

#include <array>

#include "support/far_call_stubs.h"

namespace {

constexpr int kFlags = 0, kMapRef = 1, kY = 3, kX = 5, kType = 7, kFrame = 16, kAttr = 17, kFrameTable = 18,
              kTimer = 20, kWork = 21, kCounterFlags = 26, kState = 27, kPrestep = 28;

using ObjectCopy = std::array<uint8_t, 32>;

// A working copy whose bytes all differ, so that a stray write shows: in use,
// inside the window and striking others, a level object of the map's low
// half at A0B2.
ObjectCopy fixture_object(uint8_t type) {
  ObjectCopy obj;
  for (int k = 0; k < 32; ++k) obj[k] = uint8_t(0xA0 + k);
  obj[kFlags] = 0x07;
  obj[kMapRef] = 0xB2;
  obj[kMapRef + 1] = 0xA0;
  obj[kType] = type;
  return obj;
}

ObjectCopy object_of(QVContext* c) {
  ObjectCopy obj;
  for (int k = 0; k < 32; ++k) obj[k] = memory(c, uint16_t(h_obj + k));
  return obj;
}

// Both machines with the object in h_obj, the slots free or all in use, and
// the far jumps called as a handler of bank 07 jumps to them.
struct Puff {
  Puff(const ObjectCopy& obj, bool slots_full = false) : m(QV_TEST_COLOUR) {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      for (int k = 0; k < 32; ++k) memory(c, uint16_t(h_obj + k)) = obj[k];
      for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = slots_full ? 0x01 : 0x00;
    }
    clear_sound_request();
  }
  void clear_sound_request() {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) put(c, h_sfx_request, {0x00, 0x00});
  }
  void update(uint16_t stub) {
    call_on_both(m, stub, [](QVContext* c) { caller_fixture(c); }, {});
    expect_back_at_caller(m.dispatched.get());
    expect_rom_code_translated(m.dispatched.get());
  }
  ObjectCopy object() { return object_of(m.dispatched.get()); }
  Machines m;
};

// The puff's first frame as every start leaves it: state 3A, 36 frames set
// and one gone, frame 0 for its 3 frames with the animation's work byte at
// 10, the puff's frame table and attribute, no strikes given, none taken, out
// of the contact pass.
ObjectCopy after_start(ObjectCopy obj, bool counter_flags_cleared) {
  obj[kState] = 0x3A;
  obj[kWork + 1] = 35;
  obj[kWork] = 10;
  obj[kTimer] = 3;
  obj[kFrame] = 0;
  obj[kFrameTable] = 0x23;
  obj[kFrameTable + 1] = 0x40;
  obj[kAttr] = 0x01;
  obj[kFlags] = uint8_t((obj[kFlags] & ~0x04) | 0x08);
  obj[kPrestep] = 0x81;
  if (counter_flags_cleared) obj[kCounterFlags] &= 0xF0;
  return obj;
}

struct Start {
  const char* name;
  uint16_t stub;
  uint8_t type;
  bool slots_full, counter_flags_cleared, pickup;
};

// Each start: its first puff frame, sound effect 19 with the request's other
// byte untouched, and a pickup from 3E:4B67 at the object's position in the
// first free slot only from 519A for a non-zero type with a free slot.
TEST(DefeatPuff, EachStartRunsThePuffsFirstFrame) {
  for (const Start& t : {Start{"517C", defeat_object, 0x21, false, false, false},
                         {"519A", defeat_with_piece, 0x21, false, true, true},
                         {"519A, type 0", defeat_with_piece, 0x00, false, true, false},
                         {"519A, slots in use", defeat_with_piece, 0x21, true, true, false},
                         {"51A5", set_up_defeat, 0x21, false, true, false}}) {
    SCOPED_TRACE(t.name);
    const ObjectCopy obj = fixture_object(t.type);
    Puff puff(obj, t.slots_full);
    puff.update(t.stub);
    EXPECT_EQ(puff.object(), after_start(obj, t.counter_flags_cleared));
    QVContext* c = puff.m.dispatched.get();
    EXPECT_EQ(requested_sound_effect(c), 0x19);
    EXPECT_EQ(memory(c, w_object_slots), t.pickup ? 0x41 : t.slots_full ? 0x01 : 0x00);
    if (t.pickup) {
      EXPECT_EQ(memory_bytes(c, w_object_slots + 3, w_object_slots + 7),
                std::vector<uint8_t>({obj[kY], obj[kY + 1], obj[kX], obj[kX + 1]}));
      EXPECT_EQ(memory(c, w_object_slots + 32), 0x00) << "one pickup";
    }
  }
}

// Defeated in one frame, the object shows frames 0-5 for 3, 4, 5, 6, 9 and 9
// frames from that frame on; its slot is free at the end of the 36th, and the
// later frames request no sound of their own.
TEST(DefeatPuff, ThePuffShowsItsSixFramesAndFreesTheSlotAfter36) {
  const std::vector<int> durations = {3, 4, 5, 6, 9, 9};
  std::vector<uint8_t> expected_frames;
  for (int frame = 0; frame < 6; ++frame) expected_frames.insert(expected_frames.end(), durations[frame], frame);
  Puff puff(fixture_object(0x21));
  std::vector<uint8_t> frames;
  for (int update = 0; update < 36; ++update) {
    SCOPED_TRACE(update);
    if (update == 1) puff.clear_sound_request();
    puff.update(update == 0 ? defeat_with_piece : defeat_step);
    const ObjectCopy obj = puff.object();
    frames.push_back(obj[kFrame]);
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(obj[kFlags] == 0, update == 35);
    if (update > 0) {
      EXPECT_EQ(requested_sound_effect(puff.m.dispatched.get()), 0x00);
    }
  }
  EXPECT_EQ(frames, expected_frames);
}

struct Release {
  const char* name;
  uint8_t flags, map_byte_after;
};

constexpr uint16_t kMapByte = 0xA0B2;

// The puff to the map at its last frame: a level object of the high half
// arms bit 7 of its map byte, one of the low half bit 3. Before the last
// frame nothing is released.
TEST(DefeatPuff, ThePuffToTheMapArmsALevelObjectsEntry) {
  for (const Release& t : {Release{"high half", 0x8B, 0x81}, {"low half", 0x0B, 0x09}}) {
    SCOPED_TRACE(t.name);
    for (const uint8_t frames_left : {1, 2}) {
      ObjectCopy obj = fixture_object(0x21);
      obj[kFlags] = t.flags;
      obj[kWork + 1] = frames_left;
      Puff puff(obj);
      for (QVContext* c : {puff.m.interpreted.get(), puff.m.dispatched.get()}) cartridge_ram(c, 1, kMapByte) = 0x01;
      puff.update(defeat_step_marking_map);
      QVContext* c = puff.m.dispatched.get();
      const bool released = frames_left == 1;
      EXPECT_EQ(object_of(c)[kFlags], released ? 0x00 : t.flags);
      EXPECT_EQ(cartridge_ram(c, 1, kMapByte), released ? t.map_byte_after : 0x01);
      EXPECT_TRUE(c->ram_enabled);
      EXPECT_EQ(requested_sound_effect(c), 0x00);
    }
  }
}

// A child (bit 6) owns no entry in the object map: on the translation the
// puff's end frees its slot with the map byte named by its identifier, and
// cartridge RAM, as they were, also for identifier 0, which the release would
// mark at 0000, the switch of cartridge RAM. The interpreter runs the
// cartridge's release, which arms the byte its identifier names.
TEST(DefeatPuff, TranslationOnlyFreesAChild) {
  for (const uint16_t identifier : {kMapByte, uint16_t(0x0000)}) {
    for (const Engine engine : {Engine::dispatcher, Engine::interpreter}) {
      SCOPED_TRACE(testing::Message() << std::hex << identifier << (engine == Engine::dispatcher ? " translated" : ""));
      ObjectCopy obj = fixture_object(0x21);
      obj[kFlags] = 0x4B;
      obj[kMapRef] = uint8_t(identifier);
      obj[kMapRef + 1] = uint8_t(identifier >> 8);
      obj[kWork + 1] = 1;
      Puff puff(obj);
      QVContext* c = engine == Engine::dispatcher ? puff.m.dispatched.get() : puff.m.interpreted.get();
      cartridge_ram(c, 1, kMapByte) = 0x01;
      caller_fixture(c);
      call_stopping(c, defeat_step_marking_map, engine, {});
      expect_back_at_caller(c);
      EXPECT_EQ(object_of(c)[kFlags], 0x00);
      if (engine == Engine::dispatcher) {
        EXPECT_TRUE(c->ram_enabled);
        EXPECT_EQ(cartridge_ram(c, 1, kMapByte), 0x01);
      } else if (identifier == kMapByte) {
        EXPECT_EQ(cartridge_ram(c, 1, kMapByte), 0x09);
      }
    }
  }
}

}  // namespace
