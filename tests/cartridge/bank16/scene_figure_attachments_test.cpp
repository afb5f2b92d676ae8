// The figure attachments of bank 16: actor 3 held by the player figure or
// standing on actor 2, and the player figure riding on actor 2, each called
// once on both engines from a scene frame.

#include <functional>
#include <vector>

#include "support/actor_states.h"

namespace {

constexpr uint8_t kBank = 0x16;
constexpr uint16_t kHoldActor3 = 0x47E6, kCarryPlayer = 0x486B, kStandActor3 = 0x4891;
constexpr uint16_t kRunScenePlayer = 0x3CD7;

// A scene frame with actor 3 at (1, 1) in `state` and, in `scene`, the player
// figure at ($60, $40) and actor 2 at (y, $70).
void scene_frame(QVContext* c, uint8_t scene, uint8_t state = 1) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  memory(c, w_scene_select) = scene;
  put(c, w_player_screen_y, {0x60, 0x40});
  put(c, w_scene_actor_3, {1, 1, 0, 0, 0, 0, state});
}

// Actor 3's y, x and state after the call, and whether it was drawn and from
// which frame table.
struct Attached {
  uint8_t y, x, state;
  bool drawn;
  uint16_t table;
};

Attached call_attachment(uint16_t routine, const std::function<void(QVContext*)>& fixture) {
  Machines m(QV_TEST_COLOUR);
  const ActorRoutineCall call = call_actor_routine(m, routine, fixture, 3);
  QVContext* c = m.dispatched.get();
  return {memory(c, w_scene_actor_3), memory(c, w_scene_actor_3 + 1), memory(c, w_scene_actor_3 + 6),
          call.drew_from_14, uint16_t(memory(c, w_actor) << 8 | memory(c, w_actor + 1))};
}

// Held by the player figure at ($60, $40): animation 3 at (-12, +8) whatever
// the mode; modes 1-3 at their offsets, one pixel off on their frame; nothing
// moved or drawn with the figure hidden or with another mode.
TEST(SceneFigureAttachments, PlayerFigureHoldsActor3AtItsModesOffset) {
  const struct {
    uint8_t animation, mode, player_frame;
    bool placed;
    uint8_t y, x;
  } cases[] = {
      {0, 1, 0x18, false, 1, 1},    {3, 0, 0x18, true, 0x54, 0x48}, {3, 2, 0x1C, true, 0x54, 0x48},
      {5, 1, 0x00, true, 0x54, 0x42}, {5, 1, 0x18, true, 0x53, 0x42}, {5, 2, 0x18, true, 0x54, 0x4E},
      {5, 2, 0x1C, true, 0x53, 0x4E}, {5, 3, 0x18, true, 0x5E, 0x42}, {5, 3, 0x14, true, 0x5F, 0x42},
      {5, 0, 0x18, false, 1, 1},    {5, 4, 0x18, false, 1, 1}};
  for (const auto& t : cases) {
    for (const uint8_t scene : {1, 6}) {
      SCOPED_TRACE(testing::Message() << std::hex << "animation " << int(t.animation) << " mode " << int(t.mode)
                                      << " frame " << int(t.player_frame) << " scene " << int(scene));
      const Attached a = call_attachment(kHoldActor3, [&](QVContext* c) {
        scene_frame(c, scene);
        memory(c, w_scene_player_anim) = t.animation;
        memory(c, w_actor3_follow) = t.mode;
        memory(c, w_player_frame) = t.player_frame;
      });
      EXPECT_EQ(a.y, t.y);
      EXPECT_EQ(a.x, t.x);
      EXPECT_EQ(a.drawn, t.placed);
      if (t.placed) {
        EXPECT_EQ(a.table, scene == 6 ? 0x63B0 : 0x578E) << "actor 3's routine of the scene";
      }
    }
  }
}

// Actor 3 on actor 2 at x $70, 31 above it (one lower on actor 2's frame 0,
// one higher on frames above 1); its height picks state 2 in the upper band
// and 1 below; above the band it is moved but neither drawn nor given a new
// state; not attached, nothing moves.
TEST(SceneFigureAttachments, Actor3StandsOnActor2InItsBandsState) {
  const struct {
    uint8_t scene, mode, actor2_y, actor2_frame;
    uint8_t y;
    bool drawn;
    uint8_t state;
  } cases[] = {
      {6, 1, 0x4F + 31, 1, 0x4F, false, 3}, {6, 1, 0x50 + 31, 1, 0x50, true, 2},
      {6, 1, 0x5F + 31, 1, 0x5F, true, 2},  {6, 2, 0x60 + 31, 1, 0x60, true, 1},
      {6, 1, 0x5F + 31, 0, 0x60, true, 1},  {6, 1, 0x60 + 31, 2, 0x5F, true, 2},
      {1, 1, 0x4D + 31, 1, 0x4D, false, 3}, {1, 1, 0x4E + 31, 1, 0x4E, true, 2},
      {5, 1, 0x59 + 31, 1, 0x59, true, 2},  {3, 1, 0x5A + 31, 1, 0x5A, true, 1},
      {1, 1, 0x59 + 31, 0, 0x5A, true, 1},  {1, 0, 0x59 + 31, 1, 1, false, 3}};
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "scene " << int(t.scene) << " mode " << int(t.mode) << " y "
                                    << int(t.actor2_y) << " frame " << int(t.actor2_frame));
    const Attached a = call_attachment(kStandActor3, [&](QVContext* c) {
      scene_frame(c, t.scene, 3);
      memory(c, w_actor3_follow) = t.mode;
      put(c, w_scene_actor_2, {t.actor2_y, 0x70, t.actor2_frame});
    });
    EXPECT_EQ(a.y, t.y);
    EXPECT_EQ(a.x, t.mode ? 0x70 : 1);
    EXPECT_EQ(a.drawn, t.drawn);
    EXPECT_EQ(a.state, t.state);
  }
}

// The player figure 8 left of actor 2 and 10 below it, one lower on actor 2's
// frame 0 and two higher on frames above 1, then run; not riding, it stays
// where it was and is not run.
TEST(SceneFigureAttachments, PlayerFigureRidesOnActor2) {
  const struct {
    uint8_t riding, actor2_frame, y, x;
  } cases[] = {{1, 0, 0x5B, 0x68}, {1, 1, 0x5A, 0x68}, {2, 2, 0x58, 0x68}, {1, 7, 0x58, 0x68}, {0, 0, 0x60, 0x40}};
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << "riding " << int(t.riding) << " frame " << int(t.actor2_frame));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(
        m, kCarryPlayer,
        [&](QVContext* c) {
          scene_frame(c, 1);
          memory(c, w_scene_player_anim) = 0;
          memory(c, w_player_rides_actor2) = t.riding;
          put(c, w_scene_actor_2, {0x50, 0x70, t.actor2_frame});
        },
        {kRunScenePlayer});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, w_player_screen_y), t.y);
    EXPECT_EQ(memory(c, w_player_screen_x), t.x);
    EXPECT_EQ(call.stops[0].reached, t.riding != 0);
    expect_rom_code_translated(c);
  }
}

}  // namespace
