#pragma once
// An animation step of the player called once a frame, on both engines, from a
// fixture of the animation state; what each call leaves.

#include "player_level.h"

namespace player {

constexpr uint16_t kAnimTick = w_player_anim_counter + 1;
constexpr uint16_t kStandTable = 0x42BD, kPoseTable = 0x4DCB, kHoldTable = 0x4A7D;

struct AnimCall {
  uint8_t frame, step, tick;
  int sound;  // the effect requested, -1 for none
  uint16_t table;
};

class AnimationStep {
 public:
  AnimationStep(uint16_t routine, const std::function<void(QVContext*)>& fixture) : routine_(routine), m_(QV_TEST_COLOUR) {
    for (QVContext* c : {m_.interpreted.get(), m_.dispatched.get()}) {
      map_bank_05(c);
      fixture(c);
    }
  }
  ~AnimationStep() { expect_rom_code_translated(m_.dispatched.get()); }

  // One call, after `each` has set what this frame holds.
  AnimCall call(const std::function<void(QVContext*)>& each = {}) {
    call_on_both(m_, routine_, [&](QVContext* c) {
      put(c, h_sfx_request, {0x5A, 0x5A});
      if (each) each(c);
    }, {});
    QVContext* c = m_.dispatched.get();
    return {memory(c, w_player_frame), memory(c, w_player_anim_counter), memory(c, kAnimTick),
            requested_sound_effect(c), uint16_t(memory(c, w_player_anim_table) << 8 | memory(c, kTableLow))};
  }

  // The frames of `count` calls.
  std::vector<uint8_t> frames(int count, const std::function<void(QVContext*)>& each = {}) {
    std::vector<uint8_t> shown;
    for (int i = 0; i < count; ++i) shown.push_back(call(each).frame);
    return shown;
  }

  QVContext* c() { return m_.dispatched.get(); }

 private:
  uint16_t routine_;
  Machines m_;
};

// Frames shown for runs of calls.
struct FrameRun {
  uint8_t frame;
  int calls;
};

inline std::vector<uint8_t> frame_runs(std::initializer_list<FrameRun> runs) {
  std::vector<uint8_t> frames;
  for (const FrameRun& run : runs) frames.insert(frames.end(), run.calls, run.frame);
  return frames;
}

// The counters, the frame and the facing of an animation fixture.
inline std::function<void(QVContext*)> animation(uint8_t facing, uint8_t step = 0, uint8_t tick = 0,
                                                 uint8_t frame = 0x5A) {
  return [=](QVContext* c) {
    memory(c, w_player_facing) = facing;
    memory(c, w_player_anim_counter) = step;
    memory(c, kAnimTick) = tick;
    memory(c, w_player_frame) = frame;
  };
}

}  // namespace player
